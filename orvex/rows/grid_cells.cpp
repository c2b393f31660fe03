#include "rows/grid_cells.h"

namespace orvex {

using namespace vcl;

void SetCellPropInfo(TStringGrid& grid, int col, int row, PPropInfo prop) {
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

void WriteTypeHeader(TStringGrid& grid, PTypeInfo typeInfo) {
    grid.SetCells(1, 0, typeInfo ? typeInfo->Name.str() : String());
    SetCellTypeInfo(grid, 1, 0, typeInfo);
}

PTypeInfo HeaderType(const TStringGrid& grid) {
    if (grid.Cells(1, 0).empty()) return nullptr;
    return CellTypeInfo(grid, 1, 0);
}

}  // namespace orvex
