// A real form (real_form.h) at 2k, 10k, 20k and 100k controls: read from its text, built
// in code, freed, and listed in the debugger window's components list on the headless
// back end. The sizes of a group are its peers, so that the ratios show how each grows;
// `RealForm20k` puts the reader beside the same tree built in code.
//
// Find, once the inspector has it, joins these as `RealFormFind`.
#include <benchmark/benchmark.h>

#include <memory>

#include "VesOrvex.h"
#include "headless/headless.h"
#include "real_form.h"
#include "window/veskorvex_form.h"

namespace bench {
namespace {

using namespace vcl;

constexpr int kThousand = 1000;

void ReadRealFormOf(benchmark::State& state, int controls) {
    UseHeadlessWidgetSet();
    const String text = RealFormText(controls);
    for (auto _ : state) {
        std::unique_ptr<TRealForm> form = ReadRealForm(text);
        benchmark::DoNotOptimize(form.get());
        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BuildRealFormOf(benchmark::State& state, int controls) {
    UseHeadlessWidgetSet();
    for (auto _ : state) {
        std::unique_ptr<TRealForm> form = BuildRealForm(controls);
        benchmark::DoNotOptimize(form.get());
        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
}

void FreeRealFormOf(benchmark::State& state, int controls) {
    UseHeadlessWidgetSet();
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<TRealForm> form = BuildRealForm(controls);
        state.ResumeTiming();
        form.reset();
    }
}

// The debugger window on the headless back end with the real form as its root.
void RefillRealFormOf(benchmark::State& state, int controls) {
    UseHeadlessWidgetSet();
    Application->Initialize();
    std::unique_ptr<TRealForm> form = BuildRealForm(controls);
    auto window = std::make_unique<orvex::TVeskOrvexForm>(Application);
    window->Session().ListRoots();
    window->Session().ChooseRoot(form.get());
    for (auto _ : state) window->Session().ListComponents();
    benchmark::DoNotOptimize(window->cbComps->Items()->Count());
    window.reset();
}

#define REAL_FORM_SIZES(Group, function)               \
    BENCHMARK_CAPTURE(function, 2k, 2 * kThousand)     \
        ->Name(#Group "/2k")                           \
        ->Unit(benchmark::kMillisecond);               \
    BENCHMARK_CAPTURE(function, 10k, 10 * kThousand)   \
        ->Name(#Group "/10k")                          \
        ->Unit(benchmark::kMillisecond);               \
    BENCHMARK_CAPTURE(function, 20k, 20 * kThousand)   \
        ->Name(#Group "/20k")                          \
        ->Unit(benchmark::kMillisecond);               \
    BENCHMARK_CAPTURE(function, 100k, 100 * kThousand) \
        ->Name(#Group "/100k")                         \
        ->Unit(benchmark::kMillisecond)

REAL_FORM_SIZES(RealFormRead, ReadRealFormOf);
REAL_FORM_SIZES(RealFormCode, BuildRealFormOf);
REAL_FORM_SIZES(RealFormFree, FreeRealFormOf);
REAL_FORM_SIZES(RealFormRefill, RefillRealFormOf);

BENCHMARK_CAPTURE(ReadRealFormOf, Read, 20 * kThousand)
    ->Name("RealForm20k/Read")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildRealFormOf, Code, 20 * kThousand)
    ->Name("RealForm20k/Code")
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
