// How the inspector's grids keep the records of their rows: each cell's object slot may
// hold a property information record (column 0 of the property and event rows) or a type
// information record (the header's column 1, column 0 of the data rows), and the header
// row names a type. The slots take objects; a record is kept there by its address and
// read back as the same kind of record it was stored as.
#pragma once

#include "vcl/grids.h"

namespace orvex {

void SetCellPropInfo(vcl::TStringGrid& grid, int col, int row, vcl::PPropInfo prop);
vcl::PPropInfo CellPropInfo(const vcl::TStringGrid& grid, int col, int row);
void SetCellTypeInfo(vcl::TStringGrid& grid, int col, int row, vcl::PTypeInfo type);
vcl::PTypeInfo CellTypeInfo(const vcl::TStringGrid& grid, int col, int row);

// The type named in a grid's header row: cell (1,0) holds the type's name as its text
// and the type's information record as its object. WriteTypeHeader writes the name into
// the text of cell (1,0), then the type into its object.
void WriteTypeHeader(vcl::TStringGrid& grid, vcl::PTypeInfo typeInfo);
// The type that the header row names: nil while the text of cell (1,0) is empty, since
// an object left behind there no longer counts, and nil when the cell holds no object.
vcl::PTypeInfo HeaderType(const vcl::TStringGrid& grid);

}  // namespace orvex
