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

    TButton* btnAddButton = nullptr;
    TButton* btnFreeButton = nullptr;
    TButton* btnNewForm = nullptr;
    TButton* btnFreeSecond = nullptr;
    TPageControl* PageControl1 = nullptr;
    TTabSheet* TabSheet1 = nullptr;
    TTabSheet* TabSheet2 = nullptr;
    TLabel* Label1 = nullptr;
    TEdit* Edit1 = nullptr;
    TComboBox* ComboBox1 = nullptr;
    TCheckBox* CheckBox1 = nullptr;
    TMemo* Memo1 = nullptr;
    TListBox* ListBox1 = nullptr;
    TPanel* Panel1 = nullptr;
    orvex::TVeskOrvex* VeskOrvex1 = nullptr;

    // Starts the lists with their first items chosen.
    void FormCreate(TObject* Sender);
    // Puts a new button on Panel1, owned by this form and named Added1, Added2, ...
    void btnAddButtonClick(TObject* Sender);
    // Frees the newest of the added buttons that are still there.
    void btnFreeButtonClick(TObject* Sender);
    // Opens a new, empty form owned by the application.
    void btnNewFormClick(TObject* Sender);
    // Frees the application's SecondForm, if it still exists.
    void btnFreeSecondClick(TObject* Sender);
    // Shows or hides Panel1 as the check box says.
    void CheckBox1Click(TObject* Sender);

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    std::vector<TButton*> added_;  // the added buttons still there, oldest first
    int newForms_ = 0;
};

}  // namespace demo
