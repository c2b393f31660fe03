// List boxes: Qt's rows are where the model's ItemRect puts them, a click toggles a mark
// in a list of toggling marks, and scrolling moves TopIndex.
#include <QListWidget>
#include <QScrollBar>

#include "qt_fixture.h"
#include "vcl/stdctrls.h"

namespace vcl::testing {
namespace {

class QtListBox : public QtTest {
protected:
    void SetUp() override {
        QtTest::SetUp();
        form = NewForm();
        list = Add<TListBox>(form, 8, 8, 120, 70);
        for (const char* item : {"one", "two", "three", "four", "five", "six", "seven"})
            list->Items()->Add(item);
        list->OnClick = [this](TObject*) { ++clicks; };
        ShowActive(*form);
        view = WidgetAs<QListWidget>(*list);
        ASSERT_NE(view, nullptr);
    }
    void TearDown() override { delete form; }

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
    const TPoint client = list->ClientToScreen({});
    const TPoint corner = form->ClientToScreen({list->Left(), list->Top()});
    EXPECT_EQ(view->viewport()->mapTo(view, QPoint()),
              QPoint(client.X - corner.X, client.Y - corner.Y))
        << "the frame is the model's";
}

TEST_F(QtListBox, AClickTogglesTheMarkOfItsItemWhenClicksToggle) {
    list->SetMultiSelect(true);
    list->SetExtendedSelect(false);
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
    view->verticalScrollBar()->setValue(2);
    EXPECT_EQ(list->TopIndex(), 2);
    EXPECT_EQ(view->indexAt(QPoint(2, 2)).row(), 2);
    ClickItem(3);
    EXPECT_EQ(list->ItemIndex(), 3) << "the click landed on the row the model names";
    list->SetTopIndex(0);
    EXPECT_EQ(view->verticalScrollBar()->value(), 0);
}

}  // namespace
}  // namespace vcl::testing
