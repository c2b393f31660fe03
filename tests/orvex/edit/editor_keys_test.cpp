// Keys in the property grid and its in-place editors: moving with the keyboard never
// writes; Enter and Escape leave an editor; Ctrl+Z takes back typing before it takes
// back a write; the number editor takes a leading minus.
#include <gtest/gtest.h>

#include <vector>

#include "changes/changes_commands.h"
#include "changes/changes_keys.h"
#include "orvex/fixtures/editor_window.h"

namespace orvex::testing {
namespace {

using namespace vcl;

class EditorKeys : public EditorWindow {
protected:
    void SetUp() override {
        EditorWindow::SetUp();
        AddChangesCommands(*window);
        window->Activate();
    }

    void Press(Word key, TShiftState shift = {}) { ASSERT_TRUE(input.PressKey(key, shift)); }
    void Type(const String& text) { ASSERT_TRUE(input.TypeText(text)); }

    // The editor open now, if any, lies over the value cell of the grid's current row,
    // and that row shows the edited property.
    void ExpectEditorOnTheCurrentRow() {
        TWinControl* editor = OpenEditor();
        if (editor == nullptr) return;
        const int row = Grid().Row();
        EXPECT_EQ(State().EditRow(), row) << editor->Name();
        EXPECT_EQ(Grid().Cells(0, row), Grid().Cells(0, State().EditRow()));
        EXPECT_EQ(editor->Top(), CellOnPage(row).Top) << editor->Name() << " on row " << row;
    }

    int Writes() const { return gadget->CountWrites + gadget->TitleWrites + gadget->ColorWrites; }
};

// Up and Down through every row and back, pages, and the columns: the drop-down lists
// on the way neither step nor write, and each editor opens over its own row. The set
// list keeps Up and Down for its items, so the user leaves it with Escape.
TEST_F(EditorKeys, MovingThroughEveryRowWithTheKeyboardWritesNothing) {
    const std::vector<GridRow> before = GridRows(Grid());
    const int writes = Writes();
    Grid().InputClickCell(0, 1);
    Press(VK_END);
    ASSERT_EQ(Grid().Col(), 1);
    const auto step = [&](Word key, TShiftState shift = {}) {
        SCOPED_TRACE(String("key ") + IntToStr(key) + " at row " + IntToStr(Grid().Row()));
        Press(key, shift);
        ExpectEditorOnTheCurrentRow();
        if (OpenEditor() == window->ListSet) Press(VK_ESCAPE);
        EXPECT_TRUE(headless.MessageBoxes().empty());
    };
    const int rows = Grid().RowCount();
    for (int i = 0; i < rows; ++i) step(VK_DOWN);
    EXPECT_EQ(Grid().Row(), rows - 1);
    for (int i = 0; i < rows; ++i) step(VK_UP);
    EXPECT_EQ(Grid().Row(), 1);
    for (int i = 0; i < 3; ++i) step(VK_NEXT);
    EXPECT_GT(Grid().Row(), 1);
    for (int i = 0; i < 3; ++i) step(VK_PRIOR);
    EXPECT_EQ(Grid().Row(), 1);
    step(VK_ESCAPE);
    step(VK_HOME);
    step(VK_END, {ssCtrl});
    step(VK_END);
    step(VK_HOME, {ssCtrl});

    EXPECT_EQ(GridRows(Grid()), before);
    EXPECT_EQ(Writes(), writes);
    EXPECT_TRUE(Session().Journal().Entries().empty());
}

// Alt+Down opens the list, whose keys choose and write at once; Escape closes the open
// list, and then puts back the value the editor opened with and leaves; Enter leaves
// with the shown choice.
TEST_F(EditorKeys, ADropDownListOpensWithAltDownAndEscapePutsBackTheOpeningValue) {
    ClickValue("Mood");
    TComboBox& combo = *window->ComboEnum;
    Press(VK_DOWN, {ssAlt});
    ASSERT_TRUE(combo.DroppedDown());
    Press(VK_DOWN);
    EXPECT_EQ(gadget->Mood, gmBusy) << "a choice from the open list writes at once";
    Press(VK_ESCAPE);
    EXPECT_FALSE(combo.DroppedDown());
    EXPECT_TRUE(combo.Focused());
    Press(VK_ESCAPE);
    EXPECT_EQ(gadget->Mood, gmCalm);
    EXPECT_FALSE(combo.Visible());
    EXPECT_TRUE(Grid().Focused());
    EXPECT_EQ(CellText("Mood"), "gmCalm");

    ClickValue("Mood");
    Press(VK_DOWN, {ssAlt});
    Press(VK_DOWN);
    Press(VK_RETURN);
    EXPECT_FALSE(combo.DroppedDown());
    Press(VK_RETURN);
    EXPECT_FALSE(combo.Visible());
    EXPECT_EQ(gadget->Mood, gmBusy);
    EXPECT_EQ(CellText("Mood"), "gmBusy");
    EXPECT_EQ(Session().Journal().Entries().size(), 3u);
}

TEST_F(EditorKeys, EscapeLeavesTheSetListAsItIs) {
    ClickValue("Moods");
    Press(VK_DOWN);
    Press(VK_DOWN);
    Press(VK_SPACE);
    ASSERT_EQ(gadget->Moods, TGadgetMoods{gmBusy});
    Press(VK_ESCAPE);
    EXPECT_FALSE(window->ListSet->Visible());
    EXPECT_TRUE(Grid().Focused());
    EXPECT_EQ(gadget->Moods, TGadgetMoods{gmBusy});
    EXPECT_EQ(Session().Journal().Entries().size(), 1u);
}

TEST_F(EditorKeys, CtrlZTakesBackTheTypingFirstAndThenTheLastWrite) {
    const int writes = Writes();
    ClickValue("Count");
    Type("42");
    Press('Z', {ssCtrl});
    EXPECT_EQ(window->EditNum->Text(), "7");
    EXPECT_TRUE(window->EditNum->Focused());
    EXPECT_FALSE(State().EditChanged());
    ClickElsewhere();
    EXPECT_EQ(Writes(), writes) << "nothing was left to write";

    ClickValue("Count");
    Type("42");
    Press(VK_RETURN);
    ClickValue("Count");
    Type("9");
    Press('Z', {ssCtrl});
    EXPECT_EQ(window->EditNum->Text(), "42");
    EXPECT_EQ(gadget->GetCount(), 42);
    Press('Z', {ssCtrl});
    EXPECT_EQ(gadget->GetCount(), 7);
    EXPECT_EQ(window->EditNum->Text(), "7");
    EXPECT_TRUE(window->EditNum->Focused());
}

struct MinusCase {
    int32_t opened;
    Word before;  // a key pressed first: 0, VK_HOME or VK_END
    const char* typed;
    const char* text;
};

TEST_F(EditorKeys, TheNumberEditorTakesOneMinusAsTheFirstCharacter) {
    const MinusCase cases[] = {
        {7, 0, "-16", "-16"},       {7, 0, "--5", "-5"},        {7, 0, "1-", "1"},
        {13, VK_HOME, "-", "-13"},  {-11, VK_END, "-", "-11"},  {-11, VK_HOME, "-", "-11"},
        {-11, VK_HOME, "5", "-11"}, {-11, VK_END, "2", "-112"},
    };
    for (const MinusCase& c : cases) {
        SCOPED_TRACE(IntToStr(c.opened) + " " + c.typed);
        gadget->Offset = c.opened;
        Command("Refresh Values");
        ClickValue("Offset");
        if (c.before != 0) Press(c.before);
        Type(c.typed);
        EXPECT_EQ(window->EditNum->Text(), c.text);
        ClickElsewhere();
        EXPECT_EQ(gadget->Offset, StrToInt(c.text));
    }
    EXPECT_TRUE(headless.MessageBoxes().empty());
}

}  // namespace
}  // namespace orvex::testing
