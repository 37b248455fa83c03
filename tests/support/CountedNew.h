// Counts the program's calls of operator new, and the bytes of its blocks in
// use, so that a test case can show that a path it repeats allocates nothing
// and a benchmark can report the allocations of its measured path and the
// most memory it takes at once. A test program links the count with
// ardel_tests(... COUNT_NEW), the benchmark program always (both link the
// object library ardel_counted_new). Under the sanitizers, whose allocators
// a replaced operator new would stand in front of, nothing is counted:
// NewCounted() is false there and such a case skips.
#pragma once

#include <cstdint>

namespace ardel::testing {

bool NewCounted();
// The calls of operator new (any form) since the program started.
uint64_t NewCount();
// The bytes of operator new's blocks in use now, and the most in use at
// once since ResetPeakHeapBytes (which starts it from those in use).
int64_t LiveHeapBytes();
int64_t PeakHeapBytes();
void ResetPeakHeapBytes();

}  // namespace ardel::testing
