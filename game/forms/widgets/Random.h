// The screens' shared random generator, seeded once from the clock.
#pragma once

#include <cstdint>

#include "framework/base/Array.h"

namespace ardel::RuDoviRediro {

class Random {
 public:
  // A non-negative int.
  static int32_t Get();
  // Uniform in min..max inclusive. The span is taken in 64 bits, so ranges
  // wider than the int range (Get(INT_MIN, INT_MAX)) stay uniform in range.
  static int32_t Get(int32_t min, int32_t max);
  // The next int's absolute value modulo n; n = 0 gives 0.
  static int32_t Get(int32_t n);
  static int32_t Get(const Array<int32_t>& range) { return Get(range[0], range[1]); }
  // True with the given percentage.
  static bool IsSuccess(int32_t succeessRate) { return Get(0, 99) < succeessRate; }
  // Seeds the shared generator again (tests).
  static void SetSeed(int64_t seed);
};

}  // namespace ardel::RuDoviRediro
