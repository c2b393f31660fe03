/*
 * Reads run-time values of an object and passes each to a callback as name, text and type, with no
 * grid involved. ListDataRows finds the class levels by dynamic cast and calls one row function
 * per level, from the general to the special. A row is delivered as soon as its value is read, so
 * an exception leaves the earlier rows delivered.
 */
#include "rows/runtime_values.h"

#include "rows/value_text.h"
#include "vcl/controls.h"
#include "vcl/forms.h"

namespace orvex {

using namespace vcl;

namespace {

using TAddDataRow = std::function<void(const TDataRow&)>;

String OwnerText(const TComponent* owner) {
    if (owner == nullptr) return "none";
    if (owner == Application) return "Application";
    return owner->Name();
}

// Each row is a temporary that ends with its `add` call; a callback that needs it later must copy
// it.
void AddComponentRows(const TAddDataRow& add, TComponent& component) {
    add({"ComponentCount", IntToStr(component.ComponentCount()), TypeInfoOf<Integer>()});
    add({"ComponentIndex", IntToStr(component.ComponentIndex()), TypeInfoOf<Integer>()});
    add({"ComponentStyle",
         SetToText(component.ComponentStyle().Mask(), TypeInfoOf<TComponentStyle>()),
         TypeInfoOf<TComponentStyle>()});
    add({"Owner", OwnerText(component.Owner()), TypeInfoOf<TComponent*>()});
}

void AddControlRows(const TAddDataRow& add, TControl& control) {
    add({"ControlState", SetToText(control.ControlState().Mask(), TypeInfoOf<TControlState>()),
         TypeInfoOf<TControlState>()});
    add({"ControlStyle", SetToText(control.ControlStyle().Mask(), TypeInfoOf<TControlStyle>()),
         TypeInfoOf<TControlStyle>()});
    // A parent without a name gives an empty text, which differs from "none".
    add({"Parent", control.Parent() != nullptr ? control.Parent()->Name() : "none",
         TypeInfoOf<TWinControl*>()});
}

void AddWindowedRows(const TAddDataRow& add, TWinControl& control) {
    add({"ControlCount", IntToStr(control.ControlCount()), TypeInfoOf<Integer>()});
    // Padded to eight hex digits: 0x1A2B shows as "$00001A2B".
    add({"Handle", String("$").append(IntToHex(control.Handle(), 8)), TypeInfoHWND()});
    add({"Showing", GetEnumName(TypeInfoOf<Boolean>(), control.Showing()), TypeInfoOf<Boolean>()});
}

}  // namespace

void ListDataRows(TObject* object, const TAddDataRow& add) {
    auto* component = dynamic_cast<TComponent*>(object);
    if (component == nullptr) return;
    AddComponentRows(add, *component);
    if (auto* control = dynamic_cast<TControl*>(component)) AddControlRows(add, *control);
    if (auto* windowed = dynamic_cast<TWinControl*>(component)) AddWindowedRows(add, *windowed);
}

PTypeInfo TypeInfoHWND() {
    // The static keeps one record, so its address stays the same between calls.
    static const PTypeInfo info = MakeOrdinalType(tkInteger, "HWND", otULong, 0, -1);
    return info;
}

}  // namespace orvex
