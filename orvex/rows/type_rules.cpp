#include "rows/type_rules.h"

#include "vcl/sysutils.h"

namespace orvex {

using namespace vcl;

bool IsTypeNamed(PTypeInfo type, const char* name) {
    return type->Name == TShortString(name);
}

bool IsColorType(PTypeInfo type) {
    return type->Kind == tkInteger && IsTypeNamed(type, "TColor");
}

bool IsCursorType(PTypeInfo type) {
    return type->Kind == tkInteger && IsTypeNamed(type, "TCursor");
}

PTypeInfo SetElementType(PTypeInfo setType) {
    const TTypeData* data =
        setType != nullptr && setType->Kind == tkSet ? GetTypeData(setType) : nullptr;
    if (data == nullptr || data->CompType == nullptr) return nullptr;
    return GetTypeData(data->CompType) != nullptr ? data->CompType : nullptr;
}

void RaiseInvalidTypeInfo() {
    throw Exception("Invalid type information");
}

}  // namespace orvex
