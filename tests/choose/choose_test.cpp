// Picking the back end from the command line and the environment.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "choose/choose.h"

namespace vcl {
namespace {

// Sets or clears the display variables for the extent of a scope.
class TDisplayEnvironment {
public:
    explicit TDisplayEnvironment(bool display) {
        for (const char* name : Names) {
            const char* value = std::getenv(name);
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
        if (display) setenv("DISPLAY", ":0", 1);
    }
    ~TDisplayEnvironment() {
        for (size_t i = 0; i < std::size(Names); ++i) {
            if (saved_[i])
                setenv(Names[i], saved_[i]->c_str(), 1);
            else
                unsetenv(Names[i]);
        }
    }
    TDisplayEnvironment(const TDisplayEnvironment&) = delete;
    TDisplayEnvironment& operator=(const TDisplayEnvironment&) = delete;

private:
    static constexpr const char* Names[] = {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"};
    std::vector<std::optional<std::string>> saved_;
};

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
    TDisplayEnvironment environment(c.Display);
    std::vector<std::string> strings{"program"};
    strings.insert(strings.end(), c.Arguments.begin(), c.Arguments.end());
    std::vector<char*> argv;
    for (std::string& s : strings) argv.push_back(s.data());
    argv.push_back(nullptr);
    int argc = static_cast<int>(strings.size());
    EXPECT_EQ(ChooseWidgetSet(argc, argv.data(), c.PreferGui), c.Choice);
    std::vector<std::string> left;
    for (int i = 1; i < argc; ++i) left.emplace_back(argv[static_cast<size_t>(i)]);
    EXPECT_EQ(left, c.Left);
    EXPECT_EQ(argv[static_cast<size_t>(argc)], nullptr);
    EXPECT_EQ(std::string(argv[0]), "program");
}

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
        for (const std::string& argument : c.Arguments)
            for (char ch : argument)
                if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
        if (name.empty()) name = "NoSwitches";
        name += c.Display ? "_WithDisplay" : "_NoDisplay";
        if (c.PreferGui) name += "_PreferringGui";
        return name;
    });

TEST(ChoosingTheBackEndWithoutArguments, AnEmptyCommandLineIsKept) {
    TDisplayEnvironment environment(true);
    int argc = 0;
    EXPECT_EQ(ChooseWidgetSet(argc, nullptr, true), TWidgetSetChoice::Qt);
    EXPECT_EQ(argc, 0);
}

}  // namespace
}  // namespace vcl
