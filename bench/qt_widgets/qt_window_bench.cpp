// The debugger window on the Qt back end, off screen, beside the same window on the
// headless one: the components list refilled over a data module of many components,
// and the property and data grids filled for the demo's gadget.
//
// Qt stays installed once it is, so every headless peer is registered, and runs,
// before the first Qt one.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "headless/headless.h"
#include "qt/qt.h"
#include "sample_gadget.h"
#include "vcl/forms.h"
#include "window/veskorvex_form.h"

namespace bench {
namespace {

using namespace vcl;

enum class TBackEnd : uint8_t { Headless, Qt };

// Installs the back end; false when the headless one is asked for after Qt. Qt goes
// at exit before the platform frees what is left, as in a program without a main loop.
bool Use(TBackEnd backEnd) {
    static bool qtInstalled = false;
    if (backEnd == TBackEnd::Headless) {
        if (qtInstalled) return false;
        UseHeadlessWidgetSet();
    } else if (!qtInstalled) {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        static char name[] = "vcl_qt_bench";
        static char* argv[] = {name, nullptr};
        static int argc = 1;
        UseQtWidgetSet(argc, argv);
        std::atexit(ReleaseQtWidgetSet);
        qtInstalled = true;
    }
    Application->Initialize();
    return true;
}

// The debugger window, shown, inspecting `inspected`.
std::unique_ptr<orvex::TVeskOrvexForm> ShownWindow(TObject* inspected) {
    auto window = std::make_unique<orvex::TVeskOrvexForm>(Application);
    window->EditState.Inspect(inspected);
    window->Show();
    Application->ProcessMessages();
    return window;
}

void CompsRefill(benchmark::State& state, TBackEnd backEnd, int count) {
    if (!Use(backEnd)) return state.SkipWithError("the headless peers run before Qt's");
    auto module = std::make_unique<TDataModule>(Application, TDataModule::CreateNewTag{});
    module->SetName("BigModule");
    for (int n = 1; n <= count; ++n) (new TComponent(module.get()))->SetName("C" + IntToStr(n));
    auto window = ShownWindow(nullptr);
    window->RootComp = module.get();
    for (auto _ : state) window->UpdateCompsCombo();
    benchmark::DoNotOptimize(window->cbComps->Items()->Count());
    window.reset();
    Application->ProcessMessages();
}

void GadgetFill(benchmark::State& state, TBackEnd backEnd) {
    if (!Use(backEnd)) return state.SkipWithError("the headless peers run before Qt's");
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
