// Picking the back end at start-up, from the command line and the environment.
#include "choose/choose.h"

#include <cstdlib>
#include <string_view>

#include "headless/headless.h"
#ifdef VCL_CHOOSE_QT
#include "qt/qt.h"
#endif

namespace vcl {

namespace {

// Decides which back end a program runs on and installs it. The command line is searched for
// switches first, the caller's preference fills in when there is none, and the environment then
// tells whether windows are possible. Choosing only edits the argument list; installing is a
// separate step, so a caller can change the choice in between.
bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

enum class TAsked : uint8_t { None, Qt, Gui, Headless };

TAsked SwitchOf(std::string_view argument) {
    if (argument == "--qt") return TAsked::Qt;
    if (argument == "--gui") return TAsked::Gui;
    if (argument == "--headless") return TAsked::Headless;
    return TAsked::None;
}

}  // namespace

bool QtBackEndBuilt() {
#ifdef VCL_CHOOSE_QT
    return true;
#else
    return false;
#endif
}

bool DisplayAvailable() {
    return IsSet("QT_QPA_PLATFORM") || IsSet("WAYLAND_DISPLAY") || IsSet("DISPLAY");
}

TWidgetSetChoice ChooseWidgetSet(int& argc, char** argv, bool preferGui) {
    TAsked asked = TAsked::None;
    if (argv != nullptr) {
        int kept = argc > 0 ? 1 : 0;  // the program's name stays
        // Compacts argv in place; `kept` never passes `i`, so no unread argument is overwritten.
        // {prog, --qt, a, --headless} becomes {prog, a} with argc 2, and Headless wins as the last
        // switch.
        for (int i = kept; i < argc; ++i) {
            const TAsked named = argv[i] ? SwitchOf(argv[i]) : TAsked::None;
            if (named == TAsked::None)
                argv[kept++] = argv[i];
            else
                asked = named;
        }
        // Keeps the list null-terminated at its new, shorter length.
        if (kept < argc) argv[kept] = nullptr;
        argc = kept;
    }
    if (asked == TAsked::None) asked = preferGui ? TAsked::Gui : TAsked::Headless;
    const bool display = DisplayAvailable();
    switch (asked) {
        case TAsked::Qt:
            // An explicit --qt stays on Qt even without a display, whereas --gui falls back to
            // headless.
            return display ? TWidgetSetChoice::Qt : TWidgetSetChoice::QtOffscreen;
        case TAsked::Gui:
            return display ? TWidgetSetChoice::Qt : TWidgetSetChoice::Headless;
        case TAsked::None:
        case TAsked::Headless:
            break;
    }
    return TWidgetSetChoice::Headless;
}

TWidgetSet& UseWidgetSet(TWidgetSetChoice choice, [[maybe_unused]] int& argc,
                         [[maybe_unused]] char** argv) {
#ifdef VCL_CHOOSE_QT
    switch (choice) {
        case TWidgetSetChoice::Headless:
            break;
        case TWidgetSetChoice::QtOffscreen:
            // Has to come before Qt starts, which reads the platform from this variable; the 1
            // replaces a value already set.
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
            return UseQtWidgetSet(argc, argv);
        case TWidgetSetChoice::Qt:
            return UseQtWidgetSet(argc, argv);
    }
#else
    static_cast<void>(choice);
#endif
    return UseHeadlessWidgetSet();
}

TWidgetSet& UseWidgetSetFromCommandLine(int& argc, char** argv, bool preferGui) {
    // argc goes by reference, so the installer sees the count left after the switches were
    // removed.
    return UseWidgetSet(ChooseWidgetSet(argc, argv, preferGui), argc, argv);
}

}  // namespace vcl
