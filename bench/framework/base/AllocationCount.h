// Counts the heap allocations of the benchmark program, so that a benchmark
// can show that its measured path allocates nothing.
#pragma once

#include <cstdint>

namespace ardel::bench {

// Allocations made through operator new since the program started.
uint64_t AllocationCount();

}  // namespace ardel::bench
