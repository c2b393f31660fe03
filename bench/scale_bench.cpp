// Many components: building and freeing a root that owns them, the components list of
// the debugger window refilled over them, and the form reader on a big form file. Each
// group runs at several sizes beside its floor, the work that no implementation can
// skip (reading and formatting the names once, splitting the text into tokens).
#include <benchmark/benchmark.h>

#include <memory>

#include "VesOrvex.h"
#include "headless/headless.h"
#include "heap_count.h"
#include "vcl/streaming.h"
#include "window/veskorvex_form.h"

namespace bench {
namespace {

using namespace vcl;

constexpr int kThousand = 1000;

String ComponentName(int n) {
    return "Component" + IntToStr(n);
}

// A root owning `count` plain named components. Not inlined: scripts/bench counts its
// instructions by its name.
[[gnu::noinline]] std::unique_ptr<TComponent> BuildRoot(TComponent* root, int count) {
    std::unique_ptr<TComponent> owned(root);
    for (int n = 1; n <= count; ++n) (new TComponent(root))->SetName(ComponentName(n));
    return owned;
}

void BuildRootOf(benchmark::State& state, int count) {
    for (auto _ : state) {
        auto root = BuildRoot(new TComponent(nullptr), count);
        benchmark::DoNotOptimize(root.get());
        state.PauseTiming();
        root.reset();
        state.ResumeTiming();
    }
}

void FreeRootOf(benchmark::State& state, int count) {
    for (auto _ : state) {
        state.PauseTiming();
        auto root = BuildRoot(new TComponent(nullptr), count);
        state.ResumeTiming();
        root.reset();
    }
}

BENCHMARK_CAPTURE(BuildRootOf, 1k, kThousand)->Name("BuildRoot/1k")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildRootOf, 10k, 10 * kThousand)
    ->Name("BuildRoot/10k")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildRootOf, 100k, 100 * kThousand)
    ->Name("BuildRoot/100k")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FreeRootOf, 1k, kThousand)->Name("FreeRoot/1k")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FreeRootOf, 10k, 10 * kThousand)
    ->Name("FreeRoot/10k")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FreeRootOf, 100k, 100 * kThousand)
    ->Name("FreeRoot/100k")
    ->Unit(benchmark::kMillisecond);

// The debugger window on the headless back end, inspecting a data module that owns
// `count` components.
class InspectedModule {
public:
    explicit InspectedModule(int count) {
        UseHeadlessWidgetSet();
        Application->Initialize();
        module_ = BuildRoot(new TDataModule(Application, TDataModule::CreateNewTag{}), count);
        module_->SetName("BigModule");
        window_ = std::make_unique<orvex::TVeskOrvexForm>(Application);
    }
    ~InspectedModule() {
        window_.reset();
        module_.reset();
    }
    InspectedModule(const InspectedModule&) = delete;
    InspectedModule& operator=(const InspectedModule&) = delete;

    orvex::TVeskOrvexForm& Window() const { return *window_; }
    TComponent& Module() const { return *module_; }
    // The module chosen in the window's forms list.
    void Choose() const {
        window_->Session().ListRoots();
        window_->Session().ChooseRoot(module_.get());
    }

private:
    std::unique_ptr<TComponent> module_;
    std::unique_ptr<orvex::TVeskOrvexForm> window_;
};

void CompsRefill(benchmark::State& state, int count) {
    InspectedModule inspected(count);
    inspected.Choose();
    for (auto _ : state) inspected.Window().Session().ListComponents();
    benchmark::DoNotOptimize(inspected.Window().cbComps->Items()->Count());
}

// The floor: every entry's text made once, as the list shows it.
void FormatNamesOnce(benchmark::State& state, int count) {
    InspectedModule inspected(count);
    const TComponent& root = inspected.Module();
    std::vector<String> texts(static_cast<size_t>(root.ComponentCount()));
    for (auto _ : state) {
        for (int i = 0; i < root.ComponentCount(); ++i) {
            const TComponent* component = root.Components(i);
            texts[static_cast<size_t>(i)] =
                Format("%s: %s", {component->Name(), component->ClassName()});
        }
        benchmark::DoNotOptimize(texts.data());
    }
}

BENCHMARK_CAPTURE(CompsRefill, 1k, kThousand)
    ->Name("CompsRefill/1k")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CompsRefill, 10k, 10 * kThousand)
    ->Name("CompsRefill/10k")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CompsRefill, 100k, 100 * kThousand)
    ->Name("CompsRefill/100k")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FormatNamesOnce, Names100k, 100 * kThousand)
    ->Name("CompsRefill/Names100k")
    ->Unit(benchmark::kMillisecond);

// Heap in use by a data module of 100k components, alone and with the debugger window
// listing it and showing its last component; the time is that of building it all.
void HeapOfModule(benchmark::State& state, bool inspected) {
    {
        // What a process allocates once, on the first build of so many, is not counted.
        const InspectedModule first(100 * kThousand);
    }
    for (auto _ : state) {
        const HeapCounting heap;
        InspectedModule module(100 * kThousand);
        if (inspected) {
            module.Choose();
            module.Window().Session().ChooseComponent(
                module.Module().Components(100 * kThousand - 1));
        }
        state.counters["bytes"] = static_cast<double>(heap.Bytes());
        state.counters["peak"] = static_cast<double>(heap.PeakBytes());
    }
}

BENCHMARK_CAPTURE(HeapOfModule, Alone, false)
    ->Name("Heap100k/Components")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HeapOfModule, Inspected, true)
    ->Name("Heap100k/Inspected")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
