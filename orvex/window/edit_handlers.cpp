// The handlers of the property grid and its editors. Each passes its event on to the
// edit routine that does the work.
#include "edit/edit_routines.h"
#include "window/veskorvex_form.h"

namespace orvex {

using namespace vcl;

void TVeskOrvexForm::sgPropSelectCell(TObject* Sender, Integer ACol, Integer ARow, Boolean&) {
    auto* grid = As<TStringGrid>(Sender);
    if (grid == sgData) return;
    SelectPropCell(session_, *grid, ACol, ARow);
}

void TVeskOrvexForm::sgPropDblClick(TObject*) {
    OpenDialogEditor(session_);
}

void TVeskOrvexForm::EditStringList(TStrings* list) {
    EditLinesOf(session_, list);
}

void TVeskOrvexForm::EditChange(TObject*) {
    session_.EditState().SetEditChanged(true);
}

void TVeskOrvexForm::EditNumKeyPress(TObject*, Char& Key) {
    KeepNumberKey(*EditNum, Key);
}

void TVeskOrvexForm::EditKeyDown(TObject* Sender, Word& Key, TShiftState Shift) {
    EditorKey(session_, As<TWinControl>(Sender), Key, Shift);
}

void TVeskOrvexForm::sgPropTopLeftChanged(TObject*) {
    FollowScroll(session_);
}

void TVeskOrvexForm::EditNumExit(TObject* Sender) {
    CommitOnExit(session_, *EditNum, Sender);
}

void TVeskOrvexForm::EditChExit(TObject* Sender) {
    CommitOnExit(session_, *EditCh, Sender);
}

void TVeskOrvexForm::EditStrExit(TObject* Sender) {
    CommitOnExit(session_, *EditStr, Sender);
}

void TVeskOrvexForm::RefreshOnExit(TObject* Sender) {
    RefreshAndClose(session_, Sender);
}

void TVeskOrvexForm::ComboColorChange(TObject*) {
    CommitColorText(session_);
}

void TVeskOrvexForm::ComboColorDblClick(TObject*) {
    ChooseColor(session_);
}

void TVeskOrvexForm::ComboCursorChange(TObject*) {
    CommitChange(session_, *ComboCursor);
}

void TVeskOrvexForm::ComboEnumChange(TObject*) {
    CommitChange(session_, *ComboEnum);
}

void TVeskOrvexForm::ComboEnumDblClick(TObject*) {
    StepEnumeration(session_);
}

void TVeskOrvexForm::ListSetClick(TObject*) {
    CommitChange(session_, *ListSet);
}

}  // namespace orvex
