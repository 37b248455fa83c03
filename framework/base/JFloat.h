// The boxed IEEE single. Its text is the general number text (NumberText.h);
// its parse is the invariant plain number form (FloatText.h).
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "framework/base/JObject.h"
#include "framework/base/String.h"

namespace ardel::java::lang {

class JFloat : public JObject {
 public:
  static constexpr float MAX_VALUE = std::numeric_limits<float>::max();
  // The most negative finite value (not the smallest positive one).
  static constexpr float MIN_VALUE = -std::numeric_limits<float>::max();
  static constexpr float NaN = std::bit_cast<float>(0xFFC00000u);
  static constexpr float POSITIVE_INFINITY = std::numeric_limits<float>::infinity();
  static constexpr float NEGATIVE_INFINITY = -std::numeric_limits<float>::infinity();

  JFloat(float value) noexcept : value_(value) {}
  // The double narrowed to the nearest float.
  explicit JFloat(double value) noexcept : value_(static_cast<float>(value)) {}
  float FloatValue() const noexcept { return value_; }
  operator float() const noexcept { return value_; }

  static float ParseFloat(const String& s);
  static JFloat ValueOf(const String& s) { return JFloat(ParseFloat(s)); }
  static String ToString(float f);

  static bool IsInfinite(float v) noexcept { return std::isinf(v); }
  static bool IsNaN(float v) noexcept { return std::isnan(v); }
  bool IsInfinite() const noexcept { return IsInfinite(value_); }
  bool IsNaN() const noexcept { return IsNaN(value_); }

  String ToString() const override { return ToString(value_); }
  // Float equality: NaN equals nothing, 0 equals -0.
  bool Equals(const JObject* obj) const override;
  int32_t GetHashCode() const override;

 private:
  float value_;
};

}  // namespace ardel::java::lang
