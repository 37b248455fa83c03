// The boxed signed 8-bit integer. Parsing: see IntegerText.h (decimal, or
// hexadecimal for radix 16, where "80" is -128).
#pragma once

#include <cstdint>

#include "framework/base/JObject.h"
#include "framework/base/String.h"

namespace ardel::java::lang {

class JByte : public JObject {
 public:
  static constexpr int8_t MAX_VALUE = 127;
  static constexpr int8_t MIN_VALUE = -128;

  JByte(int8_t value) noexcept : value_(value) {}
  int8_t ByteValue() const noexcept { return value_; }
  operator int8_t() const noexcept { return value_; }

  static int8_t ParseByte(const String& s);
  static int8_t ParseByte(const String& s, int32_t radix);

  String ToString() const override;
  bool Equals(const JObject* obj) const override;
  int32_t GetHashCode() const override;

 private:
  int8_t value_;
};

}  // namespace ardel::java::lang
