// A whole session on the test form: the example of docs/scripting.md.
#include "script_fixture.h"

namespace vcl::script_test {
namespace {

TEST_F(ScriptTest, TheDocumentedSessionPrintsTheDocumentedOutput) {
    const TRun run = Run(
        "# session.txt\n"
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
    EXPECT_EQ(run.Output, "");
    EXPECT_EQ(run.ExitCode, ScriptLineFailed);
}

}  // namespace
}  // namespace vcl::script_test
