// The boxed signed 16-bit integer. Parsing: see IntegerText.h (decimal, or
// hexadecimal for radix 16, where "FFFF" is -1).
#pragma once

#include <cstdint>

#include "framework/base/JObject.h"
#include "framework/base/String.h"

namespace ardel::java::lang {

class JShort : public JObject {
 public:
  static constexpr int16_t MAX_VALUE = 32767;
  static constexpr int16_t MIN_VALUE = -32768;

  JShort(int16_t value) noexcept : value_(value) {}
  int16_t ShortValue() const noexcept { return value_; }
  operator int16_t() const noexcept { return value_; }

  static int16_t ParseShort(const String& s);
  static int16_t ParseShort(const String& s, int32_t radix);

  String ToString() const override;
  bool Equals(const JObject* obj) const override;
  int32_t GetHashCode() const override;

 private:
  int16_t value_;
};

}  // namespace ardel::java::lang
