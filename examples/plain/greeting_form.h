// The plain example's form: a name to type and a button that greets it.
#pragma once

#include "vcl/forms.h"
#include "vcl/stdctrls.h"

namespace plain {

class TGreetingForm : public vcl::TForm {
    VCL_CLASS(TGreetingForm, vcl::TForm)
public:
    using vcl::TForm::TForm;

    vcl::TEdit* EditName = nullptr;
    vcl::TButton* btnGreet = nullptr;
    vcl::TLabel* LabelGreeting = nullptr;

    void btnGreetClick(vcl::TObject* Sender);
};

}  // namespace plain
