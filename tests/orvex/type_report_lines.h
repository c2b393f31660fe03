// The lines of a type report, as a vector that a test compares in one go.
#pragma once

#include <vector>

#include "VesOrvex.h"

namespace orvex::testing {

using Lines = std::vector<vcl::String>;

inline Lines LinesOf(const vcl::TStrings& list) {
    Lines lines;
    for (int i = 0; i < list.Count(); ++i) lines.push_back(list[i]);
    return lines;
}

inline Lines ReportOf(vcl::PTypeInfo typeInfo) {
    vcl::TStringList list;
    DescribeType(typeInfo, list);
    return LinesOf(list);
}

}  // namespace orvex::testing
