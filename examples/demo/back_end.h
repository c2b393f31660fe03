// The one place where the demo picks its back end, before it makes its first form.
#pragma once

namespace demo {

// Installs the back end that the command line asks for. A run with `--script FILE` is
// headless. Otherwise, in a build with the Qt back end, Qt's chooser decides ("--qt",
// "--headless", or Qt when a display is present); a build without it runs headless.
void UseBackEndFromCommandLine(int& argc, char** argv);

// When the command line had `--screenshot FILE` (UseBackEndFromCommandLine takes it out
// and picks Qt off screen), arms a timer that saves a picture of the windows 2.5 seconds
// after the start, when the debugger window has come up, and ends the program. False
// without the switch, and in a build without the Qt back end.
bool ArmScreenshot();

}  // namespace demo
