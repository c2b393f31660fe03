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
    QTest::mouseRelease(widget, Qt::LeftButton, {}, QPoint(200, 10));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(qobject_cast<QPushButton*>(widget)->isDown());
}

TEST_F(QtButtons, ACheckBoxClickGoesThroughItsStates) {
    auto* box = Add<TCheckBox>(form, 8, 8, 120, 17);
    box->SetAllowGrayed(true);
    auto* widget = WidgetAs<QCheckBox>(*box);
    ASSERT_NE(widget, nullptr);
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
    first->SetChecked(true);
    QTest::mouseClick(Widget(*second), Qt::LeftButton, {}, QPoint(5, 8));
    EXPECT_TRUE(second->Checked());
    EXPECT_FALSE(first->Checked());
    EXPECT_TRUE(WidgetAs<QRadioButton>(*second)->isChecked());
    EXPECT_FALSE(WidgetAs<QRadioButton>(*first)->isChecked());
}

TEST_F(QtButtons, StockBitmapButtonsShowTheStylesIcons) {
    auto* ok = Add<TBitBtn>(form, 8, 8, 75, 25);
    ok->SetKind(bkOK);
    auto* plain = Add<TBitBtn>(form, 8, 40, 75, 25);
    auto* shown = WidgetAs<QPushButton>(*ok);
    EXPECT_FALSE(shown->icon().isNull());
    EXPECT_EQ(shown->text(), "OK");
    EXPECT_TRUE(shown->isDefault());
    EXPECT_TRUE(WidgetAs<QPushButton>(*plain)->icon().isNull());
}

}  // namespace
}  // namespace vcl::testing
