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

// The fields and handlers publish themselves; this gives the class its record.
VCL_PUBLISHED(TMainForm, "MainForm") {}
