// The Qt 6 back end: real windows for the platform's forms and controls.
//
// A program picks its back end once, before it makes its first form; the chooser
// (choose/choose.h) installs this one where the command line and the display ask for it.
//
// On Qt, the application's main loop ends by closing every window and letting go of Qt:
// the forms that the platform frees at exit find no Qt objects left to free then, when
// Qt's own are gone. A program that runs no main loop calls ReleaseQtWidgetSet before
// main returns.
//
// This header needs no Qt headers; the back end's classes live in qt_widgetset.h.
#pragma once

#include "vcl/widgetset.h"

namespace vcl {

// Installs the Qt widget set, once per process, and returns it. It makes the program's
// QApplication from the command line (Qt takes its own options out of it) unless the
// program made one already.
TWidgetSet& UseQtWidgetSet(int& argc, char** argv);

// Closes every window and lets go of Qt (its application object too, when the widget
// set made it); the forms stay, without windows. Nothing happens without the Qt widget
// set.
void ReleaseQtWidgetSet();

// Saves a picture of the program's visible windows in `fileName` (the format by its
// extension): each window framed with a title bar as the style draws it, at its place,
// on a canvas trimmed to the windows. Works off screen too. False when there is no
// visible window or the file cannot be written.
bool SaveQtScreenshot(const String& fileName);

}  // namespace vcl
