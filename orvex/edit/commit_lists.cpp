// The combo boxes and the set list: they write at every change of their text or
// selection, and at every click; leaving them only closes them (RefreshOnExit).
#include <optional>

#include "edit/edit_target.h"
#include "edit/in_place_editors.h"

namespace orvex {

using namespace vcl;

namespace {

// Writes the value that `editor` stands for to the edited property of the object the
// open editor acts on; nothing when it stands for none, when that object is gone, or
// when `editor` is not the open editor of the property being edited.
void CommitChange(TVeskOrvexForm& form, const TControl& editor) {
    const std::optional<TEditorValue> value = EditorEntryOf(form, &editor)->Value(form);
    if (!value || !IsEditorOfEditProp(form, &editor)) return;
    TObject* object = LiveEditObject(form);
    if (object == nullptr) return;
    const PPropInfo prop = form.EditState.EditProp();
    const String name = prop->Name.str();
    form.Journal.Write(object, JournalLabel(object, name), {name},
                       [&] { WriteEditorValue(*object, prop, *value); });
}

// The colour that the combo box's text names, if it names one.
std::optional<int32_t> NamedColor(const TComboBox& combo) {
    int32_t color = 0;
    if (IdentToColor(combo.Text(), color)) return color;
    return std::nullopt;
}

}  // namespace

// A text that names no colour, a numeric colour text included, writes the colour
// remembered in the tag: the value at opening, or the last one named or chosen.
void TVeskOrvexForm::ComboColorChange(TObject*) {
    if (std::optional<int32_t> named = NamedColor(*ComboColor)) ComboColor->SetTag(*named);
    CommitChange(*this, *ComboColor);
}

void TVeskOrvexForm::ComboColorDblClick(TObject* Sender) {
    ColorDialog1->SetColor(
        static_cast<TColor>(NamedColor(*ComboColor).value_or(ComboColor->Tag())));
    if (!ColorDialog1->Execute()) return;
    const TColor chosen = ColorDialog1->Color();
    ComboColor->SetTag(chosen);
    const String text = ColorToString(chosen);
    const int index = ComboColor->Items()->IndexOf(text);
    if (index >= 0)
        ComboColor->SetItemIndex(index);
    else
        ComboColor->SetText(text);
    ComboColorChange(Sender);
}

void TVeskOrvexForm::ComboCursorChange(TObject*) {
    CommitChange(*this, *ComboCursor);
}

void TVeskOrvexForm::ComboEnumChange(TObject*) {
    CommitChange(*this, *ComboEnum);
}

// One value on, from the last back to the first and from none to the first.
void TVeskOrvexForm::ComboEnumDblClick(TObject* Sender) {
    const int count = ComboEnum->Items()->Count();
    if (count == 0) return;
    const int index = ComboEnum->ItemIndex();
    ComboEnum->SetItemIndex(index < count - 1 ? index + 1 : 0);
    ComboEnumChange(Sender);
}

void TVeskOrvexForm::ListSetClick(TObject*) {
    CommitChange(*this, *ListSet);
}

}  // namespace orvex
