// Page controls chosen by the user: a press on a tab, and Ctrl+Tab from a control on a
// page, on the headless widget set.
#include <gtest/gtest.h>

#include <memory>

#include "support/headless_fixture.h"
#include "vcl/comctrls.h"
#include "vcl/grids.h"
#include "vcl/stdctrls.h"

namespace vcl {
namespace {

// Clicks tabs and presses Ctrl+Tab on a three-page control, then checks which page is active and
// how often OnChange fired. The form, the page control and its sheets are built by member
// initializers, which run in declaration order, so form and pages must stay above the sheets that
// Sheet() makes from them. SetUp then parents the controls, hooks up the counter and focuses an
// edit on the first page, so a test starts with that page active. PageKeys runs the same fixture
// over a table of key presses.
class PageInput : public testing::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        pages->SetParent(form.get());
        pages->SetBounds(0, 0, 300, 200);
        edit->SetParent(first);
        // Hooked up once the sheets are in place, so changes counts from here on.
        pages->OnChange = [this](TObject*) { ++changes; };
        form->Show();
        edit->SetFocus();
    }

    TTabSheet* Sheet(const String& caption) {
        auto* sheet = new TTabSheet(form.get());
        sheet->SetCaption(caption);
        sheet->SetPageControl(pages);
        return sheet;
    }
    // Tabs are numbered among the visible ones: with the second sheet's tab hidden, tab 1 belongs
    // to the third sheet.
    TPoint TabCentre(int tab) const {
        const TRect rect = pages->TabRect(tab);
        return {(rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2};
    }

    // The form owns the controls created with it as Owner and frees them when it goes; the raw
    // pointers below are borrowed.
    std::unique_ptr<TForm> form{new TForm(Application, TForm::CreateNewTag{})};
    TPageControl* pages = new TPageControl(form.get());
    TTabSheet* first = Sheet("First");
    TTabSheet* second = Sheet("Second");
    TTabSheet* third = Sheet("Third");
    TEdit* edit = new TEdit(form.get());
    int changes = 0;
};

TEST_F(PageInput, APressOnATabChoosesItsPage) {
    second->SetTabVisible(false);
    ASSERT_TRUE(input.Click(*pages, TabCentre(1)));
    EXPECT_EQ(pages->ActivePage(), third) << "tab 1 is the third sheet's";
    ASSERT_TRUE(input.Click(*pages, TabCentre(0)));
    EXPECT_EQ(pages->ActivePage(), first);
    EXPECT_EQ(changes, 2);
}

TEST_F(PageInput, APressBesideTheTabsChoosesNothing) {
    // Tab 2 is the last of three, so 5 pixels to its right is the empty rest of the tab row; (150,
    // 150) falls in the page area of the 300 by 200 control.
    const TRect last = pages->TabRect(2);
    for (const TPoint at : {TPoint{last.Right + 5, last.Top + 2}, TPoint{150, 150}}) {
        ASSERT_TRUE(input.Click(*pages, at));
        EXPECT_EQ(pages->ActivePage(), first);
    }
    EXPECT_EQ(pages->IndexOfTabAt(last.Right + 5, last.Top + 2), -1);
    EXPECT_EQ(changes, 0);
}

TEST_F(PageInput, ARightPressOrARefusedChangeKeepsThePage) {
    ASSERT_TRUE(input.Click(*pages, TabCentre(1), mbRight));
    EXPECT_EQ(pages->ActivePage(), first);
    // A refused change stops before OnChange, hence the zero count at the end.
    pages->OnChanging = [](TObject*, Boolean& allow) { allow = false; };
    ASSERT_TRUE(input.Click(*pages, TabCentre(1)));
    EXPECT_EQ(pages->ActivePage(), first);
    EXPECT_EQ(changes, 0);
}

struct PageKeyCase {
    const char* name;
    TShiftState shift;
    int secondHidden;  // 1: the second sheet's tab is hidden
    int expected[3];   // the active page index after each of three presses
};

class PageKeys : public PageInput, public ::testing::WithParamInterface<PageKeyCase> {};

TEST_P(PageKeys, CtrlTabGoesRoundThePagesWithVisibleTabs) {
    const PageKeyCase& c = GetParam();
    second->SetTabVisible(c.secondHidden == 0);
    // The indices are those of pages, not of tabs, and each press carries on from the last: with
    // the second tab hidden, Ctrl+Tab goes from 0 to 2, 0 and 2, stepping over page 1.
    for (int expected : c.expected) {
        ASSERT_TRUE(input.PressKey(VK_TAB, c.shift));
        EXPECT_EQ(pages->ActivePageIndex(), expected);
    }
    EXPECT_EQ(changes, 3);
    EXPECT_TRUE(pages->Focused()) << "the focus left the edit's page for the page control";
}

INSTANTIATE_TEST_SUITE_P(
    Keys, PageKeys,
    ::testing::Values(PageKeyCase{"CtrlTab", {ssCtrl}, 0, {1, 2, 0}},
                      PageKeyCase{"CtrlShiftTab", {ssCtrl, ssShift}, 0, {2, 1, 0}},
                      PageKeyCase{"CtrlTabPastAHiddenTab", {ssCtrl}, 1, {2, 0, 2}}),
    [](const ::testing::TestParamInfo<PageKeyCase>& info) { return info.param.name; });

TEST_F(PageInput, AnOnExitThatKeepsTheFocusOnThePageKeepsThePage) {
    // The edit takes the focus back while it is being left, and the switch is then given up
    // without an OnChange.
    edit->OnExit = [this](TObject*) { edit->SetFocus(); };
    ASSERT_TRUE(input.PressKey(VK_TAB, {ssCtrl}));
    EXPECT_EQ(pages->ActivePage(), first);
    EXPECT_TRUE(edit->Focused());
    EXPECT_EQ(changes, 0);
}

// Ctrl+Tab works from any control of the window: the page control around the focus
// takes it, or else the first one of the form that shows.
TEST_F(PageInput, CtrlTabFromAnyControlOfTheFormSwitchesPages) {
    auto* outside = new TEdit(form.get());
    outside->SetParent(form.get());
    // Below the page control, whose bottom edge is at 200, so no page is around this focus.
    outside->SetTop(250);
    auto* inner = new TPageControl(form.get());
    inner->SetParent(second);
    for (const char* caption : {"A", "B"}) {
        auto* sheet = new TTabSheet(form.get());
        sheet->SetCaption(caption);
        sheet->SetPageControl(inner);
    }
    outside->SetFocus();
    ASSERT_TRUE(input.PressKey(VK_TAB, {ssCtrl}));
    EXPECT_EQ(pages->ActivePage(), second);
    EXPECT_TRUE(outside->Focused()) << "the focus stays where it was";
    ASSERT_TRUE(input.PressKey(VK_TAB, {ssCtrl, ssShift}));
    EXPECT_EQ(pages->ActivePage(), first);
    // A page set from code fires no OnChange: the final count of 2 comes from the two key presses
    // above.
    pages->SetActivePage(second);
    inner->SetFocus();
    ASSERT_TRUE(input.PressKey(VK_TAB, {ssCtrl}));
    EXPECT_EQ(inner->ActivePageIndex(), 1) << "the page control around the focus";
    EXPECT_EQ(pages->ActivePage(), second);
    ASSERT_TRUE(input.PressKey(VK_TAB));
    EXPECT_EQ(changes, 2) << "plain Tab moves no page";
}

TEST_F(PageInput, AGridThatTakesTabLeavesCtrlTabToThePages) {
    auto* grid = new TStringGrid(form.get());
    grid->SetParent(first);
    // goTabs has the grid use plain Tab to move between cells; with Ctrl held, the key must still
    // reach the page control.
    grid->SetOptions(grid->Options() + TGridOptions{goTabs, goEditing});
    grid->SetFocus();
    ASSERT_TRUE(input.PressKey(VK_TAB, {ssCtrl}));
    EXPECT_EQ(pages->ActivePage(), second);
    pages->SetActivePage(first);
    grid->SetFocus();
    grid->SetEditorMode(true);
    ASSERT_TRUE(input.PressKey(VK_TAB, {ssCtrl}));
    EXPECT_EQ(pages->ActivePage(), second) << "from the grid's editor too";
}

}  // namespace
}  // namespace vcl
