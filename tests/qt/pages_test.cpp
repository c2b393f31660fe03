// Page controls: a press on a tab goes to the model, which may refuse the change; the
// sheets sit where the model puts them.
#include <QTabBar>

#include "qt_fixture.h"
#include "vcl/comctrls.h"
#include "vcl/stdctrls.h"

namespace vcl::testing {
namespace {

// Presses tabs and keys on a page control with three sheets, and checks that the active page in
// the model, the current tab in Qt's bar and the visible sheet agree. The fixture counts OnChange
// in changes and answers OnChanging with allowChange, so a test can refuse a change by clearing
// that flag before the press. Tabs are pressed where Qt draws them, and the bar is looked up once
// the form is shown.
class QtPages : public QtTest {
protected:
    void SetUp() override {
        QtTest::SetUp();
        form = NewForm();
        pages = Add<TPageControl>(form, 8, 8, 300, 200);
        for (const char* caption : {"First", "Second", "Third"}) {
            auto* sheet = new TTabSheet(form);
            sheet->SetCaption(caption);
            sheet->SetPageControl(pages);
            sheets.push_back(sheet);
        }
        pages->OnChange = [this](TObject*) { ++changes; };
        pages->OnChanging = [this](TObject*, Boolean& allow) { allow = allowChange; };
        ShowActive(*form);
        tabs = Widget(*pages)->findChild<QTabBar*>();
        ASSERT_NE(tabs, nullptr);
    }
    void TearDown() override { delete form; }

    void PressTab(int index) {
        // Qt's own rectangle is used because the model may place the tab elsewhere.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    }

    TForm* form = nullptr;
    TPageControl* pages = nullptr;
    std::vector<TTabSheet*> sheets;
    QTabBar* tabs = nullptr;
    bool allowChange = true;
    int changes = 0;
};

TEST_F(QtPages, PressingATabShowsItsSheet) {
    PressTab(2);
    EXPECT_EQ(pages->ActivePage(), sheets[2]);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(tabs->currentIndex(), 2);
    EXPECT_TRUE(Widget(*sheets[2])->isVisible());
    EXPECT_FALSE(Widget(*sheets[0])->isVisible());
}

TEST_F(QtPages, ARefusedChangeKeepsTheTabAndTheSheet) {
    allowChange = false;
    PressTab(1);
    EXPECT_EQ(pages->ActivePage(), sheets[0]);
    EXPECT_EQ(changes, 0);
    // Qt's bar must not run ahead of the model: after a refusal it still marks the first tab.
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_TRUE(Widget(*sheets[0])->isVisible());
}

// The model's tabs are narrower or wider than Qt's: the tab pressed in Qt is the one
// chosen, whatever the model's estimate of where it is.
TEST_F(QtPages, EachTabPressedChoosesItsOwnSheet) {
    sheets[0]->SetCaption("A much longer first caption");
    // The first page is active at the start, so in this order each press changes the page and
    // three events are due.
    for (int tab : {1, 0, 2}) {
        PressTab(tab);
        EXPECT_EQ(pages->ActivePage(), sheets[static_cast<size_t>(tab)]);
    }
    EXPECT_EQ(changes, 3);
}

TEST_F(QtPages, CtrlTabFromAControlOnAPageShowsTheNextPage) {
    auto* edit = new TEdit(form);
    edit->SetParent(sheets[0]);
    edit->SetFocus();
    QTest::keyClick(Widget(*edit), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(pages->ActivePage(), sheets[1]);
    // Qt reports Tab with Shift held as Backtab. The key goes to the page control because the edit
    // box sits on the sheet that is now hidden.
    QTest::keyClick(Widget(*pages), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(pages->ActivePage(), sheets[0]);
    EXPECT_EQ(changes, 2);
}

TEST_F(QtPages, CtrlTabFromAControlBesideThePagesShowsTheNextPage) {
    // At 250 the edit box lies below the pages, which end at 208, and its parent is the form and
    // not a sheet.
    auto* edit = Add<TEdit>(form, 8, 250, 100, 25);
    edit->SetFocus();
    QTest::keyClick(Widget(*edit), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(pages->ActivePage(), sheets[1]);
    EXPECT_TRUE(edit->Focused());
    EXPECT_EQ(tabs->currentIndex(), 1);
}

TEST_F(QtPages, TheTabRowIsAsHighAsTheModelsAndSheetsFillTheRest) {
    EXPECT_EQ(tabs->height(), GetSystemMetrics(SM_CYTABS));
    const TRect sheet = sheets[0]->BoundsRect();
    EXPECT_EQ(Widget(*sheets[0])->geometry(),
              QRect(sheet.Left, sheet.Top, sheet.Width(), sheet.Height()));
    // Qt's bottom() is the last row inside the bar, top plus height minus one, so a sheet that
    // starts right below the bar passes.
    EXPECT_GE(sheet.Top, tabs->geometry().bottom());
}

TEST_F(QtPages, ChangingTabsFromCodeShowsWithoutEvents) {
    pages->SetActivePageIndex(1);
    EXPECT_EQ(tabs->currentIndex(), 1);
    // Qt's bar drops the hidden tab, so its indexes shift against the model's: the second sheet
    // stays active but is now tab 0.
    sheets[0]->SetTabVisible(false);
    EXPECT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), "Second");
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(changes, 0);
}

}  // namespace
}  // namespace vcl::testing
