// The boxed UTF-16 code unit, with the Unicode classes and case mapping of one
// unit. A surrogate unit belongs to no class and maps to itself.
#pragma once

#include <cstdint>

#include "framework/base/JObject.h"
#include "framework/base/String.h"

namespace ardel::java::lang {

class JCharacter : public JObject {
 public:
  static constexpr char16_t MAX_VALUE = u'\uFFFF';
  static constexpr char16_t MIN_VALUE = u'\0';

  JCharacter(char16_t value) noexcept : value_(value) {}
  char16_t CharValue() const noexcept { return value_; }
  operator char16_t() const noexcept { return value_; }

  // A decimal digit of any script (full-width digits included).
  static bool IsDigit(char16_t ch);
  // A lower-case letter / an upper-case letter (title-case letters are neither).
  static bool IsLowerCase(char16_t ch);
  static bool IsUpperCase(char16_t ch);
  // The unit's case mapping under the current culture (Japanese). A mapping
  // that would need more than one unit leaves the unit as it is.
  static char16_t ToLowerCase(char16_t ch);
  static char16_t ToUpperCase(char16_t ch);

  // The one-unit text.
  String ToString() const override { return String(value_); }
  bool Equals(const JObject* obj) const override;
  int32_t GetHashCode() const override;

 private:
  char16_t value_;
};

}  // namespace ardel::java::lang
