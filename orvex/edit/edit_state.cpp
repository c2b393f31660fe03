/*
 * Moves the inspected object between the chosen component and its sub-object, changing the flag
 * and the pointers together.
 */
#include "edit/edit_state.h"

namespace orvex {

using namespace vcl;

void TEditState::Reset() {
    inspectedObj_ = nullptr;
    savedObj_ = nullptr;
    subObjEditing_ = false;
}

void TEditState::SelectValueCell(PPropInfo prop, Integer row) {
    editProp_ = prop;
    editRow_ = row;
}

void TEditState::BeginSubObjectSwitch(TObject* subObject) {
    // Saved first, because the assignment below overwrites the inspected object.
    savedObj_ = As<TComponent>(inspectedObj_);
    subObjEditing_ = true;
    inspectedObj_ = subObject;
}

void TEditState::EndSubObjectSwitch() {
    if (!subObjEditing_) return;
    inspectedObj_ = savedObj_;
    subObjEditing_ = false;
}

}  // namespace orvex
