// The edit boxes: they write once, when they are left after a change of their text,
// and leaving any editor refreshes its value cell and closes it.
#include <functional>

#include "edit/edit_routines.h"
#include "edit/edit_target.h"
#include "edit/in_place_editors.h"
#include "rows/value_text.h"

namespace orvex {

using namespace vcl;

namespace {

// Bad input keeps the user in the editor: nothing is written and the focus goes back.
void RefuseExit(TWinControl& editor, const String& message) {
    ShowMessage(message);
    editor.SetFocus();
}

// Writes `value` to the object the open editor acts on, when it still exists, then
// closes the editor; it is closed also when the write raises.
void WriteAndClose(TVeskOrvexForm& form, TObject* editor, const TEditorValue& value) {
    try {
        const PPropInfo prop = form.EditState.EditProp();
        if (TObject* object = LiveEditObject(form))
            form.Journal.Write(object, JournalLabel(object, prop->Name.str()), {prop->Name.str()},
                               [&] { WriteEditorValue(*object, prop, value); });
    } catch (...) {
        RefreshAndClose(form, editor);
        throw;
    }
    RefreshAndClose(form, editor);
}

// The editor goes and the window returns to the chosen component.
void CloseEditor(TVeskOrvexForm& form, TControl* editor) {
    if (editor != nullptr) editor->Hide();
    form.EditState.EndSubObjectSwitch();
}

}  // namespace

// Leaving `editor` writes when its text changed since it opened and it is still the
// open editor of the property being edited. An editor left after it was closed, or one
// that EditProp has moved away from, only closes.
void CommitOnExit(TVeskOrvexForm& form, TEdit& editor, TObject* sender) {
    if (!form.EditState.EditChanged() || !IsEditorOfEditProp(form, &editor))
        return RefreshAndClose(form, sender);
    const TInPlaceEditor& entry = *EditorEntryOf(form, &editor);
    std::optional<TEditorValue> value;
    try {
        value = entry.Value(form);
    } catch (const EConvertError&) {
        return RefuseExit(editor, entry.Refusal);
    }
    WriteAndClose(form, sender, *value);
}

void KeepNumberKey(Char& key) {
    if ((key < '0' || key > '9') && key != '\b') key = '\0';
}

// The value is read back before the switch ends, so a sub-object's property is read
// from the sub-object. A row that shows another property by now, after a listing, is
// left as the listing wrote it.
//
// When an exit handler lets an error out, the focus move that ran it stops half way and
// the next one leaves the closed editor again: a hidden editor is closed already and
// reads nothing, so that the error is not raised again and again.
void RefreshAndClose(TVeskOrvexForm& form, TObject* sender) {
    auto* editor = As<TControl>(sender);
    try {
        TObject* object = editor == nullptr || editor->Visible() ? LiveEditObject(form) : nullptr;
        const PPropInfo prop = form.EditState.EditProp();
        const Integer row = form.EditState.EditRow();
        if (object != nullptr && RowShowsProperty(*form.sgProp, row, prop))
            form.sgProp->SetCells(1, row, PropValueText(object, prop));
    } catch (...) {
        CloseEditor(form, editor);
        throw;
    }
    CloseEditor(form, editor);
}

}  // namespace orvex
