/*
 * Passes data between the controls and the thermostat: a click changes the thermostat, whose
 * change event comes back to retitle the window.
 */
#include "main_form.h"

void TMainForm::btnAddClick(vcl::TObject*) {
    Thermostat1->Room = EditRoom->Text();
    ListRooms->Items()->Add(EditRoom->Text());
}

void TMainForm::CheckHeatingClick(vcl::TObject*) {
    // The caption is left to Thermostat1Change, which SetMode reaches through OnChange when the
    // mode differs.
    Thermostat1->SetMode(CheckHeating->Checked() ? tmHeat : tmOff);
}

void TMainForm::Thermostat1Change(vcl::TObject*) {
    SetCaption(Thermostat1->Mode() == tmHeat ? "Thermostat: heating" : "Thermostat");
}

// These strings must match the names in main_form.dfm, by which the reader fills fields and binds
// events.
VCL_PUBLISHED(TMainForm, "MainForm") {
    field("EditRoom", &TMainForm::EditRoom);
    field("ListRooms", &TMainForm::ListRooms);
    field("PanelBottom", &TMainForm::PanelBottom);
    field("btnAdd", &TMainForm::btnAdd);
    field("CheckHeating", &TMainForm::CheckHeating);
    field("Thermostat1", &TMainForm::Thermostat1);
    field("Debugger", &TMainForm::Debugger);
    method("btnAddClick", &TMainForm::btnAddClick);
    method("CheckHeatingClick", &TMainForm::CheckHeatingClick);
    method("Thermostat1Change", &TMainForm::Thermostat1Change);
}
