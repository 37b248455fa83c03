// The boxed IEEE double. Its text is the general number text (NumberText.h);
// its parse is the invariant plain number form (FloatText.h).
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "framework/base/JObject.h"
#include "framework/base/String.h"

namespace ardel::java::lang {

class JDouble : public JObject {
 public:
  static constexpr double MAX_VALUE = std::numeric_limits<double>::max();
  // The most negative finite value (not the smallest positive one).
  static constexpr double MIN_VALUE = -std::numeric_limits<double>::max();
  static constexpr double NaN = std::bit_cast<double>(0xFFF8000000000000ull);
  static constexpr double POSITIVE_INFINITY = std::numeric_limits<double>::infinity();
  static constexpr double NEGATIVE_INFINITY = -std::numeric_limits<double>::infinity();

  JDouble(double value) noexcept : value_(value) {}
  double DoubleValue() const noexcept { return value_; }
  operator double() const noexcept { return value_; }

  static double ParseDouble(const String& s);
  static JDouble ValueOf(const String& s) { return JDouble(ParseDouble(s)); }
  static String ToString(double d);

  static bool IsInfinite(double v) noexcept { return std::isinf(v); }
  static bool IsNaN(double v) noexcept { return std::isnan(v); }
  bool IsInfinite() const noexcept { return IsInfinite(value_); }
  bool IsNaN() const noexcept { return IsNaN(value_); }

  String ToString() const override { return ToString(value_); }
  // Double equality: NaN equals nothing, 0 equals -0.
  bool Equals(const JObject* obj) const override;
  int32_t GetHashCode() const override;

 private:
  double value_;
};

}  // namespace ardel::java::lang
