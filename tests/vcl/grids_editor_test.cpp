// Editing cells in place: the keys and clicks that start it, Return, Escape and moves
// that end it, the focus leaving, where the editor sits, and nothing without goEditing.
#include <gtest/gtest.h>

#include <vector>

#include "grids_fixture.h"
#include "vcl/grids.h"
#include "vcl/stdctrls.h"

namespace vcl {
namespace {

// An editable grid with the focus, on the cell (1, 2) whose text is "two"; "one" is
// above it and "three" below.
class GridEditor : public GridOnForm {
protected:
    // The base makes the form and the grid, so it runs first. SetRow changes the row alone: the
    // column stays 1, where a default grid starts, which gives the cell (1, 2).
    void SetUp() override {
        GridOnForm::SetUp();
        grid->SetOptions(grid->Options() + TGridOptions{goEditing});
        grid->SetCells(1, 1, "one");
        grid->SetCells(1, 2, "two");
        grid->SetCells(1, 3, "three");
        grid->SetRow(2);
        grid->SetFocus();
    }

    TInplaceEdit* Editor() const { return grid->InplaceEditor(); }
    // The editor shown, with the focus, over the current cell.
    void ExpectEditing(const String& text) const {
        // A failed ASSERT returns from this helper alone, before the null pointer is used; the
        // calling test runs on.
        ASSERT_NE(Editor(), nullptr);
        EXPECT_TRUE(grid->EditorMode());
        EXPECT_TRUE(Editor()->Visible());
        EXPECT_TRUE(Editor()->Focused());
        // The current cell is read from the grid at the time of the call, so after a move this
        // checks that the editor sits on the new cell.
        EXPECT_EQ(Editor()->BoundsRect(), grid->CellRect(grid->Col(), grid->Row()));
        EXPECT_EQ(Editor()->Text(), text);
    }
    // Editing over, the grid itself holding the focus.
    void ExpectNotEditing() const {
        EXPECT_FALSE(grid->EditorMode());
        // Both states count: no editor made yet, or one that was made and is now hidden.
        EXPECT_TRUE(Editor() == nullptr || !Editor()->Visible());
        EXPECT_TRUE(grid->Focused());
    }
    TGridCoord Current() const { return {grid->Col(), grid->Row()}; }
};

TEST_F(GridEditor, TypingShowsTheEditorWithTheTypedCharacterAndTheCaretAfterIt) {
    input.TypeText("x");
    ExpectEditing("x");
    EXPECT_EQ(Editor()->SelStart(), 1);
    EXPECT_EQ(Editor()->SelLength(), 0);
    // The x went to the grid. The editor has the focus by now, so these two go to it and land at
    // the caret, after the x.
    input.TypeText("yz");
    EXPECT_EQ(Editor()->Text(), "xyz");
    EXPECT_EQ(grid->Cells(1, 2), "two") << "nothing is committed while typing";
}

TEST_F(GridEditor, F2ReturnAndADoubleClickShowTheCellsTextAllSelected) {
    const struct {
        const char* Name;
        // A lambda without captures converts to this plain pointer, so each way of starting gets
        // the grid as an argument.
        void (*Start)(TStringGrid&);
    } cases[] = {
        {"F2", [](TStringGrid& g) { g.InputKeyDown(VK_F2); }},
        {"Return", [](TStringGrid& g) { g.InputKeyDown(VK_RETURN); }},
        {"double click",
         [](TStringGrid& g) {
             // The click is given in client coordinates; three pixels in from the top left corner
             // is inside the cell.
             const TRect cell = g.CellRect(g.Col(), g.Row());
             g.InputDblClick(cell.Left + 3, cell.Top + 3);
         }},
        {"SetEditorMode", [](TStringGrid& g) { g.SetEditorMode(true); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Start(*grid);
        ExpectEditing("two");
        EXPECT_EQ(Editor()->SelStart(), 0);
        EXPECT_EQ(Editor()->SelLength(), 3);
        // Escape leaves the cell at "two" and hides the editor, so the next way of starting meets
        // the same state.
        input.PressKey(VK_ESCAPE);
        ExpectNotEditing();
    }
}

TEST_F(GridEditor, ReturnCommitsAndHidesAndTheFormDoesNotSeeIt) {
    auto* button = new TButton(form);
    button->SetParent(form);
    // A Return that reached the form would click the default button, so a count of 0 shows that
    // the key was used up by the editing.
    button->SetDefault(true);
    int clicks = 0;
    button->OnClick = [&clicks](TObject*) { ++clicks; };
    input.PressKey(VK_F2);
    // F2 selected the whole text, so typing replaces "two" rather than adding to it.
    input.TypeText("new");
    input.PressKey(VK_RETURN);
    EXPECT_EQ(grid->Cells(1, 2), "new");
    ExpectNotEditing();
    EXPECT_EQ(clicks, 0);
}

TEST_F(GridEditor, EscapeRestoresTheCellsTextAndHides) {
    input.TypeText("gone");
    input.PressKey(VK_ESCAPE);
    EXPECT_EQ(grid->Cells(1, 2), "two");
    ExpectNotEditing();
    // Starting again reads the cell afresh: the dropped text must not come back.
    input.PressKey(VK_F2);
    ExpectEditing("two");
}

TEST_F(GridEditor, SetEditorModeFalseKeepsWhatWasTyped) {
    input.TypeText("kept");
    // Unlike Escape, ending the mode from code commits the text first, as Return does.
    grid->SetEditorMode(false);
    EXPECT_EQ(grid->Cells(1, 2), "kept");
    ExpectNotEditing();
}

TEST_F(GridEditor, UpDownPagesAndTabWithGoTabsCommitAndTheEditorFollows) {
    const struct {
        Word Key;
        TGridOptions Extra;
        TGridCoord To;
        const char* Text;
    } cases[] = {
        {VK_DOWN, {}, {1, 3}, "three"},
        {VK_UP, {}, {1, 1}, "one"},
        {VK_PRIOR, {}, {1, 1}, "one"},  // a page up, as far as the first row
        {VK_TAB, {goTabs}, {2, 2}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Key);
        // Options add up from round to round. goTabs comes with the last case, so the first three
        // run without it.
        grid->SetOptions(grid->Options() + c.Extra);
        // The round before left "typed" here and the current cell elsewhere, so text, column and
        // row are put back before typing starts.
        grid->SetCells(1, 2, "two");
        grid->SetCol(1);
        grid->SetRow(2);
        input.TypeText("typed");
        input.PressKey(c.Key);
        EXPECT_EQ(grid->Cells(1, 2), "typed");
        EXPECT_EQ(Current(), c.To);
        ExpectEditing(c.Text);
        // The editor opens on the new cell with all its text selected: 5 characters for "three",
        // none for the empty cell (2, 2).
        EXPECT_EQ(Editor()->SelLength(), static_cast<int>(String(c.Text).size()));
        input.PressKey(VK_ESCAPE);
    }
}

TEST_F(GridEditor, AVetoedMoveKeepsTheEditorOnItsCell) {
    // Row 3 is refused whatever the column, so Down from row 2 is a move that fails.
    grid->OnSelectCell = [](TObject*, Integer, Integer row, Boolean& can) { can = row != 3; };
    input.TypeText("stay");
    input.PressKey(VK_DOWN);
    EXPECT_EQ(Current(), (TGridCoord{1, 2}));
    ExpectEditing("stay");
    EXPECT_EQ(grid->Cells(1, 2), "stay") << "committed before the move was asked for";
}

TEST_F(GridEditor, FocusLeavingTheGridCommitsAndHides) {
    const struct {
        const char* Name;
        void (*Leave)(TStringGrid& other, const THeadlessInput& input);
    } cases[] = {
        {"SetFocus", [](TStringGrid& other, const THeadlessInput&) { other.SetFocus(); }},
        {"Tab", [](TStringGrid&, const THeadlessInput& hand) { hand.PressKey(VK_TAB); }},
        {"click", [](TStringGrid& other, const THeadlessInput&) { other.InputClickCell(1, 1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        grid->SetFocus();
        // Each case types its own name, so the text found in the cell cannot be left over from the
        // round before. The first character opens the editor with that character alone, replacing
        // the old text.
        input.TypeText(c.Name);
        // goTabs is off here, so Tab goes to the next control and not to the next cell.
        c.Leave(*other, input);
        EXPECT_EQ(grid->Cells(1, 2), c.Name);
        EXPECT_FALSE(grid->EditorMode());
        EXPECT_FALSE(Editor()->Visible());
        EXPECT_TRUE(other->Focused());
    }
}

TEST_F(GridEditor, AClickOnAnotherCellCommitsAndEndsTheEditing) {
    input.TypeText("left");
    // A click ends the editing, where an arrow key would carry the editor along to the new cell.
    grid->InputClickCell(2, 3);
    EXPECT_EQ(grid->Cells(1, 2), "left");
    EXPECT_EQ(Current(), (TGridCoord{2, 3}));
    ExpectNotEditing();
}

TEST_F(GridEditor, TheEditorIsTheGridsOwnNamelessChildOverTheCellAndFollowsTheLayout) {
    // Counted before the editor exists; the same count afterwards shows that the editor was not
    // added to the form's components.
    const int formComponents = form->ComponentCount();
    grid->SetRowCount(20);
    input.PressKey(VK_F2);
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(Editor()->Owner(), grid);
    EXPECT_EQ(Editor()->Parent(), grid);
    EXPECT_EQ(Editor()->Name(), "");
    EXPECT_EQ(form->ComponentCount(), formComponents);
    const TRect before = Editor()->BoundsRect();
    // Row 1 scrolls away and row 2 moves up under the header, so the editor has to move although
    // the current cell stays the same.
    grid->SetTopRow(2);
    EXPECT_EQ(Editor()->BoundsRect(), grid->CellRect(1, 2));
    EXPECT_NE(Editor()->BoundsRect(), before);
    // Widening column 0 pushes column 1 to the right but leaves its width at 64; the editor's
    // height follows row 2 to 40.
    grid->SetColWidths(0, 90);
    grid->SetRowHeights(2, 40);
    EXPECT_EQ(Editor()->BoundsRect(), grid->CellRect(1, 2));
    EXPECT_EQ(Editor()->Width(), 64);
    EXPECT_EQ(Editor()->Height(), 40);
    // Moving down past the bottom scrolls, and the editor goes with its cell.
    for (int i = 0; i < 6; ++i) input.PressKey(VK_DOWN);
    // Six moves lead from row 2 to row 8. The header and rows 2 to 8 take 25 + 41 + 6 * 25 = 216
    // pixels with their lines, more than the grid's 120, so the top row has to advance.
    EXPECT_GT(grid->TopRow(), 2);
    ExpectEditing(grid->Cells(1, 8));
}

TEST_F(GridEditor, AlwaysShowEditorShowsItWheneverTheGridHasTheFocus) {
    // The grid already has the focus, so setting the option shows the editor at once, without a
    // key.
    grid->SetOptions(grid->Options() + TGridOptions{goAlwaysShowEditor});
    ExpectEditing("two");
    input.TypeText("new");
    input.PressKey(VK_RETURN);
    EXPECT_EQ(grid->Cells(1, 2), "new");
    ExpectEditing("new");
    input.TypeText("other");
    // Return committed "new" and left the editor open, so Escape goes back to that text and not to
    // the first "two".
    input.PressKey(VK_ESCAPE);
    ExpectEditing("new");
    other->SetFocus();
    EXPECT_FALSE(Editor()->Visible());
    // Tabbing back shows it once the focus has arrived.
    input.PressKey(VK_TAB);
    // The queued messages run before the check, as the editor need not be up at the moment the
    // focus arrives.
    Application->ProcessMessages();
    ExpectEditing("new");
    // A click that brings the focus still picks its cell first.
    other->SetFocus();
    grid->InputClickCell(2, 3);
    Application->ProcessMessages();
    EXPECT_EQ(Current(), (TGridCoord{2, 3}));
    ExpectEditing("");
}

// A draw grid keeps its texts itself, behind the two hooks.
class THookedGrid : public TDrawGrid {
public:
    using TDrawGrid::TDrawGrid;
    // One entry for each write: column, row and text, as in "1 1 z".
    std::vector<String> Written;

protected:
    // The text is made from the position and ignores earlier writes, so the cell (1, 1) reads
    // "cell 1 1" every time.
    String GetEditText(int col, int row) const override { return Format("cell %d %d", {col, row}); }
    void SetEditText(int col, int row, const String& text) override {
        Written.push_back(Format("%d %d ", {col, row}) + text);
    }
};

TEST_F(GridOnForm, ADrawGridEditsThroughItsHooksAndWritesOnlyWhatChanged) {
    auto* hooked = new THookedGrid(form);
    hooked->SetParent(form);
    hooked->SetOptions(hooked->Options() + TGridOptions{goEditing});
    hooked->SetFocus();
    hooked->InputKeyDown(VK_F2);
    ASSERT_NE(hooked->InplaceEditor(), nullptr);
    EXPECT_EQ(hooked->InplaceEditor()->Text(), "cell 1 1");
    // Return on unchanged text ends the editing without a call to SetEditText.
    hooked->InplaceEditor()->InputKeyDown(VK_RETURN);
    EXPECT_TRUE(hooked->Written.empty());
    // The z replaces the whole text, which now differs from "cell 1 1", so Return writes it, once.
    hooked->InputKeyPress('z');
    hooked->InplaceEditor()->InputKeyDown(VK_RETURN);
    EXPECT_EQ(hooked->Written, (std::vector<String>{"1 1 z"}));
}

TEST_F(GridOnForm, WithoutGoEditingOrWithGoRowSelectNoEditorIsEverMade) {
    auto* button = new TButton(form);
    button->SetParent(form);
    button->SetDefault(true);
    int clicks = 0;
    button->OnClick = [&clicks](TObject*) { ++clicks; };
    grid->SetCells(1, 1, "one");
    // Each round builds on these same defaults, so no option carries over from the round before.
    const TGridOptions defaults = grid->Options();
    for (TGridOptions options :
         {defaults, defaults + TGridOptions{goAlwaysShowEditor},
          defaults + TGridOptions{goEditing, goRowSelect, goAlwaysShowEditor}}) {
        grid->SetOptions(options);
        grid->SetFocus();
        // An editor shown by way of a queued message would appear here, before the keys are tried.
        Application->ProcessMessages();
        grid->InputKeyPress('x');
        grid->InputKeyDown(VK_F2);
        const TRect cell = grid->CellRect(1, 1);
        grid->InputDblClick(cell.Left + 3, cell.Top + 3);
        grid->SetEditorMode(true);
        EXPECT_FALSE(grid->EditorMode());
        grid->InputKeyDown(VK_RETURN);
        // The null pointer and the two zero counts show that none of the attempts made even a
        // hidden editor.
        EXPECT_EQ(grid->InplaceEditor(), nullptr);
        EXPECT_EQ(grid->ControlCount(), 0);
        EXPECT_EQ(grid->ComponentCount(), 0);
        EXPECT_EQ(grid->Cells(1, 1), "one");
        EXPECT_TRUE(grid->Focused());
    }
    EXPECT_EQ(clicks, 3) << "Return goes on to the form's default button";
}

}  // namespace
}  // namespace vcl
