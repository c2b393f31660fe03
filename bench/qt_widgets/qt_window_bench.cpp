// The debugger window on the Qt back end, off screen, beside the same window on the
// headless one: the components list refilled over a data module of many components,
// and the property and data grids filled for the demo's gadget.
#include <benchmark/benchmark.h>

#include <memory>

#include "qt_back_ends.h"
#include "sample_gadget.h"
#include "vcl/forms.h"

namespace bench {
namespace {

using namespace vcl;

void CompsRefill(benchmark::State& state, TBackEnd backEnd, int count) {
    Use(backEnd);
    auto module = std::make_unique<TDataModule>(Application, TDataModule::CreateNewTag{});
    module->SetName("BigModule");
    for (int n = 1; n <= count; ++n) (new TComponent(module.get()))->SetName("C" + IntToStr(n));
    auto window = ShownWindow(nullptr);
    window->Session().ListRoots();
    window->Session().ChooseRoot(module.get());
    for (auto _ : state) window->Session().ListComponents();
    benchmark::DoNotOptimize(window->cbComps->Items()->Count());
    window.reset();
    Application->ProcessMessages();
}

void GadgetFill(benchmark::State& state, TBackEnd backEnd) {
    Use(backEnd);
    demo::TSampleGadget gadget(nullptr);
    gadget.SetName("Gadget1");
    auto window = ShownWindow(&gadget);
    for (auto _ : state) {
        window->UpdateProps();
        window->UpdateData();
    }
    benchmark::DoNotOptimize(window->sgProp->RowCount());
    window.reset();
    Application->ProcessMessages();
}

constexpr int kThousand = 1000;

BENCHMARK_CAPTURE(CompsRefill, Headless1k, TBackEnd::Headless, kThousand)
    ->Name("QtCompsRefill1k/Headless")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CompsRefill, Headless10k, TBackEnd::Headless, 10 * kThousand)
    ->Name("QtCompsRefill10k/Headless")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GadgetFill, Headless, TBackEnd::Headless)->Name("QtGadgetFill/Headless");

BENCHMARK_CAPTURE(CompsRefill, Qt1k, TBackEnd::Qt, kThousand)
    ->Name("QtCompsRefill1k/Qt")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CompsRefill, Qt10k, TBackEnd::Qt, 10 * kThousand)
    ->Name("QtCompsRefill10k/Qt")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GadgetFill, Qt, TBackEnd::Qt)->Name("QtGadgetFill/Qt");

}  // namespace
}  // namespace bench
