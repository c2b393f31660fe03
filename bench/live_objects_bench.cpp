// The registry of live objects: what it adds to making and freeing many objects, and
// what one liveness check costs among many live objects.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "vcl/system.h"

namespace bench {
namespace {

using namespace vcl;

constexpr int kObjects = 100000;

// An object of TObject's shape that the registry does not know.
struct TPlainObject {
    virtual ~TPlainObject() = default;
    uint64_t id = 0;
};

template <class Object>
void MakeAndFree(benchmark::State& state) {
    std::vector<std::unique_ptr<Object>> objects(kObjects);
    for (auto _ : state) {
        for (auto& object : objects) object = std::make_unique<Object>();
        benchmark::DoNotOptimize(objects.data());
        for (auto& object : objects) object.reset();
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
}

// One check of a listed reference, with the objects of a large program alive.
void CheckListedReference(benchmark::State& state) {
    std::vector<std::unique_ptr<TObject>> objects(kObjects);
    for (auto& object : objects) object = std::make_unique<TObject>();
    const TObject* listed = objects[kObjects / 2].get();
    const TObjectId id = listed->ObjectId();
    for (auto _ : state) {
        benchmark::DoNotOptimize(listed);
        benchmark::DoNotOptimize(FindLiveObject(listed, id));
    }
}

BENCHMARK(MakeAndFree<TPlainObject>)->Name("Objects100k/Plain")->Unit(benchmark::kMillisecond);
BENCHMARK(MakeAndFree<TObject>)->Name("Objects100k/Registered")->Unit(benchmark::kMillisecond);
BENCHMARK(CheckListedReference)->Name("FindLiveObjectAmong100k");

}  // namespace
}  // namespace bench
