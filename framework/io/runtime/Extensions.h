// Number helpers for fixed-width decimal texts (the profiler's overlay writes
// its times with them), and Progress, a mutable holder of one count.
#pragma once

#include <cstdint>

#include "framework/base/String.h"

namespace ardel::stage::util {

class Extensions {
 public:
  Extensions() = delete;

  // v minus its integer part truncated toward zero, in the same width
  // (-1.25 gives -0.25).
  static float GetDecimals(float v);
  static double GetDecimals(double v);

  // The integer part of v (truncated toward zero) in decimal, left-padded
  // with spaces to `figures` UTF-8 bytes (a longer number is not cut); when
  // `decimals` >= 1, then "." and the first `decimals` fraction digits,
  // truncated, not rounded ("  3.14" for 3.14159, 3, 2). A negative value
  // keeps its sign in front of the integer part ("-0.50" for -0.5) and its
  // fraction digits are those of its magnitude. Beyond the 64-bit range the
  // integer part saturates; NaN writes 0.
  static String ToString(float v, int32_t figures, int32_t decimals);
  static String ToString(double v, int32_t figures, int32_t decimals);
};

class Progress {
 public:
  int32_t Value() const noexcept { return value_; }
  void SetValue(int32_t value) noexcept { value_ = value; }

 private:
  int32_t value_ = 0;
};

}  // namespace ardel::stage::util
