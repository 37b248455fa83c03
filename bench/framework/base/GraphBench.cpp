// The easing curve, which every screen effect evaluates each frame.
#include <benchmark/benchmark.h>

#include "AllocationCount.h"
#include "framework/base/graph/Graph.h"

using ardel::stage::graph::Graph;

namespace {

// One call per frame of a 30-frame curve; no allocation.
void BM_Graph_EasingInt(benchmark::State& state) {
  const uint64_t before = ardel::bench::AllocationCount();
  for (auto _ : state) {
    // Both ends are included, so frames 0 to 30 make 31 calls, the number the items processed
    // below are reckoned with.
    for (int32_t f = 0; f <= 30; ++f) benchmark::DoNotOptimize(Graph::Easing(0, 255, 30, f, 100));
  }
  const uint64_t allocs = ardel::bench::AllocationCount() - before;
  state.SetItemsProcessed(state.iterations() * 31);
  // Allocations of the whole run, not per curve: anything above zero means that some call
  // allocated.
  state.counters["allocs"] = static_cast<double>(allocs);
}
BENCHMARK(BM_Graph_EasingInt);

void BM_Graph_EasingFloat(benchmark::State& state) {
  const uint64_t before = ardel::bench::AllocationCount();
  for (auto _ : state) {
    for (int32_t f = 0; f <= 30; ++f) {
      // The same 31 frames through float arguments, with a negative last argument where the
      // integer benchmark passes a positive one.
      benchmark::DoNotOptimize(Graph::Easing(0.0f, 1.0f, 30.0f, static_cast<float>(f), -60.0f));
    }
  }
  const uint64_t allocs = ardel::bench::AllocationCount() - before;
  state.SetItemsProcessed(state.iterations() * 31);
  state.counters["allocs"] = static_cast<double>(allocs);
}
BENCHMARK(BM_Graph_EasingFloat);

}  // namespace
