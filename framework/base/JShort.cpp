/*
 * Parses, prints, compares and hashes 16-bit integers, using the shared integer text helpers.
 */
#include "framework/base/JShort.h"

#include "framework/base/IntegerText.h"
#include "framework/base/NumberText.h"

namespace ardel::java::lang {

int16_t JShort::ParseShort(const String& s) {
  return static_cast<int16_t>(detail::ParseDecimal(s, MIN_VALUE, MAX_VALUE, "Int16"));
}

int16_t JShort::ParseShort(const String& s, int32_t radix) {
  if (radix != 16) return ParseShort(s);
  // The 16-bit pattern is reinterpreted as signed: "8000" becomes -32768.
  return static_cast<int16_t>(static_cast<uint16_t>(detail::ParseHex(s, 16, "Int16")));
}

String JShort::ToString() const { return FormatInt(value_); }

bool JShort::Equals(const JObject* obj) const {
  auto other = dynamic_cast<const JShort*>(obj);
  return other != nullptr && other->value_ == value_;
}

// The 16-bit pattern in both halves.
int32_t JShort::GetHashCode() const {
  // Going through uint16_t stops sign extension from filling the upper half before the shift; 1
  // hashes to 0x00010001.
  uint32_t u = static_cast<uint16_t>(value_);
  return static_cast<int32_t>(u | (u << 16));
}

}  // namespace ardel::java::lang
