// The open pop-up menu as a QMenu: it mirrors the items, and what the user does with it
// (a choice, Escape) reaches the model; a right click on a control's widget opens it.
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

#include "qt_fixture.h"
#include "vcl/clipbrd.h"
#include "vcl/extctrls.h"
#include "vcl/menus.h"

namespace vcl::testing {
namespace {

// Opens a pop-up menu from code or by a right click and checks the QMenu that stands for it. The
// fixture attaches the menu to a panel and counts runs of its Copy command. The native menu is
// fetched from the widget set each time it is needed, and tests wait until it is visible before
// they use it. Choices and Escape go in through Qt, and their effect is read from the model. The
// last test checks that the clipboard is shared both ways.
class QtPopupMenu : public QtTest {
protected:
    void SetUp() override {
        QtTest::SetUp();
        form = NewForm();
        panel = Add<TPanel>(form, 10, 10, 200, 120);
        popup = new TPopupMenu(form);
        copy = Item("&Copy");
        Item("-");
        paste = Item("Paste");
        paste->SetEnabled(false);
        copy->OnClick = [this](TObject*) { ++copies; };
        panel->SetPopupMenu(popup);
        ShowActive(*form);
    }
    void TearDown() override {
        delete form;
        // The native menu is held by the widget set, not by this fixture, so its closing is
        // settled before the next test begins.
        Settle();
    }

    TMenuItem* Item(const String& caption) {
        auto* item = new TMenuItem(form);
        item->SetCaption(caption);
        popup->Items()->Add(item);
        return item;
    }
    static QMenu* Native() { return QtWidgetSet()->PopupWidget(); }
    // There may be no native menu at all, so the pointer is tested before the visibility.
    static bool NativeShown() { return Native() && Native()->isVisible(); }

    TForm* form = nullptr;
    TPanel* panel = nullptr;
    TPopupMenu* popup = nullptr;
    TMenuItem* copy = nullptr;
    TMenuItem* paste = nullptr;
    int copies = 0;
};

TEST_F(QtPopupMenu, OpensAtTheScreenPointWithTheItemsAndMirrorsTheirChanges) {
    popup->Popup(120, 90);
    ASSERT_TRUE(QTest::qWaitFor(NativeShown));
    EXPECT_EQ(Native()->pos(), QPoint(120, 90));
    const QList<QAction*> actions = Native()->actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions[0]->text(), "&Copy");
    EXPECT_TRUE(actions[1]->isSeparator());
    EXPECT_FALSE(actions[2]->isEnabled());
    // Changed while the menu is open: the action already in the list must follow without the menu
    // being opened again.
    paste->SetEnabled(true);
    EXPECT_TRUE(actions[2]->isEnabled());
    popup->CloseUp();
    EXPECT_FALSE(NativeShown());
}

TEST_F(QtPopupMenu, AClickOnACommandClosesTheMenuAndRunsIt) {
    popup->Popup(120, 90);
    ASSERT_TRUE(QTest::qWaitFor(NativeShown));
    QMenu* native = Native();
    // The action's rectangle is in the menu's own coordinates, as the click needs; action 0 is
    // Copy.
    QTest::mouseClick(native, Qt::LeftButton, {},
                      native->actionGeometry(native->actions().at(0)).center());
    // The menu's closing and the command are checked only after pending work has settled.
    Settle();
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(copies, 1);
}

TEST_F(QtPopupMenu, EscapeClosesTheMenuWithoutAChoice) {
    popup->Popup(120, 90);
    ASSERT_TRUE(QTest::qWaitFor(NativeShown));
    QTest::keyClick(Native(), Qt::Key_Escape);
    Settle();
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(copies, 0);
}

TEST_F(QtPopupMenu, ARightClickOnTheControlOpensItsMenuThere) {
    // The point is relative to the panel, while PopupPoint is in screen coordinates, hence the
    // conversion below.
    QTest::mouseClick(Widget(*panel), Qt::RightButton, {}, QPoint(30, 40));
    Settle();
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_EQ(popup->PopupComponent(), panel);
    const TPoint screen = panel->ClientToScreen({30, 40});
    EXPECT_EQ(popup->PopupPoint().X, screen.X);
    EXPECT_EQ(popup->PopupPoint().Y, screen.Y);
    EXPECT_TRUE(QTest::qWaitFor(NativeShown));
}

TEST_F(QtPopupMenu, FreeingTheOpenMenuTakesTheNativeOneAway) {
    popup->Popup(120, 90);
    ASSERT_TRUE(QTest::qWaitFor(NativeShown));
    // The pointer clears itself if Qt deletes the action. If the action survives the menu,
    // triggering it must leave the count at 0.
    const QPointer<QAction> stale = Native()->actions().at(0);
    delete popup;
    Settle();
    EXPECT_EQ(Native(), nullptr);
    if (stale) stale->trigger();  // must not reach the freed item
    EXPECT_EQ(copies, 0);
}

TEST_F(QtPopupMenu, TheClipboardIsTheDesktops) {
    // Writes on one side and reads on the other, then the reverse, so a private copy of the text
    // on either side would show.
    Clipboard()->SetAsText("Font.Height");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Font.Height");
    QGuiApplication::clipboard()->setText("clRed");
    EXPECT_EQ(Clipboard()->AsText(), "clRed");
}

}  // namespace
}  // namespace vcl::testing
