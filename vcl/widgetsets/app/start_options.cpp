// The start switches of a program's command line.
#include <algorithm>
#include <charconv>
#include <cstdlib>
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

void TakeListen(TStartOptions& options, std::string_view value) {
    options.Listen = String(value);
}

// Refused past MaxScreenshotDelay rather than cut to the timer's 32 bits, where
// 4294967296 would be no wait at all and 4294967297 one millisecond.
void TakeScreenshotDelay(TStartOptions& options, std::string_view value) {
    uint64_t delay = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), delay);
    if (error != std::errc() || end != value.data() + value.size() || delay > MaxScreenshotDelay)
        options.Error = "--screenshot-delay takes 0 to " + IntToStr(MaxScreenshotDelay) +
                        " milliseconds, not '" + String(value) + "'";
    else
        options.ScreenshotDelay = static_cast<Cardinal>(delay);
}

// A switch that RunApplication knows. Those with a Take are taken out of the command
// line here; the back end's are taken by ChooseWidgetSet, the script runner's stay for it.
struct TStartSwitch {
    std::string_view Name;
    std::string_view Value;  // what --help calls its value; empty for a switch alone
    std::string_view Help;
    void (*Take)(TStartOptions& options, std::string_view value) = nullptr;
};

constexpr TStartSwitch StartSwitches[] = {
    {"--qt", "", "Qt windows, off screen without a display"},
    {"--headless", "", "the message loop without windows"},
    {"--gui", "", "Qt windows where there is a display (the default)"},
    {"--script", "FILE", "runs the script FILE (- for standard input) headless"},
    {"--strict", "", "with --script: stops at the first line that fails"},
    {"--screenshot", "FILE", "saves a picture of the windows off screen and exits", TakeScreenshot},
    {"--screenshot-delay", "MS", "with --screenshot: after MS ms (0 to 3600000)",
     TakeScreenshotDelay},
    {"--record", "FILE", "writes what the user does into FILE as a script", TakeRecord},
    {"--listen", "ADDRESS:PORT", "answers other processes there (docs/remote.md)", TakeListen},
    {"--help", "", "prints this and exits"},
};

// The switch `argument` names, without the "=value" it may carry.
std::string_view SwitchName(std::string_view argument) {
    return argument.substr(0, argument.find('='));
}

// The value of `name` in argv[i] ("--name=value") or in the argument after it, moving
// i past what it used; nothing when argv[i] is not the switch.
std::optional<std::string_view> ValueOf(std::string_view name, int argc, char** argv, int& i) {
    const std::string_view argument = argv[i];
    if (SwitchName(argument) != name) return std::nullopt;
    if (argument.size() > name.size()) return argument.substr(name.size() + 1);
    if (i + 1 >= argc || argv[i + 1] == nullptr) return std::string_view();
    return argv[++i];
}

// Takes the switches of the start that have a value out of the command line.
void TakeValueSwitches(TStartOptions& options, int& argc, char** argv) {
    int kept = argc > 0 ? 1 : 0;
    for (int i = kept; i < argc && argv[i] != nullptr; ++i) {
        if (std::string_view(argv[i]) == "--") {
            while (i < argc && argv[i] != nullptr) argv[kept++] = argv[i++];
            break;
        }
        const TStartSwitch* taken = nullptr;
        for (const TStartSwitch& candidate : StartSwitches) {
            if (candidate.Take == nullptr) continue;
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

// Whether `name` is among the arguments before a "--" alone.
bool Names(int argc, char** argv, std::string_view name) {
    for (int i = 1; i < argc && argv[i] != nullptr && std::string_view(argv[i]) != "--"; ++i)
        if (argv[i] == name) return true;
    return false;
}

// Why a start without a script would show nothing: no display, or no Qt back end.
String NothingToShow(const TStartOptions& options) {
    if (!QtBackEndBuilt())
        return "this build has no Qt back end to show windows with: run with --script FILE, "
               "or --headless";
    if (options.BackEnd == TWidgetSetChoice::Headless)
        return "no display to show windows on: run with --qt (off screen) or --script FILE";
    return {};
}

// Whether a value follows the switch `name` of the start or of the program; nothing for
// a switch that neither has.
std::optional<bool> TakesValue(std::string_view name, const TProgramSwitches& own) {
    for (const TStartSwitch& start : StartSwitches)
        if (start.Name == name) return !start.Value.empty();
    for (const TProgramSwitch& program : own)
        if (program.Name == name) return !program.Value.empty();
    return std::nullopt;
}

}  // namespace

TStartOptions ReadStartOptions(int& argc, char** argv) {
    TStartOptions options;
    if (argv == nullptr) {
        options.BackEnd = ChooseWidgetSet(argc, argv, /*preferGui=*/true);
        return options;
    }
    options.Help = Names(argc, argv, "--help");
    const bool headlessAsked = Names(argc, argv, "--headless");
    options.BackEnd = ChooseWidgetSet(argc, argv, /*preferGui=*/true);
    TakeValueSwitches(options, argc, argv);
    if (const char* listen = std::getenv("ORVEX_LISTEN"); listen && options.Listen.empty())
        options.Listen = listen;
    options.Script = AsksForScript(argc, argv);
    if (options.Script) options.BackEnd = TWidgetSetChoice::Headless;
    if (!options.Error.empty()) return options;
    if (options.Script && !options.Listen.empty()) {
        options.Error =
            "--listen (or ORVEX_LISTEN) keeps the program running for other "
            "processes and --script ends it: give one";
        return options;
    }
    // A program that answers other processes runs headless where it has nothing to show.
    if (options.Screenshot.empty()) {
        if (!options.Script && !headlessAsked && options.Listen.empty())
            options.Error = NothingToShow(options);
        return options;
    }
    options.BackEnd = TWidgetSetChoice::QtOffscreen;
    if (options.Script)
        options.Error = "--screenshot pictures Qt windows and --script runs headless: give one";
    return options;
}

String UnknownSwitch(int argc, char** argv, const TProgramSwitches& own) {
    for (int i = 1; i < argc && argv[i] != nullptr; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--") break;
        if (!argument.starts_with("--")) continue;
        const std::optional<bool> takesValue = TakesValue(SwitchName(argument), own);
        if (!takesValue)
            return "unknown switch '" + String(SwitchName(argument)) +
                   "' (--help lists the switches)";
        if (*takesValue && argument.find('=') == std::string_view::npos) ++i;
    }
    return {};
}

String StartSwitchesHelp(const char* program, const TProgramSwitches& own) {
    auto usage = [](std::string_view name, std::string_view value) {
        return String(name) + (value.empty() ? "" : " ") + String(value);
    };
    size_t width = 0;
    for (const TStartSwitch& start : StartSwitches)
        width = std::max(width, usage(start.Name, start.Value).size());
    for (const TProgramSwitch& switch_ : own)
        width = std::max(width, usage(switch_.Name, switch_.Value).size());
    auto line = [&](std::string_view name, std::string_view value, std::string_view help) {
        const String shown = usage(name, value);
        if (help.empty()) return "  " + shown + "\n";
        return "  " + shown + String(width + 2 - shown.size(), ' ') + String(help) + "\n";
    };
    std::string_view name = program ? program : "program";
    name = name.substr(name.find_last_of('/') + 1);
    String help = "Usage: " + String(name) + " [SWITCH]...\n";
    for (const TStartSwitch& start : StartSwitches)
        help += line(start.Name, start.Value, start.Help);
    if (!own.empty()) help += "Its own:\n";
    for (const TProgramSwitch& switch_ : own)
        help += line(switch_.Name, switch_.Value, switch_.Help);
    return help;
}

}  // namespace vcl
