#include "framework/base/JFloat.h"

#include "framework/base/FloatText.h"
#include "framework/base/NumberText.h"

namespace ardel::java::lang {

float JFloat::ParseFloat(const String& s) { return detail::ParseInvariantSingle(s); }

String JFloat::ToString(float f) { return FormatFloat(f); }

bool JFloat::Equals(const JObject* obj) const {
  auto other = dynamic_cast<const JFloat*>(obj);
  return other != nullptr && other->value_ == value_;
}

// The bit pattern; both zeros hash alike since they are equal.
int32_t JFloat::GetHashCode() const {
  if (value_ == 0) return 0;
  return std::bit_cast<int32_t>(value_);
}

}  // namespace ardel::java::lang
