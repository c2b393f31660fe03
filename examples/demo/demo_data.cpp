#include "demo_data.h"

#include <cstdint>

namespace demo {

void TDemoData::Timer1Timer(TObject*) {
    // Renaming the gadget in the debugger clears the field of its old name. A count the
    // user set to the top wraps around, as a 32-bit counter does.
    if (Gadget1 != nullptr)
        Gadget1->SetCount(static_cast<int>(static_cast<uint32_t>(Gadget1->Count()) + 1));
}

void TDemoData::Gadget1Change(TObject*) {
    ++changeCount_;
}

VCL_PUBLISHED(TDemoData, "Data") {
    property("ChangeCount", &TDemoData::ChangeCount);
}

}  // namespace demo
