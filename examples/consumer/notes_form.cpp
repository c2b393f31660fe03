/*
 * Empties the note when its button is clicked, and publishes the form's fields and handler by
 * name.
 */
#include "notes_form.h"

namespace consumer {

void TNotesForm::btnClearClick(vcl::TObject*) {
    EditNote->SetText("");
}

VCL_PUBLISHED(TNotesForm, "Notes") {
    field("EditNote", &TNotesForm::EditNote);
    field("btnClear", &TNotesForm::btnClear);
    field("Debugger", &TNotesForm::Debugger);
    method("btnClearClick", &TNotesForm::btnClearClick);
}

}  // namespace consumer
