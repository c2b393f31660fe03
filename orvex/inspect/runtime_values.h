// The rows of the window's Data tab: run-time values of the inspected component that
// are not published.
#pragma once

#include "vcl/typinfo.h"

namespace orvex {

// The inspector's own type information record of window handles, which the platform
// keeps as plain unsigned 32-bit numbers: kind integer, name "HWND", unsigned 32-bit,
// from 0 to 4294967295 (-1 in the signed maximum). The "Handle" data row carries it.
vcl::PTypeInfo TypeInfoHWND();

}  // namespace orvex
