// The string grid's cells and objects, the counts, moved lines and what the grids publish.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "grids_fixture.h"
#include "vcl/grids.h"
#include "vcl/streaming.h"
#include "vcl/typinfo.h"

namespace vcl {
namespace {

// The grid has no owner and starts with five columns and five rows. Fill reads the counts at the
// time of the call, so a test that needs another size sets it first. One tag goes into every cell,
// so an object check shows only whether a cell holds an object, while the text tells which cell it
// came from.
class GridCells : public GridTest {
protected:
    // Fills every cell of the grid with "c,r" and the object `tag`.
    void Fill() {
        for (int r = 0; r < grid.RowCount(); ++r)
            for (int c = 0; c < grid.ColCount(); ++c) {
                grid.SetCells(c, r, IntToStr(c) + "," + IntToStr(r));
                grid.SetObjects(c, r, &tag);
            }
    }
    TStringGrid grid{nullptr};
    // A member of the fixture, destroyed with it, so the grid may point to it but must not free
    // it.
    TObject tag;
};

TEST_F(GridCells, ShrinkingRowCountDropsTheRowsAndGrowingGivesEmptyOnes) {
    grid.SetRowCount(4);
    Fill();
    // Rows 2 and 3 are dropped here, not hidden, so growing back to 4 must not bring their text or
    // objects back. Rows 0 and 1 keep theirs.
    grid.SetRowCount(2);
    grid.SetRowCount(4);
    EXPECT_EQ(grid.Cells(1, 1), "1,1");
    EXPECT_EQ(grid.Objects(1, 1), &tag);
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(grid.Cells(c, 2), "");
        EXPECT_EQ(grid.Objects(c, 3), nullptr);
    }
}

TEST_F(GridCells, ShrinkingColCountDropsTheColumns) {
    Fill();
    // Columns 2 to 4 must go from every row; the checks look at both the first and the last row.
    grid.SetColCount(2);
    grid.SetColCount(5);
    EXPECT_EQ(grid.Cells(1, 4), "1,4");
    EXPECT_EQ(grid.Cells(2, 0), "");
    EXPECT_EQ(grid.Objects(4, 4), nullptr);
}

// A fill may write rows before it raises RowCount to cover them.
TEST_F(GridCells, CellsBeyondTheCountsAreKeptUntilACountDropsThem) {
    // With two rows and five columns, both row 7 and column 9 lie outside the grid, yet the writes
    // are accepted and can be read back at once.
    grid.SetRowCount(2);
    grid.SetCells(1, 7, "later");
    grid.SetObjects(0, 7, &tag);
    grid.SetCells(9, 0, "far right");
    EXPECT_EQ(grid.Cells(1, 7), "later");
    grid.SetRowCount(8);
    EXPECT_EQ(grid.Cells(1, 7), "later");
    EXPECT_EQ(grid.Objects(0, 7), &tag);

    // Lowering the count from 8 to 3 is what discards row 7. The text in column 9 of row 0
    // survives, because a row count drops rows only.
    grid.SetRowCount(3);
    grid.SetRowCount(8);
    EXPECT_EQ(grid.Cells(1, 7), "");
    EXPECT_EQ(grid.Objects(0, 7), nullptr);
    EXPECT_EQ(grid.Cells(9, 0), "far right");
}

TEST_F(GridCells, TextAndObjectOfACellAreIndependent) {
    grid.SetObjects(2, 2, &tag);
    grid.SetCells(2, 2, "text");
    // An empty text must not be taken as an empty cell, or the object stored beside it would be
    // lost.
    grid.SetCells(2, 2, "");
    EXPECT_EQ(grid.Objects(2, 2), &tag);
    grid.SetObjects(2, 2, nullptr);
    grid.SetCells(2, 2, "again");
    EXPECT_EQ(grid.Objects(2, 2), nullptr);
    EXPECT_EQ(grid.Cells(2, 2), "again");
}

TEST_F(GridCells, NegativeIndexesRaise) {
    EXPECT_THROW(grid.Cells(-1, 0), EInvalidGridOperation);
    EXPECT_THROW(grid.SetCells(0, -1, "x"), EInvalidGridOperation);
    EXPECT_THROW(grid.Objects(0, -1), EInvalidGridOperation);
    EXPECT_THROW(grid.SetObjects(-3, 2, &tag), EInvalidGridOperation);
    // Line sizes exist only for lines the grid has, so column 5 of five raises, whereas Cells
    // accepts an index beyond the counts.
    EXPECT_THROW(grid.ColWidths(5), EInvalidGridOperation);
    EXPECT_THROW(grid.SetRowHeights(-1, 10), EInvalidGridOperation);
}

// No grid has a line at MaxLines, so no cell is kept there.
TEST_F(GridCells, IndexesFromMaxLinesOnRaise) {
    const int past = TCustomGrid::MaxLines;
    EXPECT_THROW(grid.SetCells(past, 0, "x"), EInvalidGridOperation);
    EXPECT_THROW(grid.SetObjects(0, past, &tag), EInvalidGridOperation);
    EXPECT_THROW(grid.Cells(0, past), EInvalidGridOperation);
    // The last index below the limit is still valid, and reading a cell that was not written gives
    // an empty string.
    EXPECT_EQ(grid.Cells(past - 1, past - 1), "");
}

// A row count at or below the fixed rows takes the fixed rows down with it, as it
// always has; the grid keeps at least one row.
TEST_F(GridCells, CountsClampAndTakeTheFixedLinesAlong) {
    grid.SetRowCount(1);
    EXPECT_EQ(grid.RowCount(), 1);
    EXPECT_EQ(grid.FixedRows(), 0);
    EXPECT_EQ(grid.Row(), 0);
    // A count of 0 is raised to 1. Fixed columns must stay below the column count, so they fall to
    // 0.
    grid.SetColCount(0);
    EXPECT_EQ(grid.ColCount(), 1);
    EXPECT_EQ(grid.FixedCols(), 0);
    // Growing again does not restore the fixed rows that the smaller count took away. Fixing all
    // 12 rows raises, as at least one must remain unfixed; the direct setters refuse a bad value
    // where the counts adjust it.
    grid.SetRowCount(12);
    EXPECT_EQ(grid.FixedRows(), 0);
    EXPECT_THROW(grid.SetFixedRows(12), EInvalidGridOperation);
    EXPECT_THROW(grid.SetFixedCols(-1), EInvalidGridOperation);
}

TEST_F(GridCells, NewLinesTakeTheDefaultSize) {
    grid.SetDefaultRowHeight(18);
    grid.SetRowHeights(1, 40);
    grid.SetRowCount(7);
    EXPECT_EQ(grid.RowHeights(1), 40);
    EXPECT_EQ(grid.RowHeights(6), 18);
    // Setting the default resets every row, including row 1 with its own height of 40. A height
    // meant to differ must therefore be set after the default.
    grid.SetDefaultRowHeight(20);
    EXPECT_EQ(grid.RowHeights(1), 20);
    grid.SetColWidths(2, -5);
    EXPECT_EQ(grid.ColWidths(2), 0);
}

TEST_F(GridCells, MovingAColumnTakesItsWidthCellsAndTheCurrentCellAlong) {
    Fill();
    grid.SetColWidths(1, 11);
    grid.SetCol(1);
    std::vector<std::pair<int, int>> moves;
    grid.OnColumnMoved = [&](TObject*, Integer from, Integer to) { moves.push_back({from, to}); };

    // Column 1 is taken out and put back at index 3, so the old columns now stand in the order 0,
    // 2, 3, 1, 4. The current cell stays with its column and goes from 1 to 3.
    grid.MoveColumn(1, 3);
    EXPECT_EQ(grid.Cells(3, 2), "1,2");
    EXPECT_EQ(grid.Cells(1, 2), "2,2");
    EXPECT_EQ(grid.Cells(2, 0), "3,0");
    EXPECT_EQ(grid.Cells(4, 4), "4,4");
    EXPECT_EQ(grid.ColWidths(3), 11);
    EXPECT_EQ(grid.Col(), 3);
    EXPECT_EQ(moves, (std::vector<std::pair<int, int>>{{1, 3}}));
    // With five columns the highest target is 4; a move cannot append past the end.
    EXPECT_THROW(grid.MoveColumn(0, 5), EInvalidGridOperation);
}

TEST_F(GridCells, MovingARowBackwardsShiftsTheOthersDown) {
    Fill();
    // The old rows now stand in the order 0, 4, 1, 2, 3, so position 4 shows what was row 3.
    grid.MoveRow(4, 1);
    EXPECT_EQ(grid.Cells(0, 1), "0,4");
    EXPECT_EQ(grid.Cells(0, 2), "0,1");
    EXPECT_EQ(grid.Cells(3, 4), "3,3");
    EXPECT_EQ(grid.Cells(0, 0), "0,0");
}

// Rows hold cells up to their last written column only; a move reaches past that end.
TEST_F(GridCells, MovingLinesTakesCellsOfPartlyWrittenRowsAlong) {
    grid.SetCells(0, 1, "first");
    grid.SetCells(3, 2, "fourth");
    grid.SetObjects(1, 4, &tag);

    // The columns become 1, 2, 3, 4, 0. "first" goes to column 4 although its row had nothing
    // written there, "fourth" slips from column 3 to 2, and the object from column 1 to 0.
    grid.MoveColumn(0, 4);
    EXPECT_EQ(grid.Cells(4, 1), "first");
    EXPECT_EQ(grid.Cells(0, 1), "");
    EXPECT_EQ(grid.Cells(2, 2), "fourth");
    EXPECT_EQ(grid.Objects(0, 4), &tag);

    // The rows become 0, 2, 3, 4, 1. "first" moves down to row 4, "fourth" up to row 1, and the
    // object from row 4 to row 3.
    grid.MoveRow(1, 4);
    EXPECT_EQ(grid.Cells(4, 4), "first");
    EXPECT_EQ(grid.Cells(2, 1), "fourth");
    EXPECT_EQ(grid.Objects(0, 3), &tag);
    EXPECT_EQ(grid.Cells(4, 1), "");
}

TEST_F(GridCells, PublishedPropertiesWorkThroughTypeInformation) {
    TObject* object = &grid;
    SetOrdProp(object, "RowCount", 3);
    SetOrdProp(object, "FixedCols", 0);
    SetOrdProp(object, "DefaultRowHeight", 18);
    SetOrdProp(object, "Options", TGridOptions{goColSizing, goRowSelect}.Mask());
    SetOrdProp(object, "ScrollBars", ssVertical);
    SetOrdProp(object, "BorderStyle", bsNone);
    EXPECT_EQ(grid.RowCount(), 3);
    EXPECT_EQ(grid.FixedCols(), 0);
    EXPECT_EQ(grid.RowHeights(2), 18);
    EXPECT_EQ(grid.Options(), (TGridOptions{goColSizing, goRowSelect}));
    EXPECT_EQ(grid.ScrollBars(), ssVertical);
    EXPECT_EQ(grid.BorderStyle(), TBorderStyle(bsNone));
    EXPECT_EQ(GetOrdProp(object, "VisibleRowCount"), grid.VisibleRowCount());
    EXPECT_EQ(GetOrdProp(object, "Color"), clWindow);
    EXPECT_EQ(GetOrdProp(object, "FixedColor"), clBtnFace);
    EXPECT_NE(GetPropInfo(object, "OnSelectCell"), nullptr);
    EXPECT_NE(GetPropInfo(object, "OnTopLeftChanged"), nullptr);
    EXPECT_EQ(GetPropInfo(object, "Col"), nullptr);  // run-time only
}

TEST_F(GridCells, DefaultsAreTheDeclaredOnes) {
    TObject* object = &grid;
    // The value of a new grid must equal the default declared in its type information. The lookup
    // is asserted first because the next check reads through the pointer.
    for (const char* name : {"ColCount", "RowCount", "FixedCols", "FixedRows", "DefaultColWidth",
                             "DefaultRowHeight", "GridLineWidth", "Options", "ScrollBars",
                             "BorderStyle", "Color", "FixedColor", "DefaultDrawing"}) {
        PPropInfo prop = GetPropInfo(object, name);
        ASSERT_NE(prop, nullptr) << name;
        EXPECT_EQ(GetOrdProp(object, prop), prop->Default) << name;
    }
    EXPECT_EQ(grid.DefaultColWidth(), 64);
    EXPECT_EQ(grid.DefaultRowHeight(), 24);
    EXPECT_EQ(grid.Options(), (TGridOptions{goFixedVertLine, goFixedHorzLine, goVertLine,
                                            goHorzLine, goRangeSelect}));
}

TEST_F(GridCells, FormTextSetsThePublishedProperties) {
    std::unique_ptr<TComponent> read(ReadComponentFromText(
        "object Grid1: TStringGrid\n"
        "  ColCount = 2\n"
        "  DefaultRowHeight = 18\n"
        "  FixedCols = 0\n"
        "  RowCount = 12\n"
        "  Options = [goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goColSizing]\n"
        "  ScrollBars = ssVertical\n"
        "  Color = clBtnFace\n"
        "end\n",
        nullptr));
    // This local hides the fixture's grid of the same name. The component itself belongs to the
    // unique_ptr above.
    auto* grid = As<TStringGrid>(read.get());
    EXPECT_EQ(grid->ColCount(), 2);
    EXPECT_EQ(grid->FixedCols(), 0);
    EXPECT_EQ(grid->RowCount(), 12);
    EXPECT_EQ(grid->RowHeights(11), 18);
    EXPECT_EQ(grid->Options(), (TGridOptions{goFixedVertLine, goFixedHorzLine, goVertLine,
                                             goHorzLine, goColSizing}));
    EXPECT_EQ(grid->ScrollBars(), ssVertical);
    EXPECT_EQ(grid->Color(), clBtnFace);
    // The text sets no fixed columns and leaves the fixed rows at their default of 1, so the
    // current cell is the first one outside them: column 0, row 1.
    EXPECT_EQ(TGridCoord(grid->Col(), grid->Row()), TGridCoord(0, 1));
}

using GridPeer = GridOnForm;

// Each change reaches the peer once, as the kind of change it is; a change to nothing
// reaches it not at all.
TEST_F(GridPeer, IsToldOfEachKindOfChange) {
    THeadlessPeer* peer = THeadlessWidgetSet::PeerOf(*grid);
    ASSERT_NE(peer, nullptr);
    struct Step {
        const char* what;
        std::function<void()> change;
        TChange told;
    };
    // The steps run in order on one grid and build on each other: "same text" and "same default
    // drawing" count as no change only because the step before set that value.
    std::vector<Step> steps = {
        {"text", [&] { grid->SetCells(1, 1, "x"); }, TChange::Contents},
        {"same text", [&] { grid->SetCells(1, 1, "x"); }, TChange::Contents},
        {"row count", [&] { grid->SetRowCount(7); }, TChange::Contents},
        {"row", [&] { grid->SetRow(2); }, TChange::Selection},
        {"top row", [&] { grid->SetTopRow(3); }, TChange::Selection},
        {"column width", [&] { grid->SetColWidths(0, 30); }, TChange::Bounds},
        {"options", [&] { grid->SetOptions(TGridOptions{goColSizing}); }, TChange::Style},
        {"fixed colour", [&] { grid->SetFixedColor(clRed); }, TChange::Color},
        {"default drawing", [&] { grid->SetDefaultDrawing(false); }, TChange::Style},
        {"same default drawing", [&] { grid->SetDefaultDrawing(false); }, TChange::Style},
    };
    // Matched to the steps by position, so a new step needs an entry at the same place here. The
    // zeros belong to the two repeated values.
    int expected[] = {1, 0, 1, 1, 1, 1, 1, 1, 1, 0};
    for (size_t i = 0; i < steps.size(); ++i) {
        // Only the difference is compared, since the peer's counters keep running across steps.
        // Each step looks at the counter of its own kind, so notifications of other kinds go
        // unnoticed here.
        int before = peer->Count(steps[i].told);
        steps[i].change();
        EXPECT_EQ(peer->Count(steps[i].told) - before, expected[i]) << steps[i].what;
    }
}

}  // namespace
}  // namespace vcl
