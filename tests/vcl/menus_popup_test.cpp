// Pop-up menus: a right click opens a control's menu, and the menu closes on a choice,
// on Escape or on a press elsewhere; each way of closing lets the right input through.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "vcl/extctrls.h"
#include "vcl/forms.h"
#include "vcl/menus.h"
#include "vcl/stdctrls.h"

namespace vcl {
namespace {

using ::testing::ElementsAre;

// A form with a panel whose pop-up menu holds "&Copy", a line and a disabled "Paste";
// an edit box inside the panel has no menu of its own. Everything logs what it does.
class PopupMenus : public ::testing::Test {
protected:
    // Puts the edit box inside the panel but gives the menu to the panel alone, so a right click
    // on the edit box has to look upwards. The log collects menu, mouse and key events in one
    // list, which lets a test check their order across controls.
    PopupMenus() {
        form->SetBounds(100, 50, 300, 200);
        panel->SetParent(form.get());
        panel->SetBounds(10, 10, 200, 100);
        edit->SetParent(panel);
        edit->SetBounds(5, 5, 100, 21);
        panel->SetPopupMenu(popup);
        copy = Item("&Copy");
        Item("-");
        paste = Item("Paste");
        paste->SetEnabled(false);
        popup->OnPopup = [this](TObject*) { log.push_back("popup"); };
        panel->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) {
            log.push_back("down");
        };
        panel->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int, int) {
            log.push_back("up");
        };
        edit->OnKeyDown = [this](TObject*, Word&, TShiftState) { log.push_back("key"); };
    }

    TMenuItem* Item(const String& caption) {
        auto* item = new TMenuItem(form.get());
        item->SetCaption(caption);
        // The caption is captured by value since the handler outlives this call. An entry ends in
        // " while open" if the menu is still open when the command runs, so a plain "&Copy" in the
        // log proves it was closed first.
        item->OnClick = [this, caption](TObject*) {
            log.push_back(caption + (popup->IsOpen() ? " while open" : ""));
        };
        popup->Items()->Add(item);
        return item;
    }

    // `form` has to be declared first: the initializers below pass it as the owner, and it frees
    // whatever a test has not deleted itself.
    std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr, TCustomForm::CreateNewTag{});
    TPanel* panel = new TPanel(form.get());
    TEdit* edit = new TEdit(form.get());
    TPopupMenu* popup = new TPopupMenu(form.get());
    TMenuItem* copy;
    TMenuItem* paste;
    std::vector<String> log;
};

TEST_F(PopupMenus, ARightClickOpensTheMenuAtItsPointAfterTheReleaseAndOnPopup) {
    panel->InputClick(30, 40, mbRight);
    EXPECT_THAT(log, ElementsAre("down", "up", "popup"));
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(OpenPopupMenu(), popup);
    EXPECT_EQ(popup->PopupComponent(), panel);
    // The click is given in the panel's client coordinates and the menu keeps screen coordinates,
    // so the expected point is converted.
    const TPoint screen = panel->ClientToScreen({30, 40});
    EXPECT_EQ(popup->PopupPoint().X, screen.X);
    EXPECT_EQ(popup->PopupPoint().Y, screen.Y);
}

// The two answers differ: the component is the panel, whose menu it is, while the point is
// measured from the edit box that was clicked.
TEST_F(PopupMenus, AControlWithoutAMenuOpensItsParentsForTheParent) {
    edit->InputClick(3, 4, mbRight);
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_EQ(popup->PopupComponent(), panel);
    const TPoint screen = edit->ClientToScreen({3, 4});
    EXPECT_EQ(popup->PopupPoint().X, screen.X);
}

TEST_F(PopupMenus, OnlyTheRightButtonOpensTheMenuAndOnlyWithAutoPopup) {
    panel->InputClick(30, 40, mbLeft);
    panel->InputClick(30, 40, mbMiddle);
    EXPECT_FALSE(popup->IsOpen());
    // Turning AutoPopup off stops the right click but not a call of Popup.
    popup->SetAutoPopup(false);
    panel->InputClick(30, 40, mbRight);
    EXPECT_FALSE(popup->IsOpen());
    popup->Popup(7, 8);  // code still opens it
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(popup->PopupPoint().X, 7);
    EXPECT_EQ(popup->PopupPoint().Y, 8);
}

TEST_F(PopupMenus, AChoiceClosesTheMenuBeforeTheCommandRuns) {
    popup->Popup(0, 0);
    popup->InputChoose(copy);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(OpenPopupMenu(), nullptr);
    EXPECT_THAT(log, ElementsAre("popup", "&Copy"));
}

TEST_F(PopupMenus, ADisabledCommandOrAnotherMenusItemRunsNothing) {
    TPopupMenu other(nullptr);
    // The foreign item belongs to `other`, which frees it at the end of the test.
    auto* foreign = new TMenuItem(&other);
    other.Items()->Add(foreign);
    popup->Popup(0, 0);
    // A foreign item is ignored and the menu stays open; the disabled item below closes the menu
    // without running its command.
    popup->InputChoose(foreign);
    EXPECT_TRUE(popup->IsOpen());
    popup->InputChoose(paste);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_THAT(log, ElementsAre("popup"));
}

TEST_F(PopupMenus, WhileOpenTheMenuTakesTheKeysEscapeClosesAndAHotkeyChooses) {
    form->Show();
    edit->SetFocus();
    popup->Popup(0, 0);
    // No caption has X as its hotkey, so the menu swallows the key and stays open. C matches the
    // marked letter of "&Copy" and chooses it. The edit box has the focus all along but logs no
    // key until the menu is closed.
    edit->InputKeyDown('X');
    EXPECT_TRUE(popup->IsOpen());
    edit->InputKeyDown(VK_ESCAPE);
    EXPECT_FALSE(popup->IsOpen());
    popup->Popup(0, 0);
    edit->InputKeyDown('C');
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_THAT(log, ElementsAre("popup", "popup", "&Copy"));
    edit->InputKeyDown('X');  // closed: keys reach the control again
    EXPECT_THAT(log, ElementsAre("popup", "popup", "&Copy", "key"));
}

TEST_F(PopupMenus, APressElsewhereClosesTheMenuAndGoesNoFurther) {
    popup->Popup(0, 0);
    // The whole click is used up by closing: neither the press nor the release reaches the panel.
    // Only the second click does.
    panel->InputClick(30, 40);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_THAT(log, ElementsAre("popup"));
    panel->InputClick(30, 40);
    EXPECT_THAT(log, ElementsAre("popup", "down", "up"));
}

// At most one menu is open at a time, and OpenPopupMenu follows the newest. `second` is still the
// open one when it is destroyed at the end of the test.
TEST_F(PopupMenus, OpeningAMenuClosesTheOneThatIsOpen) {
    TPopupMenu second(nullptr);
    popup->Popup(0, 0);
    second.Popup(1, 1);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(OpenPopupMenu(), &second);
}

TEST_F(PopupMenus, FreedMenusAndComponentsAreNeverFollowed) {
    panel->InputClick(30, 40, mbRight);
    delete edit;
    // The menu points at the panel after the right click, so a new edit box is made its component
    // and then deleted; the pointer must go back to null.
    popup->SetPopupComponent(edit = new TEdit(form.get()));
    delete edit;
    EXPECT_EQ(popup->PopupComponent(), nullptr);
    // Deleting the menu has to clear two references: the record of the open menu and the panel's
    // property. The right click below would otherwise follow a dangling pointer.
    delete popup;
    EXPECT_EQ(OpenPopupMenu(), nullptr);
    EXPECT_EQ(panel->PopupMenu(), nullptr);
    log.clear();
    panel->InputClick(30, 40, mbRight);
    EXPECT_THAT(log, ElementsAre("down", "up"));
}

TEST_F(PopupMenus, TheMenuIsAPublishedReferenceOfControls) {
    // The property is read and set by its published name, and both ways must agree with the plain
    // getter.
    EXPECT_EQ(GetObjectProp(panel, GetPropInfo(panel, "PopupMenu")), popup);
    SetObjectProp(edit, GetPropInfo(edit, "PopupMenu"), popup);
    EXPECT_EQ(edit->PopupMenu(), popup);
}

}  // namespace
}  // namespace vcl
