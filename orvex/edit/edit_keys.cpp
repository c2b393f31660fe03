// Keys in the in-place editors. Moving with the keyboard never writes: the keys that move
// through the grid leave the editor to the grid first, whose exit handler, the only place
// that writes an edit box, decides, and a closed drop-down list no longer steps through
// its values by them. Typing and choosing from an open list write as they always do.
#include <algorithm>

#include "edit/edit_routines.h"
#include "edit/edit_target.h"
#include "edit/in_place_editors.h"

namespace orvex {

using namespace vcl;

namespace {

bool IsPlain(TShiftState shift) {
    return shift * TShiftState{ssShift, ssAlt, ssCtrl} == TShiftState{};
}

bool IsRowKey(Word key) {
    return key == VK_UP || key == VK_DOWN || key == VK_PRIOR || key == VK_NEXT;
}

// The row that a row key leads to from the current one, as in the grid itself.
int RowAfter(const TStringGrid& grid, Word key) {
    const int page = std::max(1, grid.VisibleRowCount());
    const int step = key == VK_UP ? -1 : key == VK_DOWN ? 1 : key == VK_PRIOR ? -page : page;
    return std::clamp(grid.Row() + step, grid.FixedRows(), grid.RowCount() - 1);
}

// The editor's text as it showed the value, with the change forgotten.
void ShowValueAgain(TInspectorSession& session, TWinControl& editor) {
    editor.SetText(session.EditState().ShownText());
    session.EditState().SetEditChanged(false);
}

// A drop-down list has written at every change since it opened: the value it opened
// with is written back. An edit box has written nothing yet.
void PutBackOpenedValue(TInspectorSession& session, TWinControl& editor) {
    TObject* object = LiveEditObject(session);
    if (object != nullptr && Is<TComboBox>(&editor)) {
        const TEditorValue opened = session.EditState().OpenedValue();
        if (ReadEditorValue(*object, session.EditState().EditProp()) != opened)
            WriteEdited(session, opened);
    }
    ShowValueAgain(session, editor);
}

// The list is open: Enter and Escape close it, every other key is the list's.
void ListKey(TComboBox& combo, Word& key) {
    if (key != VK_RETURN && key != VK_ESCAPE) return;
    combo.SetDroppedDown(false);
    key = 0;
}

}  // namespace

void EditorKey(TInspectorSession& session, TWinControl* editor, Word& key, TShiftState shift) {
    if (!IsPlain(shift) || !IsEditorOfEditProp(session, editor)) return;
    auto* combo = dynamic_cast<TComboBox*>(editor);
    if (combo != nullptr && combo->DroppedDown()) return ListKey(*combo, key);
    const bool setList = editor == session.Controls().ListSet;
    TStringGrid& grid = *session.Controls().Grid;
    if (IsRowKey(key)) {
        if (setList) return;
        const int row = RowAfter(grid, key);
        key = 0;
        grid.SetFocus();
        if (grid.Focused() && row != grid.Row()) grid.SetRow(row);
        return;
    }
    if (key == VK_RETURN && !setList) {
        if (combo != nullptr) CommitChange(session, *combo);
    } else if (key == VK_ESCAPE) {
        if (!setList) PutBackOpenedValue(session, *editor);
    } else {
        return;
    }
    key = 0;
    grid.SetFocus();
}

bool UndoTyping(TInspectorSession& session) {
    TWinControl* editor = OpenEditor(session.Controls());
    if (editor == nullptr || editor == session.Controls().ListSet || !editor->Focused() ||
        LiveEditObject(session) == nullptr || editor->Text() == session.EditState().ShownText())
        return false;
    ShowValueAgain(session, *editor);
    return true;
}

}  // namespace orvex
