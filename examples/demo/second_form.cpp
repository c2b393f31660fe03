/*
 * Closes the form on a button click and registers its controls and that handler by name.
 */
#include "second_form.h"

namespace demo {

void TSecondForm::btnCloseClick(TObject*) {
    Close();
}

VCL_PUBLISHED(TSecondForm, "Second") {
    field("Label1", &TSecondForm::Label1);
    field("Edit1", &TSecondForm::Edit1);
    field("btnClose", &TSecondForm::btnClose);
    method("btnCloseClick", &TSecondForm::btnCloseClick);
}

}  // namespace demo
