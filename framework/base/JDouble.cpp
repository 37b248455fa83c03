#include "framework/base/JDouble.h"

#include "framework/base/FloatText.h"
#include "framework/base/NumberText.h"

namespace ardel::java::lang {

double JDouble::ParseDouble(const String& s) { return detail::ParseInvariantNumber(s); }

String JDouble::ToString(double d) { return FormatDouble(d); }

bool JDouble::Equals(const JObject* obj) const {
  auto other = dynamic_cast<const JDouble*>(obj);
  return other != nullptr && other->value_ == value_;
}

// The two halves of the bit pattern folded; both zeros hash alike.
int32_t JDouble::GetHashCode() const {
  if (value_ == 0) return 0;
  uint64_t bits = std::bit_cast<uint64_t>(value_);
  return static_cast<int32_t>(static_cast<uint32_t>(bits) ^ static_cast<uint32_t>(bits >> 32));
}

}  // namespace ardel::java::lang
