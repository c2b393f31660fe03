// Input commands: clicks, keys, lists, menus, the clock, the window commands and the
// answers of modal windows, each checked by what the program did.
#include "script_fixture.h"

namespace vcl::script_test {
namespace {

// Two left clicks are counted, the second aimed at the point 5, 5 of the button instead of naming
// none. The right click adds nothing, so the caption ends at 2 and not 3.
TEST_F(ScriptTest, ClickRunsTheHandlerOfEachClick) {
    EXPECT_EQ(Output("click ScriptForm.CountButton\n"
                     "click ScriptForm.CountButton 5 5\n"
                     "rclick ScriptForm.CountButton\n"
                     "print ScriptForm.Label1.Caption"),
              "ScriptForm.Label1.Caption = \"Clicks: 2\"\n")
        << "a right click is no click";
}

// A hook that takes Ctrl+Shift presses keeps such a click from the button.
TEST_F(ScriptTest, ClickHoldsTheModifiersNamedAfterThePoint) {
    // The hook gets the shift state of a press and returns true to swallow it. It holds back the
    // first click only, where Ctrl and Shift are both down. The second click holds Alt, passes
    // through to the button and makes the one count that the caption shows.
    std::vector<TShiftState> held;
    Application->AddMouseHook(form.get(), [&](TControl&, TMouseButton, TShiftState shift, TPoint) {
        held.push_back(shift);
        return shift.Contains(ssCtrl) && shift.Contains(ssShift);
    });
    EXPECT_EQ(Output("click ScriptForm.CountButton ctrl+shift\n"
                     "click ScriptForm.CountButton 5 5 alt\n"
                     "print ScriptForm.Label1.Caption"),
              "ScriptForm.Label1.Caption = \"Clicks: 1\"\n");
    // The script names only the modifiers; ssLeft comes from the pressed button itself. Two
    // entries for two clicks also show that the hook hears the press and not the release, which
    // would have added entries of its own.
    EXPECT_EQ(held, (std::vector<TShiftState>{{ssCtrl, ssShift, ssLeft}, {ssAlt, ssLeft}}));
}

// The caption is printed between the two halves of the click. It still reads "Ready" after the
// press, so OnClick runs on the release. The press names its button, while the release leaves it
// out and still ends the left press.
TEST_F(ScriptTest, AMouseDownAndItsReleaseMakeAClick) {
    EXPECT_EQ(Output("mousedown ScriptForm.CountButton 3 4 left\n"
                     "print ScriptForm.Label1.Caption\n"
                     "mouseup ScriptForm.CountButton 3 4\n"
                     "print ScriptForm.Label1.Caption"),
              "ScriptForm.Label1.Caption = \"Ready\"\n"
              "ScriptForm.Label1.Caption = \"Clicks: 1\"\n");
}

// Traced through: "hello world" loses its last letter to Backspace and becomes "hello worl", Home
// puts the caret in front, and Delete takes the "h", which leaves "ello worl".
TEST_F(ScriptTest, TypingAndKeysEditTheFocusedControl) {
    EXPECT_EQ(Output("focus ScriptForm.Edit1\n"
                     "type hello world\n"
                     "key backspace\n"
                     "key home\n"
                     "key delete\n"
                     "print ScriptForm.Edit1.Text"),
              "ScriptForm.Edit1.Text = \"ello worl\"\n");
}

// The text is still selected after the copy, so the first paste replaces "copied" with itself and
// leaves the caret behind it. Only the second paste adds to the text, which gives the word twice
// and not three times.
TEST_F(ScriptTest, TheClipboardKeysCopyAndPasteThroughTheClipboard) {
    EXPECT_EQ(Output("focus ScriptForm.Edit1\n"
                     "type copied\n"
                     "key ctrl+a\n"
                     "key ctrl+c\n"
                     "key ctrl+v\n"
                     "key ctrl+v\n"
                     "clipboard\n"
                     "print ScriptForm.Edit1.Text"),
              "clipboard = \"copied\"\n"
              "ScriptForm.Edit1.Text = \"copiedcopied\"\n");
}

// The focus starts on Edit1, goes to the button and comes back. The button's OnKeyPress is
// replaced by a counter on Clicks, so a tab character that arrived at the newly focused button
// would be seen.
TEST_F(ScriptTest, TabMovesTheFocusInTabOrderWithoutTypingIntoTheNextControl) {
    form->CountButton->OnKeyPress = [this](TObject*, Char&) { ++form->Clicks; };
    EXPECT_EQ(Output("key tab\n"
                     "print ScriptForm.ActiveControl\n"
                     "key shift+tab\n"
                     "print ScriptForm.ActiveControl"),
              "ScriptForm.ActiveControl = CountButton\n"
              "ScriptForm.ActiveControl = Edit1\n");
    // Zero rules out both a key press sent on to the button and a click on it, as either one would
    // raise this counter.
    EXPECT_EQ(form->Clicks, 0);
}

// Shift+H gives a capital and a plain "i" a small letter, so the edit box reads "Hi2". Alt+C
// presses the button marked with that letter although the focus is on Edit1, and it adds no "c" to
// the text.
TEST_F(ScriptTest, LetterKeysTypeAndWithAltPressTheMarkedButton) {
    EXPECT_EQ(Output("focus ScriptForm.Edit1\n"
                     "key shift+h\n"
                     "key i\n"
                     "key 2\n"
                     "key alt+c\n"
                     "print ScriptForm.Edit1.Text\n"
                     "print ScriptForm.Label1.Caption"),
              "ScriptForm.Edit1.Text = \"Hi2\"\n"
              "ScriptForm.Label1.Caption = \"Clicks: 1\"\n");
}

// The memo starts with the single line "first". End moves the caret behind that word, so that
// Enter opens a second line after it instead of breaking the first one.
TEST_F(ScriptTest, EnterTypesALineBreakIntoAMemo) {
    EXPECT_EQ(Output("focus ScriptForm.Memo1\n"
                     "key end\n"
                     "key enter\n"
                     "type second\n"
                     "print ScriptForm.Memo1.Lines"),
              "ScriptForm.Memo1.Lines = (\"first\", \"second\")\n");
}

// GREEN finds the item "green", as case is ignored, and the text shown afterwards is the item's
// own spelling. The caption proves that the change handler ran, as it does for a user's choice.
TEST_F(ScriptTest, ChooseOpensTheListAndPicksTheItemByItsText) {
    int dropDowns = 0;
    form->Combo1->OnDropDown = [&](TObject*) { ++dropDowns; };
    EXPECT_EQ(Output("choose ScriptForm.Combo1 GREEN\n"
                     "print ScriptForm.Label1.Caption\n"
                     "print ScriptForm.Combo1.Text\n"
                     "print ScriptForm.ActiveControl"),
              "ScriptForm.Label1.Caption = \"chose green\"\n"
              "ScriptForm.Combo1.Text = \"green\"\n"
              "ScriptForm.ActiveControl = Combo1\n");
    // One opening and a closed list at the end: the item is picked through the drop-down list,
    // which must not stay open for the commands that follow.
    EXPECT_EQ(dropDowns, 1);
    EXPECT_FALSE(form->Combo1->DroppedDown());
}

// "late" does not exist when the command starts and is added by OnDropDown. A search made before
// the list opens would miss it, so the order must stay: open first, then look for the text.
TEST_F(ScriptTest, ChooseFindsItemsThatTheListFillsAsItOpens) {
    form->Combo1->OnDropDown = [this](TObject*) { form->Combo1->Items()->Add("late"); };
    EXPECT_EQ(Output("choose ScriptForm.Combo1 late\nprint ScriptForm.Combo1.Text"),
              "ScriptForm.Combo1.Text = \"late\"\n");
}

// The first two items differ only by a leading blank. Unquoted text loses the blanks in front of
// it and so can name only the second item. Quoted text is read as a Pascal string: a doubled quote
// stands for one quote, and #32 appends the character with code 32, a blank, so 'TRAIL'#32 means
// "TRAIL " and matches "trail " without regard to case.
TEST_F(ScriptTest, ChooseTakesAQuotedTextForItemsWithBlanksOrQuotesAtTheEnds) {
    form->Combo1->Items()->SetText(" (TSecondForm)\n(TSecondForm)\n'quoted'\ntrail \n");
    struct Case {
        const char* Line;
        const char* Chosen;
    };
    const Case cases[] = {
        {"choose ScriptForm.Combo1 ' (TSecondForm)'", "\" (TSecondForm)\""},
        {"choose ScriptForm.Combo1  (TSecondForm)", "\"(TSecondForm)\""},
        {"choose ScriptForm.Combo1 '''quoted'''", "\"'quoted'\""},
        {"choose ScriptForm.Combo1 'trail '", "\"trail \""},
        {"choose ScriptForm.Combo1 'TRAIL'#32", "\"trail \""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Line);
        // The last two cases expect the same item. Without clearing the choice, the last one would
        // pass on what the case before it had left behind.
        form->Combo1->SetItemIndex(-1);
        EXPECT_EQ(Output(String(c.Line) + "\nprint ScriptForm.Combo1.Text"),
                  String("ScriptForm.Combo1.Text = ") + c.Chosen + "\n");
    }
}

// Item 0 is marked and then unmarked, while item 2 keeps its mark. ItemIndex follows the last
// toggle and not the marks, so it ends at 0 although only "three" is selected.
TEST_F(ScriptTest, ToggleFlipsTheMarkOfAListItem) {
    const String output = Output(
        "toggle ScriptForm.List1 0\n"
        "toggle ScriptForm.List1 2\n"
        "toggle ScriptForm.List1 0\n"
        "print ScriptForm.List1");
    EXPECT_NE(output.find("ItemIndex = 0\n0: \"one\"\n1: \"two\"\n2: \"three\" [selected]\n"),
              String::npos)
        << output;
}

// For a grid the two numbers are a column and a row, not a point. Row 3 is out of view at first;
// TopRow = 2 shows that the grid scrolled before the cell was hit. The second script binds the
// form's own CountButtonClick by its name to the grid's double click, which then counts once.
TEST_F(ScriptTest, ClickOnACellScrollsItIntoViewAndSelectsIt) {
    const String output = Output("click ScriptForm.Grid1 1 3\nprint ScriptForm.Grid1");
    EXPECT_NE(output.find("Col = 1\nRow = 3\nTopRow = 2\n"), String::npos) << output;
    EXPECT_EQ(Output("set ScriptForm.Grid1.OnDblClick CountButtonClick\n"
                     "dblclick ScriptForm.Grid1 0 3\n"
                     "print ScriptForm.Label1.Caption"),
              "ScriptForm.Label1.Caption = \"Clicks: 1\"\n")
        << "the cell in view now takes a double click";
}

TEST_F(ScriptTest, TypingIntoAnEditableGridEditsTheCurrentCellAndEnterCommits) {
    // Typing opens the cell editor only with goEditing, so the option is added to those the form
    // already has.
    form->Grid1->SetOptions(form->Grid1->Options() + TGridOptions{goEditing});
    const String output = Output(
        "focus ScriptForm.Grid1\n"
        "type abc\n"
        "print ScriptForm.Grid1\n"
        "key enter\n"
        "print ScriptForm.ActiveControl\n"
        "print ScriptForm.Grid1");
    // While typing the editor has the focus and the cell its old text; Enter commits.
    const size_t committed = output.find("ScriptForm.ActiveControl = Grid1\n");
    // This line of the output divides the print made while typing from the one made after Enter.
    // The check has to stop the test when the line is absent, because substr throws for a start of
    // npos.
    ASSERT_NE(committed, String::npos) << output;
    const String typing = output.substr(0, committed);
    const String after = output.substr(committed);
    EXPECT_NE(typing.find("Focused = False\n"), String::npos) << typing;
    EXPECT_NE(typing.find("1: \"Color\"* | "), String::npos) << typing;
    EXPECT_NE(after.find("Focused = True\n"), String::npos) << after;
    EXPECT_NE(after.find("1: \"abc\"* | \"clBtnFace\"\n"), String::npos) << after;
}

// The path is written with a slash between the menu and its command. Neither part has the case of
// the caption or its & marker. The empty list shows that the command's handler ran.
TEST_F(ScriptTest, MenuChoosesTheCommandByCaptionsWithoutMarkersIgnoringCase) {
    EXPECT_EQ(Output("menu ScriptForm file/CLEAR LIST\nprint ScriptForm.List1.Items"),
              "ScriptForm.List1.Items = ()\n");
}

// The timer first fires at 500 ms: 499 leaves "Ready" and one more gives "tick 1". The next 1000
// ms hold the ticks at 1000 and 1500, so the caption jumps to "tick 3". A single long wait must
// therefore fire a timer as often as its interval fits.
TEST_F(ScriptTest, WaitAdvancesTheClockAndTheTimersFire) {
    EXPECT_EQ(Output("wait 499\n"
                     "print ScriptForm.Label1.Caption\n"
                     "wait 1\n"
                     "print ScriptForm.Label1.Caption\n"
                     "wait 1000\n"
                     "print ScriptForm.Label1.Caption"),
              "ScriptForm.Label1.Caption = \"Ready\"\n"
              "ScriptForm.Label1.Caption = \"tick 1\"\n"
              "ScriptForm.Label1.Caption = \"tick 3\"\n");
}

// Run is used here because Output expects success. A failed line does not stop the script: the
// later lines still run, and the failure remains in the exit code.
TEST_F(ScriptTest, AMinimizedFormTakesNoInputUntilItIsRestored) {
    const TRun run =
        Run("minimize ScriptForm\n"
            "print ScriptForm.WindowState\n"
            "click ScriptForm.CountButton\n"
            "restore ScriptForm\n"
            "click ScriptForm.CountButton\n"
            "close ScriptForm\n"
            "print ScriptForm.Visible");
    EXPECT_EQ(run.ExitCode, ScriptLineFailed);
    EXPECT_EQ(run.Output,
              "ScriptForm.WindowState = wsMinimized\n"
              "error: line 3: 'ScriptForm.CountButton' takes no input now (hidden, disabled, "
              "minimized or behind a modal form)\n"
              "ScriptForm.Visible = False\n");
    // Only the click after the restore counted. The closed form is hidden and not freed, so its
    // fields can still be read here.
    EXPECT_EQ(form->Clicks, 1);
}

TEST_F(ScriptTest, CommandsAfterAFormFreedOnCloseFindItGone) {
    auto* other = new TForm(Application, TCustomForm::CreateNewTag{});
    other->SetName("Other");
    other->OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
    other->Show();
    const TRun run = Run("close Other\nprint Other");
    EXPECT_EQ(run.Output, "error: line 2: no component 'Other'\n");
    EXPECT_EQ(Screen->FormCount(), 1) << "the release posted by the close ran";
}

// The answer to queue, the button of ScriptForm that opens the modal window, and the caption that
// its handler then writes.
struct AnswerCase {
    const char* Answer;
    const char* Button;
    const char* Label;
};

// The word after the button tells which kind of window is answered; a plain modal form, like the
// lines dialog, takes none. An answer without font attributes keeps the font that the dialog came
// up with. That case follows the Courier New one and still gives "MS Sans Serif -11", so no choice
// is carried over from one dialog to the next.
TEST_F(ScriptTest, AnswersGoToTheModalWindowThatComesNext) {
    const AnswerCase cases[] = {
        {"answer ok color clRed", "ColorButton", "clRed"},
        {"answer ok color $00123456", "ColorButton", "$00123456"},
        {"answer cancel color", "ColorButton", "no colour"},
        {"answer ok font Name='Courier New' Height=-20 Style=[fsBold]", "FontButton",
         "Courier New -20 bold"},
        {"answer ok font", "FontButton", "MS Sans Serif -11"},
        {"answer cancel font", "FontButton", "no font"},
        {"answer yes box", "AskButton", "yes"},
        {"answer No box", "AskButton", "no"},
        {"answer ok", "LinesButton", "pressed OK"},
        {"answer cancel", "LinesButton", "pressed Cancel"},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.Answer);
        EXPECT_EQ(Output(String(c.Answer) + "\nclick ScriptForm." + c.Button +
                         "\nprint ScriptForm.Label1.Caption"),
                  String("ScriptForm.Label1.Caption = \"") + c.Label + "\"\n");
        // An answer left in the queue would go to the window of the next case, so the queue must
        // be empty after each one.
        EXPECT_EQ(headless.PendingAnswers(), 0);
    }
}

// The memo is filled only by the answer that ends in OK, where the doubled quote becomes a single
// one. The lines given with Cancel never arrive in ScriptForm, so the second print equals the
// first.
TEST_F(ScriptTest, AnsweredLinesFillTheModalFormsMemo) {
    EXPECT_EQ(Output("answer ok lines 'alpha' 'beta gamma' 'it''s'\n"
                     "click ScriptForm.LinesButton\n"
                     "print ScriptForm.Memo1.Lines\n"
                     "answer cancel lines 'dropped'\n"
                     "click ScriptForm.LinesButton\n"
                     "print ScriptForm.Memo1.Lines"),
              "ScriptForm.Memo1.Lines = (\"alpha\", \"beta gamma\", \"it's\")\n"
              "ScriptForm.Memo1.Lines = (\"alpha\", \"beta gamma\", \"it's\")\n");
}

// The exception leaves ShowModal and ends up in the application's error box, titled by SetUp, so
// the click line itself succeeds. `messages` lists both the exception and the box, whose text has
// a full stop added.
TEST_F(ScriptTest, LinesForAModalFormWithoutAMemoAreAnExceptionOfThatForm) {
    form->CountButton->OnClick = [](TObject*) {
        TForm plain(nullptr, TCustomForm::CreateNewTag{});
        plain.SetName("Plain");
        plain.ShowModal();
    };
    EXPECT_EQ(
        Output("answer ok lines 'lost'\nclick ScriptForm.CountButton\nmessages"),
        "exception Exception: \"The modal form Plain has no memo for the answer's lines\"\n"
        "message mtError \"Script test\": \"The modal form Plain has no memo for the answer's "
        "lines.\" -> mrOk\n");
}

// Both answers are queued before the first dialog opens. The first click takes clRed and leaves
// clBlue for the second, so the queue is first in, first out.
TEST_F(ScriptTest, AnswersAreTakenInTheOrderTheyWereQueued) {
    EXPECT_EQ(Output("answer ok color clRed\n"
                     "answer ok color clBlue\n"
                     "click ScriptForm.ColorButton\n"
                     "print ScriptForm.Label1.Caption\n"
                     "click ScriptForm.ColorButton\n"
                     "print ScriptForm.Label1.Caption"),
              "ScriptForm.Label1.Caption = \"clRed\"\n"
              "ScriptForm.Label1.Caption = \"clBlue\"\n");
}

}  // namespace
}  // namespace vcl::script_test
