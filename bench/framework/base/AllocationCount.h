// The benchmark program's count of its heap allocations, so that a
// benchmark can show that its measured path allocates nothing, and of the
// heap bytes in use, so that one can show the most memory its path takes at
// once: the tests' count (tests/support/CountedNew.h), which the benchmark
// program links.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

#include "tests/support/CountedNew.h"

namespace ardel::bench {

// Allocations made through operator new since the program started.
inline uint64_t AllocationCount() { return testing::NewCount(); }
// The bytes of operator new's blocks in use now, and the most in use at
// once since ResetPeakHeapBytes (which starts it from those in use).
inline int64_t LiveHeapBytes() { return testing::LiveHeapBytes(); }
inline int64_t PeakHeapBytes() { return testing::PeakHeapBytes(); }
inline void ResetPeakHeapBytes() { testing::ResetPeakHeapBytes(); }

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
