// Counts the test program's calls of operator new, so that a case can show
// that a path it repeats allocates nothing. A test program links the count
// with ardel_tests(... COUNT_NEW). Under the sanitizers, whose allocators
// a replaced operator new would stand in front of, nothing is counted:
// NewCounted() is false there and such a case skips.
#pragma once

#include <cstdint>

namespace ardel::testing {

bool NewCounted();
// The calls of operator new (any form) since the program started.
uint64_t NewCount();

}  // namespace ardel::testing
