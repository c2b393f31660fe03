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

    TTimer* Timer1 = nullptr;
    TSampleGadget* Gadget1 = nullptr;

    // How often the gadget reported a change.
    Integer ChangeCount() const { return changeCount_; }

    void Timer1Timer(TObject* Sender);
    void Gadget1Change(TObject* Sender);

private:
    Integer changeCount_ = 0;
};

}  // namespace demo
