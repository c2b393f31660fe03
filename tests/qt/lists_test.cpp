// List boxes: Qt's rows are where the model's ItemRect puts them, a click toggles a mark
// in a list of toggling marks, and scrolling moves TopIndex; the same in columns.
#include <QListWidget>
#include <QScrollBar>

#include "qt_fixture.h"
#include "vcl/stdctrls.h"

namespace vcl::testing {
namespace {

// Compares a list box of the model with the QListWidget that shows it, in both directions. The
// fixture fills the list, counts its clicks and keeps the Qt view; clicks and scrolling go in
// through Qt and are read from the model, while marks, top index and columns set on the model are
// read from Qt. The derived fixture repeats this with the items wrapped into columns, where the
// horizontal bar takes over the scrolling.
class QtListBox : public QtTest {
protected:
    void SetUp() override {
        QtTest::SetUp();
        form = NewForm();
        list = Add<TListBox>(form, 8, 8, 120, 70);
        // Seven rows are more than the 70 pixels of height hold, so the scrolling test has
        // somewhere to go.
        for (const char* item : {"one", "two", "three", "four", "five", "six", "seven"})
            list->Items()->Add(item);
        list->OnClick = [this](TObject*) { ++clicks; };
        ShowActive(*form);
        view = WidgetAs<QListWidget>(*list);
        ASSERT_NE(view, nullptr);
    }
    void TearDown() override { delete form; }

    // Aims by the model's rectangle but clicks in Qt's viewport, so the right item is hit only
    // while both agree on the layout and the scroll position.
    void ClickItem(int index) {
        const QPoint at = Centre(list->ItemRect(index));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    }
    std::vector<int> Marked() const {
        std::vector<int> marked;
        for (int i = 0; i < list->Items()->Count(); ++i)
            if (list->Selected(i)) marked.push_back(i);
        return marked;
    }
    // The Qt side of Marked: the tests compare both with the same list, so a mark that reaches
    // only one side is noticed.
    std::vector<int> ShownMarked() const {
        std::vector<int> marked;
        for (int i = 0; i < view->count(); ++i)
            if (view->item(i)->isSelected()) marked.push_back(i);
        return marked;
    }

    TForm* form = nullptr;
    TListBox* list = nullptr;
    QListWidget* view = nullptr;
    int clicks = 0;
};

// Rows, that is: Qt's scroll bar takes its width off the rows, which the model's
// ItemRect does not know of.
TEST_F(QtListBox, RowsSitWhereTheModelsItemRectSays) {
    for (int i : {0, 1, 3}) {
        const TRect item = list->ItemRect(i);
        const QRect shown = view->visualItemRect(view->item(i));
        EXPECT_EQ(shown.top(), item.Top) << "item " << i;
        EXPECT_EQ(shown.height(), item.Height()) << "item " << i;
        EXPECT_EQ(shown.left(), item.Left) << "item " << i;
    }
    // The client origin less the control's corner, both in screen coordinates, is the width of the
    // model's frame; Qt's viewport must be inset by the same amount.
    const TPoint client = list->ClientToScreen({});
    const TPoint corner = form->ClientToScreen({list->Left(), list->Top()});
    EXPECT_EQ(view->viewport()->mapTo(view, QPoint()),
              QPoint(client.X - corner.X, client.Y - corner.Y))
        << "the frame is the model's";
}

TEST_F(QtListBox, AClickTogglesTheMarkOfItsItemWhenClicksToggle) {
    list->SetMultiSelect(true);
    list->SetExtendedSelect(false);
    // The marks go from {1} to {1, 3} to {3}. The third click clears a mark, yet it still counts
    // as a click and leaves item 1 as the ItemIndex.
    ClickItem(1);
    ClickItem(3);
    ClickItem(1);
    EXPECT_EQ(Marked(), std::vector<int>{3});
    EXPECT_EQ(ShownMarked(), std::vector<int>{3});
    EXPECT_EQ(view->selectionMode(), QAbstractItemView::MultiSelection);
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(list->ItemIndex(), 1);
}

TEST_F(QtListBox, MarksSetFromCodeShowAndFireNothing) {
    list->SetItemIndex(2);
    EXPECT_EQ(ShownMarked(), std::vector<int>{2});
    EXPECT_EQ(view->currentRow(), 2);
    EXPECT_EQ(clicks, 0);
}

TEST_F(QtListBox, ScrollingMovesTopIndexAndTopIndexScrolls) {
    // Without columns the bar counts items, so the value 2 makes item 2 the top one.
    view->verticalScrollBar()->setValue(2);
    EXPECT_EQ(list->TopIndex(), 2);
    EXPECT_EQ(view->indexAt(QPoint(2, 2)).row(), 2);
    // Item 3 is now the second row shown; a rectangle that ignored the scrolling would send the
    // click to another item.
    ClickItem(3);
    EXPECT_EQ(list->ItemIndex(), 3) << "the click landed on the row the model names";
    list->SetTopIndex(0);
    EXPECT_EQ(view->verticalScrollBar()->value(), 0);
}

// Twelve items in columns of 58 pixels, three rows high above the horizontal scroll bar:
// 0-2, 3-5, 6-8 and 9-11, of which two are shown.
class QtColumnsListBox : public QtListBox {
protected:
    void SetUp() override {
        // The base comes first because it creates the list and the view used here.
        QtListBox::SetUp();
        for (const char* item : {"eight", "nine", "ten", "eleven", "twelve"})
            list->Items()->Add(item);
        list->SetColumns(2);
        Settle();
    }
    // Compares whole rectangles, width included, which the plain row test leaves out. The items
    // passed must be those in view at the current scroll position.
    void ExpectShownWhereTheModelSays(std::initializer_list<int> items) const {
        for (int i : items) {
            const TRect item = list->ItemRect(i);
            EXPECT_EQ(view->visualItemRect(view->item(i)),
                      QRect(item.Left, item.Top, item.Width(), item.Height()))
                << "item " << i;
        }
    }
    QScrollBar* ColumnBar() const { return view->horizontalScrollBar(); }
};

TEST_F(QtColumnsListBox, ColumnsSitWhereTheModelsItemRectSays) {
    ASSERT_EQ(list->VisibleItemRows(), 3);
    // The first and last items of both visible columns: 0 and 2, then 3 and 5.
    ExpectShownWhereTheModelSays({0, 2, 3, 5});
    EXPECT_TRUE(ColumnBar()->isVisible());
    EXPECT_FALSE(view->verticalScrollBar()->isVisible());
    EXPECT_EQ(view->viewport()->height(), list->ClientHeight()) << "the bar is the model's";
}

TEST_F(QtColumnsListBox, AClickInTheSecondColumnSelectsItsItem) {
    ClickItem(4);
    EXPECT_EQ(list->ItemIndex(), 4);
    EXPECT_EQ(ShownMarked(), std::vector<int>{4});
    EXPECT_EQ(clicks, 1);
}

TEST_F(QtColumnsListBox, TheScrollBarMovesTopIndexByColumnsAndTopIndexMovesTheBar) {
    // Here the bar counts columns, not items: one column of three rows makes item 3 the top one.
    ColumnBar()->setValue(1);
    EXPECT_EQ(list->TopIndex(), 3);
    ExpectShownWhereTheModelSays({3, 7});
    ClickItem(7);
    EXPECT_EQ(list->ItemIndex(), 7) << "the click landed on the item the model names";
    // Item 7 lies in the column 6-8, so TopIndex goes back to that column's first item, 6, and the
    // bar to 6 / 3 = 2.
    list->SetTopIndex(7);
    EXPECT_EQ(list->TopIndex(), 6);
    EXPECT_EQ(ColumnBar()->value(), 2);
    ExpectShownWhereTheModelSays({6, 9});
    // Selecting an item that is out of view scrolls its column, here the first, back into view.
    list->SetItemIndex(1);
    EXPECT_EQ(ColumnBar()->value(), 0);
}

TEST_F(QtColumnsListBox, WithoutColumnsTheListIsOneColumnAgain) {
    // Starting from a scrolled column makes the switch hand a position from the horizontal bar to
    // the vertical one.
    ColumnBar()->setValue(1);
    list->SetColumns(0);
    EXPECT_FALSE(view->isWrapping());
    EXPECT_FALSE(ColumnBar()->isVisible());
    EXPECT_EQ(view->verticalScrollBar()->value(), list->TopIndex());
    view->verticalScrollBar()->setValue(5);
    EXPECT_EQ(list->TopIndex(), 5);
    const TRect item = list->ItemRect(6);
    EXPECT_EQ(view->visualItemRect(view->item(6)).top(), item.Top);
    EXPECT_EQ(view->visualItemRect(view->item(6)).left(), item.Left);
}

}  // namespace
}  // namespace vcl::testing
