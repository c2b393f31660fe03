// PENDING: handlers not yet written; each moves to its own file when it is.
#include "window/veskorvex_form.h"

namespace orvex {

void TVeskOrvexForm::sgPropSelectCell(TObject*, Integer, Integer, Boolean&) {}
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

}  // namespace orvex
