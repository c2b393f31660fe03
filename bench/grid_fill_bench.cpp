// The debugger window's property and data grids filled for the demo's gadget, beside
// the floor: every value those grids show read and formatted once.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "headless/headless.h"
#include "rows/value_text.h"
#include "sample_gadget.h"
#include "window/veskorvex_form.h"

namespace bench {
namespace {

using namespace vcl;

class InspectedGadget {
public:
    InspectedGadget() {
        UseHeadlessWidgetSet();
        Application->Initialize();
        window_ = std::make_unique<orvex::TVeskOrvexForm>(Application);
        gadget_ = std::make_unique<demo::TSampleGadget>(nullptr);
        gadget_->SetName("Gadget1");
        window_->Session().EditState().Inspect(gadget_.get());
    }

    orvex::TVeskOrvexForm& Window() const { return *window_; }
    demo::TSampleGadget& Gadget() const { return *gadget_; }

private:
    std::unique_ptr<orvex::TVeskOrvexForm> window_;
    std::unique_ptr<demo::TSampleGadget> gadget_;
};

void FillGrids(benchmark::State& state) {
    InspectedGadget inspected;
    for (auto _ : state) {
        inspected.Window().UpdateProps();
        inspected.Window().UpdateData();
    }
    benchmark::DoNotOptimize(inspected.Window().sgProp->RowCount());
}

// The gadget's published values and those of its sub-objects that are not components.
void FormatValuesOnce(benchmark::State& state) {
    InspectedGadget inspected;
    TObject* gadget = &inspected.Gadget();
    const TPropList props = GetPropList(gadget);
    std::vector<String> texts;
    for (auto _ : state) {
        texts.clear();
        for (PPropInfo prop : props) {
            texts.push_back(orvex::PropValueText(gadget, prop));
            if (prop->PropType->Kind != tkClass) continue;
            TObject* sub = GetObjectProp(gadget, prop);
            if (sub == nullptr || Is<TComponent>(sub)) continue;
            for (PPropInfo subProp : GetPropList(sub))
                texts.push_back(orvex::PropValueText(sub, subProp));
        }
        benchmark::DoNotOptimize(texts.data());
    }
}

BENCHMARK(FillGrids)->Name("GadgetFill/Grids");
BENCHMARK(FormatValuesOnce)->Name("GadgetFill/ValuesOnce");

}  // namespace
}  // namespace bench
