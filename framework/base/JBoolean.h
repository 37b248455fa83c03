// The boxed boolean; its text is "True" or "False".
#pragma once

#include <cstdint>

#include "framework/base/JObject.h"
#include "framework/base/String.h"

namespace ardel::java::lang {

// Wraps one bool fixed at construction and derives its text, equality and hash from it, so equal
// boxes share a hash.
class JBoolean : public JObject {
 public:
  explicit JBoolean(bool value) noexcept : value_(value) {}
  bool BooleanValue() const noexcept { return value_; }

  String ToString() const override { return value_ ? u"True" : u"False"; }
  // Null or an object of another type fails the cast and compares unequal.
  bool Equals(const JObject* obj) const override {
    auto other = dynamic_cast<const JBoolean*>(obj);
    return other != nullptr && other->value_ == value_;
  }
  int32_t GetHashCode() const override { return value_ ? 1 : 0; }

 private:
  bool value_;
};

}  // namespace ardel::java::lang
