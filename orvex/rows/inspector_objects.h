// The inspector's own objects: its windows and its component, whose classes are those
// of the package's unit. They are not the program's, so the forms list and the list of
// what changed since the form files leave them out.
#pragma once

#include "vcl/system.h"

namespace orvex {

bool IsInspectorObject(const vcl::TObject& object);

}  // namespace orvex
