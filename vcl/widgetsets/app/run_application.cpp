// A program's main in one call.
#include <algorithm>
#include <iostream>
#include <memory>

#include "app/app.h"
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
std::shared_ptr<bool> ArmScreenshot(const String& file, uint64_t delay) {
    auto saved = std::make_shared<bool>(true);
    auto* shot = new TTimer(Application);
    shot->SetInterval(static_cast<Cardinal>(std::max<uint64_t>(delay, 1)));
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

}  // namespace

int RunApplication(int argc, char** argv, const std::function<void(TApplication&)>& createForms) {
    TStartOptions options = ReadStartOptions(argc, argv);
    if (!options.Screenshot.empty() && !QtBackEndBuilt() && options.Error.empty())
        options.Error = "--screenshot needs the Qt back end, which this build does not have";
    if (!options.Error.empty()) {
        std::cerr << options.Error << '\n';
        return StartSwitchesWrong;
    }
    UseWidgetSet(options.BackEnd, argc, argv);
    // Timers armed as the forms are made count for the recording's waits.
    std::unique_ptr<TRecording> recording;
    if (!options.Record.empty() && !(recording = StartRecording(options.Record)))
        return StartSwitchesWrong;
    Application->Initialize();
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
    return *saved ? 0 : 1;
}

}  // namespace vcl
