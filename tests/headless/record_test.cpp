// The recorder: the model's input operations, given as a back end gives them, come out
// as script lines; and the script, run over a fresh form, ends where the session did.
#include <functional>
#include <sstream>

#include "headless/script/script_recorder.h"
#include "headless/script/script_state.h"
#include "script_fixture.h"
#include "support/param_names.h"

namespace vcl::script_test {
namespace {

// Puts a recorder and a shown form on the headless widget set and gives the sessions helpers that
// play a user's input. The helpers call the controls' Input methods, the recorder turns what
// reaches it into lines in `recorded`, and Script() hands those lines out. Two clocks run side by
// side: the widget set's, which fires the timers, and `realTime`, which the recorder reads through
// a callback, so a test can let them drift apart.
class RecordTest : public testing::HeadlessTest {
public:
    // The recorder is made before the form is shown, yet the expected scripts hold no line for the
    // showing: it is the program's doing, not input.
    void SetUp() override {
        HeadlessTest::SetUp();
        recorder = std::make_unique<script::TScriptRecorder>(recorded, [this] { return realTime; });
        form.reset(new TScriptTestForm(Application));
        form->Show();
    }
    // The recorder goes before the form, so it is no longer there while the form is taken apart.
    void TearDown() override {
        recorder.reset();
        form.reset();
    }

    // The script so far.
    String Script() {
        // Finish comes before the text is read: a wait after the last input is written only then
        // and would otherwise be missing.
        recorder->Finish();
        return recorded.str();
    }
    // Real time passes: `ms` on the widget set's clock, `late` more on the real one.
    void Pass(uint64_t ms, uint64_t late = 0) {
        // The real clock moves first, so whatever asks for real time while AdvanceTime fires
        // timers sees the new value. Pass(1000, 700) puts the real clock 1700 on and the widget
        // set's 1000.
        realTime += ms + late;
        headless.AdvanceTime(ms);
    }

    // Input as a back end hands it to the model.
    void Press(TControl& control, TPoint at, TMouseButton button = mbLeft, TShiftState shift = {}) {
        control.InputMouseDown(button, shift, at.X, at.Y);
    }
    // The release carries no held keys, so the modifiers of a recorded click come from its press
    // alone.
    void Release(TControl& control, TPoint at, TMouseButton button = mbLeft) {
        control.InputMouseUp(button, {}, at.X, at.Y);
    }
    void Click(TControl& control, TPoint at, TShiftState shift = {}) {
        Press(control, at, mbLeft, shift);
        Release(control, at);
    }
    // A key going down and what it types, to the focused control.
    void Key(Word key, TShiftState shift = {}, const String& text = "") {
        // The target is asked for again before each character, since handling the key or an
        // earlier character may move the focus. With no target the input is dropped.
        if (TWinControl* target = input.KeyTarget()) target->InputKeyDown(key, shift);
        for (Char c : text)
            if (TWinControl* target = input.KeyTarget()) target->InputKeyPress(c);
    }
    void Type(const String& text) {
        for (Char c : text) {
            // Letters go down as their upper-case key code: 'H' becomes key 'H' with shift and the
            // text "H", 'i' becomes key 'I' without shift and the text "i". The cast to unsigned
            // char is needed because toupper and isupper are undefined for negative values.
            const auto upper = static_cast<Word>(std::toupper(static_cast<unsigned char>(c)));
            const bool shifted = std::isupper(static_cast<unsigned char>(c));
            Key(c == ' ' ? VK_SPACE : upper, shifted ? TShiftState{ssShift} : TShiftState{},
                String(1, c));
        }
    }
    // The item is chosen by index, but the script names it by its text: index 1 comes out as
    // "choose ... green".
    void ChooseItem(TComboBox& combo, int index) {
        Press(combo, {5, 5});
        combo.InputDropDown();
        combo.InputSelect(index);
    }

    // The sessions are lambdas outside the class and reach the widget set through this.
    THeadlessWidgetSet& Headless() { return headless; }

    // Stands before `recorder`, which is given this stream by reference and a callback that reads
    // `realTime`: members are destroyed in reverse order, so both outlive it.
    std::ostringstream recorded;
    // Unsigned, so the start above zero matters to the case that takes 40 off: it gets 960 and not
    // a wrapped number.
    uint64_t realTime = 1000;
    std::unique_ptr<script::TScriptRecorder> recorder;
    std::unique_ptr<TScriptTestForm> form;
};

// One recorded session and the exact text it must give. The same text is then run over a second
// form, so a case checks the recorder and the replay together.
struct TSessionCase {
    const char* Name;
    std::function<void(RecordTest&, TScriptTestForm&)> Session;
    const char* Script;
    // What the program did to the form before the session, in the replay too.
    std::function<void(TScriptTestForm&)> Prepare = nullptr;
};

const TSessionCase SessionCases[] = {
    {"a press and release at one point is a click",
     [](RecordTest& t, TScriptTestForm& f) {
         t.Click(*f.CountButton, {10, 5});
     },
     "click ScriptForm.CountButton 10 5\n"},
    {"a release elsewhere is a press and a release",
     [](RecordTest& t, TScriptTestForm& f) {
         t.Press(*f.CountButton, {10, 5});
         t.Release(*f.CountButton, {30, 6});
     },
     "mousedown ScriptForm.CountButton 10 5\nmouseup ScriptForm.CountButton 30 6\n"},
    {"a release outside the client area is not written",
     [](RecordTest& t, TScriptTestForm& f) {
         t.Press(*f.CountButton, {10, 5});
         // X -4 lies left of the client area, where no script line can point, so the release turns
         // into a comment. The press before it stays a plain mousedown.
         t.Release(*f.CountButton, {-4, 6});
     },
     "mousedown ScriptForm.CountButton 10 5\n"
     "# a release over TButton without a path: not written (ScriptForm.CountButton, outside its "
     "client area)\n"},
    {"right click",
     [](RecordTest& t, TScriptTestForm& f) {
         t.Press(*f.List1, {4, 4}, mbRight);
         t.Release(*f.List1, {4, 4}, mbRight);
     },
     "rclick ScriptForm.List1 4 4\n"},
    {"a second press with ssDouble makes a double click",
     [](RecordTest& t, TScriptTestForm& f) {
         t.Click(*f.List1, {4, 20});
         // The first click and this press merge into one dblclick line; no click line is left
         // before it.
         t.Press(*f.List1, {4, 20}, mbLeft, {ssDouble});
         t.Release(*f.List1, {4, 20});
     },
     "dblclick ScriptForm.List1 4 20\n"},
    {"a press on a control without a name, and its release, are a comment",
     [](RecordTest& t, TScriptTestForm& f) {
         // The label is found as the last component because Prepare has just added it, and it has
         // no name to be found by. Press and release together give one comment line.
         t.Click(*dynamic_cast<TLabel*>(f.Components(f.ComponentCount() - 1)), {5, 5});
     },
     "# a press on TLabel without a path: not written\n",
     [](TScriptTestForm& f) {
         // Owned by the form, which frees it, and deliberately left without SetName.
         auto* label = new TLabel(&f);
         label->SetParent(&f);
         label->SetBounds(300, 200, 50, 20);
     }},
    {"a double click with a timer's time between its clicks",
     [](RecordTest& t, TScriptTestForm& f) {
         t.Click(*f.List1, {4, 20});
         // The pause is written before the whole double click, since one dblclick line cannot hold
         // a pause between its clicks.
         t.Pass(120);
         t.Press(*f.List1, {4, 20}, mbLeft, {ssDouble});
         t.Release(*f.List1, {4, 20});
     },
     "wait 120\ndblclick ScriptForm.List1 4 20\n"},
    {"keys held with a click",
     [](RecordTest& t, TScriptTestForm& f) {
         t.Click(*f.CountButton, {3, 3}, {ssCtrl, ssShift});
     },
     "click ScriptForm.CountButton 3 3 ctrl+shift\n"},
    {"a point of a grid follows the word at",
     [](RecordTest& t, TScriptTestForm& f) {
         // Two bare numbers after a grid name a column and a row, so a point needs the word `at`
         // to be told from a cell.
         t.Click(*f.Grid1, {120, 40});
     },
     "click ScriptForm.Grid1 at 120 40\n"},
    {"letters typed into one control are one line",
     [](RecordTest& t, TScriptTestForm& f) {
         t.Click(*f.Edit1, {2, 2});
         t.Type("Hi there");
     },
     "click ScriptForm.Edit1 2 2\ntype Hi there\n"},
    {"blanks at the end of typing are pressed as keys",
     [](RecordTest& t, TScriptTestForm& f) {
         t.Click(*f.Edit1, {2, 2});
         // The blank inside "Hi there" can stay in its line, but blanks at a line's end are
         // dropped when a script is read, so this one becomes a key.
         t.Type("ab ");
     },
     "click ScriptForm.Edit1 2 2\ntype ab\nkey space\n"},
    {"named keys and commands swallow what they type",
     [](RecordTest& t, TScriptTestForm& f) {
         t.Click(*f.Edit1, {2, 2});
         t.Type("abc");
         // Backspace, ctrl+a and tab also type control characters; the key line stands for both,
         // and no `type` line follows.
         t.Key(VK_BACK, {}, "\b");
         t.Key('A', {ssCtrl}, "\x01");
         t.Key(VK_LEFT);
         // Key 16 leaves no line, not even a comment: the script goes from `key left` straight to
         // `key shift+tab`.
         t.Key(16, {ssShift});
         t.Key(VK_TAB, {ssShift}, "\t");
     },
     "click ScriptForm.Edit1 2 2\ntype abc\nkey backspace\nkey ctrl+a\nkey left\n"
     "key shift+tab\n"},
    {"keys on a control that no written input focused focus it first",
     [](RecordTest& t, TScriptTestForm& f) {
         // The program moves the focus here, not the user, so the recorder puts a focus line
         // before the first key to make the replay type into the same control.
         f.Edit1->SetFocus();
         t.Type("x");
     },
     "focus ScriptForm.Edit1\ntype x\n"},
    {"a key without a name is a comment",
     [](RecordTest& t, TScriptTestForm& f) {
         t.Click(*f.Edit1, {2, 2});
         t.Key(VK_F1);
     },
     "click ScriptForm.Edit1 2 2\n# key 112 (no name in scripts): not written\n"},
    {"a drop-down and a choice are one choose",
     [](RecordTest& t, TScriptTestForm& f) { t.ChooseItem(*f.Combo1, 1); },
     "mousedown ScriptForm.Combo1 5 5\nchoose ScriptForm.Combo1 green\n"},
    {"a drop-down without a choice is a comment",
     [](RecordTest&, TScriptTestForm& f) {
         // Closing the list without a choice has no script line, but the focus is still written so
         // that the replay ends with it in the same place.
         f.Combo1->InputDropDown();
         f.Combo1->SetDroppedDown(false);
     },
     "focus ScriptForm.Combo1\n# ScriptForm.Combo1 dropped down, nothing chosen: not written\n"},
    {"an item with blanks at its end is a form file string",
     [](RecordTest&, TScriptTestForm& f) {
         f.Combo1->InputDropDown();
         // Index 3 is the item that Prepare adds behind the three the form brings. Its text is
         // quoted to keep the blanks at both ends.
         f.Combo1->InputSelect(3);
     },
     "choose ScriptForm.Combo1 ' cyan '\n",
     [](TScriptTestForm& f) { f.Combo1->Items()->Add(" cyan "); }},
    {"a menu command by its captions",
     [](RecordTest&, TScriptTestForm& f) { f.ClearList1->InputClick(); },
     "menu ScriptForm File/Clear list\n"},
    {"the close box", [](RecordTest&, TScriptTestForm& f) { f.InputCloseBox(); },
     "close ScriptForm\n"},
    {"a colour dialog's answer before the click that opened it",
     [](RecordTest& t, TScriptTestForm& f) {
         // The dialog opens in the middle of the click, yet its answer must stand before the click
         // line: on replay it has to be waiting when the click opens the dialog.
         t.Headless().AnswerColorDialog(clRed);
         t.Click(*f.ColorButton, {5, 5});
     },
     "answer ok color clRed\nclick ScriptForm.ColorButton 5 5\n"},
    {"a cancelled font dialog",
     [](RecordTest& t, TScriptTestForm& f) {
         // No answer is queued, and the dialog then counts as cancelled.
         t.Click(*f.FontButton, {5, 5});
     },
     "answer cancel font\nclick ScriptForm.FontButton 5 5\n"},
    {"a font dialog's font",
     [](RecordTest& t, TScriptTestForm& f) {
         // Three properties are changed here, but the answer line spells out the colour, character
         // set and pitch as well.
         t.Headless().AnswerFontDialog([](TFont& font) {
             font.SetName("Courier New");
             font.SetHeight(-15);
             font.SetStyle({fsBold});
             return true;
         });
         t.Click(*f.FontButton, {5, 5});
     },
     "answer ok font Name='Courier New' Height=-15 Style=[fsBold] Color=clWindowText "
     "Charset=DEFAULT_CHARSET Pitch=fpDefault\nclick ScriptForm.FontButton 5 5\n"},
    {"a message box's answer, before the key that opened it",
     [](RecordTest& t, TScriptTestForm& f) {
         // Space presses the focused button, so the answer goes between the focus line and the key
         // line.
         f.AskButton->SetFocus();
         t.Headless().AnswerMessageBox(mrNo);
         t.Key(VK_SPACE, {}, " ");
     },
     "focus ScriptForm.AskButton\nanswer no box\nkey space\n"},
    {"a modal form's answer with its memo's lines, and nothing typed into it",
     [](RecordTest& t, TScriptTestForm& f) {
         t.Headless().OnNextModal([&t](TCustomForm& dialog) {
             // The dialog's input is not written line by line. End puts the caret behind "first",
             // " and more" follows it, and only the resulting text appears in the answer. The
             // callback runs inside the click below, so capturing `t` by reference is sound.
             auto* memo = dynamic_cast<TMemo*>(dialog.Components(0));
             t.Click(*memo, {40, 2});
             t.Key(VK_END, {});
             t.Type(" and more");
             t.Click(*dynamic_cast<TButton*>(dialog.Components(1)), {5, 5});
         });
         t.Click(*f.LinesButton, {5, 5});
     },
     "answer ok lines 'first and more'\nclick ScriptForm.LinesButton 5 5\n"},
    {"a modal form left as it came up",
     [](RecordTest& t, TScriptTestForm& f) {
         t.Headless().OnNextModal([&t](TCustomForm& dialog) {
             // The memo is left alone, so the answer has no `lines` part.
             t.Click(*dynamic_cast<TButton*>(dialog.Components(2)), {5, 5});
         });
         t.Click(*f.LinesButton, {5, 5});
     },
     "answer cancel\nclick ScriptForm.LinesButton 5 5\n"},
    {"a wait fires the timers that fired",
     [](RecordTest& t, TScriptTestForm& f) {
         // The form's timer is due each 500 ms: it fires at 500 and 1000, and the remaining 230
         // are kept in the wait.
         t.Pass(1230);
         t.Click(*f.CountButton, {5, 5});
     },
     "wait 1230\nclick ScriptForm.CountButton 5 5\n"},
    {"a wait stops short of a timer that was late",
     [](RecordTest& t, TScriptTestForm& f) {
         // Real time says 1700, but the timer has fired only at 500 and 1000. A wait of 1500 or
         // more would fire it a third time on replay, so the wait ends at 1499.
         t.Pass(1000, 700);
         t.Click(*f.CountButton, {5, 5});
     },
     "wait 1499\nclick ScriptForm.CountButton 5 5\n"},
    {"a wait reaches a timer that fired early in real time",
     [](RecordTest& t, TScriptTestForm& f) {
         // Real time has moved only 460 (40 back, 500 on), but the timer fired at 500, so the wait
         // is stretched to 500 to fire it again.
         t.realTime -= 40;
         t.Pass(500);
         t.Click(*f.CountButton, {5, 5});
     },
     "wait 500\nclick ScriptForm.CountButton 5 5\n"},
    {"no wait without a timer",
     [](RecordTest& t, TScriptTestForm& f) {
         // With the timer off, five seconds of real time leave no line.
         f.Timer1->SetEnabled(false);
         t.realTime += 5000;
         t.Click(*f.CountButton, {5, 5});
     },
     "click ScriptForm.CountButton 5 5\n"},
    {"the last wait is written at the end",
     [](RecordTest& t, TScriptTestForm& f) {
         t.Click(*f.CountButton, {5, 5});
         t.Pass(600);
     },
     "click ScriptForm.CountButton 5 5\nwait 600\n"},
};

class RecordSession : public RecordTest, public ::testing::WithParamInterface<TSessionCase> {};

// The state that the scripts' `print` writes of the form and each of its controls.
String FormState() {
    // Walks the components and not the child controls, and the cast passes over those that print
    // no control state, such as the timer. Forms(0) has to be the form under test, so one form at
    // a time may be up when this is called.
    std::ostringstream out;
    TComponent* root = Screen->Forms(0);
    script::PrintState(out, "ScriptForm", *root);
    for (int i = 0; i < root->ComponentCount(); ++i)
        if (auto* control = dynamic_cast<TControl*>(root->Components(i)))
            script::PrintState(out, control->Name(), *control);
    return out.str();
}

// Checks the text first, then that running it over a fresh form ends in the same printed state.
// Comment lines are skipped by the run, so sessions with unwritten input must replay cleanly too.
TEST_P(RecordSession, WritesTheScriptThatReplaysIt) {
    const TSessionCase& session = GetParam();
    if (session.Prepare) session.Prepare(*form);
    session.Session(*this, *form);
    const String script = Script();
    EXPECT_EQ(script, session.Script);

    // Taken while the recorded form is still there; the next two lines drop the recorder, so the
    // replay is not recorded, and replace the form.
    const String state = FormState();
    recorder.reset();
    // The new form is built before reset deletes the old one, so for a moment both exist;
    // afterwards Forms(0) is the new one.
    form.reset(new TScriptTestForm(Application));
    if (session.Prepare) session.Prepare(*form);
    form->Show();
    std::istringstream in(script);
    std::ostringstream out;
    EXPECT_EQ(RunScript(in, out), ScriptSucceeded) << out.str();
    EXPECT_EQ(FormState(), state);
}

INSTANTIATE_TEST_SUITE_P(Cases, RecordSession, ::testing::ValuesIn(SessionCases),
                         [](const auto& info) {
                             return testing::NameFromText(info.index, info.param.Name);
                         });

// Each run of typing gives one comment without its text. Enter is still written as a key and ends
// the first run, so the "x" after it gives a second comment.
TEST_F(RecordTest, WritesNoTextTypedIntoAPasswordField) {
    form->Edit1->SetPasswordChar('*');
    Click(*form->Edit1, {2, 2});
    Type("secret");
    Key(VK_RETURN, {}, "\r");
    Type("x");
    EXPECT_EQ(Script(),
              "click ScriptForm.Edit1 2 2\n"
              "# typed into ScriptForm.Edit1, a password field: not written\n"
              "key enter\n"
              "# typed into ScriptForm.Edit1, a password field: not written\n");
}

}  // namespace
}  // namespace vcl::script_test
