// The common base of the runtime's boxed values: what an "object" parameter of
// the framework (`Equals(object)`) receives. An absent object is nullptr; a
// type test is a dynamic_cast, so a class also accepts objects derived from it.
#pragma once

#include <cstdint>

#include "framework/base/String.h"

namespace ardel::java::lang {

class JObject {
 public:
  virtual ~JObject() = default;

  // True when `obj` is present, of a kind this object accepts, and equal in value.
  virtual bool Equals(const JObject* obj) const = 0;
  // A hash of the value: equal objects give equal hashes.
  virtual int32_t GetHashCode() const = 0;
  // The object's own text.
  virtual String ToString() const = 0;

 protected:
  JObject() = default;
  JObject(const JObject&) = default;
  JObject& operator=(const JObject&) = default;
};

}  // namespace ardel::java::lang
