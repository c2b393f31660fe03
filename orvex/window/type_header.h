// The type named in a grid's header row: cell (1,0) holds the type's name as its text
// and the type's information record as its object.
#pragma once

#include "vcl/grids.h"

namespace orvex {

// Writes the type's name into the text of cell (1,0), then the type into its object.
void WriteTypeHeader(vcl::TStringGrid& grid, vcl::PTypeInfo typeInfo);
// The type that the header row names: nil while the text of cell (1,0) is empty, since
// an object left behind there no longer counts, and nil when the cell holds no object.
vcl::PTypeInfo HeaderType(const vcl::TStringGrid& grid);

}  // namespace orvex
