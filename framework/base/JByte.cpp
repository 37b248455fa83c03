/*
 * Reads signed 8-bit numbers through the shared integer parse rules and gives the box its text,
 * equality and hash.
 */
#include "framework/base/JByte.h"

#include "framework/base/IntegerText.h"
#include "framework/base/NumberText.h"

namespace ardel::java::lang {

int8_t JByte::ParseByte(const String& s) {
  return static_cast<int8_t>(detail::ParseDecimal(s, MIN_VALUE, MAX_VALUE, "SByte"));
}

int8_t JByte::ParseByte(const String& s, int32_t radix) {
  if (radix != 16) return ParseByte(s);
  // The casts keep the bit pattern: "ff" parses to 255 and becomes -1.
  return static_cast<int8_t>(static_cast<uint8_t>(detail::ParseHex(s, 8, "SByte")));
}

String JByte::ToString() const { return FormatInt(value_); }

bool JByte::Equals(const JObject* obj) const {
  auto other = dynamic_cast<const JByte*>(obj);
  return other != nullptr && other->value_ == value_;
}

int32_t JByte::GetHashCode() const {
  int32_t v = value_;
  // Shifting as unsigned avoids shifting a negative int; 1 hashes to 257.
  return v ^ static_cast<int32_t>(static_cast<uint32_t>(v) << 8);
}

}  // namespace ardel::java::lang
