/*
 * Drives a page control through direct calls, with no simulated mouse or keyboard. The fixture
 * puts three sheets on one control, and the tests then change the active page, tab visibility,
 * page order or the sheets' lifetime. Setting the active page from code is silent, while
 * InputSelectTab takes the user's route: OnChanging may refuse, and OnChange follows only an
 * allowed change. Page indices count every sheet, tab indices only those with a visible tab.
 */
#include <gtest/gtest.h>

#include "vcl/comctrls.h"
#include "vcl/forms.h"

using namespace vcl;

namespace {

// The sheets' initialisers use form and pages, so both must be declared before them.
struct PageControlFixture : ::testing::Test {
    TForm form{nullptr, TForm::CreateNewTag{}};
    TPageControl* pages = new TPageControl(&form);
    TTabSheet* first = Sheet("First");
    TTabSheet* second = Sheet("Second");
    TTabSheet* third = Sheet("Third");

    PageControlFixture() { pages->SetParent(&form); }

    TTabSheet* Sheet(const String& caption) {
        auto* sheet = new TTabSheet(&form);
        sheet->SetCaption(caption);
        sheet->SetPageControl(pages);
        return sheet;
    }
};

TEST_F(PageControlFixture, FirstSheetIsActiveAndOnlyTheActiveOneIsVisible) {
    EXPECT_EQ(pages->PageCount(), 3);
    EXPECT_EQ(pages->ActivePage(), first);
    pages->SetActivePage(third);
    EXPECT_EQ(pages->ActivePageIndex(), 2);
    EXPECT_FALSE(first->Visible());
    EXPECT_FALSE(second->Visible());
    EXPECT_TRUE(third->Visible());
    EXPECT_EQ(first->Color(), clBtnFace);
}

TEST_F(PageControlFixture, SheetsFillTheDisplayAreaBelowTheTabs) {
    pages->SetBounds(0, 0, 274, 300);
    int inset = GetSystemMetrics(SM_CXSHEETINSET);
    int tabs = GetSystemMetrics(SM_CYTABS);
    EXPECT_EQ(first->BoundsRect(), Rect(inset, tabs + inset, 274 - inset, 300 - inset));
    // The third sheet is not active, yet it has been given the full width as well.
    EXPECT_EQ(third->Width(), 274 - 2 * inset);
}

TEST_F(PageControlFixture, SettingTheActivePageFromCodeFiresNoEvents) {
    int changes = 0;
    pages->OnChange = [&](TObject*) { ++changes; };
    pages->OnChanging = [&](TObject*, Boolean&) { ++changes; };
    pages->SetActivePage(second);
    pages->SetActivePageIndex(0);
    EXPECT_EQ(changes, 0);
}

TEST_F(PageControlFixture, UserTabChoiceAsksOnChangingWhichMayRefuse) {
    bool allow = false;
    int changes = 0;
    // allow is captured by reference, so setting it to true later changes this handler's answer.
    pages->OnChanging = [&](TObject*, Boolean& allowChange) { allowChange = allow; };
    pages->OnChange = [&](TObject*) { ++changes; };
    pages->InputSelectTab(1);
    EXPECT_EQ(pages->ActivePage(), first);
    allow = true;
    pages->InputSelectTab(1);
    EXPECT_EQ(pages->ActivePage(), second);
    EXPECT_EQ(changes, 1);
}

TEST_F(PageControlFixture, HiddenTabsAreSkippedInTabIndices) {
    second->SetTabVisible(false);
    EXPECT_EQ(second->TabIndex(), -1);
    EXPECT_EQ(third->TabIndex(), 1);
    pages->InputSelectTab(1);
    EXPECT_EQ(pages->ActivePage(), third);
    pages->SelectNextPage(true);
    EXPECT_EQ(pages->ActivePage(), first);
    // Right < Left + 1 means Right <= Left: neighbouring tabs may touch but not overlap.
    EXPECT_LT(pages->TabRect(0).Right, pages->TabRect(1).Left + 1);
}

TEST_F(PageControlFixture, FreeingTheActiveSheetActivatesAnother) {
    pages->SetActivePage(second);
    // The active sheet at index 1 goes; the third moves from index 2 to 1 and takes over.
    delete second;
    EXPECT_EQ(pages->PageCount(), 2);
    EXPECT_EQ(pages->ActivePage(), third);
    EXPECT_TRUE(third->Visible());
    delete pages;  // the sheets stay, owned by the form, without their page control
    EXPECT_EQ(first->PageControl(), nullptr);
    EXPECT_EQ(first->Parent(), nullptr);
}

TEST_F(PageControlFixture, PageIndexReordersThePages) {
    third->SetPageIndex(0);
    EXPECT_EQ(pages->Pages(0), third);
    EXPECT_EQ(pages->Pages(1), first);
    EXPECT_EQ(first->PageIndex(), 1);
}

}  // namespace
