// Where the inspector's windows come up: beside the active form, not over it.
#pragma once

#include "vcl/forms.h"

namespace orvex {

// Moves `window` beside the active form (the main form when `window` is the active one
// or none is) where it overlaps that form: to its right where the work area of that
// form's screen has room, else to its left, at its top as far as the work area allows.
// Where neither side has room, or it overlaps nothing, the window stays where it is.
void PlaceBesideActiveForm(vcl::TCustomForm& window);

}  // namespace orvex
