// Failing lines: what each report says, going on or stopping, the exit code, and the
// exceptions of the program's handlers, which are no failure of the script.
#include "script_fixture.h"

namespace vcl::script_test {
namespace {

struct ErrorCase {
    const char* Line;
    const char* Error;
};

// Numbers are reported as they were written, even those too large for any integer type, and the
// range given runs to the last valid value: a width of 75 reads "0 to 74". A number in another
// notation, such as $10 or 1e3, gets a different report from one out of range.
TEST_F(ScriptTest, EachFailingLineIsReportedWithWhatWasWrong) {
    const ErrorCase cases[] = {
        {"clik ScriptForm.CountButton", "unknown command 'clik'"},
        {"click", "missing PATH"},
        {"click ScriptForm.Nothing", "no component 'ScriptForm.Nothing'"},
        {"click NoForm.CountButton", "no component 'NoForm.CountButton'"},
        {"click ScriptForm.Timer1", "'ScriptForm.Timer1' is not a control"},
        {"click ScriptForm.CountButton again", "unexpected 'again'"},
        {"click ScriptForm.CountButton 500 5",
         "(500, 5) is outside the client area of 'ScriptForm.CountButton': X 500 is out of "
         "range (0 to 74)"},
        {"rclick ScriptForm.CountButton 5 -1",
         "(5, -1) is outside the client area of 'ScriptForm.CountButton': Y -1 is out of range "
         "(0 to 24)"},
        {"click ScriptForm.CountButton 5 $10",
         "(5, $10) is outside the client area of 'ScriptForm.CountButton': Y must be a decimal "
         "number (0 to 24), not '$10'"},
        {"click ScriptForm.Grid1 1", "missing ROW"},
        {"click ScriptForm.Grid1 5 1",
         "'ScriptForm.Grid1' has no cell (5, 1): COL 5 is out of range (0 to 1)"},
        {"dblclick ScriptForm.Grid1 1 99999999999",
         "'ScriptForm.Grid1' has no cell (1, 99999999999): ROW 99999999999 is out of range (0 "
         "to 3)"},
        {"mousedown ScriptForm.Grid1 -00000000000000000000001 0",
         "'ScriptForm.Grid1' has no cell (-00000000000000000000001, 0): COL "
         "-00000000000000000000001 is out of range (0 to 1)"},
        {"dblclick ScriptForm.Grid1 1 3", "cell (1, 3) of 'ScriptForm.Grid1' is not in view"},
        {"mousedown ScriptForm.CountButton sideways",
         "unknown mouse button 'sideways' (left, right or middle)"},
        {"wait soon", "MS must be a decimal number (0 to 3600000), not 'soon'"},
        {"wait -1", "MS -1 is out of range (0 to 3600000)"},
        {"wait 3600001", "MS 3600001 is out of range (0 to 3600000)"},
        {"wait 18446744073709551616", "MS 18446744073709551616 is out of range (0 to 3600000)"},
        {"wait $10", "MS must be a decimal number (0 to 3600000), not '$10'"},
        {"wait +5", "MS must be a decimal number (0 to 3600000), not '+5'"},
        {"wait 1e3", "MS must be a decimal number (0 to 3600000), not '1e3'"},
        {"wait -", "MS must be a decimal number (0 to 3600000), not '-'"},
        {"focus ScriptForm.Label1", "'ScriptForm.Label1' is not a windowed control"},
        {"type", "missing TEXT"},
        {"key insert", "unknown key 'insert'"},
        {"key hyper+tab", "unknown modifier 'hyper' (shift, ctrl or alt)"},
        {"click ScriptForm.CountButton ctrl+hyper",
         "unknown modifier 'hyper' (shift, ctrl or alt)"},
        {"choose ScriptForm.Combo1 purple", "'ScriptForm.Combo1' has no item \"purple\""},
        {"choose ScriptForm.List1 one", "'ScriptForm.List1' is not a combo box"},
        {"toggle ScriptForm.List1 3",
         "'ScriptForm.List1' has no item 3: INDEX 3 is out of range (0 to 2)"},
        {"toggle ScriptForm.List1 -2147483649",
         "'ScriptForm.List1' has no item -2147483649: INDEX -2147483649 is out of range (0 to "
         "2)"},
        {"choose ScriptForm.Combo1 'red' 'blue'",
         "the quoted TEXT must be one text, not 'red' 'blue'"},
        {"menu ScriptForm.Edit1 File", "'ScriptForm.Edit1' is not a form"},
        {"menu ScriptForm File/Open", "no menu item 'File/Open' on 'ScriptForm'"},
        {"menu ScriptForm File/Locked",
         "menu item 'File/Locked' of 'ScriptForm' cannot be chosen now (disabled, hidden, a "
         "submenu, or the form takes no input)"},
        {"menu ScriptForm File",
         "menu item 'File' of 'ScriptForm' cannot be chosen now (disabled, hidden, a submenu, "
         "or the form takes no input)"},
        {"close ScriptForm.Edit1", "'ScriptForm.Edit1' is not a form"},
        {"answer maybe", "unknown answer 'maybe'"},
        {"answer ok sometimes", "unknown kind of answer 'sometimes' (lines, color, font or box)"},
        {"answer yes color", "a colour dialog answers ok or cancel"},
        {"answer ok color reddish", "not a colour: 'reddish'"},
        {"answer cancel color clRed", "unexpected 'clRed'"},
        {"answer ok font Bold", "a font answer takes NAME=VALUE, not 'Bold'"},
        {"answer ok font Weight=3",
         "cannot answer with this font: unknown property 'Weight' of TFont (did you mean "
         "'Height'?)"},
        {"print ScriptForm.Edit1.Nothing", "no property 'Nothing' of TEdit"},
        {"print ScriptForm.Edit1.Text.Length", "property 'Text' of TEdit is not an object"},
        {"print ScriptForm.Label1.FocusControl.Name", "property 'FocusControl' is nil"},
        {"print ScriptForm.Edit1.", "no property after 'ScriptForm.Edit1.'"},
        {"set ScriptForm.Edit1 'x'", "'ScriptForm.Edit1' names no property"},
        {"set ScriptForm.Edit1.Text", "missing VALUE"},
        {"messages now", "unexpected 'now'"},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.Line);
        const TRun run = Run(c.Line);
        EXPECT_EQ(run.ExitCode, ScriptLineFailed);
        EXPECT_EQ(run.Output, String("error: line 1: ") + c.Error + "\n");
    }
    // Checked after the whole table: the many failing clicks and answers must have left no trace
    // on the form or in the queue.
    EXPECT_EQ(form->Clicks, 0);
    EXPECT_EQ(headless.PendingAnswers(), 0) << "a failing answer queues nothing";
}

// Each name of a path is looked up once, from the root on: a path of many names costs in
// proportion to its length (it once copied each of its leading parts).
TEST_F(ScriptTest, APathOfManyNamesIsSplitWhereItsComponentsEnd) {
    String tail;
    for (int i = 0; i < 200'000; ++i) tail += ".Name";
    const TRun run = Run("print ScriptForm.Edit1.Font" + tail);
    EXPECT_EQ(run.ExitCode, ScriptLineFailed);
    EXPECT_EQ(run.Output, "error: line 1: property 'Name' of TFont is not an object\n");
    // Here the names follow the component itself, so the report names the component's class and
    // not the font's.
    EXPECT_EQ(Run("print ScriptForm.Edit1" + tail).Output,
              "error: line 1: property 'Name' of TEdit is not an object\n");
}

// The end of the message comes from the reader of values, so only its start is compared; rfind
// with position 0 finds the text at the very start or not at all. The property keeps its old
// value.
TEST_F(ScriptTest, AValueThatCannotBeAssignedFailsTheLineWithTheReadersReason) {
    const TRun run = Run("set ScriptForm.Edit1.MaxLength 'ten'");
    EXPECT_EQ(run.ExitCode, ScriptLineFailed);
    EXPECT_EQ(run.Output.rfind("error: line 1: cannot set ScriptForm.Edit1.MaxLength: ", 0), 0u)
        << run.Output;
    EXPECT_EQ(form->Edit1->MaxLength(), 0);
}

// Setting Enabled from the script works, and from then on the button refuses both the click and
// the focus. The run is lenient, so both lines are reported.
TEST_F(ScriptTest, InputThatAUserCouldNotGiveFailsTheLine) {
    const TRun run =
        Run("set ScriptForm.CountButton.Enabled False\n"
            "click ScriptForm.CountButton\n"
            "focus ScriptForm.CountButton");
    EXPECT_EQ(run.ExitCode, ScriptLineFailed);
    const String refused =
        "'ScriptForm.CountButton' takes no input now (hidden, disabled, "
        "minimized or behind a modal form)\n";
    EXPECT_EQ(run.Output, "error: line 2: " + refused + "error: line 3: " + refused);
    EXPECT_EQ(form->Clicks, 0);
}

TEST_F(ScriptTest, WithoutStrictTheScriptGoesOnAfterAFailingLine) {
    const String script =
        "click ScriptForm.CountButton\n"
        "bogus\n"
        "click ScriptForm.CountButton\n"
        "print ScriptForm.Label1.Caption\n";
    const TRun lenient = Run(script);
    EXPECT_EQ(lenient.ExitCode, ScriptLineFailed);
    EXPECT_EQ(lenient.Output,
              "error: line 2: unknown command 'bogus'\n"
              "ScriptForm.Label1.Caption = \"Clicks: 2\"\n");
    const TRun strict = Run(script, {.Strict = true});
    EXPECT_EQ(strict.ExitCode, ScriptLineFailed);
    EXPECT_EQ(strict.Output, "error: line 2: unknown command 'bogus'\n");
    EXPECT_EQ(form->Clicks, 3);
}

TEST_F(ScriptTest, CommentsBlankLinesAndLineEndsAreSkippedButCounted) {
    const TRun run = Run("# a comment\r\n\r\n   \t\r\n  echo  two  words  \r\nbogus\r\n");
    EXPECT_EQ(run.Output, "two  words\nerror: line 5: unknown command 'bogus'\n");
    EXPECT_EQ(Run("").ExitCode, ScriptSucceeded);
}

// A handler that throws gives two entries, the exception and the box that shows it. That box comes
// up before any answer is queued and ends with mrOk; the queued "no" goes to the second box. The
// second `messages` prints nothing, as the first has emptied the list.
TEST_F(ScriptTest, HandlerExceptionsAreShownAsTheMessageLoopShowsThemAndListedByMessages) {
    const TRun run =
        Run("set ScriptForm.Edit1.Text 'abc'\n"
            "click ScriptForm.FailButton\n"
            "answer no box\n"
            "click ScriptForm.AskButton\n"
            "messages\n"
            "messages\n"
            "echo end");
    EXPECT_EQ(run.ExitCode, ScriptSucceeded) << "a handler's exception fails no line";
    EXPECT_EQ(run.Output,
              "exception EInvalidOperation: \"Cannot count 'abc'\"\n"
              "message mtError \"Script test\": \"Cannot count 'abc'.\" -> mrOk\n"
              "message mtConfirmation \"Script test\": \"Really?\" -> mrNo\n"
              "end\n");
}

// The script binds the handler by its name. The wait is exactly one timer interval, so there is
// one tick, and the exception raised inside it is listed like that of a click.
TEST_F(ScriptTest, ExceptionsOfTimerHandlersAreListedToo) {
    EXPECT_EQ(Output("set ScriptForm.Timer1.OnTimer FailButtonClick\n"
                     "set ScriptForm.Edit1.Text 'tick'\n"
                     "wait 500\n"
                     "set ScriptForm.Timer1.Enabled False\n"
                     "messages"),
              "exception EInvalidOperation: \"Cannot count 'tick'\"\n"
              "message mtError \"Script test\": \"Cannot count 'tick'.\" -> mrOk\n");
}

// While the script runs, its listing of exceptions and the program's own handler both work: the
// exception is listed and the handler is called, and no box appears because the handler took over
// the showing.
TEST_F(ScriptTest, TheProgramsOnExceptionStillHandlesAndIsGivenBack) {
    std::vector<String> handled;
    Application->OnException = [&](TObject*, const std::exception& error) {
        handled.push_back(error.what());
    };
    EXPECT_EQ(Output("click ScriptForm.FailButton\nmessages"),
              "exception EInvalidOperation: \"Cannot count ''\"\n")
        << "the program's handler showed no box";
    EXPECT_EQ(handled, std::vector<String>{"Cannot count ''"});
    // ASSERT and not EXPECT, since the next line calls the handler. That call shows that the
    // program's own handler is in place after the run.
    ASSERT_TRUE(Application->OnException);
    Application->OnException(nullptr, Exception("after the run"));
    EXPECT_EQ(handled.back(), "after the run");
    // The handler refers to the local `handled`, so it is taken off before that vector ends.
    Application->OnException = nullptr;
}

TEST_F(ScriptTest, MalformedLinesFailWithoutHarm) {
    const String lines[] = {
        "\x01\x02\x7f",
        "click '",
        "click ScriptForm.Grid1 99999999999 1",
        "set ScriptForm.Edit1.Text '''",
        "set ScriptForm.Edit1.Font.Style [fsBold",
        "print ((((",
        "print .",
        "print ScriptForm..Edit1",
        "answer ok font Name=[",
        "answer ok lines 'open",
        "key +",
        "key shift+",
        "key ab",
        "key %",
        "menu ScriptForm ////",
        "toggle ScriptForm.List1 -1",
        "choose ScriptForm.Combo1 'red",
        "wait 99999999999",
        "click " + String(100000, 'x'),
    };
    for (const String& line : lines) {
        // Cut to 60 characters, so that a failure on the line of 100000 does not fill the log.
        SCOPED_TRACE(line.substr(0, 60));
        const TRun run = Run(line);
        EXPECT_EQ(run.ExitCode, ScriptLineFailed);
        EXPECT_EQ(run.Output.rfind("error: line 1: ", 0), 0u) << run.Output;
    }
    // Lines that fail halfway through, such as a `set` with an open quote, must have assigned and
    // queued nothing.
    EXPECT_EQ(form->Edit1->Text(), "");
    EXPECT_EQ(headless.PendingAnswers(), 0);
}

}  // namespace
}  // namespace vcl::script_test
