// Combo boxes: a choice from Qt's drop-down list and typing reach the model; the
// model's choice from code shows without an event.
#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QWheelEvent>
#include <climits>

#include "qt/qt_convert.h"
#include "qt_fixture.h"
#include "vcl/stdctrls.h"

namespace vcl::testing {
namespace {

class QtCombo : public QtTest, public ::testing::WithParamInterface<TComboBoxStyle> {
protected:
    void SetUp() override {
        QtTest::SetUp();
        form = NewForm();
        combo = Add<TComboBox>(form, 8, 8, 150, 21);
        combo->SetStyle(GetParam());
        for (const char* item : {"Red", "Green", "Blue"}) combo->Items()->Add(item);
        combo->OnChange = [this](TObject*) { ++changes; };
        combo->OnClick = [this](TObject*) { ++clicks; };
        ShowActive(*form);
        box = WidgetAs<QComboBox>(*combo);
        ASSERT_NE(box, nullptr);
    }
    void TearDown() override { delete form; }

    // Opens the list with a click on the box's button, points at item `index` and
    // takes it with Return (a click would wait for Qt's double-click time first).
    void ChooseFromList(int index) {
        const QPoint button(box->width() - 5, box->height() / 2);
        QTest::mouseClick(box, Qt::LeftButton, {}, button);
        QAbstractItemView* list = box->view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
        list->setCurrentIndex(list->model()->index(index, 0));
        QTest::keyClick(list, Qt::Key_Return);
        Settle();
    }

    TForm* form = nullptr;
    TComboBox* combo = nullptr;
    QComboBox* box = nullptr;
    int changes = 0;
    int clicks = 0;
};

TEST_P(QtCombo, ChoosingAnItemFromTheListFiresOnChangeOnce) {
    ChooseFromList(2);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(combo->ItemIndex(), 2);
    EXPECT_EQ(combo->Text(), "Blue");
    EXPECT_TRUE(combo->Focused());
    EXPECT_FALSE(combo->DroppedDown());
    EXPECT_EQ(box->currentText(), "Blue");
    EXPECT_FALSE(box->view()->isVisible());
}

TEST_P(QtCombo, SettingItemIndexFromCodeFiresNothingAndShowsTheItem) {
    combo->SetItemIndex(1);
    Settle();
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(box->currentIndex(), 1);
    EXPECT_EQ(box->currentText(), "Green");
    combo->SetItemIndex(-1);
    EXPECT_EQ(box->currentIndex(), -1);
    EXPECT_EQ(changes, 0);
}

TEST_P(QtCombo, AFocusRefusedByOnExitLeavesTheChoiceUnmade) {
    auto* edit = Add<TEdit>(form, 8, 60, 100, 21);
    edit->SetFocus();
    edit->OnExit = [edit](TObject*) { edit->SetFocus(); };
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 5, box->height() / 2));
    Settle();
    EXPECT_FALSE(box->view()->isVisible()) << "the list does not open";
    EXPECT_TRUE(edit->Focused());
    EXPECT_EQ(changes, 0);
}

TEST_P(QtCombo, TheWheelChangesNoChoiceBehindTheModel) {
    combo->SetItemIndex(0);
    combo->SetFocus();
    const QPointF at(10, 10);
    QWheelEvent wheel(at, box->mapToGlobal(at), {}, QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(box, &wheel);
    EXPECT_EQ(box->currentIndex(), 0);
    EXPECT_EQ(combo->ItemIndex(), 0);
    EXPECT_EQ(changes, 0);
}

// Items that come one at a time before and after the chosen one, by Insert and into
// a sorted list: Qt's list holds the model's items in their order, with the
// model's choice and text.
TEST_P(QtCombo, QtsListFollowsItemsAddedOneAtATimeAroundTheChoice) {
    TStrings& items = *combo->Items();
    combo->SetItemIndex(1);  // Green
    items.Insert(0, "Amber");
    items.Insert(2, "Cyan");
    items.Add("White");
    combo->SetSorted(true);
    for (int n = 0; n < 300; ++n) items.Add("Item" + IntToStr(n));
    items.Add("Black");
    EXPECT_EQ(combo->Text(), "Green");
    ASSERT_EQ(box->count(), items.Count());
    for (int i = 0; i < items.Count(); ++i)
        ASSERT_EQ(box->itemText(i), ToQString(items.Get(i))) << "item " << i;
    EXPECT_EQ(box->currentIndex(), combo->ItemIndex());
    EXPECT_EQ(box->currentText(), "Green");
    items.Add("Aardvark");  // sorted before the choice
    EXPECT_EQ(box->itemText(0), "Aardvark");
    EXPECT_EQ(box->currentIndex(), combo->ItemIndex());
    EXPECT_EQ(box->currentText(), "Green");
    ChooseFromList(0);
    EXPECT_EQ(combo->Text(), "Aardvark");
}

// Each row of the open list has its place, one below another, in the model's order.
void ExpectRowsLaidOut(const QAbstractItemView& list, const TStrings& items) {
    const QAbstractItemModel& model = *list.model();
    ASSERT_EQ(model.rowCount(), items.Count());
    int above = INT_MIN;
    for (int i = 0; i < items.Count(); ++i) {
        const QModelIndex row = model.index(i, 0);
        const QRect place = list.visualRect(row);
        ASSERT_TRUE(place.isValid()) << "row " << i;
        ASSERT_GT(place.top(), above) << "row " << i;
        ASSERT_EQ(row.data().toString(), ToQString(items.Get(i))) << "row " << i;
        above = place.top();
    }
}

// Rows added while the list is closed, while it is open and after it has closed again.
TEST_P(QtCombo, TheOpenListLaysOutRowsAddedWhileItWasClosedOrOpen) {
    TStrings& items = *combo->Items();
    for (int n = 0; n < 40; ++n) items.Add("Closed" + IntToStr(n));
    combo->SetDroppedDown(true);
    QAbstractItemView& list = *box->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list.window()));
    ExpectRowsLaidOut(list, items);
    items.Insert(1, "Open");
    Settle();
    ExpectRowsLaidOut(list, items);
    combo->SetDroppedDown(false);
    Settle();
    items.Insert(0, "ClosedAgain");
    combo->SetDroppedDown(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list.window()));
    ExpectRowsLaidOut(list, items);
    combo->SetDroppedDown(false);
}

INSTANTIATE_TEST_SUITE_P(Styles, QtCombo, ::testing::Values(csDropDown, csDropDownList),
                         [](const auto& info) {
                             return info.param == csDropDown ? "WithEditField" : "ListOnly";
                         });

using QtComboField = QtTest;

TEST_F(QtComboField, TypingIntoTheEditFieldFiresOnChangePerKey) {
    TForm* form = NewForm();
    auto* combo = Add<TComboBox>(form, 8, 8, 150, 21);
    combo->Items()->Add("Blue");
    int changes = 0;
    combo->OnChange = [&](TObject*) { ++changes; };
    ShowActive(*form);
    combo->SetFocus();
    auto* box = WidgetAs<QComboBox>(*combo);
    QLineEdit* field = box->lineEdit();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), box);
    QTest::keyClicks(box, "Blu");
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(combo->ItemIndex(), -1);
    QTest::keyClick(box, Qt::Key_E);
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(combo->ItemIndex(), 0) << "the text is an item's now";
    EXPECT_EQ(field->text(), "Blue");
    EXPECT_EQ(field->cursorPosition(), 4);
    delete form;
}

TEST_F(QtComboField, TheEditFieldTakesTheClipboardKeys) {
    TForm* form = NewForm();
    auto* combo = Add<TComboBox>(form, 8, 8, 150, 21);
    combo->Items()->Add("Blue");
    combo->SetText("Red");
    ShowActive(*form);
    combo->SetFocus();
    auto* box = WidgetAs<QComboBox>(*combo);
    QGuiApplication::clipboard()->setText("Blue");
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(combo->Text(), "Blue");
    EXPECT_EQ(combo->ItemIndex(), 0);
    EXPECT_TRUE(box->lineEdit()->text() == "Blue");
    delete form;
}

}  // namespace
}  // namespace vcl::testing
