/*
 * Parses and prints signed 32-bit integers by handing the work to the shared integer text
 * functions with this type's limits.
 */
#include "framework/base/JInteger.h"

#include "framework/base/IntegerText.h"
#include "framework/base/NumberText.h"

namespace ardel::java::lang {

int32_t JInteger::ParseInt(const String& s) {
  return static_cast<int32_t>(detail::ParseDecimal(s, MIN_VALUE, MAX_VALUE, "Int32"));
}

int32_t JInteger::ParseInt(const String& s, int32_t radix) {
  if (radix != 16) return ParseInt(s);
  return static_cast<int32_t>(static_cast<uint32_t>(detail::ParseHex(s, 32, "Int32")));
}

String JInteger::ToString(int32_t i) { return FormatInt(i); }

// The value widens to 64 bits, where the magnitude of the minimum, 2147483648, fits.
String JInteger::ToString(int32_t i, int32_t radix) { return radix == 16 ? detail::SignedHex(i) : FormatInt(i); }

// Without the unsigned cast -1 would widen to 64 one bits instead of 32. The second argument is
// the bits per digit.
String JInteger::ToBinaryString(int32_t i) { return detail::UnsignedPattern(static_cast<uint32_t>(i), 1); }
String JInteger::ToHexString(int32_t i) { return detail::UnsignedPattern(static_cast<uint32_t>(i), 4); }
String JInteger::ToOctalString(int32_t i) { return detail::UnsignedPattern(static_cast<uint32_t>(i), 3); }

bool JInteger::Equals(const JObject* obj) const {
  auto other = dynamic_cast<const JInteger*>(obj);
  return other != nullptr && other->value_ == value_;
}

}  // namespace ardel::java::lang
