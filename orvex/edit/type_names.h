// The editors are chosen by type name: TCursor and TColor among the integer types,
// TFont and TStrings among the classes.
#pragma once

#include "vcl/typinfo.h"

namespace orvex {

// True when the type's name is `name`, whole and byte for byte: "TColorRef" and
// "tcolor" are not "TColor", and a class derived from TFont is not "TFont".
inline bool IsTypeNamed(vcl::PTypeInfo type, const char* name) {
    return type->Name == vcl::TShortString(name);
}

}  // namespace orvex
