// RunApplication: the exit status of a start, and what it runs, by command line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "app/app.h"
#include "headless/script/script.h"
#include "support/command_line.h"
#include "support/headless_fixture.h"

namespace vcl {
namespace {

class TRunForm : public TForm {
    VCL_CLASS(TRunForm, TForm)
public:
    explicit TRunForm(TComponent* owner) : TForm(owner, CreateNewTag{}) { SetName("RunForm"); }
};

VCL_PUBLISHED(TRunForm, "RunApplicationTest") {}

// Its form file, broken_form.form, names a property that does not exist.
class TBrokenAppForm : public TForm {
    VCL_CLASS(TBrokenAppForm, TForm)
public:
    using TForm::TForm;
};

VCL_PUBLISHED(TBrokenAppForm, "RunApplicationTest") {}

struct RunCase {
    const char* Name;
    std::vector<std::string> Arguments;  // "SCRIPT" stands for the script file
    const char* Script;                  // the script file's text
    int Status;
    bool FormMade;  // whether the program got to make its forms
};

class RunningTheApplication : public testing::HeadlessTest,
                              public ::testing::WithParamInterface<RunCase> {
protected:
    ~RunningTheApplication() override { delete form; }

    int Run() {
        // ctest runs the cases side by side: each has a script file of its own.
        const String script =
            ::testing::TempDir() + "run_application_test_" + GetParam().Name + ".script";
        std::ofstream(script) << GetParam().Script;
        std::vector<std::string> arguments = GetParam().Arguments;
        for (std::string& argument : arguments)
            if (argument == "SCRIPT") argument = script;
        testing::TCommandLine line(arguments);
        return RunApplication(line.Argc(), line.Argv(), [this](TApplication& app) {
            app.CreateForm(form);
            // The loop, when it runs, ends at once.
            app.Terminate();
        });
    }

    TRunForm* form = nullptr;
};

TEST_P(RunningTheApplication, EndsWithTheStatusOfWhatItRan) {
    EXPECT_EQ(Run(), GetParam().Status);
    EXPECT_EQ(form != nullptr, GetParam().FormMade);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RunningTheApplication,
    ::testing::Values(
        RunCase{"LoopEndsWithZero", {"--headless"}, "", 0, true},
        RunCase{
            "ScriptThatHolds", {"--script", "SCRIPT"}, "expect RunForm.Visible True\n", 0, true},
        RunCase{"ScriptWithAFailedLine",
                {"--script", "SCRIPT"},
                "expect RunForm.Visible False\n",
                ScriptLineFailed,
                true},
        RunCase{"MissingScriptFile", {"--script", "no-such.script"}, "", ScriptNotRun, true},
        RunCase{"WrongSwitch", {"--screenshot"}, "", StartSwitchesWrong, false},
        RunCase{"RecordingThatCannotBeWritten",
                {"--headless", "--record", "no-such-folder/session.script"},
                "",
                StartSwitchesWrong,
                false}),
    [](const ::testing::TestParamInfo<RunCase>& info) { return info.param.Name; });

using RecordingTheApplication = testing::HeadlessTest;

// What a script does is input too: the recording of a script run is that script.
TEST_F(RecordingTheApplication, WritesWhatTheUserDid) {
    const String script = ::testing::TempDir() + "run_application_recording_test.script";
    const String record = ::testing::TempDir() + "run_application_recording_test.record";
    std::ofstream(script) << "click RunForm 10 12\nclose RunForm\n";
    testing::TCommandLine line({"--record", record, "--script", script});
    TRunForm* form = nullptr;
    EXPECT_EQ(
        RunApplication(line.Argc(), line.Argv(), [&](TApplication& app) { app.CreateForm(form); }),
        ScriptSucceeded);
    delete form;
    std::ifstream recorded(record);
    EXPECT_EQ(String(std::istreambuf_iterator<char>(recorded), {}),
              "click RunForm 10 12\nclose RunForm\n");
}

using RunningTheApplicationDeathTest = testing::HeadlessTest;

TEST_F(RunningTheApplicationDeathTest, AFormFileThatCannotBeReadEndsWithItsFileAndLine) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    testing::TCommandLine line({"--headless"});
    EXPECT_EXIT(
        RunApplication(line.Argc(), line.Argv(),
                       [](TApplication& app) { app.CreateForm(TBrokenAppForm::StaticClass()); }),
        ::testing::ExitedWithCode(EXIT_FAILURE),
        "^tests/app/broken_form.form:3: unknown property 'Captoin' of TBrokenAppForm\n$");
}

}  // namespace
}  // namespace vcl
