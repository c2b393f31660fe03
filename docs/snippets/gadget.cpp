// A component that publishes an integer with a setter, a colour and an event.
#include "vcl/classes.h"
#include "vcl/graphics.h"
#include "vcl/publish.h"

using namespace vcl;

class TGadget : public TComponent {  // in the class's header
    VCL_CLASS(TGadget, TComponent)
public:
    using TComponent::TComponent;
    int Count() const { return FCount; }
    void SetCount(int value);
    TColor Color = clRed;
    TNotifyEvent OnChange;

private:
    int FCount = 0;
};

void TGadget::SetCount(int value) {  // in the class's .cpp
    if (value == FCount) return;
    FCount = value;
    OnChange(this);
}

VCL_PUBLISHED(TGadget, "Gadgets") {  // in the class's .cpp too
    property("Count", &TGadget::Count, &TGadget::SetCount).Default(0);
    property("Color", &TGadget::Color);
    property("OnChange", &TGadget::OnChange);
}
