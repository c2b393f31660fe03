/*
 * Writes and reads the type shown in a grid's header; a nil type empties the text and the object
 * slot alike.
 */
#include "window/type_header.h"

#include "window/grid_rows.h"

namespace orvex {

using namespace vcl;

void WriteTypeHeader(TStringGrid& grid, PTypeInfo typeInfo) {
    grid.SetCells(1, 0, typeInfo ? typeInfo->Name.str() : String());
    SetCellTypeInfo(grid, 1, 0, typeInfo);
}

PTypeInfo HeaderType(const TStringGrid& grid) {
    if (grid.Cells(1, 0).empty()) return nullptr;
    return CellTypeInfo(grid, 1, 0);
}

}  // namespace orvex
