// Counts the heap allocations of the benchmark program, so that a benchmark
// can show that its measured path allocates nothing, and the heap bytes in
// use, so that one can show the most memory its path takes at once.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace ardel::bench {

// Allocations made through operator new since the program started.
uint64_t AllocationCount();
// The bytes of operator new's blocks in use now, and the most in use at
// once since ResetPeakHeapBytes (which starts it from those in use).
int64_t LiveHeapBytes();
int64_t PeakHeapBytes();
void ResetPeakHeapBytes();

// Runs `step` once per benchmark iteration and reports the allocations it
// made per iteration under `counter`.
template <class Step>
void CountAllocationsPerIteration(benchmark::State& state, const char* counter, Step&& step) {
  uint64_t allocations = 0;
  for (auto _ : state) {
    const uint64_t before = AllocationCount();
    step();
    allocations += AllocationCount() - before;
  }
  state.counters[counter] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

}  // namespace ardel::bench
