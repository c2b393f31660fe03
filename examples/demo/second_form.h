// A second form, made at start-up and left hidden, with an empty caption: the forms list
// of the inspector shows it by its class name alone.
#pragma once

#include "vcl/forms.h"
#include "vcl/stdctrls.h"

namespace demo {

using namespace vcl;

class TSecondForm : public TForm {
    VCL_CLASS(TSecondForm, TForm)
public:
    using TForm::TForm;

    VCL_FIELD(TLabel*, Label1);
    VCL_FIELD(TEdit*, Edit1);
    VCL_FIELD(TButton*, btnClose);

    VCL_HANDLER(btnCloseClick);
};

}  // namespace demo
