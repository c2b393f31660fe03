#include "edit/in_place_editors.h"

#include <algorithm>
#include <cstdint>

#include "edit/set_list.h"
#include "rows/type_rules.h"
#include "rows/value_text.h"
#include "typereport/enum_values.h"

namespace orvex {

using namespace vcl;

namespace {

// How many cell heights the set list hangs down from its cell.
constexpr int kSetListRows = 8;

// What the number editor says of a number that does not fit.
constexpr const char* kNumberOutOfRange = "Not a number from -2147483648 to 2147483647";

// ---- Type tests -----------------------------------------------------------------------

bool EditsColor(PTypeInfo type) {
    return IsColorType(type);
}
bool EditsCursor(PTypeInfo type) {
    return IsCursorType(type);
}
bool EditsEnumeration(PTypeInfo type) {
    return type->Kind == tkEnumeration;
}
bool EditsInteger(PTypeInfo type) {
    return type->Kind == tkInteger;
}
bool EditsString(PTypeInfo type) {
    return type->Kind == tkString || type->Kind == tkLString;
}
bool EditsChar(PTypeInfo type) {
    return type->Kind == tkChar;
}
bool EditsSet(PTypeInfo type) {
    return type->Kind == tkSet;
}

// ---- Opening ----------------------------------------------------------------------------

// The combo boxes and the list box raise no change events for changes made by the
// program. An edit box does; its change is forgotten at once.
void OpenText(TWinControl& editor, TInspectorSession& session, TObject& object, PPropInfo prop) {
    editor.SetText(PropValueText(&object, prop));
    session.EditState().SetEditChanged(false);
}

void OpenNumber(TInspectorSession& session, TObject& object, PPropInfo prop) {
    OpenText(*session.Controls().EditNum, session, object, prop);
}
void OpenString(TInspectorSession& session, TObject& object, PPropInfo prop) {
    OpenText(*session.Controls().EditStr, session, object, prop);
}
void OpenChar(TInspectorSession& session, TObject& object, PPropInfo prop) {
    OpenText(*session.Controls().EditCh, session, object, prop);
}

// The tag remembers the colour, for texts that name none.
void OpenColor(TInspectorSession& session, TObject& object, PPropInfo prop) {
    TComboBox& combo = *session.Controls().ComboColor;
    combo.SetTag(static_cast<Integer>(GetOrdProp(&object, prop)));
    combo.SetText(PropValueText(&object, prop));
}

void OpenCursor(TInspectorSession& session, TObject& object, PPropInfo prop) {
    session.Controls().ComboCursor->SetText(PropValueText(&object, prop));
}

void OpenEnumeration(TInspectorSession& session, TObject& object, PPropInfo prop) {
    TComboBox& combo = *session.Controls().ComboEnum;
    combo.Clear();
    ListEnumValues(prop->PropType, *combo.Items(), false);
    combo.SetItemIndex(combo.Items()->IndexOf(PropValueText(&object, prop)));
}

void OpenSet(TInspectorSession& session, TObject& object, PPropInfo prop) {
    FillSetList(*session.Controls().ListSet, object, prop);
}

// ---- Values -----------------------------------------------------------------------------

// Digits after at most one leading minus: a number, whether or not it fits.
bool IsDecimal(const String& text) {
    const size_t digits = text.starts_with('-') ? 1 : 0;
    return text.size() > digits &&
           std::all_of(text.begin() + static_cast<std::ptrdiff_t>(digits), text.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

// A signed 32-bit number, whatever the property's storage, as the cell shows it: -1
// sets every bit of an unsigned 32-bit property. A number beyond that range is told so.
std::optional<TEditorValue> NumberValue(const TInspectorSession& session) {
    const String text = session.Controls().EditNum->Text();
    int32_t value = 0;
    if (TryStrToInt(text, value)) return int64_t{value};
    if (IsDecimal(text)) throw ERangeError(kNumberOutOfRange);
    throw EConvertError("Not a number");
}

std::optional<TEditorValue> StringValue(const TInspectorSession& session) {
    return session.Controls().EditStr->Text();
}

// A single character stands for itself, "#" and a number for the low 8 bits of the
// number.
std::optional<TEditorValue> CharValue(const TInspectorSession& session) {
    const String text = session.Controls().EditCh->Text();
    if (text.size() == 1) return int64_t{static_cast<uint8_t>(text[0])};
    if (text.size() > 1 && text[0] == '#')
        return int64_t{static_cast<uint8_t>(StrToInt(text.substr(1)))};
    throw EConvertError("Error");
}

// The colour remembered in the tag: the value at opening, or the last one named or
// chosen.
std::optional<TEditorValue> ColorValue(const TInspectorSession& session) {
    return int64_t{session.Controls().ComboColor->Tag()};
}

std::optional<TEditorValue> CursorValue(const TInspectorSession& session) {
    return int64_t{StringToCursor(session.Controls().ComboCursor->Text())};
}

// A text that names no value, such as a name typed halfway, stands for none.
std::optional<TEditorValue> EnumerationValue(const TInspectorSession& session) {
    const PPropInfo prop = session.EditState().EditProp();
    if (prop == nullptr) return std::nullopt;
    const int value = GetEnumValue(prop->PropType, session.Controls().ComboEnum->Text());
    if (value < 0) return std::nullopt;
    return int64_t{value};
}

std::optional<TEditorValue> SetValue(const TInspectorSession& session) {
    const PPropInfo prop = session.EditState().EditProp();
    if (prop == nullptr) return std::nullopt;
    return int64_t{MarkedSetValue(*session.Controls().ListSet, prop->PropType)};
}

template <auto Member>
TWinControl* ControlOf(const TEditorControls& controls) {
    return controls.*Member;
}

// The integer editors with a name test come before the plain number editor.
constexpr TInPlaceEditor kEditors[] = {
    {ControlOf<&TEditorControls::ComboColor>, EditsColor, OpenColor, 1, ColorValue, nullptr},
    {ControlOf<&TEditorControls::ComboCursor>, EditsCursor, OpenCursor, 1, CursorValue, nullptr},
    {ControlOf<&TEditorControls::ComboEnum>, EditsEnumeration, OpenEnumeration, 1, EnumerationValue,
     nullptr},
    {ControlOf<&TEditorControls::EditNum>, EditsInteger, OpenNumber, 1, NumberValue,
     "Not a number"},
    {ControlOf<&TEditorControls::EditStr>, EditsString, OpenString, 1, StringValue, nullptr},
    {ControlOf<&TEditorControls::EditCh>, EditsChar, OpenChar, 1, CharValue,
     "Not a valid character"},
    {ControlOf<&TEditorControls::ListSet>, EditsSet, OpenSet, kSetListRows, SetValue, nullptr},
};

}  // namespace

const TInPlaceEditor* EditorEntryFor(PTypeInfo type) {
    for (const TInPlaceEditor& entry : kEditors)
        if (entry.Edits(type)) return &entry;
    return nullptr;
}

const TInPlaceEditor* EditorEntryOf(const TEditorControls& controls, const TControl* control) {
    if (control == nullptr) return nullptr;
    for (const TInPlaceEditor& entry : kEditors)
        if (entry.Control(controls) == control) return &entry;
    return nullptr;
}

TWinControl* EditorFor(const TEditorControls& controls, PTypeInfo type) {
    const TInPlaceEditor* entry = EditorEntryFor(type);
    return entry != nullptr ? entry->Control(controls) : nullptr;
}

TWinControl* OpenEditor(const TEditorControls& controls) {
    for (const TInPlaceEditor& entry : kEditors)
        if (TWinControl* editor = entry.Control(controls); editor != nullptr && editor->Visible())
            return editor;
    return nullptr;
}

void WriteEditorValue(TObject& object, PPropInfo prop, const TEditorValue& value) {
    if (const auto* ordinal = std::get_if<int64_t>(&value))
        SetOrdProp(&object, prop, *ordinal);
    else
        SetStrProp(&object, prop, std::get<String>(value));
}

TEditorValue ReadEditorValue(const TObject& object, PPropInfo prop) {
    if (EditsString(prop->PropType)) return GetStrProp(&object, prop);
    return GetOrdProp(&object, prop);
}

}  // namespace orvex
