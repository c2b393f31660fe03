// The demo's data module: a timer that keeps the sample gadget's count moving, so that
// the inspector has a live value to show.
#pragma once

#include "sample_gadget.h"
#include "vcl/extctrls.h"
#include "vcl/forms.h"

namespace demo {

using namespace vcl;

class TDemoData : public TDataModule {
    VCL_CLASS(TDemoData, TDataModule)
public:
    using TDataModule::TDataModule;

    VCL_FIELD(TTimer*, Timer1);
    VCL_FIELD(TSampleGadget*, Gadget1);

    // How often the gadget reported a change.
    Integer ChangeCount() const { return changeCount_; }

    VCL_HANDLER(Timer1Timer);
    VCL_HANDLER(Gadget1Change);

private:
    Integer changeCount_ = 0;
};

}  // namespace demo
