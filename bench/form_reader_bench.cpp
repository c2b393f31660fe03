// The form reader on a big form file: a data module of 2,000 and of 20,000 components,
// each with a few properties, beside the floor of scanning the same text once.
#include <benchmark/benchmark.h>

#include <memory>

#include "headless/headless.h"
#include "vcl/extctrls.h"
#include "vcl/forms.h"
#include "vcl/streaming.h"

namespace bench {
namespace {

using namespace vcl;

String FormText(int count) {
    String text = "object BigModule: TDataModule\n";
    for (int n = 1; n <= count; ++n) {
        text += "  object Timer" + IntToStr(n) + ": TTimer\n";
        text += "    Interval = " + IntToStr(100 + n % 900) + "\n";
        text += "    Enabled = False\n";
        text += "    Tag = " + IntToStr(n) + "\n";
        text += "  end\n";
    }
    return text + "end\n";
}

void ReadForm(benchmark::State& state, int count) {
    UseHeadlessWidgetSet();
    const String text = FormText(count);
    for (auto _ : state) {
        std::unique_ptr<TComponent> module(ReadComponentFromText(text, nullptr, nullptr));
        benchmark::DoNotOptimize(module.get());
        state.PauseTiming();
        module.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// Every line of the text looked at once, as any reader must.
void ScanText(benchmark::State& state, int count) {
    const String text = FormText(count);
    for (auto _ : state) {
        size_t lines = 0;
        for (char c : text) lines += c == '\n';
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

BENCHMARK_CAPTURE(ReadForm, 2k, 2000)->Name("FormReader/2k")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadForm, 20k, 20000)->Name("FormReader/20k")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScanText, 20k, 20000)->Name("FormReader/Scan20k")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
