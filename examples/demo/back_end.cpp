/*
 * Picks the widget set from the command line and, on request, saves a picture and ends the
 * program. UseBackEndFromCommandLine has to run before ArmScreenshot, because it stores the file
 * name that ArmScreenshot tests. Without ORVEX_DEMO_QT the same two functions go headless and arm
 * nothing.
 */
#include "back_end.h"

#include "headless/headless.h"

#ifdef ORVEX_DEMO_QT
#include <cstdlib>
#include <iostream>
#include <string_view>

#include "choose/choose.h"
#include "qt/qt.h"
#include "vcl/extctrls.h"
#include "vcl/forms.h"
#endif

namespace demo {

#ifdef ORVEX_DEMO_QT

namespace {

bool AsksForScript(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--script") return true;
    return false;
}

// The file named after "--screenshot", both taken out of the command line; empty when
// the switch is not there.
std::string_view TakeScreenshotSwitch(int& argc, char** argv) {
    // A last argument of --screenshot with no file after it is left in place.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string_view(argv[i]) != "--screenshot") continue;
        std::string_view file = argv[i + 1];
        // Moves the terminating null pointer down too: with argc 5 and i 1, the last step copies
        // argv[5] to argv[3].
        for (int j = i; j + 2 <= argc; ++j) argv[j] = argv[j + 2];
        argc -= 2;
        return file;
    }
    return {};
}

// Views the characters of an argument, which stay put when the pointers in argv are shifted.
std::string_view screenshotFile;

}  // namespace

void UseBackEndFromCommandLine(int& argc, char** argv) {
    screenshotFile = TakeScreenshotSwitch(argc, argv);
    // Qt reads this variable when its application starts, so it is set before UseQtWidgetSet.
    if (!screenshotFile.empty()) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (AsksForScript(argc, argv))
        vcl::UseHeadlessWidgetSet();
    else if (!screenshotFile.empty())
        vcl::UseQtWidgetSet(argc, argv);
    else
        vcl::UseWidgetSetFromCommandLine(argc, argv, /*preferGui=*/true);
}

bool ArmScreenshot() {
    if (screenshotFile.empty()) return false;
    auto* shot = new vcl::TTimer(vcl::Application);
    shot->SetInterval(2500);
    shot->SetOnTimer([shot](vcl::TObject*) {
        // Stops the timer first, so that it fires once.
        shot->SetEnabled(false);
        if (!vcl::SaveQtScreenshot(vcl::String(screenshotFile)))
            std::cerr << "cannot save " << screenshotFile << '\n';
        vcl::Application->Terminate();
    });
    return true;
}

#else

void UseBackEndFromCommandLine(int&, char**) {
    vcl::UseHeadlessWidgetSet();
}

bool ArmScreenshot() {
    return false;
}

#endif

}  // namespace demo
