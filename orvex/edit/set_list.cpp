#include "edit/set_list.h"

#include "rows/type_rules.h"
#include "rows/value_text.h"
#include "typereport/enum_values.h"

namespace orvex {

using namespace vcl;

namespace {

constexpr int kSetValueBits = 16;

PTypeInfo ElementType(PTypeInfo setType) {
    const PTypeInfo element = SetElementType(setType);
    if (element == nullptr) RaiseInvalidTypeInfo();
    return element;
}

// The ordinal of the element that item 0 names.
int FirstOrdinal(PTypeInfo element) {
    return GetTypeData(element)->MinValue;
}

}  // namespace

void FillSetList(TListBox& list, TObject& object, PPropInfo prop) {
    // Resolved before the list is cleared, so a bad type leaves the old items in place.
    const PTypeInfo element = ElementType(prop->PropType);
    list.Clear();
    ListEnumValues(element, *list.Items(), false);
    const int first = FirstOrdinal(element);
    for (int i = 0; i < list.Items()->Count(); ++i) {
        const auto value = static_cast<uint32_t>(GetOrdProp(&object, prop));
        list.SetSelected(i, SetHasElement(value, first + i));
    }
}

uint32_t MarkedSetValue(const TListBox& list, PTypeInfo setType) {
    const int first = FirstOrdinal(ElementType(setType));
    uint32_t value = 0;
    for (int i = 0; i < list.Items()->Count(); ++i) {
        if (!list.Selected(i)) continue;
        const int bit = first + i;
        // Tested before the shift: with a minimum of 3, item 2 sets bit 5 (32), while item 13
        // reaches bit 16 and raises.
        if (bit < 0 || bit >= kSetValueBits) throw ERangeError("Range check error");
        value |= uint32_t{1} << bit;
    }
    return value;
}

}  // namespace orvex
