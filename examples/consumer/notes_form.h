// The consumer's one form: a note to type and the debugger component.
#pragma once

#include "VesOrvex.h"
#include "vcl/forms.h"
#include "vcl/stdctrls.h"

namespace consumer {

class TNotesForm : public vcl::TForm {
    VCL_CLASS(TNotesForm, vcl::TForm)
public:
    using vcl::TForm::TForm;

    vcl::TEdit* EditNote = nullptr;
    vcl::TButton* btnClear = nullptr;
    orvex::TVeskOrvex* Debugger = nullptr;

    void btnClearClick(vcl::TObject* Sender);
};

}  // namespace consumer
