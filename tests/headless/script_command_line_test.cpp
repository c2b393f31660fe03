// The script options of a program's command line.
#include <fstream>
#include <iostream>
#include <streambuf>
#include <utility>
#include <vector>

#include "script_fixture.h"

namespace vcl::script_test {
namespace {

// Runs whole command lines against the form of the script fixture. The form lives through a test,
// so clicks add up from one run to the next, while `out` is emptied for each RunCommandLine.
class ScriptCommandLineTest : public ScriptTest {
protected:
    // Runs the command line `arguments` after the program's name.
    std::optional<int> RunCommandLine(std::vector<String> arguments) {
        // The name goes in before the pointers are taken, since inserting moves the strings. The
        // closing null is not counted in the size passed on, as with main's own argv.
        arguments.insert(arguments.begin(), "program");
        std::vector<char*> argv;
        for (String& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        out.str({});
        return RunScriptFromCommandLine(static_cast<int>(arguments.size()), argv.data(), out);
    }

    // Each call in a test writes the same path, so a new script replaces the one before. The
    // temporary stream closes at the end of its statement, before the file is read.
    String ScriptFile(const String& text) {
        const String path = ::testing::TempDir() + "script_command_line_test.script";
        std::ofstream(path) << text;
        return path;
    }

    std::ostringstream out;
};

const char* const CountTwice =
    "click ScriptForm.CountButton\n"
    "bogus\n"
    "click ScriptForm.CountButton\n"
    "print ScriptForm.Label1.Caption\n";

// The other options alone start nothing; without --script the result is empty and nothing is
// printed.
TEST_F(ScriptCommandLineTest, WithoutScriptTheProgramRunsAsUsual) {
    EXPECT_EQ(RunCommandLine({}), std::nullopt);
    EXPECT_EQ(RunCommandLine({"--strict", "--verbose", "file.txt"}), std::nullopt);
    EXPECT_EQ(out.str(), "");
}

TEST_F(ScriptCommandLineTest, TheNamedFileRunsAndGivesTheExitCode) {
    const String file = ScriptFile(CountTwice);
    EXPECT_EQ(RunCommandLine({"--script", file}), ScriptLineFailed);
    EXPECT_EQ(out.str(),
              "error: line 2: unknown command 'bogus'\n"
              "ScriptForm.Label1.Caption = \"Clicks: 2\"\n");
    EXPECT_EQ(RunCommandLine({"--strict", "--script=" + file}), ScriptLineFailed);
    EXPECT_EQ(out.str(), "error: line 2: unknown command 'bogus'\n");
    // Two clicks of the lenient run and one of the strict run, on the same form.
    EXPECT_EQ(form->Clicks, 3);
    EXPECT_EQ(RunCommandLine({"--script", ScriptFile("echo fine\n"), "--strict"}), ScriptSucceeded);
    EXPECT_EQ(out.str(), "fine\n");
}

TEST_F(ScriptCommandLineTest, DashReadsTheScriptFromStandardInput) {
    std::istringstream input(CountTwice);
    std::streambuf* standardInput = std::cin.rdbuf(input.rdbuf());
    const std::optional<int> code = RunCommandLine({"--script", "-"});
    // The buffer of std::cin is put back before the checks, because the local one ends with the
    // test.
    std::cin.rdbuf(standardInput);
    EXPECT_EQ(code, ScriptLineFailed);
    EXPECT_EQ(form->Clicks, 2);
}

TEST_F(ScriptCommandLineTest, AScriptThatCannotBeReadIsNotRun) {
    EXPECT_EQ(RunCommandLine({"--script"}), ScriptNotRun);
    EXPECT_EQ(out.str(), "error: --script needs a file name, or - for standard input\n");
    EXPECT_EQ(RunCommandLine({"--script="}), ScriptNotRun);
    const String missing = ::testing::TempDir() + "no-such-directory/missing.script";
    EXPECT_EQ(RunCommandLine({"--script", missing}), ScriptNotRun);
    EXPECT_EQ(out.str(), "error: cannot open the script '" + missing + "'\n");
    const String folder = ::testing::TempDir();
    EXPECT_EQ(RunCommandLine({"--script", folder}), ScriptNotRun);
    EXPECT_EQ(out.str(), "error: the script '" + folder + "' is a folder\n");
}

// Gives its text, then fails the read, as a disk or a pipe that breaks does.
class TBreakingInput : public std::streambuf {
public:
    // The read area is set on the member after the move, not on the parameter, whose text is gone
    // by then.
    explicit TBreakingInput(std::string text) : text_(std::move(text)) {
        setg(text_.data(), text_.data(), text_.data() + text_.size());
    }

protected:
    // Called once the text is used up. The stream catches the exception and marks itself bad, so
    // the reader meets a failed stream and not the exception.
    int_type underflow() override { throw std::ios_base::failure("the disk went away"); }

private:
    std::string text_;
};

TEST_F(ScriptCommandLineTest, AReadThatFailsMidwayEndsTheRunAsNotRunNamingTheLine) {
    TBreakingInput broken("click ScriptForm.CountButton\nclick ScriptForm.Count");
    std::istream in(&broken);
    EXPECT_EQ(RunScript(in, out), ScriptNotRun);
    EXPECT_EQ(out.str(), "error: line 2: the script cannot be read any further\n");
    EXPECT_EQ(form->Clicks, 1) << "the line that was read whole ran";
}

TEST_F(ScriptCommandLineTest, AByteOrderMarkBeforeTheFirstLineIsNoPartOfIt) {
    const String mark = "\xEF\xBB\xBF";
    const String file = ScriptFile(mark + "click ScriptForm.CountButton\n" + mark + "\n");
    EXPECT_EQ(RunCommandLine({"--script", file}), ScriptLineFailed);
    EXPECT_EQ(out.str(), "error: line 2: unknown command '" + mark + "'\n")
        << "only at the start of the script";
    EXPECT_EQ(form->Clicks, 1);
}

}  // namespace
}  // namespace vcl::script_test
