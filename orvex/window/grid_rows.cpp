/*
 * Keeps a grid's header row fixed across changes of its row count, and stores record addresses in
 * object slots by casting them.
 */
#include "window/grid_rows.h"

namespace orvex {

using namespace vcl;

void SetInspectorRowCount(TStringGrid& grid, int count) {
    grid.SetRowCount(count);
    // Set after the count, since a grid needs more rows than fixed ones: growing from 1 row to 5
    // fixes row 0 here.
    if (grid.RowCount() > 1 && grid.FixedRows() == 0) grid.SetFixedRows(1);
}

void SetCellPropInfo(TStringGrid& grid, int col, int row, PPropInfo prop) {
    // The slot now holds no real TObject, so nothing may call through it as one.
    grid.SetObjects(col, row, reinterpret_cast<TObject*>(const_cast<TPropInfo*>(prop)));
}

PPropInfo CellPropInfo(const TStringGrid& grid, int col, int row) {
    return reinterpret_cast<PPropInfo>(grid.Objects(col, row));
}

void SetCellTypeInfo(TStringGrid& grid, int col, int row, PTypeInfo type) {
    grid.SetObjects(col, row, reinterpret_cast<TObject*>(const_cast<TTypeInfo*>(type)));
}

PTypeInfo CellTypeInfo(const TStringGrid& grid, int col, int row) {
    return reinterpret_cast<PTypeInfo>(grid.Objects(col, row));
}

}  // namespace orvex
