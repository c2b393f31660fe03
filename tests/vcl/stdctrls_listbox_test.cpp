// List boxes: marks set from code without events, clicks that select or toggle with
// OnClick, item geometry and the marks following their items.
#include <gtest/gtest.h>

#include <functional>

#include "stdctrls_fixture.h"
#include "vcl/stdctrls.h"
#include "vcl/sysutils.h"
#include "vcl/widgetset.h"

namespace vcl::stdctrls_test {
namespace {

// Checks how marks, item index and scroll position of a list box answer to code, mouse and keys.
// The constructor fills the list with six items of 13 pixels and sends OnClick to log, so a test
// can compare Marked() with the expected indexes and count the clicks. InputClickItem and
// InputToggle name an item, while input.Click and input.PressKey start from a point or a key.
// ColumnsListBoxTest builds on the same setup with more items, two columns and fixed bounds.
class ListBoxTest : public ControlsTest {
protected:
    ListBoxTest() {
        list->Items()->SetCommaText("alNone,alTop,alBottom,alLeft,alRight,alClient");
        // Fixed here because the tests work out their points and heights from 13-pixel rows.
        list->SetItemHeight(13);
        list->OnClick = log.Notify("click");
    }
    // Asks for each index in turn, so the result is in ascending order whatever the order of
    // marking. It also serves a list without MultiSelect, where it holds one index at most.
    std::vector<int> Marked() const {
        std::vector<int> marked;
        for (int i = 0; i < list->Items()->Count(); ++i)
            if (list->Selected(i)) marked.push_back(i);
        return marked;
    }

    TListBox* list = Make<TListBox>();
    // The click handler keeps a pointer to this object, so it must stay in place while the list
    // can fire.
    EventLog log;
};

TEST_F(ListBoxTest, EachPropertyTakesEffectAndTellsThePeer) {
    // Without MultiSelect, marking item 3 also makes it the item index, and switching MultiSelect
    // on turns SelCount from -1 to 0. With a top index of 2, a point 1 pixel down hits item 2.
    std::vector<PropertyCase<TListBox>> table = {
        {"MultiSelect", [](TListBox& l) { l.SetMultiSelect(true); }, TChange::Style,
         [](const TListBox& l) { return l.MultiSelect() && l.SelCount() == 0; }},
        {"ExtendedSelect", [](TListBox& l) { l.SetExtendedSelect(false); }, TChange::Style,
         [](const TListBox& l) { return !l.ExtendedSelect(); }},
        {"Sorted", [](TListBox& l) { l.SetSorted(true); }, TChange::Items,
         [](const TListBox& l) { return l.Items()->Strings(0) == "alBottom"; }},
        {"ItemHeight", [](TListBox& l) { l.SetItemHeight(18); }, TChange::Style,
         [](const TListBox& l) { return l.ItemRect(1) == Rect(0, 18, l.ClientWidth(), 36); }},
        {"Columns", [](TListBox& l) { l.SetColumns(2); }, TChange::Style,
         [](const TListBox& l) { return l.Columns() == 2; }},
        {"Style", [](TListBox& l) { l.SetStyle(lbOwnerDrawFixed); }, TChange::Style,
         [](const TListBox& l) { return l.Style() == lbOwnerDrawFixed; }},
        {"BorderStyle", [](TListBox& l) { l.SetBorderStyle(TBorderStyle(bsNone)); }, TChange::Style,
         [](const TListBox& l) { return l.ClientWidth() == l.Width(); }},
        {"ItemIndex", [](TListBox& l) { l.SetItemIndex(2); }, TChange::Selection,
         [](const TListBox& l) { return l.Selected(2) && l.ItemIndex() == 2; }},
        {"Selected", [](TListBox& l) { l.SetSelected(3, true); }, TChange::Selection,
         [](const TListBox& l) { return l.ItemIndex() == 3; }},
        {"TopIndex", [](TListBox& l) { l.SetTopIndex(2); }, TChange::Contents,
         [](const TListBox& l) { return l.ItemAtPos(Point(5, 1), true) == 2; }},
        {"Items", [](TListBox& l) { l.Items()->Delete(0); }, TChange::Items,
         [](const TListBox& l) { return l.Items()->Count() == 5; }},
    };
    CheckPropertyTable<TListBox>(table, [this] {
        auto* other = Make<TListBox>();
        // Copies the items, so the row that deletes one leaves the fixture's list at six and the
        // next row starts from six again.
        other->Items()->Assign(list->Items());
        other->SetItemHeight(13);
        return other;
    });
}

TEST_F(ListBoxTest, WithoutMultiSelectAClickSelectsItsItem) {
    list->InputClickItem(2);
    list->InputClickItem(4);
    EXPECT_EQ(Marked(), std::vector<int>{4});
    EXPECT_EQ(list->ItemIndex(), 4);
    // Without MultiSelect there is no count of marks, and SelCount answers -1 even though item 4
    // is marked.
    EXPECT_EQ(list->SelCount(), -1);
    EXPECT_EQ(log.Count("click"), 2);
}

TEST_F(ListBoxTest, WithMultiSelectAndNoExtendedSelectEachClickTogglesOneMark) {
    list->SetMultiSelect(true);
    list->SetExtendedSelect(false);
    std::vector<std::vector<int>> after;
    // Replaces the fixture's handler and reads the marks inside the event, which shows that they
    // are already updated when OnClick runs.
    list->OnClick = [&](TObject*) { after.push_back(Marked()); };
    list->InputClickItem(0);
    list->InputClickItem(2);
    list->InputClickItem(0);
    list->InputToggle(5);
    // Clicking 0, 2 and 0 again sets two marks and takes the first away; the toggle then adds 5.
    // The item index follows the item touched last.
    EXPECT_EQ(after, (std::vector<std::vector<int>>{{0}, {0, 2}, {2}, {2, 5}}));
    EXPECT_EQ(list->SelCount(), 2);
    EXPECT_EQ(list->ItemIndex(), 5);
}

TEST_F(ListBoxTest, ExtendedSelectionTakesCtrlAndShift) {
    list->SetMultiSelect(true);
    list->InputClickItem(1);
    // Shift marks the range from the item clicked before, 1, up to 3.
    list->InputClickItem(3, {ssShift});
    EXPECT_EQ(Marked(), (std::vector<int>{1, 2, 3}));
    // Ctrl flips item 2 alone and leaves its neighbours marked.
    list->InputClickItem(2, {ssCtrl});
    EXPECT_EQ(Marked(), (std::vector<int>{1, 3}));
    list->InputToggle(5);
    EXPECT_EQ(Marked(), (std::vector<int>{1, 3, 5}));
    // A plain click clears the other marks. The toggle before it counts as a click as well, which
    // makes five.
    list->InputClickItem(4);
    EXPECT_EQ(Marked(), std::vector<int>{4});
    EXPECT_EQ(log.Count("click"), 5);
}

TEST_F(ListBoxTest, MarksSetFromCodeFireNothing) {
    list->SetMultiSelect(true);
    list->SetExtendedSelect(false);
    list->SetSelected(0, true);
    list->SetSelected(2, true);
    list->SetSelected(0, false);
    // With MultiSelect, the item index moves without marking the item, so index 4 and the mark on
    // 2 stand side by side.
    list->SetItemIndex(4);
    EXPECT_EQ(Marked(), std::vector<int>{2});
    EXPECT_EQ(list->ItemIndex(), 4);
    EXPECT_TRUE(log.events.empty());
    // Valid indexes run from 0 to 5, so 6 is the first one past the end.
    EXPECT_THROW(list->SetSelected(6, true), EListError);
    EXPECT_THROW(list->Selected(-1), EListError);
    EXPECT_THROW(list->InputClickItem(6), EListError);
    EXPECT_THROW(list->SetItemIndex(6), EListError);
}

TEST_F(ListBoxTest, ItemAtPosCountsItemHeightsFromTheTopIndex) {
    // The border takes 4 pixels each way and leaves an area of 117 by 93: x 116 and y 92 are the
    // last pixels inside, while 117 and 93 give -1.
    list->SetBounds(0, 0, 121, 97);
    // The item is top plus y / 13. At y 78 that is 6, one past the last item: -1 when the item
    // must exist, else the item count. At y 92 the division gives 7, which is cut to 6.
    struct {
        TPoint at;
        bool existing;
        int top;
        int item;
    } cases[] = {
        {{5, 0}, true, 0, 0},    {{5, 12}, true, 0, 0},   {{5, 13}, true, 0, 1},
        {{5, 77}, true, 0, 5},   {{5, 78}, true, 0, -1},  {{5, 78}, false, 0, 6},
        {{5, 13}, true, 3, 4},   {{5, 40}, true, 3, -1},  {{5, 40}, false, 3, 6},
        {{-1, 5}, false, 0, -1}, {{117, 5}, true, 0, -1}, {{116, 92}, false, 0, 6},
        {{5, 93}, false, 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.X << "," << c.at.Y << " top " << c.top);
        // All six items fit, yet a top index of 3 must be accepted: y 13 then means item 3 + 1 =
        // 4.
        list->SetTopIndex(c.top);
        EXPECT_EQ(list->ItemAtPos(c.at, c.existing), c.item);
    }
}

TEST_F(ListBoxTest, AClickOnTheListSelectsTheItemUnderTheMouse) {
    ASSERT_TRUE(input.Click(*list, Point(10, 13 * 3 + 2)));
    EXPECT_EQ(list->ItemIndex(), 3);
    EXPECT_TRUE(list->Focused());
    // y 90 is below the last item, which ends at 78. The item index stays at 3, but OnClick still
    // fires.
    ASSERT_TRUE(input.Click(*list, Point(10, 90)));
    EXPECT_EQ(list->ItemIndex(), 3);
    EXPECT_EQ(log.Count("click"), 2);
}

TEST_F(ListBoxTest, AClickRefusedTheFocusSelectsNothing) {
    auto* edit = Make<TEdit>();
    edit->SetFocus();
    // Takes the focus back as soon as it leaves, so the list cannot get it; both ways of clicking
    // must then give up before they select.
    edit->OnExit = [&](TObject*) { edit->SetFocus(); };
    list->InputClickItem(1);
    input.Click(*list, Point(10, 2));
    EXPECT_EQ(list->ItemIndex(), -1);
    EXPECT_TRUE(log.events.empty());
}

TEST_F(ListBoxTest, MarksFollowTheirItems) {
    list->SetMultiSelect(true);
    list->SetSelected(1, true);
    list->SetSelected(4, true);
    // Marks on 1 and 4 move up to 2 and 5. Deleting item 2 takes its mark along and brings 5 down
    // to 4, and the exchange carries that mark to 0.
    list->Items()->Insert(0, "first");
    EXPECT_EQ(Marked(), (std::vector<int>{2, 5}));
    list->Items()->Delete(2);
    EXPECT_EQ(Marked(), std::vector<int>{4});
    list->Items()->Exchange(4, 0);
    EXPECT_EQ(Marked(), std::vector<int>{0});
    list->Items()->Clear();
    // The new item gets index 0, where the last mark was, and must not inherit it.
    list->Items()->Add("again");
    EXPECT_EQ(Marked(), std::vector<int>{});
    EXPECT_EQ(list->ItemIndex(), -1);
}

TEST_F(ListBoxTest, KeysMoveTheChoiceAndSpaceTogglesInAToggleList) {
    list->SetFocus();
    // Nothing is chosen yet, so Down starts from an item index of -1.
    input.PressKey(VK_DOWN);
    input.PressKey(VK_END);
    EXPECT_EQ(Marked(), std::vector<int>{5});
    list->SetMultiSelect(true);
    list->SetExtendedSelect(false);
    // In a toggle list Home moves to item 0 without marking it; Space then sets the mark. The four
    // keys make three clicks.
    input.PressKey(VK_HOME);
    EXPECT_EQ(Marked(), std::vector<int>{});
    input.PressKey(VK_SPACE);
    EXPECT_EQ(Marked(), std::vector<int>{0});
    EXPECT_EQ(log.Count("click"), 3);
}

// Nine items in a list that shows four rows; with two columns, the horizontal bar leaves
// three rows to a column.
TEST_F(ListBoxTest, SidewaysAndPageKeysMoveByAColumnAndByWhatTheListShows) {
    list->SetHeight(3 * 13 + 4 + GetSystemMetrics(SM_CYHSCROLL));
    for (const char* item : {"six", "seven", "eight"}) list->Items()->Add(item);
    // Without columns a page moves by the four rows less one: 0 to 3. With two columns of three
    // rows, Right and Left move by 3 and a page by 2 * 3 - 1 = 5. Moves past either end stop at
    // item 0 or 8.
    const struct {
        int columns;
        Word key;
        int from, to;
    } cases[] = {{0, VK_RIGHT, 2, 3}, {0, VK_LEFT, 2, 1},  {0, VK_NEXT, 0, 3},
                 {0, VK_NEXT, 7, 8},  {0, VK_PRIOR, 8, 5}, {0, VK_PRIOR, 1, 0},
                 {2, VK_RIGHT, 1, 4}, {2, VK_LEFT, 4, 1},  {2, VK_LEFT, 1, 0},
                 {2, VK_RIGHT, 7, 8}, {2, VK_NEXT, 0, 5},  {2, VK_PRIOR, 8, 3}};
    list->SetFocus();
    for (const auto& c : cases) {
        // The list is kept from row to row, so columns and starting item are set anew each time.
        list->SetColumns(c.columns);
        list->SetItemIndex(c.from);
        input.PressKey(c.key);
        EXPECT_EQ(list->ItemIndex(), c.to)
            << c.columns << " columns, key " << c.key << " from " << c.from;
    }
}

TEST_F(ListBoxTest, IntegralHeightKeepsWholeItems) {
    list->SetHeight(144);
    EXPECT_EQ(list->Height(), 144);
    list->SetIntegralHeight(true);
    // Of 144 pixels, 140 are left inside the border, room for 10 whole items, so the height drops
    // to 134. Later heights are rounded too: 20 leaves 16, one item, and gives 17.
    EXPECT_EQ(list->Height(), 10 * 13 + 4);
    list->SetHeight(20);
    EXPECT_EQ(list->Height(), 13 + 4);
}

TEST_F(ListBoxTest, ChoosingScrollsTheItemIntoView) {
    list->SetHeight(3 * 13 + 4);
    list->InputClickItem(5);
    // Three rows show, so the list scrolls just far enough to have item 5 in the last one: 5 - 3 +
    // 1 = 3.
    EXPECT_EQ(list->TopIndex(), 3);
    list->SetItemIndex(0);
    EXPECT_EQ(list->TopIndex(), 0);
}

// Ten items in two columns of 58 pixels, three rows high under the scroll bar that the
// overflowing items need.
class ColumnsListBoxTest : public ListBoxTest {
protected:
    ColumnsListBoxTest() {
        for (const char* item : {"six", "seven", "eight", "nine"}) list->Items()->Add(item);
        list->SetColumns(2);
        // The 6 spare pixels are less than a row, so three rows fit above the bar; without the bar
        // its height and the spare pixels make room for a fourth.
        list->SetBounds(0, 0, 121, 4 + GetSystemMetrics(SM_CYHSCROLL) + 3 * 13 + 6);
    }
};

TEST_F(ColumnsListBoxTest, TheScrollBarOfOverflowingColumnsTakesItsHeight) {
    const int inner = list->Height() - 4;
    EXPECT_TRUE(list->HasColumnScrollBar());
    EXPECT_EQ(list->ClientHeight(), inner - GetSystemMetrics(SM_CYHSCROLL));
    EXPECT_EQ(list->VisibleItemRows(), 3);
    // The higher index goes first, so that 8 is still the last item when its turn comes.
    list->Items()->Delete(9);
    list->Items()->Delete(8);
    EXPECT_FALSE(list->HasColumnScrollBar()) << "eight items fit four rows";
    EXPECT_EQ(list->ClientHeight(), inner);
    list->Items()->Add("again");
    // Nine items would overflow two columns of four rows again, but a list without columns has no
    // such bar.
    list->SetColumns(0);
    EXPECT_FALSE(list->HasColumnScrollBar());
    EXPECT_EQ(list->ClientHeight(), inner);
}

TEST_F(ColumnsListBoxTest, TopIndexIsTheFirstItemOfAColumn) {
    // With three rows, columns start at 0, 3, 6 and 9. Item 7 is in the third column, so showing
    // it on the right puts 3 at the top. In the last case the columns shrink to two rows, and item
    // 3 then belongs to the column that starts at 2.
    struct {
        const char* name;
        int from;
        std::function<void(TListBox&)> act;
        int top;
    } cases[] = {
        {"SetTopIndex rounds down", 0, [](TListBox& l) { l.SetTopIndex(4); }, 3},
        {"SetTopIndex to the last column", 0, [](TListBox& l) { l.SetTopIndex(9); }, 9},
        {"SetTopIndex past the items", 0, [](TListBox& l) { l.SetTopIndex(20); }, 9},
        {"an item past the view comes in on the right", 0, [](TListBox& l) { l.SetItemIndex(7); },
         3},
        {"the last item", 0, [](TListBox& l) { l.SetItemIndex(9); }, 6},
        {"an item before the view comes in on the left", 6, [](TListBox& l) { l.SetItemIndex(4); },
         3},
        {"an item in view scrolls nothing", 3, [](TListBox& l) { l.SetItemIndex(8); }, 3},
        {"shorter columns", 3, [](TListBox& l) { l.SetHeight(l.Height() - 13); }, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        list->SetBounds(0, 0, 121, 4 + GetSystemMetrics(SM_CYHSCROLL) + 3 * 13 + 6);
        list->SetTopIndex(c.from);
        // Starting tops must be column starts, or rounding would move them and the case would
        // begin elsewhere.
        ASSERT_EQ(list->TopIndex(), c.from);
        c.act(*list);
        EXPECT_EQ(list->TopIndex(), c.top);
        const int rows = list->VisibleItemRows();
        const int second = c.top + rows + 1;  // the second item of the second column shown
        EXPECT_EQ(list->ItemRect(c.top), Rect(0, 0, 58, 13));
        // The index may lie past the ten items: with top 9 it is 9 + 3 + 1 = 13. ItemRect still
        // gives its place, while ItemAtPos stops at the item count, 10.
        EXPECT_EQ(list->ItemRect(second), Rect(58, 13, 116, 26));
        EXPECT_EQ(list->ItemAtPos(Point(60, 14), false), std::min(second, 10));
    }
}

}  // namespace
}  // namespace vcl::stdctrls_test
