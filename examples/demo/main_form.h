// The demo's main form: a few controls of each common kind to inspect, buttons that make
// and free components while the program runs, and the debugger component.
#pragma once

#include "VesOrvex.h"
#include "vcl/comctrls.h"
#include "vcl/extctrls.h"
#include "vcl/forms.h"
#include "vcl/stdctrls.h"

namespace demo {

using namespace vcl;

class TMainForm : public TForm {
    VCL_CLASS(TMainForm, TForm)
public:
    using TForm::TForm;

    // Each a component of main_form.dfm, filled by the form reader, and published.
    VCL_FIELD(TButton*, btnAddButton);
    VCL_FIELD(TButton*, btnFreeButton);
    VCL_FIELD(TButton*, btnNewForm);
    VCL_FIELD(TButton*, btnFreeSecond);
    VCL_FIELD(TPageControl*, PageControl1);
    VCL_FIELD(TTabSheet*, TabSheet1);
    VCL_FIELD(TTabSheet*, TabSheet2);
    VCL_FIELD(TLabel*, Label1);
    VCL_FIELD(TEdit*, Edit1);
    VCL_FIELD(TComboBox*, ComboBox1);
    VCL_FIELD(TCheckBox*, CheckBox1);
    VCL_FIELD(TMemo*, Memo1);
    VCL_FIELD(TListBox*, ListBox1);
    VCL_FIELD(TPanel*, Panel1);
    VCL_FIELD(orvex::TVeskOrvex*, VeskOrvex1);

    // Handlers, bound by name to the events of main_form.dfm. FormCreate starts the
    // lists with their first items chosen.
    VCL_HANDLER(FormCreate);
    // Puts a new button on Panel1, owned by this form and named Added1, Added2, ...
    VCL_HANDLER(btnAddButtonClick);
    // Frees the newest of the added buttons that are still there.
    VCL_HANDLER(btnFreeButtonClick);
    // Opens a new, empty form owned by the application.
    VCL_HANDLER(btnNewFormClick);
    // Frees the application's SecondForm, if it still exists.
    VCL_HANDLER(btnFreeSecondClick);
    // Shows or hides Panel1 as the check box says.
    VCL_HANDLER(CheckBox1Click);

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    std::vector<TButton*> added_;  // the added buttons still there, oldest first
    int newForms_ = 0;
};

}  // namespace demo
