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

// Feeds made-up command lines to ReadStartOptions, with and without a display, and checks the
// options it returns and the arguments it leaves for the program. The StartCase rows hold command
// lines that must be accepted, the WrongCase rows those that must be refused with a given message.
// Both suites take their test names from CaseName, so the arguments of the rows decide whether
// those names are unique.
struct StartCase {
    std::vector<std::string> Arguments;  // after the program's name
    bool Display;
    TWidgetSetChoice BackEnd;
    bool Script;
    String Screenshot;
    uint64_t Delay;
    std::vector<std::string> Left;  // what the program sees after its name
    // Has a default so that rows that record nothing can leave it out.
    String Record = "";
};

class ReadingTheStartSwitches : public ::testing::TestWithParam<StartCase> {};

TEST_P(ReadingTheStartSwitches, PicksTheBackEndAndTakesItsSwitchesOut) {
    const StartCase& c = GetParam();
    // Set up before the switches are read, since the choice of back end depends on whether there
    // is a display.
    testing::TDisplayEnvironment environment(c.Display);
    testing::TCommandLine line(c.Arguments);
    const TStartOptions options = ReadStartOptions(line.Argc(), line.Argv());
    EXPECT_EQ(options.Error, "");
    EXPECT_EQ(options.BackEnd, c.BackEnd);
    EXPECT_EQ(options.Script, c.Script);
    EXPECT_EQ(options.Screenshot, c.Screenshot);
    EXPECT_EQ(options.ScreenshotDelay, c.Delay);
    EXPECT_EQ(options.Record, c.Record);
    // Checked after the call, which takes its own switches out of the argument array in place.
    EXPECT_EQ(line.Left(), c.Left);
    // The array must still end in a null pointer at its new length, as C++ promises for the
    // arguments of main.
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

// Without switches the display decides between Qt and Headless. A script runs headless even next
// to --qt, and a screenshot uses the offscreen back end even with a display. The --script switch
// and its value stay in the command line, while --screenshot, --record and --qt are removed.
// Values are given both as a following argument and after an equals sign.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadingTheStartSwitches,
    ::testing::Values(
        StartCase{{}, true, Qt, false, "", 0, {}}, StartCase{{}, false, Headless, false, "", 0, {}},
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
        StartCase{{"--record", "s.script", "--qt"}, true, Qt, false, "", 0, {}, "s.script"},
        StartCase{{"--record=s.script", "--script", "t.txt"},
                  false,
                  Headless,
                  true,
                  "",
                  0,
                  {"--script", "t.txt"},
                  "s.script"}),
    [](const ::testing::TestParamInfo<StartCase>& info) {
        // The suffix keeps names unique: the first two rows have the same empty arguments and
        // differ in the display.
        return CaseName(info.param.Arguments) +
               (info.param.Display ? "_WithDisplay" : "_NoDisplay");
    });

struct WrongCase {
    std::vector<std::string> Arguments;
    String Error;
};

class WrongStartSwitches : public ::testing::TestWithParam<WrongCase> {};

TEST_P(WrongStartSwitches, SayWhy) {
    testing::TCommandLine line(GetParam().Arguments);
    // Compares the message alone; the other options do not matter once the switches are refused.
    EXPECT_EQ(ReadStartOptions(line.Argc(), line.Argv()).Error, GetParam().Error);
}

// Covers a value missing at the end of the line, a delay with a unit after its digits, and two
// switches that are each valid but exclude each other.
INSTANTIATE_TEST_SUITE_P(
    Cases, WrongStartSwitches,
    ::testing::Values(WrongCase{{"--screenshot"}, "--screenshot needs a value"},
                      WrongCase{{"--qt", "--record"}, "--record needs a value"},
                      WrongCase{{"--screenshot", "a.png", "--screenshot-delay"},
                                "--screenshot-delay needs a value"},
                      WrongCase{{"--screenshot", "a.png", "--screenshot-delay", "2s"},
                                "--screenshot-delay takes milliseconds, not '2s'"},
                      WrongCase{
                          {"--screenshot", "a.png", "--script", "s.txt"},
                          "--screenshot pictures Qt windows and --script runs headless: give one"}),
    [](const ::testing::TestParamInfo<WrongCase>& info) { return CaseName(info.param.Arguments); });

}  // namespace
}  // namespace vcl
