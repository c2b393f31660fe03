// `expect` checks of property values, the blanks that `type` keeps, and grid rows named
// by the text of their first column.
#include "script_fixture.h"

namespace vcl::script_test {
namespace {

struct ExpectCase {
    // Becomes the last part of the test's name, so it must be unique and consist of letters,
    // digits and underscores.
    const char* Name;
    const char* Line;
    const char* Error;  // empty when the check holds
};

// Deriving from ScriptTest gives every parameter a newly loaded form, so no case sees the changes
// of another.
class ScriptExpect : public ScriptTest, public ::testing::WithParamInterface<ExpectCase> {};

TEST_P(ScriptExpect, FailsItsLineWithBothValuesWhenTheCheckDoesNotHold) {
    const TRun run = Run(GetParam().Line);
    const String error = GetParam().Error;
    // A check that holds is silent; one that fails prints exactly one line.
    EXPECT_EQ(run.Output, error.empty() ? String() : "error: line 1: " + error + "\n");
    EXPECT_EQ(run.ExitCode, error.empty() ? ScriptSucceeded : ScriptLineFailed);
}

// The value is compared whole and in the notation that `print` uses. "Script" therefore fails
// against "Script test", and so does 'Script test' in single quotes although its characters are
// the same. The report repeats the expected value as the script wrote it.
INSTANTIATE_TEST_SUITE_P(
    Values, ScriptExpect,
    ::testing::Values(
        ExpectCase{"EqualText", R"(expect ScriptForm.Caption "Script test")", ""},
        ExpectCase{"OtherText", R"(expect ScriptForm.Caption "Script")",
                   R"(ScriptForm.Caption is "Script test", expected "Script")"},
        ExpectCase{"TextInFormFileQuotes", "expect ScriptForm.Caption 'Script test'",
                   R"(ScriptForm.Caption is "Script test", expected 'Script test')"},
        ExpectCase{"EqualEnumeration", "expect ScriptForm.BorderStyle bsSizeable", ""},
        ExpectCase{"EqualSubObjectNumber", "expect ScriptForm.Edit1.Font.Height -11", ""},
        ExpectCase{"OtherNumber", "expect ScriptForm.Edit1.Font.Height -12",
                   "ScriptForm.Edit1.Font.Height is -11, expected -12"},
        ExpectCase{"DiffersHolds", "expect ScriptForm.Edit1.Font.Height != -12", ""},
        ExpectCase{"DiffersFails", "expect ScriptForm.BorderStyle != bsSizeable",
                   "ScriptForm.BorderStyle is bsSizeable, expected another value"},
        ExpectCase{"NoProperty", "expect ScriptForm.Edit1 \"\"",
                   "'ScriptForm.Edit1' names no property"},
        ExpectCase{"NoValue", "expect ScriptForm.Caption", "missing VALUE"}),
    [](const ::testing::TestParamInfo<ExpectCase>& info) { return info.param.Name; });

// A failed check counts as a failed line like any other: the script goes on and ends with
// ScriptLineFailed, or stops at once when strict.
TEST_F(ScriptTest, AFailedExpectFailsTheScriptAndStrictStopsThere) {
    const String script =
        "expect ScriptForm.Edit1.Text \"x\"\n"
        "echo went on\n";
    const TRun run = Run(script);
    EXPECT_EQ(run.ExitCode, ScriptLineFailed);
    EXPECT_EQ(run.Output,
              "error: line 1: ScriptForm.Edit1.Text is \"\", expected \"x\"\nwent on\n");
    const TRun strict = Run(script, {.Strict = true});
    EXPECT_EQ(strict.ExitCode, ScriptLineFailed);
    EXPECT_EQ(strict.Output, "error: line 1: ScriptForm.Edit1.Text is \"\", expected \"x\"\n");
}

// Of the two blanks after `type`, the first ends the command and the second is typed. The check
// stays silent when it holds, so the whole output is empty.
TEST_F(ScriptTest, TypeKeepsTheBlanksAfterTheOneThatEndsTheCommand) {
    EXPECT_EQ(Output("focus ScriptForm.Edit1\n"
                     "type  and Qt\n"
                     "expect ScriptForm.Edit1.Text \" and Qt\"\n"),
              "");
}

// The quoted text is looked up in column 0, while the number before it says which column to click.
// Inside the quotes a backslash stands before a quote, so the script's "Say \"hi\"" finds the text
// that FormCreate puts into row 2.
TEST_F(ScriptTest, AGridRowIsNamedByTheTextOfItsFirstColumn) {
    Output("click ScriptForm.Grid1 1 \"Say \\\"hi\\\"\"");
    EXPECT_EQ(form->Grid1->Row(), 2);
    EXPECT_EQ(form->Grid1->Col(), 1);
    Output("click ScriptForm.Grid1 0 \"Color\"");
    EXPECT_EQ(form->Grid1->Row(), 1);
    EXPECT_EQ(form->Grid1->Col(), 0);
    // Row 1 holds "Color", and a near match isn't taken: the line fails and names the text it
    // looked for.
    EXPECT_EQ(Run("click ScriptForm.Grid1 1 \"Colour\"").Output,
              "error: line 1: 'ScriptForm.Grid1' has no cell (1, \"Colour\"): no row has "
              "\"Colour\" in its first column\n");
}

}  // namespace
}  // namespace vcl::script_test
