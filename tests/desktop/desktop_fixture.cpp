/*
 * Runs xprop, xwininfo and xdotool as child processes, so window state is read from the X server
 * and input goes through it rather than straight to Qt. ServerWindow puts a window's geometry and
 * state together from the text of four such runs. The click and key calls return once xdotool has
 * ended, perhaps before the application has handled the input, so a caller follows them with
 * WaitFor.
 */
#include "desktop_fixture.h"

#include <QProcess>
#include <QRegularExpression>

namespace vcl::testing {

namespace {

QString WindowId(const QWidget& window) {
    return "0x" + QString::number(window.winId(), 16);
}

// The label is matched literally and the sign is kept, for windows left of or above the screen. A
// missing label gives 0, the same as a real zero.
int NumberAfter(const QString& text, const QString& label) {
    const QRegularExpression pattern(QRegularExpression::escape(label) + R"(\s*(-?\d+))");
    const QRegularExpressionMatch match = pattern.match(text);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// The frame's left, right, top and bottom widths; none without a frame.
QList<int> FrameExtents(const QString& id) {
    const QString text = DesktopTest::Tool("xprop", {"-id", id, "_NET_FRAME_EXTENTS"});
    const QRegularExpressionMatch match =
        QRegularExpression(R"(= (\d+), (\d+), (\d+), (\d+))").match(text);
    if (!match.hasMatch()) return {0, 0, 0, 0};
    return {match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt(),
            match.captured(4).toInt()};
}

}  // namespace

QString DesktopTest::Tool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // This blocks without running the event loop. A program that cannot be started ends up here
    // too; the test is marked failed, but the caller still gets whatever was written.
    if (!process.waitForFinished(5000)) {
        ADD_FAILURE() << program.toStdString() << " did not finish";
        process.kill();
        process.waitForFinished();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

TServerWindow DesktopTest::ServerWindow(const QWidget& window) {
    const QString id = WindowId(window);
    TServerWindow server;
    const QString info = Tool("xwininfo", {"-id", id});
    server.Client = {NumberAfter(info, "Absolute upper-left X:"),
                     NumberAfter(info, "Absolute upper-left Y:")};
    const QList<int> extents = FrameExtents(id);
    const QSize size(NumberAfter(info, "Width:"), NumberAfter(info, "Height:"));
    // With extents 1, 1, 24, 1 and a 320 by 260 client at (101, 144), the frame is 322 by 285 at
    // (100, 120).
    server.Frame = QRect(server.Client - QPoint(extents[0], extents[2]),
                         size + QSize(extents[0] + extents[1], extents[2] + extents[3]));
    const QString state = Tool("xprop", {"-id", id, "WM_STATE", "_NET_WM_STATE"});
    const QRegularExpressionMatch wmState =
        QRegularExpression(R"(window state: (\w+))").match(state);
    server.State = wmState.hasMatch() ? wmState.captured(1) : "Withdrawn";
    server.Above = state.contains("_NET_WM_STATE_ABOVE");
    const QString clients = Tool("xprop", {"-root", "_NET_CLIENT_LIST"});
    // The word boundary keeps 0x1a from matching inside 0x1a2.
    server.Listed = clients.contains(QRegularExpression(QRegularExpression::escape(id) + R"(\b)",
                                                        QRegularExpression::CaseInsensitiveOption));
    return server;
}

void DesktopTest::ClickAt(QPoint onScreen, int button, int times) {
    // The server handles the move before the clicks that follow it. (Waiting for the
    // move with --sync would wait forever when the pointer is there already.)
    Tool("xdotool",
         {"mousemove", QString::number(onScreen.x()), QString::number(onScreen.y()), "click",
          "--repeat", QString::number(times), "--delay", "50", QString::number(button)});
}

void DesktopTest::ClickAt(QPoint onScreen, const QString& keysHeld) {
    Tool("xdotool", {"mousemove", QString::number(onScreen.x()), QString::number(onScreen.y()),
                     "keydown", keysHeld, "click", "1", "keyup", keysHeld});
}

void DesktopTest::Key(const QString& keys) {
    Tool("xdotool", QStringList{"key"} + keys.split(' ', Qt::SkipEmptyParts));
}

// The condition may run many times. A timeout only returns false, so the caller has to assert the
// result.
bool DesktopTest::WaitFor(const std::function<bool()>& condition) {
    return QTest::qWaitFor(
        [&] {
            Settle();
            return condition();
        },
        5000);
}

}  // namespace vcl::testing
