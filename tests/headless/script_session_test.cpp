// A whole session on the test form, printed and compared line by line: the example of
// docs/scripting.md.
#include "script_fixture.h"

namespace vcl::script_test {
namespace {

// Plays one script in which later lines depend on earlier ones, and compares the exit code and the
// whole output. The text left in the edit box turns up again in the failure message, and the
// queued colour answer is used by the click that follows it. Lines that succeed without anything
// to print leave no trace in the output.
TEST_F(ScriptTest, TheDocumentedSessionPrintsTheDocumentedOutput) {
    const TRun run =
        Run("# session.txt\n"
            "focus ScriptForm.Edit1\n"
            "type Hello\n"
            "key backspace\n"
            "print ScriptForm.Edit1.Text\n"
            "click ScriptForm.CountButton\n"
            "print ScriptForm.Label1.Caption\n"
            "toggle ScriptForm.List1 1\n"
            "print ScriptForm.List1\n"
            "click ScriptForm.Grid1 1 3\n"
            "print ScriptForm.Grid1\n"
            "answer ok color clRed\n"
            "click ScriptForm.ColorButton\n"
            "print ScriptForm.Label1.Caption\n"
            "click ScriptForm.FailButton\n"
            "messages\n"
            "clik ScriptForm.CountButton\n"
            "wait 1000\n"
            "print ScriptForm.Label1.Caption\n");
    // One bad line decides the exit code, although the two lines after it still ran.
    EXPECT_EQ(run.ExitCode, ScriptLineFailed);
    // Clicking cell 1, 3 moved Col and Row and scrolled TopRow from 1 to 2. The timer's interval
    // is 500, so waiting 1000 gives "tick 2".
    EXPECT_EQ(run.Output,
              "ScriptForm.Edit1.Text = \"Hell\"\n"
              "ScriptForm.Label1.Caption = \"Clicks: 1\"\n"
              "ScriptForm.List1: TListBox\n"
              "Visible = True\n"
              "Enabled = True\n"
              "Bounds = 8, 40, 120, 60\n"
              "Focused = True\n"
              "ItemIndex = 1\n"
              "0: \"one\"\n"
              "1: \"two\" [selected]\n"
              "2: \"three\"\n"
              "ScriptForm.Grid1: TStringGrid\n"
              "Visible = True\n"
              "Enabled = True\n"
              "Bounds = 8, 108, 200, 64\n"
              "Focused = True\n"
              "ColCount = 2\n"
              "RowCount = 4\n"
              "FixedCols = 0\n"
              "FixedRows = 1\n"
              "Col = 1\n"
              "Row = 3\n"
              "TopRow = 2\n"
              "LeftCol = 0\n"
              "0: \"Property\" | \"Value\"\n"
              "1: \"Color\"* | \"clBtnFace\"\n"
              "2: \"Say \\\"hi\\\"\" | \"\"\n"
              "3: \"\" | \"\"*\n"
              "ScriptForm.Label1.Caption = \"clRed\"\n"
              "exception EInvalidOperation: \"Cannot count 'Hell'\"\n"
              "message mtError \"Script test\": \"Cannot count 'Hell'.\" -> mrOk\n"
              "error: line 17: unknown command 'clik'\n"
              "ScriptForm.Label1.Caption = \"tick 2\"\n");
}

}  // namespace
}  // namespace vcl::script_test
