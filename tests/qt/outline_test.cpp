// A form's outline on Qt: a frame drawn over the client area, above the controls, that
// takes no input and is none of the form's controls.
#include <QScreen>
#include <QWindow>

#include "qt/qt_outline.h"
#include "qt_fixture.h"
#include "vcl/stdctrls.h"

namespace vcl::testing {
namespace {

// Flashes an outline around a button and checks how it looks, where it stacks and that clicks pass
// it. The helper grabs the window as the screen shows it, so the frame's colour is tested as
// painted. The frame is found by its object name among the children of the button's parent widget,
// because the form does not count it as a control.
QImage OnScreen(QWidget& window) {
    return window.screen()->grabWindow(window.winId()).toImage();
}

using QtOutline = QtTest;

TEST_F(QtOutline, TheFrameShowsOverTheControlsAndLetsTheirClicksThrough) {
    TForm* form = NewForm(200, 120);
    auto* button = Add<TButton>(form, 40, 30, 100, 40);
    int clicks = 0;
    button->OnClick = [&clicks](TObject*) { ++clicks; };
    ShowActive(*form);
    QWidget* client = Widget(*button)->parentWidget();

    // The rectangle gives edges, not a size: 140 - 40 by 70 - 30 is the button's 100 by 40.
    form->FlashOutline({{40, 30, 140, 70}, clRed}, 1000);
    Settle();
    auto* frame = client->findChild<QWidget*>(TQtOutline::ObjectName);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->geometry(), QRect(40, 30, 100, 40));
    // Qt stacks later siblings higher, so the last child lies on top.
    EXPECT_EQ(client->children().last(), frame) << "above the controls";
    EXPECT_EQ(form->ControlCount(), 1);
    QWidget& window = *Widget(*form);
    // The point (40, 50) is on the frame's left edge, halfway down.
    EXPECT_EQ(OnScreen(window).pixelColor(client->mapTo(&window, QPoint(40, 50))), QColor(Qt::red));

    // This point is inside both the frame and the button, so finding the button here means the
    // frame was passed over.
    QWidget* under = client->childAt(90, 50);
    ASSERT_NE(under, nullptr);
    EXPECT_TRUE(under == Widget(*button) || Widget(*button)->isAncestorOf(under));
    QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(client, QPoint(90, 50)));
    Settle();
    EXPECT_EQ(clicks, 1);

    form->HideOutline();
    Settle();
    EXPECT_FALSE(frame->isVisible());
    delete form;
}

}  // namespace
}  // namespace vcl::testing
