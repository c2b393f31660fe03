// Combo boxes: items and choice from code without events, the user's choice and typing
// with them, and what the peer hears.
#include <gtest/gtest.h>

#include "stdctrls_fixture.h"
#include "vcl/stdctrls.h"
#include "vcl/sysutils.h"

namespace vcl::stdctrls_test {
namespace {

// Drives combo boxes both from code and through simulated user input, and checks that setting
// things from code fires no events while choosing and typing do. The fixture fills one box with
// Red, Green and Blue and logs its change and click events; Combo makes further boxes with the
// same items in a given style, logging to the same place. Tests of the peer compare notification
// counts taken before and after a step. Item positions in the tests rest on that starting order
// unless a test sorts or refills the list.
class ComboBoxTest : public ControlsTest {
protected:
    ComboBoxTest() {
        combo->Items()->SetCommaText("Red,Green,Blue");
        combo->OnChange = log.Notify("change");
        combo->OnClick = log.Notify("click");
    }
    // Attaches the handler last, so setting up the style and items cannot reach the log. Only
    // OnChange is wired: clicks on a box made here leave no trace in the log.
    TComboBox* Combo(TComboBoxStyle style) {
        auto* other = Make<TComboBox>();
        other->SetStyle(style);
        other->Items()->Assign(combo->Items());
        other->OnChange = log.Notify("change");
        return other;
    }

    TComboBox* combo = Make<TComboBox>();
    EventLog log;
};

TEST_F(ComboBoxTest, EachPropertyTakesEffectAndTellsThePeer) {
    // Each row gives a property's name, the step that changes it, the notification the peer should
    // get and a check of the result. The checks count on the three unsorted items: "Blue" is at
    // index 2, but would be at 0 in a box that had been through the Sorted row. That is why a
    // function that makes a box is passed along and not one box.
    std::vector<PropertyCase<TComboBox>> table = {
        {"Style", [](TComboBox& c) { c.SetStyle(csDropDownList); }, TChange::Style,
         [](const TComboBox& c) { return c.Style() == csDropDownList && !c.HasEditField(); }},
        {"Sorted", [](TComboBox& c) { c.SetSorted(true); }, TChange::Items,
         [](const TComboBox& c) { return c.Items()->Strings(0) == "Blue"; }},
        {"DropDownCount", [](TComboBox& c) { c.SetDropDownCount(12); }, TChange::Style,
         [](const TComboBox& c) { return c.DropDownCount() == 12; }},
        {"MaxLength", [](TComboBox& c) { c.SetMaxLength(4); }, TChange::Style,
         [](const TComboBox& c) { return c.MaxLength() == 4; }},
        {"ItemHeight", [](TComboBox& c) { c.SetItemHeight(20); }, TChange::Style,
         [](const TComboBox& c) { return c.ItemHeight() == 20; }},
        {"ItemIndex", [](TComboBox& c) { c.SetItemIndex(1); }, TChange::Text,
         [](const TComboBox& c) { return c.Text() == "Green" && c.ItemIndex() == 1; }},
        {"Text", [](TComboBox& c) { c.SetText("Blue"); }, TChange::Text,
         [](const TComboBox& c) { return c.ItemIndex() == 2; }},
        {"Items", [](TComboBox& c) { c.Items()->Add("Black"); }, TChange::Items,
         [](const TComboBox& c) { return c.Items()->Count() == 4; }},
        {"DroppedDown", [](TComboBox& c) { c.SetDroppedDown(true); }, TChange::State,
         [](const TComboBox& c) { return c.DroppedDown(); }},
        {"SelStart",
         [](TComboBox& c) {
             // The text comes first because position 2 needs at least two characters before it.
             c.SetText("Blue");
             c.SetSelStart(2);
         },
         TChange::Selection, [](const TComboBox& c) { return c.SelStart() == 2; }},
    };
    CheckPropertyTable<TComboBox>(table, [this] { return Combo(csDropDown); });
    EXPECT_TRUE(log.events.empty());
}

TEST_F(ComboBoxTest, ChoosingAnItemFiresClickThenChangeOnceEvenForTheSameItem) {
    combo->InputSelect(2);
    EXPECT_EQ(combo->ItemIndex(), 2);
    EXPECT_EQ(combo->Text(), "Blue");
    EXPECT_EQ(log.events, (std::vector<String>{"click", "change"}));
    // Choosing the item that is already chosen counts as a choice again, so the user's path must
    // not skip an unchanged index as a setter might.
    combo->InputSelect(2);
    EXPECT_EQ(log.Count("change"), 2);
}

TEST_F(ComboBoxTest, TheChangeHandlerSeesTheChosenItem) {
    combo->Items()->PutObject(1, combo);
    TObject* seen = nullptr;
    // Replaces the logging handler with one that looks up the object through ItemIndex, which
    // works only if the new index is stored before OnChange runs.
    combo->OnChange = [&](TObject*) { seen = combo->Items()->Objects(combo->ItemIndex()); };
    combo->InputSelect(1);
    EXPECT_EQ(seen, combo);
}

TEST_F(ComboBoxTest, ChoosingTakesTheFocusAndFailsWhenItIsRefused) {
    auto* edit = Make<TEdit>();
    edit->SetFocus();
    edit->OnExit = [&](TObject*) { edit->SetFocus(); };
    // The focus is asked for before the choice is applied, so a refusal leaves the index at -1 and
    // the log empty.
    combo->InputSelect(1);
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_TRUE(log.events.empty());
    edit->OnExit = nullptr;
    combo->OnEnter = log.Notify("enter");
    combo->InputSelect(1);
    EXPECT_TRUE(combo->Focused());
    // Entering comes first, then the click, then the change; handlers of the choice can count on
    // the box having the focus.
    EXPECT_EQ(log.events, (std::vector<String>{"enter", "click", "change"}));
}

TEST_F(ComboBoxTest, SettingTheChoiceFromCodeFiresNothing) {
    for (TComboBoxStyle style : {csDropDown, csSimple, csDropDownList}) {
        SCOPED_TRACE(style);
        TComboBox* c = Combo(style);
        c->SetItemIndex(1);
        EXPECT_EQ(c->Text(), "Green");
        c->SetItemIndex(-1);
        EXPECT_EQ(c->ItemIndex(), -1);
        EXPECT_EQ(c->Text(), "");
        // Chooses an item again so that Clear has a choice to drop; after the -1 above it would
        // prove nothing.
        c->SetItemIndex(0);
        c->Items()->Clear();
        EXPECT_EQ(c->ItemIndex(), -1);
        EXPECT_EQ(c->Text(), "");
    }
    EXPECT_TRUE(log.events.empty());
}

TEST_F(ComboBoxTest, IndexesOutsideTheItemsRaiseListErrors) {
    EXPECT_THROW(combo->SetItemIndex(3), EListError);
    // For SetItemIndex -1 is valid and means no choice, so -2 is the first bad value below.
    // InputSelect has to name a real item and refuses -1 as well.
    EXPECT_THROW(combo->SetItemIndex(-2), EListError);
    EXPECT_THROW(combo->InputSelect(-1), EListError);
    try {
        combo->InputSelect(7);
        // Reached only if nothing was raised; the catch below is there to compare the message,
        // which EXPECT_THROW cannot do.
        FAIL();
    } catch (const EListError& error) {
        EXPECT_EQ(error.Message, "List index out of bounds (7)");
    }
    EXPECT_EQ(combo->ItemIndex(), -1);
}

TEST_F(ComboBoxTest, SortedItemsGoToTheirPlaceAndObjectsAreFoundByIdentity) {
    TComboBox* sorted = Combo(csDropDownList);
    sorted->Items()->Clear();
    sorted->SetSorted(true);
    TObject first;
    TObject second;
    TObject third;
    // AddObject returns the sorted position, not the end of the list. The colon sorts before
    // letters, so the second text goes to 0 ahead of "form1", and "Button1" then lands between
    // them at 1.
    EXPECT_EQ(sorted->Items()->AddObject("form1: TForm1", &first), 0);
    EXPECT_EQ(sorted->Items()->AddObject(": TButton", &second), 0);
    EXPECT_EQ(sorted->Items()->AddObject("Button1: TButton", &third), 1);
    // Equal texts are kept apart; the objects tell them from each other.
    sorted->Items()->AddObject(": TButton", combo);
    EXPECT_EQ(sorted->Items()->CommaText(),
              "\": TButton\",\": TButton\",\"Button1: TButton\","
              "\"form1: TForm1\"");
    EXPECT_EQ(sorted->Items()->IndexOfObject(&first), 3);
    // An equal text added later goes in front of the earlier one: combo is at 0 and second at 1,
    // which pushes third to 2 and first to 3.
    EXPECT_EQ(sorted->Items()->IndexOfObject(combo), 0);
    EXPECT_EQ(sorted->Items()->IndexOfObject(&second), 1);
    EXPECT_EQ(sorted->Items()->IndexOfObject(&form), -1);
    sorted->SetItemIndex(1);
    EXPECT_EQ(sorted->Items()->Objects(sorted->ItemIndex()), &second);
}

// The choice belongs to the item, not to the number. Green starts at 1, moves to 2 when Black goes
// in ahead of it, returns to 1 when Black goes, and reaches 0 by the exchange. Deleting Green
// itself leaves no choice.
TEST_F(ComboBoxTest, TheChoiceFollowsItsItemWhenItemsComeAndGo) {
    TComboBox* list = Combo(csDropDownList);
    list->SetItemIndex(1);
    list->Items()->Insert(0, "Black");
    EXPECT_EQ(list->ItemIndex(), 2);
    list->Items()->Delete(0);
    EXPECT_EQ(list->ItemIndex(), 1);
    list->Items()->Exchange(0, 1);
    EXPECT_EQ(list->ItemIndex(), 0);
    list->Items()->Delete(0);
    EXPECT_EQ(list->ItemIndex(), -1);
    EXPECT_EQ(list->Text(), "");
}

TEST_F(ComboBoxTest, TypingIntoTheEditFieldFiresChangePerKeyAndMatchesItems) {
    combo->SetFocus();
    int keys = 0;
    combo->OnKeyPress = [&](TObject*, Char& key) {
        ++keys;
        // Setting the key to 0 swallows it, so it never reaches the text.
        if (key == '!') key = 0;
    };
    ASSERT_TRUE(input.TypeText("Gre!en"));
    EXPECT_EQ(keys, 6);
    EXPECT_EQ(combo->Text(), "Green");
    // Six keys were pressed, but the swallowed one changed nothing, hence five changes.
    EXPECT_EQ(log.Count("change"), 5);
    EXPECT_EQ(log.Count("click"), 0);
    // The typed text now equals an item, which sets the index without any click event.
    EXPECT_EQ(combo->ItemIndex(), 1);
    input.TypeText("\b");
    EXPECT_EQ(combo->Text(), "Gree");
    // "Gree" is only the start of an item, and a partial match does not count.
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(log.Count("change"), 6);
}

// One way for the focus to arrive at a box of one style, with the selection and the text expected
// afterwards.
struct FocusCase {
    const char* name;
    TComboBoxStyle style;
    bool byTab;
    String selected;  // after the focus came
    String typed;     // the text after typing "B"
};

class ComboBoxFocusTest : public ComboBoxTest, public ::testing::WithParamInterface<FocusCase> {};

// Typing into an edit field that got the focus replaces the text it showed instead of
// inserting before it.
TEST_P(ComboBoxFocusTest, AnEditFieldSelectsItsWholeTextWhenFocused) {
    const FocusCase& c = GetParam();
    // Made just before the box so that a single Tab leads from it to the box; the fixture's own
    // combo comes earlier in the order.
    auto* before = Make<TEdit>();
    TComboBox* box = Combo(c.style);
    // Gives the box the text Green, so that there is something to select when the focus comes.
    box->SetItemIndex(1);
    before->SetFocus();
    if (c.byTab)
        ASSERT_TRUE(input.Tab());
    else
        box->SetFocus();
    ASSERT_EQ(box->Focused(), true);
    EXPECT_EQ(box->SelText(), c.selected);
    input.TypeText("B");
    EXPECT_EQ(box->Text(), c.typed);
}

// A drop-down list has no edit field, so in the last row typing "B" chooses the item Blue instead
// of becoming the text. The names end up in the test names and must therefore be unique and free
// of spaces.
INSTANTIATE_TEST_SUITE_P(
    Styles, ComboBoxFocusTest,
    ::testing::Values(FocusCase{"DropDownBySetFocus", csDropDown, false, "Green", "B"},
                      FocusCase{"DropDownByTab", csDropDown, true, "Green", "B"},
                      FocusCase{"SimpleBySetFocus", csSimple, false, "Green", "B"},
                      FocusCase{"DropDownListBySetFocus", csDropDownList, false, "", "Blue"}),
    [](const ::testing::TestParamInfo<FocusCase>& info) { return info.param.name; });

TEST_F(ComboBoxTest, TypingStaysWithinMaxLength) {
    combo->SetMaxLength(3);
    combo->SetFocus();
    input.TypeText("Blue");
    EXPECT_EQ(combo->Text(), "Blu");
    // The fourth letter is refused at the limit and fires no change.
    EXPECT_EQ(log.Count("change"), 3);
}

// The search ignores case and goes on from the present choice: the first "b" finds Blue, the next
// one moves on to Black. A letter that starts no item leaves the choice alone and fires nothing,
// so three keys make two changes.
TEST_F(ComboBoxTest, TypingIntoADropDownListChoosesByTheFirstLetter) {
    TComboBox* list = Combo(csDropDownList);
    list->Items()->Add("Black");
    list->SetFocus();
    input.TypeText("b");
    EXPECT_EQ(list->Text(), "Blue");
    input.TypeText("B");
    EXPECT_EQ(list->Text(), "Black");
    input.TypeText("x");
    EXPECT_EQ(list->Text(), "Black");
    EXPECT_EQ(log.Count("change"), 2);
}

TEST_F(ComboBoxTest, TextOfADropDownListIsAlwaysAnItems) {
    TComboBox* list = Combo(csDropDownList);
    // Matching ignores case, and the box then shows the item's own spelling. A text that matches
    // no item, such as Purple below, clears the choice.
    list->SetText("green");
    EXPECT_EQ(list->ItemIndex(), 1);
    EXPECT_EQ(list->Text(), "Green");
    list->SetText("Purple");
    EXPECT_EQ(list->ItemIndex(), -1);
    EXPECT_EQ(list->Text(), "");
    EXPECT_TRUE(log.events.empty());
}

TEST_F(ComboBoxTest, ArrowKeysChooseAsTheUserDoes) {
    combo->SetFocus();
    // With nothing chosen, the first Down goes to Red at 0 and the second to Green at 1.
    input.PressKey(VK_DOWN);
    input.PressKey(VK_DOWN);
    EXPECT_EQ(combo->Text(), "Green");
    input.PressKey(VK_UP);
    input.PressKey(VK_UP);
    EXPECT_EQ(combo->ItemIndex(), 0);
    // The second Up is already at the top and changes nothing, so four key presses make three
    // changes.
    EXPECT_EQ(log.Count("change"), 3);
}

TEST_F(ComboBoxTest, AnUpdateBracketShowsTheRefillOnce) {
    TComboBox* list = Combo(csDropDownList);
    list->SetItemIndex(1);
    TObject kept;
    for (const String& text : {String("Green"), String("Cyan")}) {
        SCOPED_TRACE(text);
        // Both counts are read anew in each round, because the same box is refilled twice and its
        // totals keep growing.
        const int redraws = Redraws(*list);
        const int items = Told(*list, TChange::Items);
        list->Items()->BeginUpdate();
        list->Items()->Clear();
        for (int i = 0; i < 20; ++i) list->Items()->AddObject(IntToStr(i), nullptr);
        list->Items()->AddObject(text, &kept);
        // The other twenty items carry nullptr, so the object alone finds the row at 20. Choosing
        // it before EndUpdate keeps the passing state without a choice from being shown.
        list->SetItemIndex(list->Items()->IndexOfObject(&kept));
        list->Items()->EndUpdate();
        // Clearing and adding 21 items makes 22 edits, which reach the peer as one notification.
        EXPECT_EQ(Told(*list, TChange::Items), items + 1);
        // The same text again needs no new text; another one does.
        EXPECT_EQ(Redraws(*list), redraws + (text == "Green" ? 1 : 2));
        EXPECT_EQ(list->Text(), text);
        EXPECT_EQ(list->ItemIndex(), 20);
    }
    EXPECT_TRUE(log.events.empty());
}

TEST_F(ComboBoxTest, DoubleClickAndDropDownFireTheirEvents) {
    combo->OnDblClick = log.Notify("dblclick");
    combo->OnDropDown = log.Notify("dropdown");
    ASSERT_TRUE(input.DblClick(*combo));
    combo->InputDropDown();
    EXPECT_TRUE(combo->DroppedDown());
    // The list is already open, so this fires no second drop-down event; the choice that follows
    // closes it.
    combo->InputDropDown();
    combo->InputSelect(0);
    EXPECT_FALSE(combo->DroppedDown());
    EXPECT_EQ(log.events, (std::vector<String>{"dblclick", "dropdown", "click", "change"}));
}

TEST_F(ComboBoxTest, ItemsArePublishedAsStrings) {
    PPropInfo items = GetPropInfo(combo, "Items");
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->PropType->Name.str(), "TStrings");
    // The type information must lead to the very list the box uses, not to a copy, so that edits
    // made through the property reach the box.
    EXPECT_EQ(GetObjectProp(combo, items), combo->Items());
}

}  // namespace
}  // namespace vcl::stdctrls_test
