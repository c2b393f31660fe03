// Shared by the list controls: the index check of their items, and the focus that a
// click on a list takes first, acting only once the control has it, as the hand's does.
#pragma once

#include "vcl/controls.h"
#include "vcl/sysutils.h"

namespace vcl::detail {

// Moves the focus to `control`; true when the control has it afterwards (an OnExit of
// the control that had it can refuse).
inline bool TakeFocusForInput(TWinControl& control) {
    if (control.Focused()) return true;
    if (!control.CanFocus()) return false;
    control.SetFocus();
    return control.Focused();
}

// Raises EListError ("List index out of bounds (%d)") unless 0 <= index < count.
inline void CheckListIndex(int index, int count) {
    if (index < 0 || index >= count)
        throw EListError(Format("List index out of bounds (%d)", {index}));
}

}  // namespace vcl::detail
