// The start switches of a program's command line.
#include <charconv>
#include <string_view>

#include "app/app.h"
#include "headless/script/script.h"

namespace vcl {

namespace {

void TakeScreenshot(TStartOptions& options, std::string_view value) {
    options.Screenshot = String(value);
}

void TakeRecord(TStartOptions& options, std::string_view value) {
    options.Record = String(value);
}

void TakeScreenshotDelay(TStartOptions& options, std::string_view value) {
    const auto [end, error] =
        std::from_chars(value.data(), value.data() + value.size(), options.ScreenshotDelay);
    if (error != std::errc() || end != value.data() + value.size())
        options.Error = "--screenshot-delay takes milliseconds, not '" + String(value) + "'";
}

// A switch followed by its value ("--screenshot FILE" or "--screenshot=FILE"). A switch
// of the start that takes a value is a row here.
struct TValueSwitch {
    std::string_view Name;
    void (*Take)(TStartOptions& options, std::string_view value);
};

constexpr TValueSwitch ValueSwitches[] = {
    {"--screenshot", TakeScreenshot},
    {"--screenshot-delay", TakeScreenshotDelay},
    {"--record", TakeRecord},
};

// The value of `name` in argv[i] ("--name=value") or in the argument after it, moving
// i past what it used; nothing when argv[i] is not the switch.
std::optional<std::string_view> ValueOf(std::string_view name, int argc, char** argv, int& i) {
    const std::string_view argument = argv[i];
    if (argument.starts_with(name) && argument.size() > name.size() && argument[name.size()] == '=')
        return argument.substr(name.size() + 1);
    if (argument != name) return std::nullopt;
    if (i + 1 >= argc || argv[i + 1] == nullptr) return std::string_view();
    return argv[++i];
}

// Takes the value switches out of the command line.
void TakeValueSwitches(TStartOptions& options, int& argc, char** argv) {
    int kept = argc > 0 ? 1 : 0;
    for (int i = kept; i < argc && argv[i] != nullptr; ++i) {
        const TValueSwitch* taken = nullptr;
        for (const TValueSwitch& candidate : ValueSwitches) {
            const std::optional<std::string_view> value = ValueOf(candidate.Name, argc, argv, i);
            if (!value) continue;
            taken = &candidate;
            if (value->empty())
                options.Error = String(candidate.Name) + " needs a value";
            else
                candidate.Take(options, *value);
            break;
        }
        if (taken == nullptr) argv[kept++] = argv[i];
    }
    if (kept < argc) argv[kept] = nullptr;
    argc = kept;
}

}  // namespace

TStartOptions ReadStartOptions(int& argc, char** argv) {
    TStartOptions options;
    options.BackEnd = ChooseWidgetSet(argc, argv, /*preferGui=*/true);
    if (argv == nullptr) return options;
    TakeValueSwitches(options, argc, argv);
    options.Script = AsksForScript(argc, argv);
    if (options.Script) options.BackEnd = TWidgetSetChoice::Headless;
    if (options.Screenshot.empty() || !options.Error.empty()) return options;
    options.BackEnd = TWidgetSetChoice::QtOffscreen;
    if (options.Script)
        options.Error = "--screenshot pictures Qt windows and --script runs headless: give one";
    return options;
}

}  // namespace vcl
