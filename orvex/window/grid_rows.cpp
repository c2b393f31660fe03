#include "window/grid_rows.h"

namespace orvex {

void SetInspectorRowCount(vcl::TStringGrid& grid, int count) {
    grid.SetRowCount(count);
    if (grid.RowCount() > 1 && grid.FixedRows() == 0) grid.SetFixedRows(1);
}

}  // namespace orvex
