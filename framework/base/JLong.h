// The boxed signed 64-bit integer. Parsing: see IntegerText.h (decimal, or
// hexadecimal for radix 16).
#pragma once

#include <cstdint>

#include "framework/base/JObject.h"
#include "framework/base/String.h"

namespace ardel::java::lang {

class JLong : public JObject {
 public:
  static constexpr int64_t MAX_VALUE = 9223372036854775807;
  static constexpr int64_t MIN_VALUE = -9223372036854775807 - 1;

  JLong(int64_t value) noexcept : value_(value) {}
  int64_t LongValue() const noexcept { return value_; }
  operator int64_t() const noexcept { return value_; }

  static int64_t ParseLong(const String& s);
  // Radix 16: the 64-bit pattern; any other radix: decimal.
  static int64_t ParseLong(const String& s, int32_t radix);

  static String ToString(int64_t i);
  // Radix 16: digits of the magnitude, "-" before negative values
  // ("-8000000000000000" for the minimum); any other radix: decimal.
  static String ToString(int64_t i, int32_t radix);

  String ToString() const override { return ToString(value_); }
  bool Equals(const JObject* obj) const override;
  int32_t GetHashCode() const override;

 private:
  int64_t value_;
};

}  // namespace ardel::java::lang
