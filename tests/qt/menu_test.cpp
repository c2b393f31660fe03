// A form's main menu as Qt's menu bar: actions that mirror the items and run them.
#include <QMenu>
#include <QMenuBar>

#include "qt_fixture.h"
#include "vcl/menus.h"

namespace vcl::testing {
namespace {

// Builds a main menu with an Options submenu and checks the QMenuBar that Qt shows for it. The
// fixture attaches the menu to the form before showing it, then looks up the bar among the form
// widget's children. The tests change or add items and read the actions, or trigger actions and
// read the items.
class QtMenu : public QtTest {
protected:
    void SetUp() override {
        QtTest::SetUp();
        form = NewForm();
        menu = new TMainMenu(form);
        options = Item(menu->Items(), "&Options");
        refresh = Item(options, "&Refresh");
        refresh->SetShortCut(ShortCut('R', {ssCtrl}));
        Item(options, "-");
        onTop = Item(options, "Stay on &Top");
        // The item switches its own check mark, so the model decides the state that the action
        // must then show.
        onTop->OnClick = [this](TObject*) { onTop->SetChecked(!onTop->Checked()); };
        form->SetMenu(menu);
        ShowActive(*form);
        bar = Widget(*form)->findChild<QMenuBar*>();
        ASSERT_NE(bar, nullptr);
    }
    void TearDown() override { delete form; }

    TMenuItem* Item(TMenuItem* parent, const String& caption) {
        auto* item = new TMenuItem(form);
        item->SetCaption(caption);
        parent->Add(item);
        return item;
    }
    // Reaches the submenu through the bar's first action, so the bar must still hold Options when
    // this is called.
    QList<QAction*> OptionActions() const { return bar->actions().at(0)->menu()->actions(); }

    TForm* form = nullptr;
    TMainMenu* menu = nullptr;
    TMenuItem* options = nullptr;
    TMenuItem* refresh = nullptr;
    TMenuItem* onTop = nullptr;
    QMenuBar* bar = nullptr;
};

TEST_F(QtMenu, ActionsMirrorTheItems) {
    ASSERT_EQ(bar->actions().size(), 1);
    EXPECT_EQ(bar->actions().at(0)->text(), "&Options");
    const QList<QAction*> actions = OptionActions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions[0]->text(), "&Refresh");
    EXPECT_EQ(actions[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
    EXPECT_TRUE(actions[1]->isSeparator());
    EXPECT_FALSE(actions[2]->isChecked());
    // The list was taken before these changes, so the existing actions must be updated in place,
    // not replaced.
    onTop->SetChecked(true);
    refresh->SetEnabled(false);
    refresh->SetCaption("Re&load");
    EXPECT_TRUE(actions[2]->isCheckable());
    EXPECT_TRUE(actions[2]->isChecked());
    EXPECT_FALSE(actions[0]->isEnabled());
    EXPECT_EQ(actions[0]->text(), "Re&load");
}

TEST_F(QtMenu, ChoosingAnActionClicksItsItem) {
    QAction* stayOnTop = OptionActions().at(2);
    stayOnTop->trigger();
    EXPECT_TRUE(onTop->Checked());
    EXPECT_TRUE(stayOnTop->isChecked());
    // Qt flips a checkable action when it is triggered, and the handler flips the item as well. A
    // second round shows that the two still agree and that the flips do not cancel out.
    stayOnTop->trigger();
    EXPECT_FALSE(onTop->Checked());
    EXPECT_FALSE(stayOnTop->isChecked());
}

TEST_F(QtMenu, NewItemsShowAndAFreedMenuLeavesNoActionBehind) {
    Item(menu->Items(), "&Help");
    ASSERT_EQ(bar->actions().size(), 2);
    EXPECT_EQ(bar->actions().at(1)->text(), "&Help");
    // QPointer turns null when the action is deleted, so the later trigger runs only if the action
    // outlives the menu.
    const QPointer<QAction> stale = OptionActions().at(0);
    delete menu;
    Settle();
    EXPECT_TRUE(bar->actions().isEmpty());
    EXPECT_FALSE(bar->isVisible());
    if (stale) stale->trigger();  // must not reach the freed item
    // Without the bar the form's widget is exactly as large as the client area.
    EXPECT_EQ(Widget(*form)->size(), QSize(form->ClientWidth(), form->ClientHeight()));
}

}  // namespace
}  // namespace vcl::testing
