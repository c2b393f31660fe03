// Whether an object that the forms or components list refers to is still one that the
// list would show.
//
// The window is not told when the application frees a form, a data module or a
// component that its lists, grids or state refer to. These tests answer from the live
// objects that Screen reaches: they compare the reference with those objects' addresses
// and never follow it, so a reference to a freed object is safe to pass.
#pragma once

#include "vcl/classes.h"

namespace orvex {

// True when `object` is one of Screen's forms or data modules now.
bool IsScreenRoot(const void* object);

// True when `root` is one of Screen's forms or data modules and `object` is that root
// itself or one of the components that it owns directly: what the components list of
// that root would list now.
bool IsRootOrOwnedByRoot(const void* object, const void* root);

}  // namespace orvex
