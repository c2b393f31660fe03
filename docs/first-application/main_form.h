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

    // Published fields, filled by the form reader: each names a component of
    // main_form.dfm.
    VCL_FIELD(vcl::TEdit*, EditRoom);
    VCL_FIELD(vcl::TListBox*, ListRooms);
    VCL_FIELD(vcl::TPanel*, PanelBottom);
    VCL_FIELD(vcl::TButton*, btnAdd);
    VCL_FIELD(vcl::TCheckBox*, CheckHeating);
    VCL_FIELD(TThermostat*, Thermostat1);
    VCL_FIELD(orvex::TVeskOrvex*, Debugger);

    // Published handlers, bound by name to the events of main_form.dfm:
    // void btnAddClick(vcl::TObject* Sender) and so on.
    VCL_HANDLER(btnAddClick);
    VCL_HANDLER(CheckHeatingClick);
    VCL_HANDLER(Thermostat1Change);
};
