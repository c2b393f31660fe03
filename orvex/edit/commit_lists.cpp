// The combo boxes and the set list: they write at every change of their text or
// selection, and at every click; leaving them only closes them (RefreshOnExit).
#include <optional>

#include "edit/edit_routines.h"
#include "edit/edit_target.h"
#include "edit/in_place_editors.h"

namespace orvex {

using namespace vcl;

// Writes the value that `editor` stands for to the edited property of the object the
// open editor acts on; nothing when it stands for none, when that object is gone, or
// when `editor` is not the open editor of the property being edited.
void CommitChange(TInspectorSession& session, const TControl& editor) {
    const std::optional<TEditorValue> value =
        EditorEntryOf(session.Controls(), &editor)->Value(session);
    if (value && IsEditorOfEditProp(session, &editor)) WriteEdited(session, *value);
}

namespace {

// The colour that the combo box's text names, if it names one.
std::optional<int32_t> NamedColor(const TComboBox& combo) {
    int32_t color = 0;
    if (IdentToColor(combo.Text(), color)) return color;
    return std::nullopt;
}

}  // namespace

// A text that names no colour, a numeric colour text included, writes the colour
// remembered in the tag: the value at opening, or the last one named or chosen.
void CommitColorText(TInspectorSession& session) {
    TComboBox& combo = *session.Controls().ComboColor;
    if (std::optional<int32_t> named = NamedColor(combo)) combo.SetTag(*named);
    CommitChange(session, combo);
}

void ChooseColor(TInspectorSession& session) {
    TComboBox& combo = *session.Controls().ComboColor;
    TColorDialog& dialog = *session.Controls().ColorDialog;
    dialog.SetColor(static_cast<TColor>(NamedColor(combo).value_or(combo.Tag())));
    if (!dialog.Execute()) return;
    const TColor chosen = dialog.Color();
    combo.SetTag(chosen);
    const String text = ColorToString(chosen);
    const int index = combo.Items()->IndexOf(text);
    if (index >= 0)
        combo.SetItemIndex(index);
    else
        combo.SetText(text);
    CommitColorText(session);
}

// One value on, from the last back to the first and from none to the first.
void StepEnumeration(TInspectorSession& session) {
    TComboBox& combo = *session.Controls().ComboEnum;
    const int count = combo.Items()->Count();
    if (count == 0) return;
    const int index = combo.ItemIndex();
    combo.SetItemIndex(index < count - 1 ? index + 1 : 0);
    CommitChange(session, combo);
}

}  // namespace orvex
