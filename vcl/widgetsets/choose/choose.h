// Picking the back end at start-up, from the command line and the display.
//
// A program picks its back end once, before it makes its first form:
//
//   int main(int argc, char** argv) {
//       UseWidgetSetFromCommandLine(argc, argv, /*preferGui=*/true);
//       Application->CreateForm(MainForm);
//       Application->Run();
//   }
//
// In a build without the Qt back end every choice installs the headless one.
#pragma once

#include <cstdint>

#include "vcl/widgetset.h"

namespace vcl {

enum class TWidgetSetChoice : uint8_t { Headless, Qt, QtOffscreen };

// Whether this build has the Qt back end.
bool QtBackEndBuilt();

// Windows can be opened: a QT_QPA_PLATFORM is set, or a WAYLAND_DISPLAY or DISPLAY.
bool DisplayAvailable();

// The back end the command line asks for, with the switches it names taken out of it:
// "--qt" picks Qt (off screen when there is no display), "--headless" the headless one,
// "--gui" Qt when there is a display. Without a switch `preferGui` decides as "--gui"
// does; the last switch given counts.
TWidgetSetChoice ChooseWidgetSet(int& argc, char** argv, bool preferGui);

// Installs the back end of `choice` (the headless one in a build without Qt) and
// returns it. Qt gets the command line and takes its own options out of it.
TWidgetSet& UseWidgetSet(TWidgetSetChoice choice, int& argc, char** argv);

// Installs the back end that ChooseWidgetSet picks and returns it.
TWidgetSet& UseWidgetSetFromCommandLine(int& argc, char** argv, bool preferGui = false);

}  // namespace vcl
