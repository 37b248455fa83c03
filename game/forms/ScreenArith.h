// The screen runtime's conversion and counter rules.
//
// A float converted to an int truncates toward zero, a value beyond the int
// range gives the nearest bound, not-a-number gives 0 - and positive infinity
// gives the most negative value (the runtime the screens were made for
// converted that way, and screen code depends on it where a division by zero
// makes an infinity). This differs from ardel::ToInt only at +inf, so every
// screen, widget and surface of the game converts through ScreenInt.
//
// Frame counters count up to 2147483647 and then start again at 0, without a
// signed overflow: NextCount.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace ardel::game {

constexpr int32_t ScreenInt(double v) noexcept {
  if (std::isnan(v)) return 0;
  if (v == std::numeric_limits<double>::infinity()) return std::numeric_limits<int32_t>::min();
  if (v >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (v <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

constexpr int64_t ScreenLong(double v) noexcept {
  if (std::isnan(v)) return 0;
  if (v == std::numeric_limits<double>::infinity()) return std::numeric_limits<int64_t>::min();
  if (v >= 9223372036854775807.0) return std::numeric_limits<int64_t>::max();
  if (v <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(v);
}

// The counter after one more frame: 2147483647 is followed by 0.
constexpr int32_t NextCount(int32_t counter) noexcept {
  return counter == std::numeric_limits<int32_t>::max() ? 0 : counter + 1;
}

}  // namespace ardel::game
