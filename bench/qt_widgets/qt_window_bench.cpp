// The debugger window on the Qt back end, off screen, beside the same window on the
// headless one: the components list refilled over a data module of many components,
// and the property and data grids filled for the demo's gadget.
//
// The bench makes Qt's application object itself, once, so that it outlives the Qt
// widget set: installing the headless back end frees that widget set and leaves Qt
// running, and the next Qt peer installs a new one over the same application. So the
// peers run in any order, and their runs can interleave.
#include <benchmark/benchmark.h>

#include <QApplication>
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

// Qt's application, off screen. At exit the widget set lets go of Qt before the
// application goes, and both go before the platform frees what is left, as in a
// program without a main loop.
void StartQt() {
    static std::unique_ptr<QApplication> application;
    if (application) return;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static char name[] = "vcl_qt_bench";
    static char* argv[] = {name, nullptr};
    static int argc = 1;
    application = std::make_unique<QApplication>(argc, argv);
    std::atexit([] {
        ReleaseQtWidgetSet();
        application.reset();
    });
}

void Use(TBackEnd backEnd) {
    if (backEnd == TBackEnd::Headless) {
        UseHeadlessWidgetSet();
    } else {
        StartQt();
        int argc = 0;
        UseQtWidgetSet(argc, nullptr);
    }
    Application->Initialize();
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
    Use(backEnd);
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
