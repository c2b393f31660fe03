// One call for a program's main: it picks the back end, lets the program make its
// forms, runs a script or takes a screenshot when the command line asks, and runs the
// message loop.
//
//   int main(int argc, char** argv) {
//       return vcl::RunApplication(argc, argv, [](vcl::TApplication& app) {
//           TMainForm* mainForm = nullptr;
//           app.CreateForm(mainForm);
//       });
//   }
//
// The command line:
//
//   program                        Qt windows where there is a display, else headless
//   program --qt | --headless      the back end named (--qt is off screen without one)
//   program --script FILE          headless: runs the script over the program's forms,
//                                  with --strict stopping at the first failing line
//   program --screenshot FILE      Qt off screen: saves a picture of the windows and
//           [--screenshot-delay MS] ends, MS milliseconds after the start (0 if not given)
//   program --record FILE          on any back end: writes what the user does into FILE,
//                                  as a script that --script replays
//
// The switches are taken out of the command line; the program's own arguments stay. A
// form that cannot be made at start-up (a form file that cannot be read) is reported
// on standard error and, on Qt, in a message box, and ends the program with
// EXIT_FAILURE (TApplication::CreateForm).
#pragma once

#include <cstdint>
#include <functional>

#include "choose/choose.h"
#include "vcl/forms.h"

namespace vcl {

// What the command line asks of the start.
struct TStartOptions {
    TWidgetSetChoice BackEnd = TWidgetSetChoice::Headless;
    bool Script = false;           // --script; the script runner reads its own switches
    String Screenshot;             // --screenshot FILE; empty for none
    uint64_t ScreenshotDelay = 0;  // --screenshot-delay MS
    String Record;                 // --record FILE; empty for none
    String Error;                  // why the command line cannot be carried out; empty if it can
};

// The exit status for a command line that cannot be carried out.
constexpr int StartSwitchesWrong = 2;

// Reads the start switches, taking the back end's and those with a value out of the
// command line (the script runner's stay for it): a script runs headless, a screenshot
// is taken on Qt off screen, and without either the back end is chosen as
// UseWidgetSetFromCommandLine does for a program that prefers windows.
TStartOptions ReadStartOptions(int& argc, char** argv);

// Runs the program: installs the back end that ReadStartOptions picks, starts the
// recording, calls `createForms`, then runs the script (returning its exit code) or the message
// loop (returning 0, or 1 when the screenshot could not be saved). A command line that cannot be
// carried out, or a recording file that cannot be written, gets its reason on standard error and
// StartSwitchesWrong.
int RunApplication(int argc, char** argv, const std::function<void(TApplication&)>& createForms);

}  // namespace vcl
