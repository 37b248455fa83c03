#include "framework/base/JCharacter.h"

#include <unicode/uchar.h>

namespace ardel::java::lang {

bool JCharacter::IsDigit(char16_t ch) { return u_charType(ch) == U_DECIMAL_DIGIT_NUMBER; }
bool JCharacter::IsLowerCase(char16_t ch) { return u_charType(ch) == U_LOWERCASE_LETTER; }
bool JCharacter::IsUpperCase(char16_t ch) { return u_charType(ch) == U_UPPERCASE_LETTER; }

// Japanese has no case rules of its own (unlike Turkish or Lithuanian), so the
// culture's mapping of a single unit is Unicode's simple case mapping. A unit
// in the Basic Multilingual Plane maps to one in the same plane.
char16_t JCharacter::ToLowerCase(char16_t ch) { return static_cast<char16_t>(u_tolower(ch)); }
char16_t JCharacter::ToUpperCase(char16_t ch) { return static_cast<char16_t>(u_toupper(ch)); }

bool JCharacter::Equals(const JObject* obj) const {
  auto other = dynamic_cast<const JCharacter*>(obj);
  return other != nullptr && other->value_ == value_;
}

int32_t JCharacter::GetHashCode() const {
  uint32_t u = value_;
  return static_cast<int32_t>(u | (u << 16));
}

}  // namespace ardel::java::lang
