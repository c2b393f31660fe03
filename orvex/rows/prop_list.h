// Property lists: the published properties of a class in name order, as the property
// and event grids and the class report list them.
#pragma once

#include "vcl/typinfo.h"

namespace orvex {

// Compares two property names: negative when `a` sorts first, 0 when they are equal,
// positive when `b` sorts first. Each character is compared with bit 0x20 of its byte
// cleared, as unsigned bytes: letters compare as upper case, digits before letters,
// the underscore after them; a name that begins another sorts first.
int ComparePropNames(const vcl::TShortString& a, const vcl::TShortString& b);

// Sorts the first `count` entries of `list` in place, ascending by ComparePropNames of
// their names, with the inspector's own quicksort (Hoare partitioning around the middle
// entry's name; not stable). A count below 2 changes nothing.
void SortPropInfos(vcl::PPropInfo* list, int count);

// The count of the published properties of the object's class, events included; 0 for
// nil and for a class without type information.
int PublishedPropCount(const vcl::TObject* object);

}  // namespace orvex
