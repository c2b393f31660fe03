// Picking the back end from the command line and the environment.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "choose/choose.h"
#include "support/command_line.h"
#include "support/display_environment.h"

namespace vcl {
namespace {

// Checks which back end ChooseWidgetSet picks from the switches, the display and the program's own
// preference for a GUI, and that it removes the switches it understands. Each row runs through one
// parameterized test; a separate test covers a command line without even a program name.
struct ChoiceCase {
    std::vector<std::string> Arguments;  // after the program's name
    bool Display;
    bool PreferGui;
    TWidgetSetChoice Choice;
    std::vector<std::string> Left;  // what the program sees after its name
};

class ChoosingTheBackEnd : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ChoosingTheBackEnd, FollowsTheSwitchesAndTheDisplay) {
    const ChoiceCase& c = GetParam();
    testing::TDisplayEnvironment environment(c.Display);
    testing::TCommandLine line(c.Arguments);
    EXPECT_EQ(ChooseWidgetSet(line.Argc(), line.Argv(), c.PreferGui), c.Choice);
    EXPECT_EQ(line.Left(), c.Left);
    // Removing switches must keep the closing null pointer and, as the next line checks, the
    // program's name in front.
    EXPECT_EQ(line.Argv()[line.Argc()], nullptr);
    EXPECT_EQ(std::string(line.Argv()[0]), "program");
}

// Without a display, --gui and the preference fall back to Headless, but --qt insists on Qt and
// gets the offscreen one. --headless wins over both --qt and the preference.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChoosingTheBackEnd,
    ::testing::Values(
        ChoiceCase{{}, true, false, TWidgetSetChoice::Headless, {}},
        ChoiceCase{{}, true, true, TWidgetSetChoice::Qt, {}},
        ChoiceCase{{}, false, true, TWidgetSetChoice::Headless, {}},
        ChoiceCase{{"--gui", "file"}, true, false, TWidgetSetChoice::Qt, {"file"}},
        ChoiceCase{{"--gui"}, false, false, TWidgetSetChoice::Headless, {}},
        ChoiceCase{{"--qt"}, true, false, TWidgetSetChoice::Qt, {}},
        ChoiceCase{{"-x", "--qt", "-y"}, false, false, TWidgetSetChoice::QtOffscreen, {"-x", "-y"}},
        ChoiceCase{{"--headless"}, true, true, TWidgetSetChoice::Headless, {}},
        ChoiceCase{{"--qt", "--headless"}, true, false, TWidgetSetChoice::Headless, {}}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) {
        const ChoiceCase& c = info.param;
        std::string name;
        // Arguments are joined without a separator: "--qt", "--headless" with a display gives
        // "qtheadless_WithDisplay".
        for (const std::string& argument : c.Arguments)
            for (char ch : argument)
                if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
        if (name.empty()) name = "NoSwitches";
        name += c.Display ? "_WithDisplay" : "_NoDisplay";
        // Needed for unique names: the first two rows differ in nothing but this preference.
        if (c.PreferGui) name += "_PreferringGui";
        return name;
    });

TEST(ChoosingTheBackEndWithoutArguments, AnEmptyCommandLineIsKept) {
    testing::TDisplayEnvironment environment(true);
    int argc = 0;
    // With a count of zero and a null array there is no argument to read, so the preference and
    // the display alone must give the answer.
    EXPECT_EQ(ChooseWidgetSet(argc, nullptr, true), TWidgetSetChoice::Qt);
    EXPECT_EQ(argc, 0);
}

}  // namespace
}  // namespace vcl
