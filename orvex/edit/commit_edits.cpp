// The edit boxes: they write once, when they are left after a change of their text,
// and leaving any editor refreshes its value cell and closes it.
#include <algorithm>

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
void WriteAndClose(TInspectorSession& session, TObject* editor, const TEditorValue& value) {
    TryFinally([&] { WriteEdited(session, value); }, [&] { RefreshAndClose(session, editor); });
}

// The editor goes and the window returns to the chosen component.
void CloseEditor(TInspectorSession& session, TControl* editor) {
    if (editor != nullptr) editor->Hide();
    session.EditState().EditorClosed();
    session.EditState().EndSubObjectSwitch();
}

}  // namespace

// Leaving `editor` writes when its text changed since it opened and it is still the
// open editor of the property being edited, for an object that is still there. An
// editor left after it was closed, one that EditProp has moved away from, or one whose
// object is gone only closes.
void CommitOnExit(TInspectorSession& session, TEdit& editor, TObject* sender) {
    if (!session.EditState().EditChanged() || !IsEditorOfEditProp(session, &editor) ||
        LiveEditObject(session) == nullptr)
        return RefreshAndClose(session, sender);
    const TInPlaceEditor& entry = *EditorEntryOf(session.Controls(), &editor);
    std::optional<TEditorValue> value;
    try {
        value = entry.Value(session);
    } catch (const EConvertError&) {
        return RefuseExit(editor, entry.Refusal);
    } catch (const ERangeError& error) {
        return RefuseExit(editor, error.Message);
    }
    WriteAndClose(session, sender, *value);
}

// The key goes in at the caret, over the selection: the text after it decides whether
// a minus may go in front of it.
void KeepNumberKey(const TEdit& edit, Char& key) {
    const String& text = edit.Text();
    const auto start = static_cast<size_t>(edit.SelStart());
    const size_t end = std::min(text.size(), start + static_cast<size_t>(edit.SelLength()));
    const String after = start <= end ? text.substr(end) : String();
    const bool beforeMinus = start == 0 && after.starts_with('-');
    if (key == '\b' || (key >= '0' && key <= '9' && !beforeMinus)) return;
    if (key == '-' && start == 0 && after.find('-') == String::npos) return;
    key = '\0';
}

// The value is read back before the switch ends, so a sub-object's property is read
// from the sub-object. A row that shows another property by now, after a listing, is
// left as the listing wrote it.
//
// When an exit handler lets an error out, the focus move that ran it stops half way and
// the next one leaves the closed editor again: a hidden editor is closed already and
// reads nothing, so that the error is not raised again and again.
void RefreshAndClose(TInspectorSession& session, TObject* sender) {
    auto* editor = As<TControl>(sender);
    TryFinally(
        [&] {
            TObject* object =
                editor == nullptr || editor->Visible() ? LiveEditObject(session) : nullptr;
            const PPropInfo prop = session.EditState().EditProp();
            const Integer row = session.EditState().EditRow();
            TStringGrid& grid = *session.Controls().Grid;
            if (object != nullptr && RowShowsProperty(grid, row, prop))
                grid.SetCells(1, row, PropValueText(object, prop));
        },
        [&] { CloseEditor(session, editor); });
}

}  // namespace orvex
