// The inspector's rules about types, in one place for every folder: which types it tells
// apart by name, what a set is a set of, and the error for type information it cannot use.
#pragma once

#include "vcl/typinfo.h"

namespace orvex {

// True when the type's name is `name`, whole and byte for byte: "TColorRef" and
// "tcolor" are not "TColor", and a class derived from TFont is not "TFont".
bool IsTypeNamed(vcl::PTypeInfo type, const char* name);

// The integer types that show and edit as names: TColor as a colour, TCursor as a cursor.
// An integer type of another name, or of that name in other letters, is a plain number.
bool IsColorType(vcl::PTypeInfo type);
bool IsCursorType(vcl::PTypeInfo type);

// The element type of a set type whose type data and element's type data are there; nil
// for anything else, nil included.
vcl::PTypeInfo SetElementType(vcl::PTypeInfo setType);

// Raises vcl::Exception ("Invalid type information"): what every routine of the inspector
// raises for type information it cannot use.
[[noreturn]] void RaiseInvalidTypeInfo();

}  // namespace orvex
