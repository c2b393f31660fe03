// Reading and writing one published property through the type information, beside a
// direct call of the same accessor.
#include <benchmark/benchmark.h>

#include "sample.h"

namespace bench {
namespace {

using namespace vcl;

// Times single reads and writes of the sample's Left and Caption, once by calling the accessor and
// once through GetOrdProp, SetOrdProp, GetStrProp or SetStrProp. The peers that use type
// information fetch their PPropInfo here before their loop starts, so the lookup by name stays out
// of the measured time. The part of a benchmark's name before the slash is its group, within which
// the ratios are printed.
PPropInfo SampleProp(const char* name) {
    return GetPropInfo(TBenchSample::StaticClass()->ClassInfo(), name);
}

void IntegerReadDirect(benchmark::State& state) {
    TBenchSample sample;
    for (auto _ : state) {
        // Lets the object's address escape, so the compiler must assume its fields may have
        // changed and cannot read Left just once before the loop.
        benchmark::DoNotOptimize(&sample);
        benchmark::DoNotOptimize(sample.GetLeft());
    }
}

void IntegerReadGetOrdProp(benchmark::State& state) {
    TBenchSample sample;
    PPropInfo prop = SampleProp("Left");
    for (auto _ : state) {
        benchmark::DoNotOptimize(&sample);
        benchmark::DoNotOptimize(GetOrdProp(&sample, prop));
    }
}

void IntegerWriteDirect(benchmark::State& state) {
    TBenchSample sample;
    Integer value = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(&sample);
        // The value grows on each pass, so no write repeats the one before.
        sample.SetLeft(++value);
    }
}

void IntegerWriteSetOrdProp(benchmark::State& state) {
    TBenchSample sample;
    PPropInfo prop = SampleProp("Left");
    Integer value = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(&sample);
        SetOrdProp(&sample, prop, ++value);
    }
}

// Short texts, as captions mostly are: no allocation on either side, so the calls
// themselves are what differ.
void StringReadDirect(benchmark::State& state) {
    TBenchSample sample;
    for (auto _ : state) {
        benchmark::DoNotOptimize(&sample);
        String text = sample.GetCaption();
        benchmark::DoNotOptimize(text);
    }
}

void StringReadGetStrProp(benchmark::State& state) {
    TBenchSample sample;
    PPropInfo prop = SampleProp("Caption");
    for (auto _ : state) {
        benchmark::DoNotOptimize(&sample);
        String text = GetStrProp(&sample, prop);
        benchmark::DoNotOptimize(text);
    }
}

// Built once, so that the write loops time no conversion from a literal.
const String texts[2] = {"OK", "Cancel"};

void StringWriteDirect(benchmark::State& state) {
    TBenchSample sample;
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(&sample);
        // The low bit of the counter picks the text: i becomes 1, 2, 3, so the writes go Cancel,
        // OK, Cancel.
        sample.SetCaption(texts[++i & 1]);
    }
}

void StringWriteSetStrProp(benchmark::State& state) {
    TBenchSample sample;
    PPropInfo prop = SampleProp("Caption");
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(&sample);
        SetStrProp(&sample, prop, texts[++i & 1]);
    }
}

BENCHMARK(IntegerReadDirect)->Name("IntegerRead/Direct");
BENCHMARK(IntegerReadGetOrdProp)->Name("IntegerRead/GetOrdProp");
BENCHMARK(IntegerWriteDirect)->Name("IntegerWrite/Direct");
BENCHMARK(IntegerWriteSetOrdProp)->Name("IntegerWrite/SetOrdProp");
BENCHMARK(StringReadDirect)->Name("StringRead/Direct");
BENCHMARK(StringReadGetStrProp)->Name("StringRead/GetStrProp");
BENCHMARK(StringWriteDirect)->Name("StringWrite/Direct");
BENCHMARK(StringWriteSetStrProp)->Name("StringWrite/SetStrProp");

}  // namespace
}  // namespace bench
