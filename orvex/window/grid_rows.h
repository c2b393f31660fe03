// What the window's three grids share: rows written from the top one fill at a time and
// a header row that stays fixed; the rows' records sit in the cells (rows/grid_cells.h).
#pragma once

#include "vcl/grids.h"
#include "vcl/sysutils.h"

namespace orvex {

// Sets the row count of one of the window's grids. The grid gives up its fixed header row when
// its row count comes down to the fixed count, so a grid that holds its header alone
// has no fixed row; row 0 becomes fixed again as soon as a row stands below it.
void SetInspectorRowCount(vcl::TStringGrid& grid, int count);

// One fill of such a grid, row by row from row 1 down.
class TGridFill {
public:
    explicit TGridFill(vcl::TStringGrid& grid) : grid_(grid) {}
    TGridFill(const TGridFill&) = delete;
    TGridFill& operator=(const TGridFill&) = delete;

    vcl::TStringGrid& Grid() const { return grid_; }
    // The row to write next; Advance once it is written in full.
    int Row() const { return row_; }
    void Advance() { ++row_; }

private:
    vcl::TStringGrid& grid_;
    int row_ = 1;
};

// Fills `grid` with `write`, which takes the TGridFill. However the fill ends, also
// when an error stops it part way, the grid is then cut after the last row written, so
// nothing of an earlier fill stays below the rows of this one. The cut runs as a
// finally part: an error of its own reaches the event dispatch like any other.
template <class Write>
void FillInspectorGrid(vcl::TStringGrid& grid, Write&& write) {
    TGridFill fill(grid);
    vcl::TryFinally([&] { write(fill); }, [&] { SetInspectorRowCount(grid, fill.Row()); });
}

}  // namespace orvex
