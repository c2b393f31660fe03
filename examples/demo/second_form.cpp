/*
 * The form's one button closes it; the published block adds nothing.
 */
#include "second_form.h"

namespace demo {

void TSecondForm::btnCloseClick(TObject*) {
    Close();
}

VCL_PUBLISHED(TSecondForm, "Second") {}

}  // namespace demo
