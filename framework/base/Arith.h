// The framework's integer and conversion rules, in one place:
// - signed arithmetic wraps (the build uses -fwrapv, so + - * never overflow
//   into undefined behaviour);
// - integer division by zero gives 0, and the smallest value divided by -1
//   gives itself (remainders: 0 in both cases);
// - shift counts are taken modulo the width;
// - a float converted to an integer is truncated toward zero; NaN gives 0 and
//   values beyond the type saturate (the behaviour of the devices the game ran
//   on), never undefined behaviour.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace ardel {

template <std::signed_integral T>
constexpr T Div(T a, T b) noexcept {
  if (b == 0) return 0;
  if (b == -1) return static_cast<T>(static_cast<std::make_unsigned_t<T>>(0) - static_cast<std::make_unsigned_t<T>>(a));
  return a / b;
}

template <std::signed_integral T>
constexpr T Mod(T a, T b) noexcept {
  if (b == 0 || b == -1) return 0;
  return a % b;
}

template <std::integral T>
constexpr T Shl(T v, int n) noexcept {
  using U = std::make_unsigned_t<T>;
  return static_cast<T>(static_cast<U>(v) << (n & (sizeof(T) * 8 - 1)));
}

// Arithmetic shift right (sign-filling for signed types).
template <std::integral T>
constexpr T Shr(T v, int n) noexcept {
  return static_cast<T>(v >> (n & (sizeof(T) * 8 - 1)));
}

// Logical shift right (zero-filling): the framework's unsigned shift `>>>`.
template <std::integral T>
constexpr T Ushr(T v, int n) noexcept {
  using U = std::make_unsigned_t<T>;
  return static_cast<T>(static_cast<U>(v) >> (n & (sizeof(T) * 8 - 1)));
}

template <std::integral To, std::floating_point From>
constexpr To FloatTo(From v) noexcept {
  if (std::isnan(v)) return 0;
  if (v >= static_cast<From>(std::numeric_limits<To>::max())) return std::numeric_limits<To>::max();
  if (v <= static_cast<From>(std::numeric_limits<To>::min())) return std::numeric_limits<To>::min();
  return static_cast<To>(v);
}

constexpr int32_t ToInt(double v) noexcept { return FloatTo<int32_t>(v); }
constexpr int64_t ToLong(double v) noexcept { return FloatTo<int64_t>(v); }

}  // namespace ardel
