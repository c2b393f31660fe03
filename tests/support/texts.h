// Texts that the tests compare: the lines of a string list, and the text that the
// inspector shows for an object at an address, worked out without the platform's
// formatter.
#pragma once

#include <cinttypes>
#include <cstdio>
#include <vector>

#include "vcl/classes.h"

namespace vcl::testing {

using Lines = std::vector<String>;

inline Lines LinesOf(const TStrings& strings) {
    Lines lines;
    for (int i = 0; i < strings.Count(); ++i) lines.push_back(strings.Get(i));
    return lines;
}

// "(Object " and the address in upper-case hexadecimal at pointer width, then ")".
inline String ObjectText(const void* address) {
    char digits[2 * sizeof(void*) + 1];
    std::snprintf(digits, sizeof digits, "%0*" PRIXPTR, static_cast<int>(2 * sizeof(void*)),
                  reinterpret_cast<uintptr_t>(address));
    return "(Object " + String(digits) + ")";
}

}  // namespace vcl::testing
