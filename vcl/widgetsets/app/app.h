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
// The command line (`program --help` lists it):
//
//   program                        Qt windows where there is a display
//   program --qt | --headless      the back end named (--qt is off screen without one);
//                                  --headless runs the message loop without windows
//   program --script FILE          headless: runs the script over the program's forms,
//                                  with --strict stopping at the first failing line
//   program --screenshot FILE      Qt off screen: saves a picture of the windows and
//           [--screenshot-delay MS] ends, MS milliseconds after the start (0 if not given)
//   program --record FILE          on any back end: writes what the user does into FILE,
//                                  as a script that --script replays
//   program --listen ADDRESS:PORT  on any back end (headless without a display): answers
//                                  other processes there while it runs, as ORVEX_LISTEN
//                                  does (docs/remote.md)
//
// The switches are taken out of the command line; the program's own arguments stay, and
// so do the switches it declares (TProgramSwitch). Any other argument that starts with
// "--" is refused, up to a "--" alone, after which every argument is the program's.
#pragma once

#include <functional>
#include <vector>

#include "choose/choose.h"
#include "vcl/forms.h"

namespace vcl {

// The exit status of RunApplication, as docs/scripting.md lists it:
//   0  the message loop ended, or the script ran without a failed line
//   1  a line of the script failed (ScriptLineFailed)
//   2  the command line cannot be carried out (StartSwitchesWrong, ScriptNotRun)
//   3  a form could not be made at the start (StartFormFailed, TApplication::CreateForm)
//   4  the screenshot could not be saved (ScreenshotNotSaved)
//   5  an error came up off screen, where no one could answer its box (ErrorsUnanswered)
constexpr int StartSwitchesWrong = 2;
constexpr int ScreenshotNotSaved = 4;
constexpr int ErrorsUnanswered = 5;

// The longest --screenshot-delay, an hour, as the script runner's longest wait.
constexpr Cardinal MaxScreenshotDelay = 3600000;

// A switch of the program's own: RunApplication leaves it, and the value that follows
// it, in the command line for the program, and lists it in --help.
struct TProgramSwitch {
    String Name;   // "--config"
    String Value;  // the name of its value in --help ("FILE"); empty for a switch alone
    String Help;   // what it does, one line for --help
};
using TProgramSwitches = std::vector<TProgramSwitch>;

// What the command line asks of the start.
struct TStartOptions {
    TWidgetSetChoice BackEnd = TWidgetSetChoice::Headless;
    bool Script = false;           // --script; the script runner reads its own switches
    String Screenshot;             // --screenshot FILE; empty for none
    Cardinal ScreenshotDelay = 0;  // --screenshot-delay MS
    String Record;                 // --record FILE; empty for none
    String Listen;                 // --listen ADDRESS:PORT, else ORVEX_LISTEN; empty for none
    bool Help = false;             // --help
    String Error;                  // why the command line cannot be carried out; empty if it can
};

// Reads the start switches, taking the back end's and those with a value out of the
// command line (the script runner's stay for it): a script runs headless, a screenshot
// is taken on Qt off screen, and without either the back end is chosen as
// UseWidgetSetFromCommandLine does for a program that prefers windows. Without a
// display (or without the Qt back end) and without --headless, --script or a listen
// address there is nothing to show: that is an Error which says what to run instead.
TStartOptions ReadStartOptions(int& argc, char** argv);

// The first argument left in the command line that starts with "--" and is neither the
// script runner's switch nor one of `own`, as the Error "unknown switch '--x' ...";
// empty when there is none. A value that follows a switch which takes one is skipped.
String UnknownSwitch(int argc, char** argv, const TProgramSwitches& own);

// What --help prints: the program's name, the switches that RunApplication takes and
// those of `own`, one a line.
String StartSwitchesHelp(const char* program, const TProgramSwitches& own);

// Runs the program: --help prints StartSwitchesHelp and returns 0; otherwise it installs
// the back end that ReadStartOptions picks, starts the recording, calls `createForms`,
// then runs the script (returning its exit code) or the message loop. Off screen, where
// no one can answer a message box, the application is not Interactive: its errors go to
// standard error, and the run ends with ErrorsUnanswered after one did. A command line
// that cannot be carried out, or a recording file that cannot be written, gets its reason
// on standard error and StartSwitchesWrong.
int RunApplication(int argc, char** argv, const std::function<void(TApplication&)>& createForms,
                   const TProgramSwitches& switches = {});

}  // namespace vcl
