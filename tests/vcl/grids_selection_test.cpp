// The current cell and the selection: OnSelectCell and its veto, from code and by keys.
#include <gtest/gtest.h>

#include <vector>

#include "grids_fixture.h"
#include "vcl/grids.h"

namespace vcl {
namespace {

// A grid on a shown form that records every OnSelectCell and refuses the cells in
// `refused`.
class GridSelection : public GridOnForm {
protected:
    // The handler goes on after the base set-up, so `asked` starts empty and holds just what a
    // test itself brings about. A test that sets its own OnSelectCell replaces this one, and then
    // neither `asked` nor `refused` has an effect.
    void SetUp() override {
        GridOnForm::SetUp();
        grid->OnSelectCell = [this](TObject* sender, Integer col, Integer row, Boolean& can) {
            EXPECT_EQ(sender, grid);
            asked.push_back({col, row});
            // The handler writes `can` only to refuse; for a cell not listed it leaves the value
            // the grid passed in.
            for (TGridCoord cell : refused)
                if (cell == TGridCoord{col, row}) can = false;
        };
    }
    std::vector<TGridCoord> asked;
    std::vector<TGridCoord> refused;
};

TEST_F(GridSelection, SettingRowFromCodeAsksAndMoves) {
    grid->SetRow(3);
    // The question names the whole target cell: the row asked for, 3, together with the current
    // column, 1.
    EXPECT_EQ(asked, (std::vector<TGridCoord>{{1, 3}}));
    EXPECT_EQ(grid->Row(), 3);
    EXPECT_EQ(grid->Selection(), (TGridRect{1, 3, 1, 3}));
}

TEST_F(GridSelection, VetoFromCodeKeepsTheOldCell) {
    // Each setter changes one coordinate, so the second question depends on the first answer. With
    // {2, 1} refused the column stays 1, and SetRow(4) asks for {1, 4}, not {2, 4}.
    refused = {{2, 1}, {1, 4}};
    grid->SetCol(2);
    grid->SetRow(4);
    EXPECT_EQ(asked, (std::vector<TGridCoord>{{2, 1}, {1, 4}}));
    EXPECT_EQ(TGridCoord(grid->Col(), grid->Row()), TGridCoord(1, 1));
    // A veto raises nothing; FocusCell reports it through its result. This call asks once more,
    // which is why `asked` was compared before it.
    EXPECT_FALSE(grid->FocusCell(1, 4, true));
}

// The bounds are checked before the event, so a handler never sees such a cell. Row 0 is the
// header, and column 5 lies beyond the last column, 4. For a selection the far corner counts too:
// here its bottom row 9 is missing although its top left cell is fine.
TEST_F(GridSelection, CodeMayNotPutTheCurrentCellOnAFixedOrMissingCell) {
    EXPECT_THROW(grid->SetRow(0), EInvalidGridOperation);
    EXPECT_THROW(grid->SetCol(5), EInvalidGridOperation);
    EXPECT_THROW(grid->SetSelection(TGridRect{1, 1, 2, 9}), EInvalidGridOperation);
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(grid->Row(), 1);
}

// The current cell becomes the right bottom corner of the new selection: left 1, top 2, right 3
// and bottom 4 give column 3, row 4. Other tests rely on this silence to place the cell without
// filling `asked`.
TEST_F(GridSelection, SettingTheSelectionAsksNothing) {
    grid->SetSelection(TGridRect{1, 2, 3, 4});
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(grid->Selection(), (TGridRect{1, 2, 3, 4}));
    EXPECT_EQ(TGridCoord(grid->Col(), grid->Row()), TGridCoord(3, 4));
}

TEST_F(GridSelection, ClickingACellAsksThenSelectsThenReportsThePressThenClicks) {
    std::vector<String> events;
    grid->OnSelectCell = [&](TObject*, Integer col, Integer row, Boolean&) {
        events.push_back("select " + IntToStr(col) + "," + IntToStr(row));
    };
    // Reading the row inside the handler proves the order: it is already 3 when the press is
    // reported, so the cell moved before OnMouseDown ran.
    grid->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, Integer, Integer) {
        events.push_back("down row " + IntToStr(grid->Row()));
    };
    grid->OnClick = [&](TObject*) { events.push_back("click"); };
    grid->InputClickCell(2, 3);
    EXPECT_EQ(events, (std::vector<String>{"select 2,3", "down row 3", "click"}));
    EXPECT_TRUE(grid->Focused());
}

// The veto costs the click as well as the move: the grid asks once, stays at {1, 1} and leaves
// OnClick out.
TEST_F(GridSelection, ClickOnARefusedCellKeepsTheOldCellAndIsNoClick) {
    refused = {{2, 3}};
    int clicks = 0;
    grid->OnClick = [&](TObject*) { ++clicks; };
    grid->InputClickCell(2, 3);
    EXPECT_EQ(asked, (std::vector<TGridCoord>{{2, 3}}));
    EXPECT_EQ(TGridCoord(grid->Col(), grid->Row()), TGridCoord(1, 1));
    EXPECT_EQ(clicks, 0);
}

TEST_F(GridSelection, ShiftClickWithRangeSelectExtendsFromTheAnchor) {
    grid->InputClickCell(1, 1);
    // The middle of the cell keeps the press away from its borders.
    int x = (grid->CellRect(3, 2).Left + grid->CellRect(3, 2).Right) / 2;
    int y = (grid->CellRect(3, 2).Top + grid->CellRect(3, 2).Bottom) / 2;
    grid->InputMouseDown(mbLeft, {ssShift}, x, y);
    grid->InputMouseUp(mbLeft, {ssShift}, x, y);
    // The plain click on {1, 1} set the anchor, so the rectangle runs from there to {3, 2}.
    EXPECT_EQ(grid->Selection(), (TGridRect{1, 1, 3, 2}));

    // The same press without goRangeSelect ignores Shift and reduces the selection to the pressed
    // cell.
    grid->SetOptions(grid->Options() - TGridOptions{goRangeSelect});
    grid->InputMouseDown(mbLeft, {ssShift}, x, y);
    EXPECT_EQ(grid->Selection(), (TGridRect{3, 2, 3, 2}));
}

// The press asks even though {1, 1} is the current cell already. The single mouse move jumps
// straight to {2, 3}, so the cells between are not asked about; the selection still covers them.
TEST_F(GridSelection, DraggingAcrossCellsAsksForEachAndExtends) {
    TRect from = grid->CellRect(1, 1);
    TRect to = grid->CellRect(2, 3);
    grid->InputMouseDown(mbLeft, {ssLeft}, from.Left + 2, from.Top + 2);
    grid->InputMouseMove({ssLeft}, to.Left + 2, to.Top + 2);
    grid->InputMouseUp(mbLeft, {}, to.Left + 2, to.Top + 2);
    EXPECT_EQ(asked, (std::vector<TGridCoord>{{1, 1}, {2, 3}}));
    EXPECT_EQ(grid->Selection(), (TGridRect{1, 1, 2, 3}));
}

// One key press and where it leads. An `expected` equal to `start` means that the key moves
// nothing. `name` ends up in the test's name, where googletest wants letters and digits and no
// repeats.
struct KeyCase {
    const char* name;
    Word key;
    TShiftState shift;
    TGridCoord start;
    TGridCoord expected;
};

class GridKeys : public GridSelection, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(GridKeys, KeyMovesTheCurrentCellThroughSelectCell) {
    const KeyCase& c = GetParam();
    // The two Tab cases need goTabs. The start cell is set through SetSelection because that asks
    // nothing, so `asked` afterwards holds the key's question alone.
    grid->SetOptions(grid->Options() + TGridOptions{goTabs});
    grid->SetSelection(TGridRect{c.start.X, c.start.Y, c.start.X, c.start.Y});
    grid->SetFocus();
    grid->InputKeyDown(c.key, c.shift);
    EXPECT_EQ(TGridCoord(grid->Col(), grid->Row()), c.expected);
    // A key that cannot move the cell must not raise the event either.
    if (c.expected == c.start)
        EXPECT_TRUE(asked.empty());
    else
        EXPECT_EQ(asked, (std::vector<TGridCoord>{c.expected}));
}

// The cells that can be reached run from {1, 1} to {4, 4}. Tab from {4, 2} therefore skips the
// fixed column and lands on {1, 3}, and Shift+Tab goes the same way back. Ctrl+End keeps the
// column: {2, 2} leads to {2, 4}.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridKeys,
    ::testing::Values(KeyCase{"Down", VK_DOWN, {}, {1, 1}, {1, 2}},
                      KeyCase{"UpStopsAtTheHeader", VK_UP, {}, {1, 1}, {1, 1}},
                      KeyCase{"Right", VK_RIGHT, {}, {2, 2}, {3, 2}},
                      KeyCase{"LeftStopsAtTheFixedColumn", VK_LEFT, {}, {1, 2}, {1, 2}},
                      KeyCase{"Home", VK_HOME, {}, {3, 2}, {1, 2}},
                      KeyCase{"CtrlEnd", VK_END, {ssCtrl}, {2, 2}, {2, 4}},
                      KeyCase{"TabWrapsToTheNextRow", VK_TAB, {}, {4, 2}, {1, 3}},
                      KeyCase{"ShiftTabWrapsBack", VK_TAB, {ssShift}, {1, 3}, {4, 2}}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return info.param.name; });

TEST_F(GridSelection, RefusedKeyMoveKeepsTheCell) {
    refused = {{1, 2}};
    grid->SetFocus();
    grid->InputKeyDown(VK_DOWN);
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(asked, (std::vector<TGridCoord>{{1, 2}}));
}

TEST_F(GridSelection, KeyingDownPastTheLastShownRowScrolls) {
    grid->SetRowCount(30);
    grid->SetFocus();
    int shown = grid->VisibleRowCount();
    // Starting from row 1, the presses before the last one reach row `shown`, the last row in
    // view. The final press goes one row further and scrolls by one, so the top row becomes 2.
    for (int i = 0; i < shown; ++i) grid->InputKeyDown(VK_DOWN);
    EXPECT_EQ(grid->Row(), 1 + shown);
    EXPECT_EQ(grid->TopRow(), 2);
    TRect cell = grid->CellRect(grid->Col(), grid->Row());
    // The new current row must be in view down to its bottom edge, not cut off.
    EXPECT_LE(cell.Bottom, grid->ClientHeight());
}

TEST_F(GridSelection, OnKeyDownThatSwallowsTheKeyStopsTheMove) {
    // The key comes by reference, and setting it to 0 tells the grid that nothing is left to
    // handle.
    grid->OnKeyDown = [](TObject*, Word& key, TShiftState) { key = 0; };
    grid->SetFocus();
    grid->InputKeyDown(VK_DOWN);
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_TRUE(asked.empty());
}

TEST_F(GridSelection, TabLeavesTheGridUnlessTheGridTabsThroughCells) {
    grid->SetFocus();
    input.Tab();
    EXPECT_TRUE(other->Focused());
    EXPECT_TRUE(asked.empty());

    grid->SetOptions(grid->Options() + TGridOptions{goTabs});
    // The first Tab took the focus to `other`, so the grid needs it back before the second one.
    grid->SetFocus();
    input.Tab();
    EXPECT_TRUE(grid->Focused());
    EXPECT_EQ(asked, (std::vector<TGridCoord>{{2, 1}}));
}

// The first press of the pair selects and clicks; the second adds only the double click, so the
// cell is asked about once.
TEST_F(GridSelection, DoubleClickSelectsAndClicksOnce) {
    std::vector<String> events;
    grid->OnClick = [&](TObject*) { events.push_back("click"); };
    grid->OnDblClick = [&](TObject*) { events.push_back("double"); };
    TRect cell = grid->CellRect(3, 2);
    grid->InputDblClick(cell.Left + 5, cell.Top + 5);
    EXPECT_EQ(asked, (std::vector<TGridCoord>{{3, 2}}));
    EXPECT_EQ(events, (std::vector<String>{"click", "double"}));
}

// Three rows leave 0 to 2 and two columns leave 0 and 1, so the cell {3, 4} is pulled to {1, 2}.
// No veto is possible here, since the old cell no longer exists.
TEST_F(GridSelection, ShrinkingTheGridPullsTheCurrentCellInWithoutAsking) {
    grid->SetSelection(TGridRect{3, 4, 3, 4});
    grid->SetRowCount(3);
    grid->SetColCount(2);
    EXPECT_EQ(TGridCoord(grid->Col(), grid->Row()), TGridCoord(1, 2));
    EXPECT_TRUE(asked.empty());
}

// The current column stays out of the result: the selection runs from the first column after the
// fixed one, 1, to the last, 4.
TEST_F(GridSelection, RowSelectSpansTheScrolledColumns) {
    grid->SetOptions(grid->Options() + TGridOptions{goRowSelect});
    grid->SetRow(2);
    EXPECT_EQ(grid->Selection(), (TGridRect{1, 2, 4, 2}));
}

}  // namespace
}  // namespace vcl
