// The rows of the window's Data tab: run-time values of the inspected component that
// are not published.
#pragma once

#include <functional>

#include "vcl/classes.h"

namespace orvex {

// One data row: the value's name, its text and its type's information.
struct TDataRow {
    vcl::String Name;
    vcl::String Text;
    vcl::PTypeInfo Type = nullptr;
};

// Passes the data rows of `object` to `add`, in order: for a component "ComponentCount",
// "ComponentIndex", "ComponentStyle" and "Owner"; then for a control "ControlState",
// "ControlStyle" and "Parent"; then for a windowed control "ControlCount", "Handle" and
// "Showing". Anything but a component, nil included, has no rows. Reading the handle
// makes the platform create the control's window when it has none.
void ListDataRows(vcl::TObject* object, const std::function<void(const TDataRow&)>& add);

// The inspector's own type information record of window handles, which the platform
// keeps as plain unsigned 32-bit numbers: kind integer, name "HWND", unsigned 32-bit,
// from 0 to 4294967295 (-1 in the signed maximum). The "Handle" data row carries it.
vcl::PTypeInfo TypeInfoHWND();

}  // namespace orvex
