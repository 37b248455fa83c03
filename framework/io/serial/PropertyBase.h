// The common base of the framework's typed record containers (Property and
// SecureProperty): five sections addressed by index — nested containers,
// 32-bit integers, 64-bit integers, texts and byte blocks — with one binary
// form, the payload of the save records.
#pragma once

#include <cstdint>

#include "framework/base/Array.h"
#include "framework/base/String.h"

namespace ardel::stage::util {

class Property;

class PropertyBase {
 public:
  static constexpr int32_t TYPE_PRO = 0;
  static constexpr int32_t TYPE_INT = 1;
  static constexpr int32_t TYPE_LNG = 2;
  static constexpr int32_t TYPE_STR = 3;
  static constexpr int32_t TYPE_BIN = 4;
  // The number of sections.
  static constexpr int32_t TYPE_END = 5;

  virtual ~PropertyBase() = default;

  // The binary form as a new array.
  virtual ByteArray ToByteArray() const = 0;
  // A plain Property with the same values.
  virtual Property ToProperty() const = 0;

  int32_t GetTypeNum() const { return TYPE_END; }
  // "pro", "int", "lng", "str", "bin" for the types 0 to 4; absent otherwise.
  static String GetTypeTag(int32_t type);

  // The byte-block section (entries may be absent).
  Array<ByteArray> bins;

 protected:
  PropertyBase() = default;
  PropertyBase(const PropertyBase&) = default;
  PropertyBase(PropertyBase&&) noexcept = default;
  PropertyBase& operator=(const PropertyBase&) = default;
  PropertyBase& operator=(PropertyBase&&) noexcept = default;
};

}  // namespace ardel::stage::util
