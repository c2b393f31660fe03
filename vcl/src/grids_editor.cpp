// Editing cells in place: the grid's edit box over the current cell, and the keys,
// clicks and focus moves that show it, commit it and hide it.
#include <memory>

#include "vcl/grids.h"

namespace vcl {

namespace {

// A character that types into a text rather than controlling it.
bool IsTypedChar(Char key) {
    const auto code = static_cast<unsigned char>(key);
    return code >= ' ' && code != 0x7f;
}

}  // namespace

TInplaceEdit::TInplaceEdit(TCustomGrid& grid) : TCustomEdit(&grid), grid_(grid) {
    SetVisible(false);
    SetAutoSize(false);
    SetBorderStyle(TBorderStyle(bsNone));
    // Tab from a neighbour lands on the grid, which shows the editor itself.
    SetTabStop(false);
    SetParent(&grid);
}

void TInplaceEdit::KeyDown(Word& key, TShiftState shift) {
    if (grid_.EditorKey(key, shift)) {
        key = 0;
        return;
    }
    TCustomEdit::KeyDown(key, shift);
}

void TInplaceEdit::DoExit() {
    grid_.EditorExit();
    TCustomEdit::DoExit();
}

bool TCustomGrid::CanEdit() const {
    return options_.Contains(goEditing) && !options_.Contains(goRowSelect);
}

TInplaceEdit& TCustomGrid::Editor() {
    if (editor_ == nullptr) editor_ = new TInplaceEdit(*this);
    return *editor_;
}

void TCustomGrid::SetEditorMode(bool value) {
    if (value) {
        ShowEditor();
        return;
    }
    CommitEdit();
    HideEditor();
}

bool TCustomGrid::WantsEditor() const {
    return CanEdit() && (editorMode_ || options_.Contains(goAlwaysShowEditor));
}

void TCustomGrid::ShowEditor() {
    if (!CanEdit()) return;
    TInplaceEdit& editor = Editor();
    if (!editorMode_) {
        editorMode_ = true;
        LoadEditor();
    }
    editor.Show();
    if (Focused()) editor.SetFocus();
}

void TCustomGrid::ShowEditorIfWanted() {
    if (Focused() && WantsEditor()) ShowEditor();
}

void TCustomGrid::HideEditor() {
    if (!editorMode_) return;
    editorMode_ = false;
    // The editor's exit finds the editing over and commits nothing.
    if (editor_->Focused()) SetFocus();
    editor_->Hide();
}

void TCustomGrid::LoadEditor() {
    editor_->SetText(GetEditText(Col(), Row()));
    editor_->SelectAll();
    PlaceEditor();
}

void TCustomGrid::PlaceEditor() {
    if (editorMode_) editor_->SetBoundsRect(CellRect(Col(), Row()));
}

void TCustomGrid::CommitEdit() {
    if (!editorMode_ || !editor_->Modified()) return;
    editor_->SetModified(false);
    SetEditText(Col(), Row(), editor_->Text());
}

void TCustomGrid::EndEditing(bool commit) {
    if (commit)
        CommitEdit();
    else
        LoadEditor();
    if (options_.Contains(goAlwaysShowEditor))
        editor_->SelectAll();
    else
        HideEditor();
}

bool TCustomGrid::EditorKey(Word key, TShiftState shift) {
    switch (key) {
        case VK_RETURN:
        case VK_ESCAPE:
            EndEditing(key == VK_RETURN);
            return true;
        case VK_TAB:
            if (!options_.Contains(goTabs) || shift.Contains(ssCtrl)) return false;
            [[fallthrough]];
        case VK_UP:
        case VK_DOWN:
        case VK_PRIOR:
        case VK_NEXT:
            // Committed even where the grid ends and the cell stays.
            CommitEdit();
            return MoveByKey(key, shift);
        default:
            return false;
    }
}

void TCustomGrid::EditorExit() {
    CommitEdit();
    HideEditor();
}

String TCustomGrid::GetEditText(int, int) const {
    return {};
}

void TCustomGrid::SetEditText(int, int, const String&) {}

bool TCustomGrid::EditByKey(Word key, TShiftState shift) {
    if (!CanEdit() || !shift.Empty() || (key != VK_F2 && key != VK_RETURN)) return false;
    ShowEditor();
    return true;
}

void TCustomGrid::KeyPress(Char& key) {
    TCustomControl::KeyPress(key);
    if (!CanEdit() || !IsTypedChar(key)) return;
    ShowEditor();
    editor_->TypeKey(key);
    key = 0;
}

// Once the focus has arrived: a press that brought it still picks its cell first.
void TCustomGrid::DoEnter() {
    TCustomControl::DoEnter();
    if (!WantsEditor()) return;
    std::weak_ptr<TCustomGrid*> grid = alive_;
    WidgetSet().Post([grid] {
        if (auto alive = grid.lock()) (*alive)->ShowEditorIfWanted();
    });
}

// Internal to the grid: nothing of it is published.
VCL_PUBLISHED(TInplaceEdit, "Grids") {}

}  // namespace vcl
