// The main form: a room's name to type, a button that adds it to the list of rooms, a
// check box that turns the heating on and off, the thermostat and the debugger.
#pragma once

#include "VesOrvex.h"
#include "thermostat.h"
#include "vcl/extctrls.h"
#include "vcl/forms.h"
#include "vcl/stdctrls.h"

class TMainForm : public vcl::TForm {
    VCL_CLASS(TMainForm, vcl::TForm)
public:
    using vcl::TForm::TForm;  // reads main_form.dfm, then runs OnCreate

    // Filled by the form reader: each names a component of main_form.dfm.
    vcl::TEdit* EditRoom = nullptr;
    vcl::TListBox* ListRooms = nullptr;
    vcl::TPanel* PanelBottom = nullptr;
    vcl::TButton* btnAdd = nullptr;
    vcl::TCheckBox* CheckHeating = nullptr;
    TThermostat* Thermostat1 = nullptr;
    orvex::TVeskOrvex* Debugger = nullptr;

    // Bound by name to the events of main_form.dfm.
    void btnAddClick(vcl::TObject* Sender);
    void CheckHeatingClick(vcl::TObject* Sender);
    void Thermostat1Change(vcl::TObject* Sender);
};
