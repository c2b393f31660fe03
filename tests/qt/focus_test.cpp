// Focus: the model moves it, and Qt's focus follows; an OnExit that keeps the focus
// keeps it on both sides.
#include <QLineEdit>

#include "qt_fixture.h"
#include "vcl/stdctrls.h"

namespace vcl::testing {
namespace {

// Moves the focus between two edit boxes by click, by Qt's own call, by Tab and by disabling or
// hiding, and checks that the model and Qt name the same control. The first box's OnExit counts
// its calls in `exits` and, while `keepFocus` is set, takes the focus back from inside the
// handler. SetUp insists that the first box has the focus once the form is shown, as the tests
// start from there.
class QtFocus : public QtTest {
protected:
    void SetUp() override {
        QtTest::SetUp();
        form = NewForm();
        first = Add<TEdit>(form, 8, 8, 150, 21);
        second = Add<TEdit>(form, 8, 40, 150, 21);
        first->OnExit = [this](TObject*) {
            ++exits;
            if (keepFocus) first->SetFocus();
        };
        ShowActive(*form);
        ASSERT_TRUE(first->Focused());
    }
    void TearDown() override { delete form; }

    TForm* form = nullptr;
    TEdit* first = nullptr;
    TEdit* second = nullptr;
    bool keepFocus = false;
    int exits = 0;
};

TEST_F(QtFocus, QtsFocusStartsOnTheModelsFocusedControl) {
    EXPECT_EQ(QApplication::focusWidget(), Widget(*first));
}

TEST_F(QtFocus, AClickMovesTheFocusUnlessOnExitKeepsIt) {
    for (bool keep : {false, true}) {
        // The pass without `keep` ends on the second box. The focus goes back before the count is
        // cleared and `keepFocus` is set, so the click alone is measured.
        first->SetFocus();
        exits = 0;
        keepFocus = keep;
        QTest::mouseClick(Widget(*second), Qt::LeftButton, {}, QPoint(5, 5));
        TEdit* focused = keep ? first : second;
        EXPECT_TRUE(focused->Focused()) << "keep " << keep;
        EXPECT_EQ(QApplication::focusWidget(), Widget(*focused)) << "keep " << keep;
        // Taking the focus back inside OnExit must not raise a second OnExit.
        EXPECT_EQ(exits, 1) << "keep " << keep;
    }
}

TEST_F(QtFocus, QtsFocusMovedElsewhereGoesBackWhenOnExitKeepsIt) {
    keepFocus = true;
    // Here Qt's focus moves first, without a click or a key, and the model learns of it
    // afterwards. When OnExit refuses, Qt's focus has to be moved back.
    Widget(*second)->setFocus(Qt::OtherFocusReason);
    Settle();
    EXPECT_TRUE(first->Focused());
    EXPECT_EQ(QApplication::focusWidget(), Widget(*first));
    EXPECT_EQ(exits, 1);
}

TEST_F(QtFocus, TabMovesTheFocusInTabOrderAndTypesNothing) {
    QTest::keyClick(Widget(*first), Qt::Key_Tab);
    EXPECT_TRUE(second->Focused());
    EXPECT_EQ(QApplication::focusWidget(), Widget(*second));
    EXPECT_EQ(second->Text(), "");
    // Qt delivers Shift+Tab as Key_Backtab.
    QTest::keyClick(Widget(*second), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(first->Focused());
}

TEST_F(QtFocus, DisablingOrHidingTheFocusedControlLeavesQtsFocusWithTheForm) {
    for (bool hide : {false, true}) {
        // Undoes the pass before: a disabled or hidden control cannot take the focus.
        second->SetEnabled(true);
        second->SetVisible(true);
        second->SetFocus();
        if (hide)
            second->Hide();
        else
            second->SetEnabled(false);
        Settle();
        EXPECT_EQ(form->ActiveControl(), nullptr) << "hide " << hide;
        EXPECT_EQ(QApplication::focusWidget(), Widget(*form)) << "hide " << hide;
    }
}

}  // namespace
}  // namespace vcl::testing
