// Mouse input on a grid: header presses, sizing and moving lines, the focus first.
#include <gtest/gtest.h>

#include <vector>

#include "grids_fixture.h"
#include "vcl/grids.h"

namespace vcl {
namespace {

// Logs what a press leads to: `asked` holds the cells OnSelectCell was asked about, `downs` the
// presses OnMouseDown reported, both in order. An empty `asked` means that no selection was even
// tried, which is stronger than finding the current cell unchanged.
class GridInput : public GridOnForm {
protected:
    void SetUp() override {
        GridOnForm::SetUp();
        // The last argument is left as it came, so this handler records a move without refusing
        // it.
        grid->OnSelectCell = [this](TObject*, Integer col, Integer row, Boolean&) {
            asked.push_back({col, row});
        };
        grid->OnMouseDown = [this](TObject*, TMouseButton button, TShiftState, Integer x,
                                   Integer y) {
            downs.push_back({button, x, y});
        };
    }
    struct Down {
        TMouseButton button;
        int x, y;
        // EXPECT_EQ on the vectors of presses needs this comparison.
        friend bool operator==(const Down&, const Down&) = default;
    };
    // The right edge of column `col` in the header row: where its grid line starts.
    int EdgeOf(int col) const { return grid->CellRect(col, 0).Right; }

    std::vector<TGridCoord> asked;
    std::vector<Down> downs;
};

TEST_F(GridInput, PressOnTheHeaderRowFiresMouseDownAndSelectsNothing) {
    for (TMouseButton button : {mbLeft, mbRight}) {
        // The point (100, 10) is in column 1, which starts at 65, and in the header row, which is
        // 24 high.
        grid->InputMouseDown(button, {}, 100, 10);
        grid->InputMouseUp(button, {}, 100, 10);
    }
    EXPECT_EQ(downs, (std::vector<Down>{{mbLeft, 100, 10}, {mbRight, 100, 10}}));
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(TGridCoord(grid->Col(), grid->Row()), TGridCoord(1, 1));
    int col = 0, row = 0;
    grid->MouseToCell(100, 10, col, row);
    EXPECT_EQ(TGridCoord(col, row), TGridCoord(1, 0));
}

TEST_F(GridInput, RightButtonOnACellSelectsNothing) {
    TRect cell = grid->CellRect(2, 2);
    grid->InputMouseDown(mbRight, {}, cell.Left + 1, cell.Top + 1);
    EXPECT_TRUE(asked.empty());
    // The press is still reported, although it selects nothing.
    EXPECT_EQ(downs.size(), 1u);
}

TEST_F(GridInput, ColumnSizingDragsTheEdgeInTheHeaderRow) {
    grid->SetOptions(grid->Options() + TGridOptions{goColSizing});
    int edge = EdgeOf(1);
    // The press is 2 pixels past the edge, and that offset is kept: moving to edge + 30 adds 28 to
    // the width, not 30.
    grid->InputMouseDown(mbLeft, {ssLeft}, edge + 2, 5);
    grid->InputMouseMove({ssLeft}, edge + 30, 5);
    EXPECT_EQ(grid->ColWidths(1), 64 + 28);
    // This would give 64 - 102 = -38, so the width stops at 0.
    grid->InputMouseMove({ssLeft}, edge - 100, 5);
    EXPECT_EQ(grid->ColWidths(1), 0);
    // The release sizes too, and it is measured from the press, not from the last move: 64 - 16 =
    // 48, even though the width was 0 just before.
    grid->InputMouseUp(mbLeft, {}, edge - 14, 5);
    EXPECT_EQ(grid->ColWidths(1), 48);
    // Released: moving no longer sizes.
    grid->InputMouseMove({}, edge + 40, 5);
    EXPECT_EQ(grid->ColWidths(1), 48);
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(downs.size(), 1u);
}

struct GrabCase {
    const char* name;
    TGridOptions options;
    int dx;  // from the edge of column 1
    int y;   // in the header row or below it
    bool sizes;
};

class GridGrab : public GridInput, public ::testing::WithParamInterface<GrabCase> {};

TEST_P(GridGrab, OnlyAHeaderPressNearAnEdgeWithSizingOnSizes) {
    const GrabCase& c = GetParam();
    grid->SetOptions(grid->Options() + c.options);
    int edge = EdgeOf(1);
    // Taken before the press, for column 1 and its neighbours on both sides, to find out which one
    // the drag changed.
    int widths[] = {grid->ColWidths(0), grid->ColWidths(1), grid->ColWidths(2)};
    // Where a press sizes is where a back end shows the sizing cursor.
    EXPECT_EQ(grid->SizesColumnAt(edge + c.dx, c.y), c.sizes);
    grid->InputMouseDown(mbLeft, {ssLeft}, edge + c.dx, c.y);
    // Press and move share the offset c.dx, so a drag that takes hold changes the width by 20 in
    // every case.
    grid->InputMouseMove({ssLeft}, edge + c.dx + 20, c.y);
    grid->InputMouseUp(mbLeft, {}, edge + c.dx + 20, c.y);
    int sized = -1;
    for (int col = 0; col < 3; ++col)
        if (grid->ColWidths(col) != widths[col]) sized = col;
    // The edge belongs to the column before it. Three pixels after it, at 132, the press is
    // already inside column 2, yet column 1 is the one sized.
    EXPECT_EQ(sized, c.sizes ? 1 : -1);
}

// The grip reaches 3 pixels to either side of the edge, from 126 to 132, and the cases at 4 pixels
// pin both limits. A height of 40 falls in row 1, below the header.
INSTANTIATE_TEST_SUITE_P(Cases, GridGrab,
                         ::testing::Values(GrabCase{"OnTheLine", {goColSizing}, 0, 5, true},
                                           GrabCase{"ThreeBefore", {goColSizing}, -3, 5, true},
                                           GrabCase{"FourBefore", {goColSizing}, -4, 5, false},
                                           GrabCase{"ThreeAfter", {goColSizing}, 3, 5, true},
                                           GrabCase{"FourAfter", {goColSizing}, 4, 5, false},
                                           GrabCase{"BelowTheHeader", {goColSizing}, 0, 40, false},
                                           GrabCase{"SizingOff", {}, 0, 5, false}),
                         [](const ::testing::TestParamInfo<GrabCase>& info) {
                             return info.param.name;
                         });

TEST_F(GridInput, DraggingAHeaderCellMovesTheColumnWhenAllowed) {
    grid->SetCells(1, 1, "one");
    TRect from = grid->CellRect(1, 0);
    TRect to = grid->CellRect(3, 0);
    // The same drag is done twice, first without goColMoving, when the text must stay in column 1.
    // Both rectangles serve the second drag as well, since nothing has moved by then.
    grid->InputMouseDown(mbLeft, {ssLeft}, from.Left + 10, 10);
    grid->InputMouseUp(mbLeft, {}, to.Left + 10, 10);
    EXPECT_EQ(grid->Cells(1, 1), "one");

    grid->SetOptions(grid->Options() + TGridOptions{goColMoving});
    grid->InputMouseDown(mbLeft, {ssLeft}, from.Left + 10, 10);
    grid->InputMouseUp(mbLeft, {}, to.Left + 10, 10);
    // The column takes its cells along, so the text is found under the index where the column was
    // dropped.
    EXPECT_EQ(grid->Cells(3, 1), "one");
    EXPECT_TRUE(asked.empty());
}

TEST_F(GridInput, PressTakesTheFocusFirst) {
    other->SetFocus();
    ASSERT_TRUE(other->Focused());
    grid->InputClickCell(2, 2);
    EXPECT_TRUE(grid->Focused());
    EXPECT_EQ(asked, (std::vector<TGridCoord>{{2, 2}}));
}

// An OnExit that keeps the focus where it is cancels the press altogether.
TEST_F(GridInput, PressIsDroppedWhenTheFocusCannotMove) {
    other->SetFocus();
    // Set once `other` has the focus. The click makes `other` lose it, and the handler takes it
    // back before the grid can go on with the press.
    other->OnExit = [this](TObject*) { other->SetFocus(); };
    grid->InputClickCell(2, 2);
    EXPECT_TRUE(other->Focused());
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(TGridCoord(grid->Col(), grid->Row()), TGridCoord(1, 1));
}

TEST_F(GridInput, ClickingACellScrolledOutOfViewScrollsItInFirst) {
    grid->SetRowCount(40);
    // Row 30 is far below the shown rows, where a cell has an empty rectangle and no point to
    // click, so the grid has to scroll before it presses.
    grid->InputClickCell(1, 30);
    EXPECT_EQ(grid->Row(), 30);
    TRect cell = grid->CellRect(1, 30);
    EXPECT_GT(cell.Height(), 0);
    EXPECT_LE(cell.Bottom, grid->ClientHeight());
    // Rows run from 0 to 39, so 40 is the first index past the end; like -1 for a column, it
    // raises an exception instead of being clamped.
    EXPECT_THROW(grid->InputClickCell(1, 40), EInvalidGridOperation);
    EXPECT_THROW(grid->InputClickCell(-1, 0), EInvalidGridOperation);
}

TEST_F(GridInput, PressOutsideEveryCellSelectsNothing) {
    grid->SetColCount(2);
    // Two columns of 64 with their lines end at 130, so x = 200 is inside the grid but right of
    // the last cell.
    grid->InputMouseDown(mbLeft, {ssLeft}, 200, 40);
    grid->InputMouseUp(mbLeft, {}, 200, 40);
    EXPECT_TRUE(asked.empty());
    int col = 0, row = 0;
    grid->MouseToCell(200, 40, col, row);
    EXPECT_EQ(TGridCoord(col, row), TGridCoord(-1, -1));
}

}  // namespace
}  // namespace vcl
