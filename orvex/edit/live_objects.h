// Liveness of the objects that the window keeps plain references to. Nothing here
// follows a reference before it has been found among the objects that exist.
#pragma once

#include "vcl/classes.h"

namespace orvex {

// The component at `candidate`'s address when one exists there: a form or data module
// of the screen, or a component that one of them owns at any depth. Nil otherwise. The
// candidate itself is only compared, never followed, so it may be a dangling pointer.
vcl::TComponent* FindLiveComponent(const vcl::TObject* candidate);

// True when a published class-valued property of the live object `owner` holds `sub`:
// the sub-objects that the property grid expands, such as a control's font.
bool HoldsSubObject(vcl::TObject& owner, const vcl::TObject* sub);

// True when `prop` is one of the property records of the object's class, so that the
// property access reads and writes this object's own memory.
bool PublishesProperty(const vcl::TObject& object, vcl::PPropInfo prop);

}  // namespace orvex
