#include "typereport/enum_values.h"

#include "rows/type_rules.h"
#include "vcl/sysutils.h"

namespace orvex {

using namespace vcl;

namespace {

// As many values as a wide character has: the widest ordinal type that a user picks
// values of from a list.
constexpr int64_t kMaxListedValues = 65536;

bool IsValueList(PTypeInfo typeInfo) {
    if (typeInfo == nullptr || GetTypeData(typeInfo) == nullptr) return false;
    switch (typeInfo->Kind) {
        case tkInteger:
        case tkChar:
        case tkEnumeration:
        case tkWChar: {
            const TTypeData* data = GetTypeData(typeInfo);
            return int64_t{data->MaxValue} - data->MinValue < kMaxListedValues;
        }
        default:
            return false;
    }
}

}  // namespace

void ListEnumValues(PTypeInfo typeInfo, TStrings& list, bool numbered) {
    if (!IsValueList(typeInfo)) RaiseInvalidTypeInfo();
    const TTypeData* data = GetTypeData(typeInfo);
    for (int64_t value = data->MinValue; value <= data->MaxValue; ++value) {
        const String name = GetEnumName(typeInfo, static_cast<int>(value));
        list.Add(numbered ? "  " + IntToStr(value) + ". " + name : name);
    }
}

}  // namespace orvex
