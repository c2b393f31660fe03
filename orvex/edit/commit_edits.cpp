// The edit boxes: they write once, when they are left after a change of their text,
// and leaving any editor refreshes its value cell and closes it.
#include <cstdint>
#include <functional>

#include "edit/edit_target.h"
#include "inspect/value_text.h"

namespace orvex {

using namespace vcl;

namespace {

// The character code that EditCh's text gives: a single character stands for itself,
// "#" and a number for the low 8 bits of the number. Anything else raises
// EConvertError.
uint8_t CharCodeFromText(const String& text) {
    if (text.size() == 1) return static_cast<uint8_t>(text[0]);
    if (text.size() > 1 && text[0] == '#') return static_cast<uint8_t>(StrToInt(text.substr(1)));
    throw EConvertError("Error");
}

// Bad input keeps the user in the editor: nothing is written and the focus goes back.
void RefuseExit(TWinControl& editor, const String& message) {
    ShowMessage(message);
    editor.SetFocus();
}

// Writes through `write` to the object the open editor acts on, when it still exists,
// then closes the editor; it is closed also when the write raises.
void WriteAndClose(TVeskOrvexForm& form, TObject* editor,
                   const std::function<void(TObject& object)>& write) {
    try {
        if (TObject* object = LiveEditObject(form))
            form.Journal.Write(object, JournalLabel(object, form.EditProp->Name.str()),
                               {form.EditProp->Name.str()}, [&] { write(*object); });
    } catch (...) {
        form.RefreshOnExit(editor);
        throw;
    }
    form.RefreshOnExit(editor);
}

// The editor goes and the window returns to the chosen component.
void CloseEditor(TVeskOrvexForm& form, TControl* editor) {
    if (editor != nullptr) editor->Hide();
    EndSubObjectSwitch(form);
}

// True when leaving `editor` has a change to write: its text changed since it opened,
// and it is still the open editor of the property being edited. An editor left after
// it was closed, or one that EditProp has moved away from, only closes.
bool HasChangeToWrite(const TVeskOrvexForm& form, const TEdit& editor) {
    return form.EditChanged && IsEditorOfEditProp(form, &editor);
}

}  // namespace

void TVeskOrvexForm::EditChange(TObject*) {
    EditChanged = true;
}

void TVeskOrvexForm::EditNumKeyPress(TObject*, Char& Key) {
    if ((Key < '0' || Key > '9') && Key != '\b') Key = '\0';
}

void TVeskOrvexForm::EditNumExit(TObject* Sender) {
    if (!HasChangeToWrite(*this, *EditNum)) return RefreshOnExit(Sender);
    // A signed 32-bit number, whatever the property's storage, as the cell shows it:
    // -1 sets every bit of an unsigned 32-bit property.
    int32_t value = 0;
    try {
        value = StrToInt(EditNum->GetText());
    } catch (const EConvertError&) {
        return RefuseExit(*EditNum, "Not a number");
    }
    WriteAndClose(*this, Sender, [&](TObject& object) { SetOrdProp(&object, EditProp, value); });
}

void TVeskOrvexForm::EditChExit(TObject* Sender) {
    if (!HasChangeToWrite(*this, *EditCh)) return RefreshOnExit(Sender);
    uint8_t code = 0;
    try {
        code = CharCodeFromText(EditCh->GetText());
    } catch (const EConvertError&) {
        return RefuseExit(*EditCh, "Not a valid character");
    }
    WriteAndClose(*this, Sender, [&](TObject& object) { SetOrdProp(&object, EditProp, code); });
}

void TVeskOrvexForm::EditStrExit(TObject* Sender) {
    if (!HasChangeToWrite(*this, *EditStr)) return RefreshOnExit(Sender);
    WriteAndClose(*this, Sender,
                  [&](TObject& object) { SetStrProp(&object, EditProp, EditStr->GetText()); });
}

// The value is read back before the switch ends, so a sub-object's property is read
// from the sub-object. A row that shows another property by now, after a listing, is
// left as the listing wrote it.
//
// When an exit handler lets an error out, the focus move that ran it stops half way and
// the next one leaves the closed editor again: a hidden editor is closed already and
// reads nothing, so that the error is not raised again and again.
void TVeskOrvexForm::RefreshOnExit(TObject* Sender) {
    auto* editor = As<TControl>(Sender);
    try {
        TObject* object = editor == nullptr || editor->Visible() ? LiveEditObject(*this) : nullptr;
        if (object != nullptr && RowShowsProperty(*sgProp, EditRow, EditProp))
            sgProp->SetCells(1, EditRow, PropValueText(object, EditProp));
    } catch (...) {
        CloseEditor(*this, editor);
        throw;
    }
    CloseEditor(*this, editor);
}

}  // namespace orvex
