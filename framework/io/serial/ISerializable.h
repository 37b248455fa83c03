// The contract of objects that write and read themselves with the binary
// serializer: Serialize writes the fields, Deserialize reads them back in the
// same order into an existing object.
//
// Record classes derive from ISerializable. The framework's value types
// (geometry values, Vector3D, FixedFloat, Color) keep no virtual table: they
// offer the same two members, and the serializer accepts every type that
// does (SelfSerializable).
#pragma once

#include <concepts>

#include "framework/base/StreamFwd.h"

namespace ardel::stage::util {

class ISerializable {
 public:
  virtual ~ISerializable() = default;
  virtual void Serialize(java::io::OutputStream& stream) const = 0;
  virtual void Deserialize(java::io::InputStream& stream) = 0;

 protected:
  ISerializable() = default;
  ISerializable(const ISerializable&) = default;
  ISerializable& operator=(const ISerializable&) = default;
};

template <class T>
concept SelfSerializable = requires(const T& c, T& m, java::io::OutputStream& os, java::io::InputStream& is) {
  c.Serialize(os);
  m.Deserialize(is);
};

}  // namespace ardel::stage::util
