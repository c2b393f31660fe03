// A program's main in one call.
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string_view>

#include "app/app.h"
#include "app/listen.h"
#include "headless/headless.h"
#include "headless/script/record.h"
#include "headless/script/script.h"
#include "vcl/extctrls.h"
#ifdef VCL_APP_QT
#include "qt/qt.h"
#endif

namespace vcl {

namespace {

// Saves the picture `delay` milliseconds into the message loop and ends the program.
// The result tells how it went once the timer has fired; the timer stays with the
// application, which may outlive the loop, so it shares the result.
std::shared_ptr<bool> ArmScreenshot(const String& file, Cardinal delay) {
    auto saved = std::make_shared<bool>(true);
    auto* shot = new TTimer(Application);
    shot->SetInterval(std::max<Cardinal>(delay, 1));
    shot->SetOnTimer([shot, file, saved](TObject*) {
        shot->SetEnabled(false);
#ifdef VCL_APP_QT
        *saved = SaveQtScreenshot(file);
#endif
        if (!*saved) std::cerr << "cannot save the screenshot " << file << '\n';
        Application->Terminate();
    });
    return saved;
}

// Whether the windows of `choice` are off screen, where no one can answer a message box:
// Qt's offscreen platform, which --qt picks without a display and a program's
// environment may name.
bool OffScreen(TWidgetSetChoice choice) {
    if (choice == TWidgetSetChoice::QtOffscreen) return true;
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    return choice == TWidgetSetChoice::Qt && platform != nullptr &&
           (std::string_view(platform).starts_with("offscreen") ||
            std::string_view(platform).starts_with("minimal"));
}

// Ends a start that installed a back end and made nothing yet, once the reason is on
// standard error.
int Refused() {
#ifdef VCL_APP_QT
    ReleaseQtWidgetSet();
#endif
    return StartSwitchesWrong;
}

}  // namespace

int RunApplication(int argc, char** argv, const std::function<void(TApplication&)>& createForms,
                   const TProgramSwitches& switches) {
    TStartOptions options = ReadStartOptions(argc, argv);
    if (options.Help) {
        std::cout << StartSwitchesHelp(argv ? argv[0] : nullptr, switches);
        return 0;
    }
    if (!options.Screenshot.empty() && !QtBackEndBuilt() && options.Error.empty())
        options.Error = "--screenshot needs the Qt back end, which this build does not have";
    // Headless, no toolkit takes options of its own: a mistyped switch ("--scirpt") is
    // the reason to give before any other.
    if (options.BackEnd == TWidgetSetChoice::Headless)
        if (String unknown = UnknownSwitch(argc, argv, switches); !unknown.empty())
            options.Error = std::move(unknown);
    if (!options.Error.empty()) {
        std::cerr << options.Error << '\n';
        return StartSwitchesWrong;
    }
    UseWidgetSet(options.BackEnd, argc, argv);
    // Qt has taken its own options out of the command line by now.
    if (const String unknown = UnknownSwitch(argc, argv, switches); !unknown.empty()) {
        std::cerr << unknown << '\n';
        return Refused();
    }
    // Timers armed as the forms are made count for the recording's waits.
    std::unique_ptr<TRecording> recording;
    if (!options.Record.empty() && !(recording = StartRecording(options.Record))) return Refused();
    // Requests wait for the message loop; headless, it follows the real clock so that
    // other processes see the program's timers run.
    std::unique_ptr<TListenService> listening;
    if (!options.Listen.empty()) {
        if (!(listening = StartListenService(options.Listen, std::cerr))) return Refused();
        if (auto* headless = dynamic_cast<THeadlessWidgetSet*>(&WidgetSet()))
            headless->SetRealClock(true);
    }
    Application->Initialize();
    Application->SetInteractive(!OffScreen(options.BackEnd));
    createForms(*Application);
    if (options.Script) {
        // A script replays what a user does with the running program, which shows its
        // main form first, as Run does.
        if (TCustomForm* main = Application->MainForm()) main->Show();
        return RunScriptFromCommandLine(argc, argv, std::cout).value_or(ScriptNotRun);
    }
    const std::shared_ptr<bool> saved =
        options.Screenshot.empty() ? std::make_shared<bool>(true)
                                   : ArmScreenshot(options.Screenshot, options.ScreenshotDelay);
    Application->Run();
    if (!*saved) return ScreenshotNotSaved;
    return Application->ErrorsUnanswered() > 0 ? ErrorsUnanswered : 0;
}

}  // namespace vcl
