// The set editor's list: one item per element of the set's element type, marked for
// the elements that the value holds.
//
// Item i names the element of ordinal minimum + i of the element type, and stands for
// bit minimum + i of the set value, the bit that the platform keeps that element in.
// Marking and writing back use this one rule, also for element types that do not start
// at ordinal 0.
#pragma once

#include <cstdint>

#include "vcl/stdctrls.h"

namespace orvex {

// Fills `list` with the element names of the set property `prop` of `object` and marks
// those that its value holds, reading the value once for each item. Raises
// vcl::Exception ("Invalid type information") for a type that is not a set type with an
// element type.
void FillSetList(vcl::TListBox& list, vcl::TObject& object, vcl::PPropInfo prop);

// The set value of the marked items of a list filled for `setType`. The value is kept
// in 16 bits: a marked item whose bit is 16 or above raises vcl::ERangeError.
uint32_t MarkedSetValue(const vcl::TListBox& list, vcl::PTypeInfo setType);

}  // namespace orvex
