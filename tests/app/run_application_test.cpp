// RunApplication: the exit status of a start, and what it runs, by command line.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "app/app.h"
#include "headless/script/script.h"
#include "support/command_line.h"
#include "support/display_environment.h"
#include "support/headless_fixture.h"
#include "vcl/extctrls.h"
#include "vcl/stdctrls.h"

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

// Its form file, missing_field.form, has no component for the field.
class TMissingFieldForm : public TForm {
    VCL_CLASS(TMissingFieldForm, TForm)
public:
    using TForm::TForm;
    TButton* Button1 = nullptr;
};

VCL_PUBLISHED(TMissingFieldForm, "RunApplicationTest") {
    field("Button1", &TMissingFieldForm::Button1);
}

struct RunCase {
    const char* Name;
    std::vector<std::string> Arguments;  // "SCRIPT" stands for the script file
    const char* Script;                  // the script file's text
    int Status;
    bool FormMade;  // whether the program got to make its forms
};

// The switches of the program of the cases.
const TProgramSwitches OwnSwitches = {{"--room", "NAME", "starts in the room NAME"}};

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
        return RunApplication(
            line.Argc(), line.Argv(),
            [this](TApplication& app) {
                app.CreateForm(form);
                // The loop, when it runs, ends at once.
                app.Terminate();
            },
            OwnSwitches);
    }

    // The machine of the cases has no display.
    testing::TDisplayEnvironment environment{false};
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
        RunCase{"Help", {"--help", "--colour"}, "", 0, false},
        RunCase{"UnknownSwitch", {"--headless", "--colour"}, "", StartSwitchesWrong, false},
        RunCase{"ProgramsOwnSwitch", {"--headless", "--room", "Hall"}, "", 0, true},
        RunCase{"NothingToShow", {}, "", StartSwitchesWrong, false},
        RunCase{"RecordingThatCannotBeWritten",
                {"--headless", "--record", "no-such-folder/session.script"},
                "",
                StartSwitchesWrong,
                false}),
    [](const ::testing::TestParamInfo<RunCase>& info) { return info.param.Name; });

using RefusingTheStart = testing::HeadlessTest;

// Without a display a mistyped --script would otherwise be told to give --script.
TEST_F(RefusingTheStart, NamesAMistypedSwitchBeforeSayingThereIsNothingToShow) {
    testing::TDisplayEnvironment environment(false);
    testing::TCommandLine line({"--scirpt", "session.script"});
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(RunApplication(line.Argc(), line.Argv(), [](TApplication&) {}), StartSwitchesWrong);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "unknown switch '--scirpt' (--help lists the switches)\n");
}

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
        ::testing::ExitedWithCode(StartFormFailed),
        "^tests/app/broken_form.form:3: unknown property 'Captoin' of TBrokenAppForm \\(did you "
        "mean 'Caption'\\?\\)\n$");
}

TEST_F(RunningTheApplicationDeathTest,
       AFieldThatNoComponentFillsEndsWithTheFileTheClassAndTheField) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    testing::TCommandLine line({"--headless"});
    EXPECT_EXIT(
        RunApplication(line.Argc(), line.Argv(),
                       [](TApplication& app) { app.CreateForm(TMissingFieldForm::StaticClass()); }),
        ::testing::ExitedWithCode(StartFormFailed),
        "^tests/app/missing_field.form: no component fills the published field 'Button1' of "
        "TMissingFieldForm\n$");
}

// Off screen no one can answer a message box: a start that fails says why on standard
// error and ends, where the box would wait for ever. The alarm ends a run that waits.
TEST_F(RunningTheApplicationDeathTest, OffScreenAFormThatCannotBeMadeEndsWithoutAnErrorBox) {
    if (!QtBackEndBuilt()) GTEST_SKIP() << "this build has no Qt back end";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    testing::TCommandLine line({"--screenshot", ::testing::TempDir() + "never_taken.png"});
    EXPECT_EXIT(
        {
            alarm(60);
            RunApplication(line.Argc(), line.Argv(), [](TApplication& app) {
                app.CreateForm(TBrokenAppForm::StaticClass());
            });
        },
        ::testing::ExitedWithCode(StartFormFailed),
        "tests/app/broken_form.form:3: unknown property 'Captoin' of TBrokenAppForm");
}

TEST_F(RunningTheApplicationDeathTest, OffScreenAnErrorGoesToStandardErrorAndEndsTheRunNonZero) {
    if (!QtBackEndBuilt()) GTEST_SKIP() << "this build has no Qt back end";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    testing::TDisplayEnvironment environment(false);
    testing::TCommandLine line({"--qt"});
    EXPECT_EXIT(
        {
            alarm(60);
            std::exit(RunApplication(line.Argc(), line.Argv(), [](TApplication& app) {
                TRunForm* form = nullptr;
                app.CreateForm(form);
                auto* timer = new TTimer(form);
                timer->SetInterval(1);
                timer->SetOnTimer([timer](TObject*) {
                    timer->SetEnabled(false);
                    Application->Terminate();
                    throw Exception("Nobody is there");
                });
            }));
        },
        ::testing::ExitedWithCode(ErrorsUnanswered), "Nobody is there\\.\n");
}

}  // namespace
}  // namespace vcl
