// The start switches: which back end, script and screenshot a command line asks for.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "app/app.h"
#include "support/command_line.h"
#include "support/display_environment.h"

namespace vcl {
namespace {

struct StartCase {
    std::vector<std::string> Arguments;  // after the program's name
    bool Display;
    TWidgetSetChoice BackEnd;
    bool Script;
    String Screenshot;
    uint64_t Delay;
    std::vector<std::string> Left;  // what the program sees after its name
    String Record = "";
    String Listen = "";
};

class ReadingTheStartSwitches : public ::testing::TestWithParam<StartCase> {};

TEST_P(ReadingTheStartSwitches, PicksTheBackEndAndTakesItsSwitchesOut) {
    const StartCase& c = GetParam();
    testing::TDisplayEnvironment environment(c.Display);
    testing::TCommandLine line(c.Arguments);
    const TStartOptions options = ReadStartOptions(line.Argc(), line.Argv());
    EXPECT_EQ(options.Error, "");
    EXPECT_EQ(options.BackEnd, c.BackEnd);
    EXPECT_EQ(options.Script, c.Script);
    EXPECT_EQ(options.Screenshot, c.Screenshot);
    EXPECT_EQ(options.ScreenshotDelay, c.Delay);
    EXPECT_EQ(options.Record, c.Record);
    EXPECT_EQ(options.Listen, c.Listen);
    EXPECT_EQ(line.Left(), c.Left);
    EXPECT_EQ(line.Argv()[line.Argc()], nullptr);
}

using enum TWidgetSetChoice;

// Names a case by its switches.
std::string CaseName(const std::vector<std::string>& arguments) {
    // Test names may hold just letters, digits and underscores, so other characters are dropped:
    // "--script", "s.txt" becomes "script_stxt".
    std::string name;
    for (const std::string& argument : arguments) {
        if (!name.empty()) name += '_';
        // The cast matters because isalnum is undefined for negative char values.
        for (char ch : argument)
            if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
    }
    return name.empty() ? "NoSwitches" : name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadingTheStartSwitches,
    ::testing::Values(
        StartCase{{}, true, Qt, false, "", 0, {}},
        StartCase{{"--headless"}, false, Headless, false, "", 0, {}},
        StartCase{{"--headless", "notes.txt"}, true, Headless, false, "", 0, {"notes.txt"}},
        StartCase{{"--qt"}, false, QtOffscreen, false, "", 0, {}},
        StartCase{{"--script", "s.txt"}, true, Headless, true, "", 0, {"--script", "s.txt"}},
        StartCase{{"--qt", "--strict", "--script=s.txt"},
                  true,
                  Headless,
                  true,
                  "",
                  0,
                  {"--strict", "--script=s.txt"}},
        StartCase{{"--screenshot", "a.png"}, true, QtOffscreen, false, "a.png", 0, {}},
        StartCase{{"-v", "--screenshot-delay", "2500", "--screenshot=b.png", "x"},
                  false,
                  QtOffscreen,
                  false,
                  "b.png",
                  2500,
                  {"-v", "x"}},
        StartCase{{"--screenshot", "c.png", "--screenshot-delay=3600000"},
                  false,
                  QtOffscreen,
                  false,
                  "c.png",
                  3600000,
                  {}},
        StartCase{{"--headless", "--", "--screenshot", "d.png"},
                  true,
                  Headless,
                  false,
                  "",
                  0,
                  {"--", "--screenshot", "d.png"}},
        StartCase{{"--record", "s.script", "--qt"}, true, Qt, false, "", 0, {}, "s.script"},
        StartCase{{"--record=s.script", "--script", "t.txt"},
                  false,
                  Headless,
                  true,
                  "",
                  0,
                  {"--script", "t.txt"},
                  "s.script"},
        // A program that other processes talk to runs headless where it shows nothing.
        StartCase{
            {"--listen", "127.0.0.1:0"}, false, Headless, false, "", 0, {}, "", "127.0.0.1:0"},
        StartCase{{"--listen=[::1]:80", "x"}, true, Qt, false, "", 0, {"x"}, "", "[::1]:80"}),
    [](const ::testing::TestParamInfo<StartCase>& info) {
        return CaseName(info.param.Arguments) +
               (info.param.Display ? "_WithDisplay" : "_NoDisplay");
    });

struct WrongCase {
    std::vector<std::string> Arguments;
    String Error;
    bool Display = true;
};

class WrongStartSwitches : public ::testing::TestWithParam<WrongCase> {};

TEST_P(WrongStartSwitches, SayWhy) {
    testing::TDisplayEnvironment environment(GetParam().Display);
    testing::TCommandLine line(GetParam().Arguments);
    EXPECT_EQ(ReadStartOptions(line.Argc(), line.Argv()).Error, GetParam().Error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WrongStartSwitches,
    ::testing::Values(WrongCase{{"--screenshot"}, "--screenshot needs a value"},
                      WrongCase{{"--qt", "--record"}, "--record needs a value"},
                      WrongCase{{"--screenshot", "a.png", "--screenshot-delay"},
                                "--screenshot-delay needs a value"},
                      WrongCase{{"--screenshot", "a.png", "--screenshot-delay", "2s"},
                                "--screenshot-delay takes 0 to 3600000 milliseconds, not '2s'"},
                      // Past 32 bits a cut value would be no wait, or one of 1 ms.
                      WrongCase{{"--screenshot", "a.png", "--screenshot-delay", "4294967296"},
                                "--screenshot-delay takes 0 to 3600000 milliseconds, not "
                                "'4294967296'"},
                      WrongCase{{"--screenshot", "a.png", "--screenshot-delay=4294967297"},
                                "--screenshot-delay takes 0 to 3600000 milliseconds, not "
                                "'4294967297'"},
                      WrongCase{{"--screenshot", "a.png", "--screenshot-delay", "3600001"},
                                "--screenshot-delay takes 0 to 3600000 milliseconds, not "
                                "'3600001'"},
                      WrongCase{{},
                                "no display to show windows on: run with --qt (off screen) or "
                                "--script FILE",
                                false},
                      WrongCase{{"--gui", "--record", "s.script"},
                                "no display to show windows on: run with --qt (off screen) or "
                                "--script FILE",
                                false},
                      WrongCase{
                          {"--screenshot", "a.png", "--script", "s.txt"},
                          "--screenshot pictures Qt windows and --script runs headless: give one"},
                      WrongCase{{"--listen"}, "--listen needs a value"},
                      WrongCase{{"--listen", "127.0.0.1:0", "--script", "s.txt"},
                                "--listen (or ORVEX_LISTEN) keeps the program running for "
                                "other processes and --script ends it: give one"}),
    [](const ::testing::TestParamInfo<WrongCase>& info) {
        return CaseName(info.param.Arguments) + (info.param.Display ? "" : "_NoDisplay");
    });

TEST(StartSwitches, TakeTheListenAddressFromTheEnvironmentUnlessTheCommandLineGivesOne) {
    testing::TDisplayEnvironment environment(false);
    setenv("ORVEX_LISTEN", "127.0.0.1:7000", 1);
    testing::TCommandLine bare({});
    EXPECT_EQ(ReadStartOptions(bare.Argc(), bare.Argv()).Listen, "127.0.0.1:7000");
    testing::TCommandLine given({"--listen", "127.0.0.1:8000"});
    EXPECT_EQ(ReadStartOptions(given.Argc(), given.Argv()).Listen, "127.0.0.1:8000");
    testing::TCommandLine scripted({"--script", "s.txt"});
    EXPECT_NE(ReadStartOptions(scripted.Argc(), scripted.Argv()).Error, "");
    unsetenv("ORVEX_LISTEN");
}

TEST(StartSwitchesHelp, IsAskedAnywhereBeforeADoubleDash) {
    for (const auto& [arguments, help] :
         std::vector<std::pair<std::vector<std::string>, bool>>{{{"--help"}, true},
                                                                {{"--qt", "x", "--help"}, true},
                                                                {{"--", "--help"}, false},
                                                                {{"--helper"}, false}}) {
        SCOPED_TRACE(CaseName(arguments));
        testing::TCommandLine line(arguments);
        EXPECT_EQ(ReadStartOptions(line.Argc(), line.Argv()).Help, help);
    }
}

TEST(StartSwitchesHelp, ListsTheStartsSwitchesAndTheProgramsOwn) {
    const String help = StartSwitchesHelp(
        "/opt/bin/thermostat", {{"--room", "NAME", "starts in the room NAME"}, {"--cold", "", ""}});
    EXPECT_TRUE(help.starts_with("Usage: thermostat [SWITCH]...\n")) << help;
    for (const char* line :
         {"\n  --script FILE          runs the script FILE (- for standard input) headless\n",
          "\n  --screenshot-delay MS  with --screenshot: after MS ms (0 to 3600000)\n",
          "\n  --help                 prints this and exits\n",
          "\nIts own:\n  --room NAME            starts in the room NAME\n  --cold\n"})
        EXPECT_NE(help.find(line), String::npos) << line << "\nin\n" << help;
}

struct SwitchCase {
    std::vector<std::string> Arguments;  // what the start left of the command line
    String Error;
};

class SwitchesLeftOver : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(SwitchesLeftOver, AreTheScriptRunnersOrTheProgramsOwn) {
    testing::TCommandLine line(GetParam().Arguments);
    const TProgramSwitches own = {{"--room", "NAME", "starts in the room NAME"},
                                  {"--cold", "", "starts with the heating off"}};
    EXPECT_EQ(UnknownSwitch(line.Argc(), line.Argv(), own), GetParam().Error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SwitchesLeftOver,
    ::testing::Values(SwitchCase{{"--strict", "--script", "s.txt", "notes.txt", "-v"}, ""},
                      SwitchCase{{"--room", "--cold", "--cold", "--room=Hall"}, ""},
                      SwitchCase{{"--", "--colour"}, ""},
                      SwitchCase{{"--cold", "--colour=red"},
                                 "unknown switch '--colour' (--help lists the switches)"},
                      SwitchCase{{"--script", "s.txt", "--stirct"},
                                 "unknown switch '--stirct' (--help lists the switches)"}),
    [](const ::testing::TestParamInfo<SwitchCase>& info) {
        return CaseName(info.param.Arguments);
    });

}  // namespace
}  // namespace vcl
