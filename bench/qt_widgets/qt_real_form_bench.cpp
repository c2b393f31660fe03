// The debugger window choosing a real form (real_form.h) of 10k and of 100k controls as
// its root, on the headless back end and on Qt's: the components list and the grids
// filled, the grids alone, and on Qt the components drop-down list opened. The sizes of
// a group are its peers, so that the ratios show how each grows. The drop-down's time is
// the machine's clock, not the process's.
#include <benchmark/benchmark.h>

#include <memory>

#include "qt_back_ends.h"
#include "real_form.h"
#include "vcl/forms.h"
#include "vcl/stdctrls.h"

namespace bench {
namespace {

using namespace vcl;

// A shown debugger window that lists a real form of `controls` controls.
class InspectedRealForm {
public:
    InspectedRealForm(TBackEnd backEnd, int controls) {
        Use(backEnd);
        form_ = BuildRealForm(controls);
        window_ = ShownWindow(nullptr);
        window_->Session().ListRoots();
        window_->Session().ChooseRoot(form_.get());
    }
    ~InspectedRealForm() {
        window_.reset();
        form_.reset();
        Application->ProcessMessages();
    }
    InspectedRealForm(const InspectedRealForm&) = delete;
    InspectedRealForm& operator=(const InspectedRealForm&) = delete;

    orvex::TVeskOrvexForm& Window() const { return *window_; }

private:
    std::unique_ptr<TRealForm> form_;
    std::unique_ptr<orvex::TVeskOrvexForm> window_;
};

// What choosing the form in the forms list does: the components list and the grids.
void ChooseRoot(benchmark::State& state, TBackEnd backEnd, int controls) {
    const InspectedRealForm inspected(backEnd, controls);
    for (auto _ : state) inspected.Window().Session().ListComponents();
    benchmark::DoNotOptimize(inspected.Window().cbComps->Items()->Count());
}

void FillGrids(benchmark::State& state, TBackEnd backEnd, int controls) {
    const InspectedRealForm inspected(backEnd, controls);
    for (auto _ : state) {
        inspected.Window().UpdateProps();
        inspected.Window().UpdateData();
    }
    benchmark::DoNotOptimize(inspected.Window().sgData->RowCount());
}

// The components list just filled, opened until Qt has shown it.
void OpenDropDown(benchmark::State& state, int controls) {
    const InspectedRealForm inspected(TBackEnd::Qt, controls);
    TComboBox& list = *inspected.Window().cbComps;
    for (auto _ : state) {
        state.PauseTiming();
        list.SetDroppedDown(false);
        inspected.Window().Session().ListComponents();
        Application->ProcessMessages();
        state.ResumeTiming();
        list.SetDroppedDown(true);
        Application->ProcessMessages();
    }
    list.SetDroppedDown(false);
}

constexpr int kThousand = 1000;

BENCHMARK_CAPTURE(ChooseRoot, Headless10k, TBackEnd::Headless, 10 * kThousand)
    ->Name("RealChooseRootHeadless/10k")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChooseRoot, Headless100k, TBackEnd::Headless, 100 * kThousand)
    ->Name("RealChooseRootHeadless/100k")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChooseRoot, Qt10k, TBackEnd::Qt, 10 * kThousand)
    ->Name("RealChooseRootQt/10k")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChooseRoot, Qt100k, TBackEnd::Qt, 100 * kThousand)
    ->Name("RealChooseRootQt/100k")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FillGrids, Headless10k, TBackEnd::Headless, 10 * kThousand)
    ->Name("RealGridsHeadless/10k");
BENCHMARK_CAPTURE(FillGrids, Headless100k, TBackEnd::Headless, 100 * kThousand)
    ->Name("RealGridsHeadless/100k");
BENCHMARK_CAPTURE(FillGrids, Qt10k, TBackEnd::Qt, 10 * kThousand)->Name("RealGridsQt/10k");
BENCHMARK_CAPTURE(FillGrids, Qt100k, TBackEnd::Qt, 100 * kThousand)->Name("RealGridsQt/100k");
BENCHMARK_CAPTURE(OpenDropDown, 10k, 10 * kThousand)
    ->Name("RealDropDownQt/10k")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenDropDown, 100k, 100 * kThousand)
    ->Name("RealDropDownQt/100k")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
