// User input to the standard controls: a click on a list takes the focus first and acts
// only once the control has it, as the hand's click would.
#pragma once

#include "vcl/controls.h"

namespace vcl::detail {

// Moves the focus to `control`; true when the control has it afterwards (an OnExit of
// the control that had it can refuse).
inline bool TakeFocusForInput(TWinControl& control) {
    if (control.Focused()) return true;
    if (!control.CanFocus()) return false;
    control.SetFocus();
    return control.Focused();
}

}  // namespace vcl::detail
