// Grid geometry: the client area, CellRect and MouseToCell, scrolling.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <vector>

#include "grids_fixture.h"
#include "vcl/comctrls.h"
#include "vcl/extctrls.h"
#include "vcl/forms.h"
#include "vcl/grids.h"

namespace vcl {
namespace {

// A grid laid out as a case of the table below describes it.
struct LayoutCase {
    const char* name;
    int width, height;
    TBorderStyle border;
    TScrollStyle scrollBars;
    int cols, rows, fixedCols, fixedRows, lineWidth;
    int leftCol, topRow;
    std::vector<std::pair<int, int>> colWidths;  // (index, width) after the defaults
    // A few cells and where they must be, in client coordinates.
    std::vector<std::pair<TGridCoord, TRect>> cells;
    // A few points and the cell under each.
    std::vector<std::pair<TPoint, TGridCoord>> points;
};

class GridLayout : public GridTest, public ::testing::WithParamInterface<LayoutCase> {
protected:
    std::unique_ptr<TStringGrid> MakeGrid() const {
        const LayoutCase& c = GetParam();
        auto grid = std::make_unique<TStringGrid>(nullptr);
        grid->SetBorderStyle(c.border);
        grid->SetScrollBars(c.scrollBars);
        grid->SetColCount(c.cols);
        grid->SetRowCount(c.rows);
        grid->SetFixedCols(c.fixedCols);
        grid->SetFixedRows(c.fixedRows);
        grid->SetGridLineWidth(c.lineWidth);
        for (auto [index, width] : c.colWidths) grid->SetColWidths(index, width);
        grid->SetBounds(0, 0, c.width, c.height);
        grid->SetLeftCol(c.leftCol);
        grid->SetTopRow(c.topRow);
        return grid;
    }
};

TEST_P(GridLayout, CellsSitWhereTheLayoutPutsThem) {
    auto grid = MakeGrid();
    ASSERT_EQ(grid->LeftCol(), GetParam().leftCol);
    ASSERT_EQ(grid->TopRow(), GetParam().topRow);
    for (auto [cell, rect] : GetParam().cells)
        EXPECT_EQ(grid->CellRect(cell.X, cell.Y), rect) << "cell " << cell.X << "," << cell.Y;
    for (auto [point, cell] : GetParam().points)
        EXPECT_EQ(grid->MouseCoord(point.X, point.Y), cell)
            << "point " << point.X << "," << point.Y;
}

// Every pixel of the client area: MouseToCell names the cell whose rectangle, widened by
// the grid lines after it, holds the pixel, and every pixel of a shown cell's rectangle
// maps back to that cell.
TEST_P(GridLayout, MouseToCellIsTheInverseOfCellRect) {
    auto grid = MakeGrid();
    TRect client = grid->ClientRect();
    int line = grid->GridLineWidth();
    for (int y = -2; y < client.Bottom + 2; ++y) {
        for (int x = -2; x < client.Right + 2; ++x) {
            int col = 0, row = 0;
            grid->MouseToCell(x, y, col, row);
            if (!client.Contains({x, y})) {
                ASSERT_EQ(TGridCoord(col, row), TGridCoord(-1, -1)) << x << "," << y;
                continue;
            }
            if (col < 0) {
                ASSERT_EQ(row, -1) << x << "," << y;
                continue;
            }
            TRect cell = grid->CellRect(col, row);
            ASSERT_TRUE(x >= cell.Left && x < cell.Right + line && y >= cell.Top &&
                        y < cell.Bottom + line)
                << x << "," << y << " gave " << col << "," << row;
        }
    }
    for (int row = 0; row < grid->RowCount(); ++row) {
        for (int col = 0; col < grid->ColCount(); ++col) {
            TRect cell = grid->CellRect(col, row);
            for (TPoint p :
                 {TPoint{cell.Left, cell.Top}, TPoint{cell.Right - 1, cell.Bottom - 1}}) {
                if (cell.Width() <= 0 || cell.Height() <= 0 || !client.Contains(p)) continue;
                EXPECT_EQ(grid->MouseCoord(p.X, p.Y), TGridCoord(col, row))
                    << "cell " << col << "," << row;
            }
        }
    }
}

// A back end paints the shown lines where CellRect puts them: every cell of a shown
// column and a shown row has a place, and no other cell has one.
TEST_P(GridLayout, TheShownLinesAreThoseWithCells) {
    auto grid = MakeGrid();
    const std::vector<int> cols = grid->ColAxis().Shown(grid->ClientWidth());
    const std::vector<int> rows = grid->RowAxis().Shown(grid->ClientHeight());
    auto shown = [](const std::vector<int>& lines, int index) {
        return std::find(lines.begin(), lines.end(), index) != lines.end();
    };
    ASSERT_TRUE(std::is_sorted(cols.begin(), cols.end()));
    ASSERT_TRUE(std::is_sorted(rows.begin(), rows.end()));
    for (int row = 0; row < grid->RowCount(); ++row)
        for (int col = 0; col < grid->ColCount(); ++col)
            EXPECT_EQ(grid->CellRect(col, row) != TRect{}, shown(cols, col) && shown(rows, row))
                << "cell " << col << "," << row;
}

// The scroll bars of a back end show where the grid's do and reach exactly where
// scrolling the grid does, a page being the lines shown in full.
TEST_P(GridLayout, TheScrollBarsReachWhereScrollingDoes) {
    auto grid = MakeGrid();
    const TGridScrollBars bars = grid->ScrollBarLayout();
    EXPECT_EQ(bars.Vertical.Shown, grid->VerticalScrollBarShown());
    EXPECT_EQ(bars.Horizontal.Shown, grid->HorizontalScrollBarShown());
    const TGridScrollRange cols = bars.Horizontal.Range;
    const TGridScrollRange rows = bars.Vertical.Range;
    EXPECT_EQ(cols.PageStep, std::max(grid->VisibleColCount(), 1));
    EXPECT_EQ(rows.PageStep, std::max(grid->VisibleRowCount(), 1));
    grid->SetLeftCol(INT_MAX);
    grid->SetTopRow(INT_MAX);
    EXPECT_EQ(cols.Maximum, grid->LeftCol());
    EXPECT_EQ(rows.Maximum, grid->TopRow());
    grid->SetLeftCol(0);
    grid->SetTopRow(0);
    EXPECT_EQ(cols.Minimum, grid->LeftCol());
    EXPECT_EQ(rows.Minimum, grid->TopRow());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GridLayout,
    ::testing::Values(
        // 320 by 120 with a border: neither the 5 columns (325) nor the 5 rows fit, so
        // both bars show and the client area is 300 by 100.
        LayoutCase{
            "Defaults",
            320,
            120,
            TBorderStyle(bsSingle),
            ssBoth,
            5,
            5,
            1,
            1,
            1,
            1,
            1,
            {},
            {{{0, 0}, Rect(0, 0, 64, 24)},
             {{1, 1}, Rect(65, 25, 129, 49)},
             {{4, 3}, Rect(260, 75, 324, 99)},
             {{4, 4}, TRect{}},
             {{5, 0}, TRect{}}},
            {{{64, 24}, {0, 0}}, {{65, 25}, {1, 1}}, {{299, 99}, {4, 3}}, {{300, 50}, {-1, -1}}}},
        // Thick lines, scrolled both ways: columns 1 and rows 1 and 2 are out of view.
        LayoutCase{
            "Scrolled",
            200,
            100,
            TBorderStyle(bsNone),
            ssNone,
            10,
            10,
            1,
            1,
            3,
            2,
            3,
            {},
            {{{0, 0}, Rect(0, 0, 64, 24)},
             {{2, 3}, Rect(67, 27, 131, 51)},
             {{3, 5}, Rect(134, 81, 198, 105)},
             {{0, 4}, Rect(0, 54, 64, 78)},
             {{1, 3}, TRect{}},
             {{2, 2}, TRect{}}},
            {{{66, 30}, {0, 3}}, {{67, 26}, {2, 0}}, {{199, 99}, {3, 5}}, {{200, 50}, {-1, -1}}}},
        // Past the last column there is no cell, also at the height of the header row.
        LayoutCase{"PastTheEnd",
                   400,
                   100,
                   TBorderStyle(bsNone),
                   ssNone,
                   3,
                   2,
                   0,
                   1,
                   1,
                   0,
                   1,
                   {{2, 10}},
                   {{{2, 1}, Rect(130, 25, 140, 49)}, {{0, 0}, Rect(0, 0, 64, 24)}},
                   {{{141, 5}, {-1, -1}}, {{140, 5}, {2, 0}}, {{10, 60}, {-1, -1}}}},
        // No grid lines, and a column of width 0 that no point reaches.
        LayoutCase{"NoLines",
                   150,
                   60,
                   TBorderStyle(bsNone),
                   ssNone,
                   4,
                   3,
                   0,
                   0,
                   0,
                   0,
                   0,
                   {{1, 0}},
                   {{{1, 0}, Rect(64, 0, 64, 24)}, {{2, 2}, Rect(64, 48, 128, 72)}},
                   {{{64, 0}, {2, 0}}, {{63, 59}, {0, 2}}, {{149, 10}, {3, 0}}}}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

TEST_F(GridTest, ClientAreaLosesTheBorderAndTheVerticalBarOnlyWhenRowsOverflow) {
    TStringGrid grid(nullptr);
    grid.SetScrollBars(ssVertical);
    grid.SetColCount(2);
    grid.SetFixedCols(0);
    grid.SetRowCount(12);
    grid.SetDefaultRowHeight(18);
    grid.SetBounds(0, 0, 266, 240);
    // 12 rows of 18 and their lines take 228 of the 236 inside the border.
    EXPECT_FALSE(grid.VerticalScrollBarShown());
    EXPECT_EQ(grid.ClientWidth(), 262);
    EXPECT_EQ(grid.ClientHeight(), 236);

    grid.SetRowCount(13);
    EXPECT_TRUE(grid.VerticalScrollBarShown());
    EXPECT_EQ(grid.ClientWidth(), 262 - GetSystemMetrics(SM_CXVSCROLL));

    grid.SetScrollBars(ssNone);
    EXPECT_EQ(grid.ClientWidth(), 262);
}

// A 274-wide client area with a panel on top and a page control filling the rest, and a
// grid filling one sheet: the grid's client width is what is left after the sheet's inset
// and the grid's border, so a column 1 sized to the client width less column 0, the
// scroll bar width and 2 comes to 135.
TEST_F(GridTest, GridOnASheetOfTheDesignedWindowGivesColumnOne135) {
    auto* form = new TForm(Application, TCustomForm::CreateNewTag{});
    form->SetClientWidth(274);
    form->SetClientHeight(372);
    auto* panel = new TPanel(form);
    panel->SetParent(form);
    panel->SetAlign(alTop);
    panel->SetHeight(65);
    auto* pages = new TPageControl(form);
    pages->SetParent(form);
    pages->SetAlign(alClient);
    auto* sheet = new TTabSheet(form);
    sheet->SetPageControl(pages);
    auto* grid = new TStringGrid(form);
    grid->SetParent(sheet);
    grid->SetAlign(alClient);
    grid->SetColCount(2);
    grid->SetFixedCols(0);
    grid->SetRowCount(12);
    grid->SetDefaultRowHeight(18);
    grid->SetScrollBars(ssVertical);
    grid->SetColWidths(0, 109);
    grid->SetColWidths(1, 120);
    ASSERT_EQ(GetSystemMetrics(SM_CXVSCROLL), 16);

    EXPECT_FALSE(grid->VerticalScrollBarShown());
    EXPECT_EQ(grid->ClientWidth(), 262);
    grid->SetColWidths(
        1, grid->ClientWidth() - grid->ColWidths(0) - GetSystemMetrics(SM_CXVSCROLL) - 2);
    EXPECT_EQ(grid->ColWidths(1), 135);
    delete form;
}

TEST_F(GridTest, HorizontalBarAppearsWhenTheVerticalOneCrowdsTheColumns) {
    TStringGrid grid(nullptr);
    grid.SetBorderStyle(TBorderStyle(bsNone));
    grid.SetColCount(3);
    grid.SetRowCount(3);
    // Columns take 195 of 200; the rows (75) overflow 70, and the vertical bar leaves
    // the columns 184.
    grid.SetBounds(0, 0, 200, 70);
    EXPECT_TRUE(grid.VerticalScrollBarShown());
    EXPECT_TRUE(grid.HorizontalScrollBarShown());
    EXPECT_EQ(grid.ClientRect(), Rect(0, 0, 200 - GetSystemMetrics(SM_CXVSCROLL),
                                      70 - GetSystemMetrics(SM_CYHSCROLL)));
}

TEST_F(GridTest, TopRowStaysBetweenTheHeaderAndTheLastFullPage) {
    TStringGrid grid(nullptr);
    grid.SetBorderStyle(TBorderStyle(bsNone));
    grid.SetScrollBars(ssNone);
    grid.SetRowCount(20);
    grid.SetBounds(0, 0, 320, 125);  // the header and 4 rows of 25
    int changes = 0;
    grid.OnTopLeftChanged = [&](TObject*) { ++changes; };

    grid.SetTopRow(0);
    EXPECT_EQ(grid.TopRow(), 1);
    grid.SetTopRow(100);
    EXPECT_EQ(grid.TopRow(), 16);
    EXPECT_EQ(grid.VisibleRowCount(), 4);
    EXPECT_EQ(changes, 1);

    // A taller grid shows more rows, so it cannot stay scrolled that far.
    grid.SetHeight(250);
    EXPECT_EQ(grid.TopRow(), 11);
    EXPECT_EQ(changes, 2);
}

TEST_F(GridTest, MovingTheCurrentCellScrollsItIntoView) {
    TStringGrid grid(nullptr);
    grid.SetBorderStyle(TBorderStyle(bsNone));
    grid.SetScrollBars(ssNone);
    grid.SetRowCount(20);
    grid.SetBounds(0, 0, 320, 125);

    grid.SetRow(7);
    EXPECT_EQ(grid.TopRow(), 4);  // rows 4 to 7 shown, 7 at the bottom
    grid.SetRow(2);
    EXPECT_EQ(grid.TopRow(), 2);
    grid.SetRow(5);
    EXPECT_EQ(grid.TopRow(), 2);  // already in view
}

TEST_F(GridTest, HugeSizesDoNotOverflowTheLayout) {
    TStringGrid grid(nullptr);
    grid.SetColCount(3);
    grid.SetColWidths(0, INT_MAX);
    grid.SetColWidths(1, INT_MAX);
    grid.SetRowHeights(0, INT_MAX);
    EXPECT_TRUE(grid.HorizontalScrollBarShown());
    EXPECT_EQ(grid.CellRect(0, 0).Right, INT_MAX);
    EXPECT_EQ(grid.CellRect(1, 1), TRect{});
    EXPECT_EQ(grid.MouseCoord(5, 5), TGridCoord(0, 0));
    EXPECT_THROW(grid.SetRowCount(TCustomGrid::MaxLines + 1), EInvalidGridOperation);
}

}  // namespace
}  // namespace vcl
