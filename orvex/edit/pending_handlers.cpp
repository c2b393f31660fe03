// PENDING: handlers not yet written; each moves to its own file when it is.
#include "window/veskorvex_form.h"

namespace orvex {

void TVeskOrvexForm::sgPropSelectCell(TObject*, Integer, Integer, Boolean&) {}
void TVeskOrvexForm::sgDataSelectCell(TObject*, Integer, Integer, Boolean&) {}
void TVeskOrvexForm::sgMouseDown(TObject*, TMouseButton, TShiftState, Integer, Integer) {}
void TVeskOrvexForm::sgPropDblClick(TObject*) {}
void TVeskOrvexForm::ComboColorChange(TObject*) {}
void TVeskOrvexForm::ComboColorDblClick(TObject*) {}
void TVeskOrvexForm::ComboCursorChange(TObject*) {}
void TVeskOrvexForm::ComboEnumChange(TObject*) {}
void TVeskOrvexForm::ComboEnumDblClick(TObject*) {}
void TVeskOrvexForm::RefreshOnExit(TObject*) {}
void TVeskOrvexForm::EditChange(TObject*) {}
void TVeskOrvexForm::EditNumExit(TObject*) {}
void TVeskOrvexForm::EditNumKeyPress(TObject*, Char&) {}
void TVeskOrvexForm::EditStrExit(TObject*) {}
void TVeskOrvexForm::EditChExit(TObject*) {}
void TVeskOrvexForm::ListSetClick(TObject*) {}
void TVeskOrvexForm::cbFormsChange(TObject*) {}
void TVeskOrvexForm::cbCompsChange(TObject*) {}
void TVeskOrvexForm::RefreshForms1Click(TObject*) {}
void TVeskOrvexForm::RefreshComponents1Click(TObject*) {}
void TVeskOrvexForm::RefreshValues1Click(TObject*) {}
void TVeskOrvexForm::UpdateFormsCombo() {}
void TVeskOrvexForm::UpdateCompsCombo() {}
void TVeskOrvexForm::UpdateProps() {}
void TVeskOrvexForm::UpdateData() {}

}  // namespace orvex
