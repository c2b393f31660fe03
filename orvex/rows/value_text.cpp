#include "rows/value_text.h"

#include <algorithm>

#include "rows/type_rules.h"
#include "vcl/forms.h"
#include "vcl/graphics.h"
#include "vcl/sysutils.h"
#include "vcl/variants.h"

namespace orvex {

using namespace vcl;

namespace {

// Every integer shows as the signed 32-bit number it holds, whatever its storage: an
// unsigned 32-bit value with all bits set shows as -1.
String IntegerText(int64_t value, PTypeInfo type) {
    const auto ordinal = static_cast<int32_t>(value);
    if (IsColorType(type)) return ColorToString(static_cast<TColor>(ordinal));
    if (IsCursorType(type))
        return CursorToString(static_cast<TCursor>(static_cast<int16_t>(ordinal)));
    return Format("%d", {ordinal});
}

// The blank and the control characters would not show in a cell, so they show as codes.
String CharacterText(int64_t code) {
    if (code <= 32) return String("#").append(IntToStr(code));
    return FromWide(std::u16string(1, static_cast<char16_t>(code)));
}

// The address is printed, never followed: the object may be gone by now.
String ObjectText(int64_t address) {
    if (address == 0) return "(None)";
    return Format("(Object %p)", {reinterpret_cast<const void*>(static_cast<intptr_t>(address))});
}

// Where a handler's name is looked up: the root, or else the top of the ownership chain,
// so that a component outside any form still shows the handlers of its outermost owner.
TComponent* HandlerNameOwner(TComponent* component) {
    if (TComponent* root = FindRootOwner(component)) return root;
    while (component->Owner() != nullptr) component = component->Owner();
    return component;
}

String HandlerText(TObject* object, PPropInfo prop) {
    const TMethod handler = GetMethodProp(object, prop);
    if (handler.Code == nullptr) return {};
    return HandlerNameOwner(As<TComponent>(object))->MethodName(handler.Code);
}

}  // namespace

String PropValueText(TObject* object, PPropInfo prop) {
    if (object == nullptr || prop == nullptr)
        throw EInvalidOperation("PropValueText needs an object and a property");
    const PTypeInfo type = prop->PropType;
    switch (type != nullptr ? type->Kind : tkUnknown) {
        case tkUnknown:
            return "Unknown type";
        case tkInteger:
            return IntegerText(GetOrdProp(object, prop), type);
        case tkChar:
        case tkWChar:
            return CharacterText(GetOrdProp(object, prop));
        case tkEnumeration:
            return GetEnumName(type, static_cast<int>(GetOrdProp(object, prop)));
        case tkFloat:
            return FloatToStr(GetFloatProp(object, prop));
        case tkString:
        case tkLString:
            return GetStrProp(object, prop);
        case tkSet:
            return SetToText(static_cast<uint32_t>(GetOrdProp(object, prop)), type);
        case tkClass:
            return ObjectText(GetOrdProp(object, prop));
        case tkMethod:
            return HandlerText(object, prop);
        case tkVariant:
            return VarToStr(GetVariantProp(object, prop));
        case tkArray:
        case tkRecord:
        case tkInterface:
            return "Unsupported type";
        case tkWString:
        case tkInt64:
        case tkDynArray:
        default:
            return "Undefined type";
    }
}

String SetToText(uint32_t value, PTypeInfo setType) {
    const PTypeInfo element = SetElementType(setType);
    if (element == nullptr) RaiseInvalidTypeInfo();
    const TTypeData* range = GetTypeData(element);
    // The value holds the ordinals 0 to 31 only, whatever range the element type has.
    const int first = std::max(range->MinValue, 0);
    const int last = std::min(range->MaxValue, 31);
    String text = "[";
    for (int ordinal = first; ordinal <= last; ++ordinal)
        if (SetHasElement(value, ordinal)) text += GetEnumName(element, ordinal) + ", ";
    if (text.size() > 1) text.resize(text.size() - 2);
    return text + "]";
}

bool SetHasElement(uint32_t value, int ordinal) {
    return ordinal >= 0 && ordinal < 32 && (value & (uint32_t{1} << ordinal)) != 0;
}

TComponent* FindRootOwner(TComponent* component) {
    while (component != nullptr && !Is<TForm>(component) && !Is<TDataModule>(component))
        component = component->Owner();
    return component;
}

}  // namespace orvex
