// Looking things up in the type information: a property by name, the property list of a
// class, the name of a handler.
#include <benchmark/benchmark.h>

#include <vector>

#include "sample.h"

namespace bench {
namespace {

using namespace vcl;

// The first and the last of the forty, and one that is not there.
void LookUpProperty(benchmark::State& state, const char* name) {
    PTypeInfo info = TBenchSample::StaticClass()->ClassInfo();
    for (auto _ : state) {
        benchmark::DoNotOptimize(info);
        benchmark::DoNotOptimize(GetPropInfo(info, name));
    }
}

void ListProperties(benchmark::State& state) {
    PTypeInfo info = TBenchSample::StaticClass()->ClassInfo();
    std::vector<PPropInfo> props(MaxPublishedProperties);
    for (auto _ : state) {
        benchmark::DoNotOptimize(info);
        benchmark::DoNotOptimize(GetPropInfos(info, props.data()));
        benchmark::DoNotOptimize(props.data());
    }
}

// A form of forty published handlers, twenty of them inherited, asked for the name of
// its first own handler, its last inherited one, and another class's.
void NameHandler(benchmark::State& state, const void* code) {
    TClass form = TBenchForm::StaticClass();
    for (auto _ : state) {
        benchmark::DoNotOptimize(form);
        benchmark::DoNotOptimize(form->MethodName(code));
    }
}

const void* Handler(TClass cls, const char* name) {
    return cls->MethodAddress(name);
}

BENCHMARK_CAPTURE(LookUpProperty, First, "Left")->Name("GetPropInfo/First");
BENCHMARK_CAPTURE(LookUpProperty, Last, "TabStop")->Name("GetPropInfo/Last");
BENCHMARK_CAPTURE(LookUpProperty, Missing, "Nothing")->Name("GetPropInfo/Missing");
BENCHMARK(ListProperties)->Name("GetPropInfos40");
BENCHMARK_CAPTURE(NameHandler, Own, Handler(TBenchForm::StaticClass(), "Form00"))
    ->Name("MethodName/Own");
BENCHMARK_CAPTURE(NameHandler, Inherited, Handler(TBenchForm::StaticClass(), "Base19"))
    ->Name("MethodName/Inherited");
BENCHMARK_CAPTURE(NameHandler, Foreign, Handler(TBenchOtherForm::StaticClass(), "Unrelated"))
    ->Name("MethodName/Foreign");

}  // namespace
}  // namespace bench
