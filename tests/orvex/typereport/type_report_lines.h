// The lines of a type report, as a vector that a test compares in one go.
#pragma once

#include "support/texts.h"
#include "typereport/type_report.h"

namespace orvex::testing {

using vcl::testing::Lines;
using vcl::testing::LinesOf;

inline Lines ReportOf(vcl::PTypeInfo typeInfo) {
    vcl::TStringList list;
    DescribeType(typeInfo, list);
    return LinesOf(list);
}

}  // namespace orvex::testing
