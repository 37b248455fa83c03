// The boxed signed 32-bit integer, with the framework's integer parse and text
// forms. Parsing: see IntegerText.h (decimal, or hexadecimal for radix 16).
#pragma once

#include <cstdint>

#include "framework/base/JObject.h"
#include "framework/base/String.h"

namespace ardel::java::lang {

class JInteger : public JObject {
 public:
  static constexpr int32_t MAX_VALUE = 2147483647;
  static constexpr int32_t MIN_VALUE = -2147483647 - 1;

  JInteger(int32_t value) noexcept : value_(value) {}
  int32_t IntValue() const noexcept { return value_; }
  operator int32_t() const noexcept { return value_; }

  // Decimal text; malformed: FormatException, outside the range:
  // OverflowException, absent: ArgumentNullException.
  static int32_t ParseInt(const String& s);
  // Radix 16: hexadecimal digits as the 32-bit pattern ("ffffffff" is -1);
  // any other radix: decimal.
  static int32_t ParseInt(const String& s, int32_t radix);
  static JInteger ValueOf(const String& s) { return JInteger(ParseInt(s)); }
  static JInteger ValueOf(const String& s, int32_t radix) { return JInteger(ParseInt(s, radix)); }

  // Decimal text, "-" before negative values.
  static String ToString(int32_t i);
  // Radix 16: lower-case digits of the magnitude with "-" before negative
  // values ("-80000000" for the minimum); any other radix: decimal.
  static String ToString(int32_t i, int32_t radix);
  // The two's-complement pattern without leading zeros ("ffffffff" for -1).
  static String ToBinaryString(int32_t i);
  static String ToHexString(int32_t i);
  static String ToOctalString(int32_t i);

  String ToString() const override { return ToString(value_); }
  bool Equals(const JObject* obj) const override;
  int32_t GetHashCode() const override { return value_; }

 private:
  int32_t value_;
};

}  // namespace ardel::java::lang
