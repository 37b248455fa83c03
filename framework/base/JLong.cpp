/*
 * Converts 64-bit integers to and from text through the shared integer helpers, and compares and
 * hashes the boxed value.
 */
#include "framework/base/JLong.h"

#include "framework/base/IntegerText.h"
#include "framework/base/NumberText.h"

namespace ardel::java::lang {

int64_t JLong::ParseLong(const String& s) { return detail::ParseDecimal(s, MIN_VALUE, MAX_VALUE, "Int64"); }

int64_t JLong::ParseLong(const String& s, int32_t radix) {
  if (radix != 16) return ParseLong(s);
  return static_cast<int64_t>(detail::ParseHex(s, 64, "Int64"));
}

String JLong::ToString(int64_t i) { return FormatInt(i); }

String JLong::ToString(int64_t i, int32_t radix) { return radix == 16 ? detail::SignedHex(i) : FormatInt(i); }

bool JLong::Equals(const JObject* obj) const {
  // The cast gives nullptr for an absent object and for another boxed kind, so a JShort holding
  // the same number is not equal.
  auto other = dynamic_cast<const JLong*>(obj);
  return other != nullptr && other->value_ == value_;
}

// The two halves folded together.
int32_t JLong::GetHashCode() const {
  uint64_t u = static_cast<uint64_t>(value_);
  // 4294967296 (high half 1, low half 0) hashes to 1; -1 hashes to 0 because its halves cancel.
  return static_cast<int32_t>(static_cast<uint32_t>(u) ^ static_cast<uint32_t>(u >> 32));
}

}  // namespace ardel::java::lang
