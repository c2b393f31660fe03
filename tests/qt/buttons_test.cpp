// Buttons, check boxes and radio buttons: clicks go to the model, and the widgets show
// its state.
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "qt_fixture.h"
#include "vcl/buttons.h"
#include "vcl/stdctrls.h"

namespace vcl::testing {
namespace {

// The form is shown before the tests add their controls, so each control gets its widget on a form
// that is already active.
class QtButtons : public QtTest {
protected:
    void SetUp() override {
        QtTest::SetUp();
        form = NewForm();
        ShowActive(*form);
    }
    void TearDown() override { delete form; }

    TForm* form = nullptr;
};

TEST_F(QtButtons, AClickFiresOnClickOnceAndAReleaseOutsideNone) {
    auto* button = Add<TButton>(form, 8, 8, 75, 25);
    int clicks = 0;
    button->OnClick = [&](TObject*) { ++clicks; };
    QWidget* widget = Widget(*button);
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(clicks, 1);
    QTest::mousePress(widget, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(qobject_cast<QPushButton*>(widget)->isDown());
    // The point is relative to the button, and 200 lies beyond its width of 75. The release
    // therefore ends the press without a click.
    QTest::mouseRelease(widget, Qt::LeftButton, {}, QPoint(200, 10));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(qobject_cast<QPushButton*>(widget)->isDown());
}

TEST_F(QtButtons, ACheckBoxClickGoesThroughItsStates) {
    auto* box = Add<TCheckBox>(form, 8, 8, 120, 17);
    box->SetAllowGrayed(true);
    auto* widget = WidgetAs<QCheckBox>(*box);
    ASSERT_NE(widget, nullptr);
    // With AllowGrayed on, an unchecked box goes to grayed, then checked, then back to unchecked,
    // so three clicks cover the full round.
    const std::pair<TCheckBoxState, Qt::CheckState> states[] = {
        {cbGrayed, Qt::PartiallyChecked}, {cbChecked, Qt::Checked}, {cbUnchecked, Qt::Unchecked}};
    for (auto [state, shown] : states) {
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(5, 8));
        EXPECT_EQ(box->State(), state);
        EXPECT_EQ(widget->checkState(), shown);
    }
}

TEST_F(QtButtons, CheckingARadioButtonUnchecksItsSibling) {
    auto* first = Add<TRadioButton>(form, 8, 8, 120, 17);
    auto* second = Add<TRadioButton>(form, 8, 30, 120, 17);
    // Starting with the first button checked gives the click something to undo. Model and widgets
    // are then checked separately, since either could lag behind the other.
    first->SetChecked(true);
    QTest::mouseClick(Widget(*second), Qt::LeftButton, {}, QPoint(5, 8));
    EXPECT_TRUE(second->Checked());
    EXPECT_FALSE(first->Checked());
    EXPECT_TRUE(WidgetAs<QRadioButton>(*second)->isChecked());
    EXPECT_FALSE(WidgetAs<QRadioButton>(*first)->isChecked());
}

TEST_F(QtButtons, StockBitmapButtonsShowTheStylesIcons) {
    auto* ok = Add<TBitBtn>(form, 8, 8, 75, 25);
    // Setting the kind alone brings the icon, the caption and the default state. The plain button
    // below shows that the icon does not come with the class.
    ok->SetKind(bkOK);
    auto* plain = Add<TBitBtn>(form, 8, 40, 75, 25);
    auto* shown = WidgetAs<QPushButton>(*ok);
    EXPECT_FALSE(shown->icon().isNull());
    EXPECT_EQ(shown->text(), "OK");
    EXPECT_TRUE(shown->isDefault());
    EXPECT_TRUE(WidgetAs<QPushButton>(*plain)->icon().isNull());
}

// The glyph alone (no caption), 4 pixels off the side that Layout names: the other side
// shows the bare face, and the glyph looks the same on either side.
TEST_F(QtButtons, ABitmapButtonsLayoutAndMarginPlaceItsGlyph) {
    auto* button = Add<TBitBtn>(form, 8, 8, 120, 30);
    button->SetKind(bkOK);
    // The caption is cleared after SetKind, which sets it to OK.
    button->SetCaption("");
    button->SetMargin(4);
    QWidget* widget = Widget(*button);
    // The button is 120 by 30 and the glyph 16 by 16. With a margin of 4 it starts at x = 4 on the
    // left or 120 - 4 - 16 = 100 on the right, and at y = (30 - 16) / 2 = 7.
    const QRect left(4, 7, 16, 16), right(100, 7, 16, 16);
    // Lets the layout change settle before grabbing, so the picture shows the new position.
    const auto shown = [&](TButtonLayout layout) {
        button->SetLayout(layout);
        Settle();
        return widget->grab().toImage();
    };
    const QImage glyphLeft = shown(blGlyphLeft);
    const QImage glyphRight = shown(blGlyphRight);
    EXPECT_EQ(glyphLeft.copy(left), glyphRight.copy(right));
    // The same area has to differ between the two layouts; otherwise the equality above could hold
    // for two pieces of bare face.
    EXPECT_NE(glyphLeft.copy(left), glyphRight.copy(left));
    EXPECT_NE(glyphLeft.copy(right), glyphRight.copy(right));
    button->SetMargin(20);
    // A margin of 20 instead of 4 moves the glyph 16 pixels to the right, so the shifted area must
    // match the earlier picture.
    EXPECT_EQ(shown(blGlyphLeft).copy(left.translated(16, 0)), glyphLeft.copy(left));
}

}  // namespace
}  // namespace vcl::testing
