#include "demo_data.h"

namespace demo {

void TDemoData::Timer1Timer(TObject*) {
    // Renaming the gadget in the debugger clears the field of its old name.
    if (Gadget1 != nullptr) Gadget1->SetCount(Gadget1->Count() + 1);
}

void TDemoData::Gadget1Change(TObject*) {
    ++changeCount_;
}

VCL_PUBLISHED(TDemoData, "Data") {
    property("ChangeCount", &TDemoData::ChangeCount);
    field("Timer1", &TDemoData::Timer1);
    field("Gadget1", &TDemoData::Gadget1);
    method("Timer1Timer", &TDemoData::Timer1Timer);
    method("Gadget1Change", &TDemoData::Gadget1Change);
}

}  // namespace demo
