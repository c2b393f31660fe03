// A fixture for tests of the Qt back end on a real X server with a window manager:
// what the window manager shows is read from the server, and input is the server's
// own (xdotool), so the tests see what a user sees and does.
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>

#include "qt/qt_fixture.h"

namespace vcl::testing {

// What the X server and the window manager hold for a top-level window.
struct TServerWindow {
    QRect Frame;          // the frame around the window, on the screen
    QPoint Client;        // the window's own top left corner, on the screen
    QString State;        // "Normal", "Iconic" or "Withdrawn"
    bool Listed = false;  // in the window manager's client list
    bool Above = false;   // asked to stay on top of others
};

class DesktopTest : public QtTest {
public:
    // Runs a program of the desktop's tools and gives back what it wrote.
    static QString Tool(const QString& program, const QStringList& arguments);
    static TServerWindow ServerWindow(const QWidget& window);
    static TServerWindow ServerWindow(const TControl& form) { return ServerWindow(*Widget(form)); }

    // Real input through the X server, at a point of the screen: a button pressed and
    // released `times` times (buttons 4 and 5 turn the wheel up and down).
    static void ClickAt(QPoint onScreen, int button = 1, int times = 1);
    static void DoubleClickAt(QPoint onScreen) { ClickAt(onScreen, 1, 2); }
    // A click with keys held down, such as "ctrl+shift".
    static void ClickAt(QPoint onScreen, const QString& keysHeld);
    static void Key(const QString& keys);  // one or more, apart by spaces: "Tab Return"
    static QPoint OnScreen(const QWidget& widget, QPoint at) { return widget.mapToGlobal(at); }

    // Handles events until the condition holds, for at most five seconds.
    static bool WaitFor(const std::function<bool()>& condition);
};

}  // namespace vcl::testing
