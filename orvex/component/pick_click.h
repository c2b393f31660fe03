// Picking a control by Ctrl+Shift+click on any form of the program but the debugger
// window: the debugger window comes to the front and inspects the control, chosen in
// its forms list and its components list as the user would choose it.
#pragma once

#include "vcl/controls.h"

namespace orvex {

class TVeskOrvexForm;

bool IsPickClick(vcl::TMouseButton button, vcl::TShiftState shift);

// What a pick of `control` inspects: the nearest of the control and its parents below
// `root` that has a name and that `root` owns (and so lists), or else `root` itself.
vcl::TComponent& PickedComponent(vcl::TControl& control, vcl::TCustomForm& root);

// Brings `window` to the front, chooses the root of `control` in its forms list and
// then the picked component in its components list, each through the list's own
// change handler. A root that the forms list does not show yet is listed first.
void PickControl(TVeskOrvexForm& window, vcl::TControl& control);

// Makes the click pick on every form for as long as `window` exists. The click does
// nothing else: the control pressed sees neither the press nor its release.
void AddPickClick(TVeskOrvexForm& window);

}  // namespace orvex
