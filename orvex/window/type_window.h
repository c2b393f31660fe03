// The type details window: a small modal window with the description report of one
// type. The debugger window opens it from the header row of its grids (sgMouseDown);
// selecting a data row names the row's type in the data grid's header
// (sgDataSelectCell).
#pragma once

#include "vcl/typinfo.h"

namespace orvex {

// Builds a 250 by 300 dialog centred on the screen, captioned "RTTI Details for " and
// the type's name, with a read-only memo holding DescribeType's report and an OK button
// below it; shows it modally and frees it when it closes, also when building or showing
// it raises. Raises vcl::Exception ("Invalid type information") for nil, showing
// nothing.
void ShowTypeDetails(vcl::PTypeInfo typeInfo);

}  // namespace orvex
