// Value lists: the values of an ordinal type, one line each.
#pragma once

#include "vcl/classes.h"

namespace orvex {

// Appends to `list` one line per value of `typeInfo`, from its minimum up to its maximum
// (nothing when the maximum is below the minimum): the value's name alone, or with
// `numbered` two blanks, the ordinal, ". " and the name ("  2. taCenter"). Meant for
// enumerations and the element types of sets; the values of integer and character
// types are named as the platform names them ("7", "A", "#32"). Raises vcl::Exception
// ("Invalid type information") for a type of another kind, and for one of more than
// 65536 values, which is a number range rather than a list.
void ListEnumValues(vcl::PTypeInfo typeInfo, vcl::TStrings& list, bool numbered);

}  // namespace orvex
