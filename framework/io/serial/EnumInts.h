// The integer and text forms of the enum-indexed array, which write and read
// themselves: a big-endian int32 count, then that many ints or strings in the
// serializer's forms. Reading stores value i at index i while i is below the
// length, reads and drops the rest, and leaves the elements after the stored
// count as they were; a failure (the data ends early) keeps the values read
// before it.
#pragma once

#include <cstdint>

#include "framework/base/EnumArray.h"
#include "framework/base/String.h"
#include "framework/io/serial/ISerializable.h"
#include "framework/io/serial/StreamUtil.h"

namespace ardel::stage::util {

template <DescribedEnum T>
class EnumInts : public EnumArray<T, int32_t>, public ISerializable {
 public:
  using EnumArray<T, int32_t>::EnumArray;
  EnumInts() = default;
  EnumInts(const EnumArray<T, int32_t>& a) : EnumArray<T, int32_t>(a) {}

  void Serialize(java::io::OutputStream& stream) const override {
    StreamUtil::WriteInt(stream, this->Length());
    for (int32_t v : this->ary_) StreamUtil::WriteInt(stream, v);
  }
  void Deserialize(java::io::InputStream& stream) override {
    // No count check ahead: nothing is allocated for n, and the values read
    // before the data ends stay stored.
    const int32_t n = StreamUtil::ReadInt(stream);
    for (int32_t i = 0; i < n; ++i) {
      int32_t v = StreamUtil::ReadInt(stream);
      if (i < this->Length()) this->ary_[i] = v;
    }
  }
};

template <DescribedEnum T>
class EnumStrs : public EnumArray<T, String>, public ISerializable {
 public:
  using EnumArray<T, String>::EnumArray;
  EnumStrs() = default;
  EnumStrs(const EnumArray<T, String>& a) : EnumArray<T, String>(a) {}

  void Serialize(java::io::OutputStream& stream) const override {
    StreamUtil::WriteInt(stream, this->Length());
    for (const String& s : this->ary_) StreamUtil::WriteString(stream, s);
  }
  void Deserialize(java::io::InputStream& stream) override {
    // No count check ahead: nothing is allocated for n, and the values read
    // before the data ends stay stored.
    const int32_t n = StreamUtil::ReadInt(stream);
    for (int32_t i = 0; i < n; ++i) {
      String s = StreamUtil::ReadString(stream);
      if (i < this->Length()) this->ary_[i] = s;
    }
  }
  // The live array itself, not a copy.
  const Array<String>& ToArray() const { return this->ary_; }
};

}  // namespace ardel::stage::util
