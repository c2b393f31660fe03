// Colours and fonts: the model's reach the widgets, and a change shows on the screen.
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QWindow>

#include "qt/qt_convert.h"
#include "qt_fixture.h"
#include "vcl/extctrls.h"
#include "vcl/stdctrls.h"

namespace vcl::testing {
namespace {

// What the screen shows of a window: the offscreen platform reads its back buffer, so
// only what was painted there shows.
QImage OnScreen(QWidget& window) {
    return window.screen()->grabWindow(window.winId()).toImage();
}

using QtPaint = QtTest;

TEST_F(QtPaint, APanelsColorChangeRepaintsIt) {
    TForm* form = NewForm(200, 100);
    auto* panel = Add<TPanel>(form, 20, 10, 100, 60);
    ShowActive(*form);
    QWidget& window = *Widget(*form);
    const QPoint inside = Widget(*panel)->mapTo(&window, QPoint(50, 10));
    EXPECT_EQ(OnScreen(window).pixelColor(inside), ToQColor(clBtnFace));
    panel->SetColor(clRed);
    Settle();
    EXPECT_EQ(OnScreen(window).pixelColor(inside), QColor(Qt::red));
    EXPECT_EQ(OnScreen(window).pixelColor(Widget(*panel)->mapTo(&window, QPoint(0, 0))),
              ToQColor(clBtnHighlight))
        << "the raised bevel stays";
    delete form;
}

TEST_F(QtPaint, FontsAndColoursReachTheWidgets) {
    TForm* form = NewForm();
    auto* label = Add<TLabel>(form, 8, 8, 100, 20);
    label->SetCaption("&Name");
    label->Font()->SetHeight(-20);
    label->Font()->SetStyle({fsBold, fsItalic});
    label->Font()->SetColor(clBlue);
    auto* edit = Add<TEdit>(form, 8, 40, 100, 21);
    edit->SetColor(clYellow);
    ShowActive(*form);
    auto* text = WidgetAs<QLabel>(*label);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "Name");
    EXPECT_EQ(text->font().pixelSize(), 20);
    EXPECT_TRUE(text->font().bold());
    EXPECT_TRUE(text->font().italic());
    EXPECT_EQ(text->palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_EQ(Widget(*edit)->palette().color(QPalette::Base), QColor(Qt::yellow));
    EXPECT_EQ(Widget(*edit)->geometry(), QRect(8, 40, edit->Width(), edit->Height()));
    delete form;
}

// The model measures captions with Qt's glyphs, so a label sized to its caption is as
// wide as Qt draws it, whatever the font.
TEST_F(QtPaint, ALabelSizedToItsCaptionIsAsWideAsQtDrawsIt) {
    TForm* form = NewForm();
    auto* label = Add<TLabel>(form, 8, 8, 10, 10);
    ShowActive(*form);
    auto* text = WidgetAs<QLabel>(*label);
    ASSERT_NE(text, nullptr);
    const struct {
        const char* caption;
        int height;
        TFontStyles style;
    } cases[] = {{"&Name:", -11, {}}, {"Wide WWW caption", -20, {fsBold}}, {"iii", -11, {}}};
    for (const auto& c : cases) {
        label->Font()->SetHeight(c.height);
        label->Font()->SetStyle(c.style);
        label->SetCaption(c.caption);
        Settle();
        EXPECT_EQ(label->Width(), text->sizeHint().width()) << c.caption;
        EXPECT_EQ(text->width(), label->Width()) << c.caption;
    }
    delete form;
}

}  // namespace
}  // namespace vcl::testing
