// The one place where the demo picks its back end, before it makes its first form.
#pragma once

namespace demo {

// Installs the back end that the command line asks for. A run with `--script FILE` is
// headless. Otherwise, in a build with the Qt back end, Qt's chooser decides ("--qt",
// "--headless", or Qt when a display is present); a build without it runs headless.
void UseBackEndFromCommandLine(int& argc, char** argv);

}  // namespace demo
