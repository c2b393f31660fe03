// The handlers of the property grid and its editors. Each passes its event on to the
// edit routine that does the work.
#include "edit/edit_routines.h"
#include "window/veskorvex_form.h"

namespace orvex {

using namespace vcl;

void TVeskOrvexForm::sgPropSelectCell(TObject* Sender, Integer ACol, Integer ARow, Boolean&) {
    auto* grid = As<TStringGrid>(Sender);
    if (grid == sgData) return;
    SelectPropCell(*this, *grid, ACol, ARow);
}

void TVeskOrvexForm::sgPropDblClick(TObject*) {
    OpenDialogEditor(*this);
}

void TVeskOrvexForm::EditStringList(TStrings* list) {
    EditLinesOf(*this, list);
}

void TVeskOrvexForm::EditChange(TObject*) {
    EditState.SetEditChanged(true);
}

void TVeskOrvexForm::EditNumKeyPress(TObject*, Char& Key) {
    KeepNumberKey(*EditNum, Key);
}

void TVeskOrvexForm::EditKeyDown(TObject* Sender, Word& Key, TShiftState Shift) {
    EditorKey(*this, As<TWinControl>(Sender), Key, Shift);
}

void TVeskOrvexForm::sgPropTopLeftChanged(TObject*) {
    FollowScroll(*this);
}

void TVeskOrvexForm::EditNumExit(TObject* Sender) {
    CommitOnExit(*this, *EditNum, Sender);
}

void TVeskOrvexForm::EditChExit(TObject* Sender) {
    CommitOnExit(*this, *EditCh, Sender);
}

void TVeskOrvexForm::EditStrExit(TObject* Sender) {
    CommitOnExit(*this, *EditStr, Sender);
}

void TVeskOrvexForm::RefreshOnExit(TObject* Sender) {
    RefreshAndClose(*this, Sender);
}

void TVeskOrvexForm::ComboColorChange(TObject*) {
    CommitColorText(*this);
}

void TVeskOrvexForm::ComboColorDblClick(TObject*) {
    ChooseColor(*this);
}

void TVeskOrvexForm::ComboCursorChange(TObject*) {
    CommitChange(*this, *ComboCursor);
}

void TVeskOrvexForm::ComboEnumChange(TObject*) {
    CommitChange(*this, *ComboEnum);
}

void TVeskOrvexForm::ComboEnumDblClick(TObject*) {
    StepEnumeration(*this);
}

void TVeskOrvexForm::ListSetClick(TObject*) {
    CommitChange(*this, *ListSet);
}

}  // namespace orvex
