// Property value text: the one line that the inspector shows for a property's value.
#pragma once

#include <cstdint>

#include "vcl/classes.h"

namespace orvex {

// The display text of the current value of `prop` on `object`, read through the
// platform's property access, so the property's getter runs. The text depends on the
// kind of the property's type:
//   integer      the colour name for TColor, the cursor name for TCursor, else the
//                value as a signed 32-bit decimal whatever the storage (an unsigned
//                32-bit value with all bits set shows as -1)
//   character    "#" and the code for codes up to 32, else the character itself
//   enumeration  the value's name
//   set          SetToText of the value
//   class        "(None)" for nil, else "(Object %p)" with the address
//   method       the name of the attached handler in the class of the handler's root
//                (see FindRootOwner), empty when it has none there or none is attached
//   variant      the platform's text of the value (VarToStr), which is empty for an
//                unassigned and a null variant
//   unknown kind "Unknown type"; wide strings, 64-bit integers, dynamic arrays and
//                higher kinds "Undefined type"; arrays, records, interfaces
//                "Unsupported type"
// Raises EInvalidCast for an event of an object that is not a component and has a
// handler attached; errors of the getter pass through. Raises EInvalidOperation when
// `object` or `prop` is nil.
vcl::String PropValueText(vcl::TObject* object, vcl::PPropInfo prop);

// "[" the names of the elements of `value` in ascending ordinal order, joined by ", ",
// "]". Only the ordinals of the element type's range are looked at. Elements of a
// character or integer subrange show as the platform names them ("A", "#32", "7").
// Raises vcl::Exception ("Invalid type information") when `setType` is not a set type
// with an element type.
vcl::String SetToText(uint32_t value, vcl::PTypeInfo setType);

// True when the element of ordinal `ordinal` is in `value`, bit n standing for ordinal
// n. A 32-bit set holds the ordinals 0 to 31 only; any other ordinal is never in it.
bool SetHasElement(uint32_t value, int ordinal);

// The first component on the ownership chain of `component`, itself included, that is a
// form or a data module: the root in whose class event handlers have their names. Nil
// when the chain ends without one, and for nil.
vcl::TComponent* FindRootOwner(vcl::TComponent* component);

}  // namespace orvex
