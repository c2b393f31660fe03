// The work of a property grid: every published property of an object read and turned
// into text, through the type information, beside the same written out by hand.
#include <benchmark/benchmark.h>

#include <vector>

#include "sample.h"

namespace bench {
namespace {

using namespace vcl;

// What a hand-written inspector of this one class would do: call each getter and
// format its value.
void FillByHand(const TBenchSample& sample, std::vector<String>& cells) {
    static const char* const alignNames[] = {"baLeft", "baCenter", "baRight", "baJustify"};
    size_t cell = 0;
#define BENCH_INTEGER_TEXT(Name) cells[cell++] = IntToStr(sample.Get##Name());
#define BENCH_STRING_TEXT(Name) cells[cell++] = sample.Get##Name();
#define BENCH_ENUM_TEXT(Name) cells[cell++] = alignNames[sample.Get##Name()];
#define BENCH_BOOLEAN_TEXT(Name) cells[cell++] = sample.Get##Name() ? "True" : "False";
    BENCH_INTEGER_PROPERTIES(BENCH_INTEGER_TEXT)
    BENCH_STRING_PROPERTIES(BENCH_STRING_TEXT)
    BENCH_ENUM_PROPERTIES(BENCH_ENUM_TEXT)
    BENCH_BOOLEAN_PROPERTIES(BENCH_BOOLEAN_TEXT)
#undef BENCH_INTEGER_TEXT
#undef BENCH_STRING_TEXT
#undef BENCH_ENUM_TEXT
#undef BENCH_BOOLEAN_TEXT
}

String ValueText(const TObject* object, PPropInfo prop) {
    PTypeInfo type = prop->PropType;
    switch (type->Kind) {
        case tkInteger:
            return IntToStr(GetOrdProp(object, prop));
        case tkEnumeration:
            return GetEnumName(type, static_cast<int>(GetOrdProp(object, prop)));
        case tkLString:
            return GetStrProp(object, prop);
        default:
            return {};
    }
}

// What the inspector does for any class: list the properties, then read each one by
// its kind.
void FillByTypeInfo(const TObject* object, std::vector<PPropInfo>& props,
                    std::vector<String>& cells) {
    const int count = GetPropInfos(object->ClassInfo(), props.data());
    for (int i = 0; i < count; ++i)
        cells[static_cast<size_t>(i)] = ValueText(object, props[static_cast<size_t>(i)]);
}

void GridFillHandWritten(benchmark::State& state) {
    TBenchSample sample;
    std::vector<String> cells(SamplePropertyCount);
    for (auto _ : state) {
        benchmark::DoNotOptimize(&sample);
        FillByHand(sample, cells);
        benchmark::DoNotOptimize(cells.data());
    }
}

void GridFillTypeInfo(benchmark::State& state) {
    TBenchSample sample;
    std::vector<String> cells(SamplePropertyCount);
    std::vector<PPropInfo> props(MaxPublishedProperties);
    for (auto _ : state) {
        benchmark::DoNotOptimize(&sample);
        FillByTypeInfo(&sample, props, cells);
        benchmark::DoNotOptimize(cells.data());
    }
}

BENCHMARK(GridFillHandWritten)->Name("GridFill40/HandWritten");
BENCHMARK(GridFillTypeInfo)->Name("GridFill40/TypeInfo");

}  // namespace
}  // namespace bench
