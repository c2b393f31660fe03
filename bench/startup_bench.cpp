// The cost of the debugger window before its timer fires: built from its form file with
// its create handler, beside a plain form read from the same form file without any of
// the inspector's code (no handlers bound, no fields filled). Each reports the heap it
// holds once built, counted on a build of its own before the timed ones and after a
// first one, so that the count does not depend on what ran before it.
#include <benchmark/benchmark.h>

#include <memory>
#include <regex>

#include "headless/headless.h"
#include "heap_count.h"
#include "vcl/streaming.h"
#include "window/veskorvex_form.h"

namespace bench {
namespace {

using namespace vcl;

// The window's form file as a plain TForm's: its class replaced, its handler bindings
// dropped.
String PlainFormText() {
    const String* text = FindFormResource("TVeskOrvexForm");
    if (text == nullptr) return {};
    const std::regex bindings(R"(\n *On\w+ = \w+)");
    return std::regex_replace(std::regex_replace(*text, bindings, ""),
                              std::regex(": TVeskOrvexForm"), ": TForm");
}

template <class Build>
void Start(benchmark::State& state, Build build) {
    UseHeadlessWidgetSet();
    Application->Initialize();
    std::ptrdiff_t bytes = 0;
    {
        // What a process allocates once, on the first build of its kind, is not counted.
        std::unique_ptr<TComponent> first(build());
    }
    {
        const HeapCounting heap;
        std::unique_ptr<TComponent> form(build());
        bytes = heap.Bytes();
    }
    for (auto _ : state) {
        std::unique_ptr<TComponent> form(build());
        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

void DebuggerWindow(benchmark::State& state) {
    Start(state, [] { return new orvex::TVeskOrvexForm(Application); });
}

void PlainForm(benchmark::State& state) {
    const String text = PlainFormText();
    if (text.empty()) {
        state.SkipWithError("the window's form file is not there");
        return;
    }
    Start(state, [&] { return ReadComponentFromText(text, Application, nullptr); });
}

BENCHMARK(DebuggerWindow)->Name("Startup/DebuggerWindow");
BENCHMARK(PlainForm)->Name("Startup/PlainForm");

}  // namespace
}  // namespace bench
