// A string list named by its property or by its Strings, in `set`, `expect` and
// `print`; and `components`, which lists what a form is made of.
#include "script_fixture.h"

namespace vcl::script_test {
namespace {

// Name becomes the end of the test's name, so it may hold only letters and digits and must be
// unique in the suite. Output is the complete output of the script, which is empty for an `expect`
// that holds.
struct ListPathCase {
    const char* Name;
    const char* Script;
    const char* Output;
};

// Joins the form fixture with the parameter, so that a case runs on a newly made ScriptForm and a
// `set` in one cannot change what another reads.
class StringListPaths : public ScriptTest, public ::testing::WithParamInterface<ListPathCase> {};

TEST_P(StringListPaths, TakeTheListByEitherName) {
    const TRun run = Run(GetParam().Script);
    EXPECT_EQ(run.Output, GetParam().Output);
    EXPECT_EQ(run.ExitCode, ScriptSucceeded) << run.Output;
}

// The two `expect` cases read the same list under both names. The `set` cases also print it, and
// the printed line repeats the path as the script wrote it, with or without Strings.
INSTANTIATE_TEST_SUITE_P(
    Paths, StringListPaths,
    ::testing::Values(
        ListPathCase{"ExpectByTheProperty",
                     "expect ScriptForm.List1.Items (\"one\", \"two\", \"three\")\n", ""},
        ListPathCase{"ExpectByItsStrings",
                     "expect ScriptForm.List1.Items.Strings (\"one\", \"two\", \"three\")\n", ""},
        ListPathCase{"SetByTheProperty",
                     "set ScriptForm.Memo1.Lines ('a' 'b')\nprint ScriptForm.Memo1.Lines\n",
                     "ScriptForm.Memo1.Lines = (\"a\", \"b\")\n"},
        ListPathCase{"SetByItsStrings",
                     "set ScriptForm.Memo1.Lines.Strings ('c')\n"
                     "print ScriptForm.Memo1.Lines.Strings\n",
                     "ScriptForm.Memo1.Lines.Strings = (\"c\")\n"}),
    [](const ::testing::TestParamInfo<ListPathCase>& info) { return info.param.Name; });

// The extra name is accepted for string lists only. On a font the path fails at its last part, and
// the error names the class that lacks the property.
TEST_F(ScriptTest, TheStringsOfWhatIsNoStringListAreStillNoProperty) {
    const TRun run = Run("expect ScriptForm.Edit1.Font.Strings 1\n");
    EXPECT_EQ(run.Output, "error: line 1: no property 'Strings' of TFont\n");
}

// The button has no name, so it can be listed only by its index. It is deleted before the checks,
// which therefore count the components without it.
TEST_F(ScriptTest, ComponentsListsWhatAFormIsMadeOfWithTheirClasses) {
    auto* unnamed = new TButton(form.get());
    const TRun run = Run("components ScriptForm\n");
    delete unnamed;
    EXPECT_EQ(run.ExitCode, ScriptSucceeded);
    const std::vector<String> expectedLines = {
        "ScriptForm: TScriptTestForm\n", "ScriptForm.Edit1: TEdit\n",
        "ScriptForm.List1: TListBox\n", "ScriptForm.MainMenu1: TMainMenu\n",
        "ScriptForm.ClearList1: TMenuItem\n"};
    // These lines may stand anywhere in the output; only the form's own line and the last line
    // have a fixed place.
    for (const String& line : expectedLines)
        EXPECT_NE(run.Output.find(line), String::npos) << line << "in\n" << run.Output;
    EXPECT_TRUE(run.Output.starts_with(expectedLines[0])) << run.Output;
    // The last component of a form that had N others has the index N, which is what ComponentCount
    // gives again after the delete. With 20 others the line ends in Components[20].
    EXPECT_TRUE(run.Output.ends_with("ScriptForm.Components[" + IntToStr(form->ComponentCount()) +
                                     "]: TButton\n"))
        << run.Output;
    // One line for the form, one for each remaining component and one for the deleted button: with
    // 20 remaining that makes 22.
    EXPECT_EQ(std::count(run.Output.begin(), run.Output.end(), '\n'), form->ComponentCount() + 2);
}

// The name is looked up before anything is listed, so the error is the whole output.
TEST_F(ScriptTest, ComponentsOfNoComponentFailsTheLine) {
    EXPECT_EQ(Run("components NoSuchForm\n").Output, "error: line 1: no component 'NoSuchForm'\n");
}

}  // namespace
}  // namespace vcl::script_test
