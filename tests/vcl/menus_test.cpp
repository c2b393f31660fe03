/*
 * Builds small menu trees in code and checks captions, lookup by path, user choices, radio groups
 * and the links between items. The fixture's owner holds the menu and its items, while Add hangs
 * an item below its parent, so each item has an owner and a place in the tree. Freeing an item
 * must undo both links. InputClick stands for the user's choice and respects the enabled and
 * visible states up the tree.
 */
#include <gtest/gtest.h>

#include "vcl/menus.h"
#include "vcl/sysutils.h"

using namespace vcl;

namespace {

struct MenuFixture : ::testing::Test {
    // `owner` is declared before `menu` because the menu's initializer needs it. It also frees the
    // menu and the items.
    TComponent owner{nullptr};
    TMainMenu* menu = new TMainMenu(&owner);

    TMenuItem* Item(TMenuItem* parent, const String& caption) {
        auto* item = new TMenuItem(&owner);
        item->SetCaption(caption);
        parent->Add(item);
        return item;
    }
};

TEST(StripHotkey, RemovesMarkersAndKeepsDoubledAmpersands) {
    struct Case {
        const char* caption;
        const char* plain;
    };
    // A single ampersand is dropped, also at the end of the text, and a doubled one becomes one:
    // "Save && Exit" gives "Save & Exit".
    for (const Case& c : {Case{"&Options", "Options"}, Case{"Refresh &Forms", "Refresh Forms"},
                          Case{"Save && Exit", "Save & Exit"}, Case{"Trailing&", "Trailing"},
                          Case{"", ""}, Case{"-", "-"}})
        EXPECT_EQ(StripHotkey(c.caption), c.plain) << c.caption;
}

TEST_F(MenuFixture, FindsCommandsByCaptionPathIgnoringMarkersAndCase) {
    TMenuItem* options = Item(menu->Items(), "&Options");
    TMenuItem* refresh = Item(options, "Refresh &Forms");
    Item(options, "-");
    EXPECT_EQ(menu->FindItemByPath("Options|Refresh Forms"), refresh);
    // Spaces around the bar do not count, nor does letter case.
    EXPECT_EQ(menu->FindItemByPath("options | refresh forms"), refresh);
    EXPECT_EQ(menu->FindItemByPath("Options"), options);
    EXPECT_EQ(menu->FindItemByPath("Options|Nothing"), nullptr);
    EXPECT_EQ(menu->FindItemByPath(""), nullptr);
    EXPECT_EQ(refresh->GetParentMenu(), menu);
    // The line was added after the refresh command, so it has index 1.
    EXPECT_TRUE(options->Items(1)->IsLine());
}

TEST_F(MenuFixture, UserChoiceRunsOnlyEnabledVisibleCommands) {
    TMenuItem* options = Item(menu->Items(), "&Options");
    TMenuItem* command = Item(options, "&Go");
    int clicks = 0;
    command->OnClick = [&](TObject* sender) {
        EXPECT_EQ(sender, command);
        ++clicks;
    };
    command->InputClick();
    options->InputClick();  // a submenu is no command
    options->SetEnabled(false);
    // The command itself is still enabled; its disabled parent is enough to block it. Of the four
    // clicks in this test only the first counts.
    command->InputClick();
    options->SetEnabled(true);
    command->SetVisible(false);
    command->InputClick();
    EXPECT_EQ(clicks, 1);
}

TEST_F(MenuFixture, RadioItemsOfAGroupCheckOneAtATime) {
    TMenuItem* a = Item(menu->Items(), "A");
    TMenuItem* b = Item(menu->Items(), "B");
    TMenuItem* other = Item(menu->Items(), "Other");
    for (TMenuItem* item : {a, b, other}) item->SetRadioItem(true);
    // Moving `other` to group 1 keeps its check out of reach of the clicks on the two items that
    // stay in the first group.
    other->SetGroupIndex(1);
    other->SetChecked(true);
    a->Click();
    b->Click();
    EXPECT_FALSE(a->Checked());
    EXPECT_TRUE(b->Checked());
    EXPECT_TRUE(other->Checked());
}

TEST_F(MenuFixture, FreeingAnItemTakesItOutOfItsParent) {
    TMenuItem* options = Item(menu->Items(), "Options");
    TMenuItem* first = Item(options, "First");
    TMenuItem* second = Item(options, "Second");
    delete first;
    ASSERT_EQ(options->Count(), 1);
    EXPECT_EQ(options->Items(0), second);
    // The index closes up: the second item moves from 1 to 0, and index 1 is out of range from
    // then on.
    EXPECT_EQ(second->MenuIndex(), 0);
    EXPECT_THROW(options->Items(1), EListError);
    delete options;  // frees `second` with it
    EXPECT_EQ(menu->Items()->Count(), 0);
    // Only the menu is left with the owner; the three items are gone from it.
    EXPECT_EQ(owner.ComponentCount(), 1);
}

TEST_F(MenuFixture, ParentComponentPlacesItemsAsTheFormReaderDoes) {
    auto* top = new TMenuItem(&owner);
    // Given a menu as parent, the item joins the menu's top level, and GetParentComponent names
    // the menu itself again.
    top->SetParentComponent(menu);
    auto* sub = new TMenuItem(&owner);
    sub->SetParentComponent(top);
    EXPECT_EQ(menu->Items()->Items(0), top);
    EXPECT_EQ(top->GetParentComponent(), menu);
    EXPECT_EQ(sub->GetParentComponent(), top);
    // An item that already has a parent cannot be added elsewhere; it would stand in two lists.
    EXPECT_THROW(menu->Items()->Add(sub), EInvalidOperation);
}

}  // namespace
