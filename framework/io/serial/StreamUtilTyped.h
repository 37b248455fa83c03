// The typed forms of StreamUtil: enums by name, serialisable objects, and the
// one walk of typed values, arrays and described fields that writing and
// reading share. Included by StreamUtil.h; not meant to be included alone.
#pragma once

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <type_traits>
#include <vector>

#include "framework/base/ElementEquality.h"
#include "framework/base/FieldList.h"
#include "framework/io/serial/StreamUtil.h"
#include "framework/io/serial/TypeName.h"
#include "framework/io/services/ApplicationServices.h"

namespace ardel::stage::util {
namespace stream_detail {

template <class T>
struct ArrayOf : std::false_type {};
template <class E>
struct ArrayOf<Array<E>> : std::true_type {
  using Element = E;
};

template <class T>
struct SharedOf : std::false_type {};
template <class U>
struct SharedOf<std::shared_ptr<U>> : std::true_type {
  using Element = U;
};

// A shared reference to a serialisable object (none is nullptr).
template <class T>
concept SerializableRef = SharedOf<T>::value && SelfSerializable<typename SharedOf<T>::Element>;

// A serialisable value (always present); FixedFloat has its own form.
template <class T>
concept SerializableValue = SelfSerializable<T> && !std::is_same_v<T, type::FixedFloat>;

template <class T, class... U>
inline constexpr bool OneOf = (std::is_same_v<T, U> || ...);

// Whether T has a form of its own among the typed values and array elements.
template <class T>
constexpr bool HasForm() {
  return ArrayOf<T>::value ||
         OneOf<T, bool, uint8_t, int8_t, int16_t, uint16_t, int32_t, uint32_t, int64_t, uint64_t, float, double, String,
               type::FixedFloat> ||
         std::is_enum_v<T> || SerializableRef<T> || SerializableValue<T>;
}

// The primitives of the typed forms: each type's writer and reader on one
// line, the only place where the two directions part.
template <class T>
struct Leaf;
#define ARDEL_STREAM_LEAF(T, WRITE, READ)                                                   \
  template <>                                                                               \
  struct Leaf<T> {                                                                          \
    static void Write(java::io::OutputStream& os, const T& v) { StreamUtil::WRITE(os, v); } \
    static T Read(java::io::InputStream& stream) { return StreamUtil::READ(stream); }       \
  };
ARDEL_STREAM_LEAF(bool, WriteBoolean, ReadBoolean)
ARDEL_STREAM_LEAF(uint8_t, WriteByte, ReadUnsignedByte)
ARDEL_STREAM_LEAF(int8_t, WriteByte, ReadByte)
ARDEL_STREAM_LEAF(int16_t, WriteShort, ReadShort)
ARDEL_STREAM_LEAF(uint16_t, WriteShort, ReadUnsignedShort)
ARDEL_STREAM_LEAF(int32_t, WriteInt, ReadInt)
ARDEL_STREAM_LEAF(uint32_t, WriteInt, ReadUnsignedInt)
ARDEL_STREAM_LEAF(int64_t, WriteLong, ReadLong)
ARDEL_STREAM_LEAF(uint64_t, WriteLong, ReadUnsignedLong)
ARDEL_STREAM_LEAF(float, WriteFloat, ReadFloat)
ARDEL_STREAM_LEAF(double, WriteDouble, ReadDouble)
ARDEL_STREAM_LEAF(String, WriteString, ReadString)
ARDEL_STREAM_LEAF(type::FixedFloat, WriteFixedFloat, ReadFixedFloat)
#undef ARDEL_STREAM_LEAF

template <class T>
concept HasLeaf = requires {
  Leaf<T>::Read;
};

// One primitive in the walk's direction.
template <class T>
void Move(StreamUtil::Writer& io, const T& v) {
  Leaf<T>::Write(io.os, v);
}
template <class T>
void Move(StreamUtil::Reader& io, T& v) {
  v = Leaf<T>::Read(io.stream);
}

// A value that travels as another type U (an enum as its int32).
template <class U, class T>
void MoveAs(StreamUtil::Writer& io, const T& v) {
  Leaf<U>::Write(io.os, static_cast<U>(v));
}
template <class U, class T>
void MoveAs(StreamUtil::Reader& io, T& v) {
  v = static_cast<T>(Leaf<U>::Read(io.stream));
}

// A serialisable object with its presence byte.
template <class T>
void MoveObject(StreamUtil::Writer& io, const T& v) {
  StreamUtil::WriteObject(io.os, v);
}
template <class T>
void MoveObject(StreamUtil::Reader& io, T& v) {
  v = StreamUtil::ReadObject<T>(io.stream);
}

// An array's length and elements (the elements through TransferElement).
template <class A>
void MoveArray(StreamUtil::Writer& io, const A& v, int32_t width) {
  StreamUtil::WriteArray(io.os, v, width);
}
template <class A>
void MoveArray(StreamUtil::Reader& io, A& v, int32_t width) {
  v = StreamUtil::ReadArray<A>(io.stream, width);
}

// The walk over a described value type's fields, in the direction of Io.
template <class Io, class C>
struct FieldMover {
  Io& io;
  C& obj;
  template <class M, class B>
  void operator()(const char16_t*, M B::*member) {
    StreamUtil::TransferFields(io, obj.*member);
  }
  template <class M, class B>
  void operator()(const char16_t*, M B::*member, const MemberFlags& flags) {
    if (flags.saved) StreamUtil::TransferFields(io, obj.*member);
  }
  // Static fields are no part of a value.
  template <class M>
  void operator()(const char16_t*, M*) {}
  template <class M>
  void operator()(const char16_t*, M*, const MemberFlags&) {}
};

}  // namespace stream_detail

// ---- Enums by name ----

template <DescribedEnum T>
void StreamUtil::WriteEnum(java::io::OutputStream& os, T data) {
  for (const auto& m : EnumInfo<T>::members) {
    if (m.value == data) {
      WriteString(os, String(m.name));
      return;
    }
  }
  WriteString(os, String::FromUtf8(std::to_string(EnumValue(data))));
}

template <DescribedEnum T>
T StreamUtil::ReadEnum(java::io::InputStream& stream) {
  String text = ReadString(stream);
  if (text.IsNull()) throw ArgumentNullException("value");
  for (const auto& m : EnumInfo<T>::members) {
    if (text == m.name) return m.value;
  }
  throw ArgumentException(String(u"Requested value '") + text + u"' was not found.");
}

// ---- Serialisable objects ----

template <SelfSerializable T>
void StreamUtil::WriteObject(java::io::OutputStream& os, const T* obj) {
  WriteBoolean(os, obj != nullptr);
  if (obj) obj->Serialize(os);
}

template <class T>
T StreamUtil::ReadObject(java::io::InputStream& stream) {
  static_assert(stream_detail::SerializableRef<T> || stream_detail::SerializableValue<T>,
                "ReadObject<T> needs a serialisable value type or a shared_ptr to one");
  if (!ReadBoolean(stream)) return T();
  NestingGuard nesting;
  if constexpr (stream_detail::SerializableRef<T>) {
    auto obj = std::make_shared<typename stream_detail::SharedOf<T>::Element>();
    obj->Deserialize(stream);
    return obj;
  } else {
    T obj{};
    obj.Deserialize(stream);
    return obj;
  }
}

template <SelfSerializable T>
T* StreamUtil::ReadObject(java::io::InputStream& stream, T* obj) {
  if (stream.Available() <= 0) return obj;
  if (!ReadBoolean(stream)) return nullptr;
  if (!obj) throw NullReferenceException("StreamUtil.ReadObject: no object to read into");
  NestingGuard nesting;
  obj->Deserialize(stream);
  return obj;
}

// ---- Object ids ----

template <class T>
void StreamUtil::WriteId(java::io::OutputStream& os, const T& data) {
  WriteInt(os, IsNullElement(data) ? -1 : ui::ApplicationCalls::GetCommonControl().ToId(data));
}

template <class T>
T StreamUtil::ReadId(java::io::InputStream& stream) {
  const int32_t id = ReadInt(stream);
  if (id == -1) return T();
  return ui::ApplicationCalls::GetCommonControl().template FromId<T>(id);
}

// ---- The one walk of typed values ----

template <class Io, class V>
bool StreamUtil::Transfer(Io& io, V& v) {
  using namespace stream_detail;
  using T = std::remove_const_t<V>;
  if constexpr (ArrayOf<T>::value) {
    // A presence byte, then the array; a missing array still has its length
    // (-1) after the presence byte, read too so that the next value starts
    // where it should.
    bool present = !v.IsNull();
    Move(io, present);
    MoveArray(io, v, 4);
    if constexpr (Io::kReading) {
      if (!present) v = T();
    }
  } else if constexpr (HasLeaf<T>) {
    Move(io, v);
  } else if constexpr (std::is_enum_v<T>) {
    MoveAs<int32_t>(io, v);
  } else if constexpr (SerializableRef<T> || SerializableValue<T>) {
    MoveObject(io, v);
  } else {
    return false;
  }
  return true;
}

template <class Io, class C>
void StreamUtil::TransferFields(Io& io, C& obj) {
  using T = std::remove_const_t<C>;
  if constexpr (DescribesFields<T>) {
    stream_detail::FieldMover<Io, C> mover{io, obj};
    T::DescribeFields(mover);
  } else {
    static_assert(stream_detail::HasForm<T>(), "TransferFields needs fields of types with a binary form");
    Transfer(io, obj);
  }
}

template <class T>
bool StreamUtil::WriteValue(java::io::OutputStream& os, const T& obj) {
  Writer io{os};
  return Transfer(io, obj);
}

template <class T>
T StreamUtil::ReadValue(java::io::InputStream& stream) {
  if constexpr (!stream_detail::HasForm<T>()) {
    Unsupported("StreamUtil.ReadArray : unsupported by ", TypeFullName<T>());
  } else {
    Reader io{stream};
    T value{};
    Transfer(io, value);
    return value;
  }
}

// ---- Arrays ----

template <class E>
int64_t StreamUtil::MinElementBytes(int32_t width) {
  using namespace stream_detail;
  if constexpr (ArrayOf<E>::value) {
    return (width == 1 || width == 2 || width == 8) ? width : 4;
  } else if constexpr (OneOf<E, bool, uint8_t, int8_t> || SerializableRef<E> || SerializableValue<E>) {
    return 1;  // the byte itself, or the presence byte
  } else if constexpr (OneOf<E, int16_t, uint16_t>) {
    return 2;
  } else if constexpr (OneOf<E, int32_t, uint32_t, float, String> || std::is_enum_v<E>) {
    return 4;  // the value, or a string's length
  } else if constexpr (OneOf<E, int64_t, uint64_t, double, type::FixedFloat>) {
    return 8;
  } else {
    return 0;
  }
}

// One array element: a nested array without a presence byte in the outer
// array's width, otherwise the element's typed value form.
template <class Io, class V>
void StreamUtil::TransferElement(Io& io, V& e, int32_t width) {
  if constexpr (stream_detail::ArrayOf<std::remove_const_t<V>>::value) {
    stream_detail::MoveArray(io, e, width);
  } else {
    Transfer(io, e);
  }
}

template <class E>
void StreamUtil::WriteArray(java::io::OutputStream& os, const Array<E>& array, int32_t arrayLengthBytes) {
  const int64_t length = array.IsNull() ? -1 : array.Length();
  WriteArrayLength(os, length, arrayLengthBytes);
  if (length < 0) return;
  if constexpr (!stream_detail::HasForm<E>()) {
    Unsupported("StreamUtil.WriteArray : unsupported by ", TypeFullName<E>());
  } else if constexpr (std::is_same_v<E, uint8_t>) {
    os.WriteBlock(array.data(), array.Length());
  } else {
    Writer io{os};
    for (const E& e : array) TransferElement(io, e, arrayLengthBytes);
  }
}

template <class A>
A StreamUtil::ReadNewArray(java::io::InputStream& stream, int64_t length, int32_t width) {
  using E = typename stream_detail::ArrayOf<A>::Element;
  if (length < 0) throw OverflowException("Arithmetic operation resulted in an overflow.");
  if constexpr (!stream_detail::HasForm<E>()) {
    Unsupported("StreamUtil.ReadArray : unsupported by ", TypeFullName<E>());
  } else {
    const int64_t minBytes = MinElementBytes<E>(width);
    const int64_t need = length > std::numeric_limits<int64_t>::max() / minBytes ? std::numeric_limits<int64_t>::max()
                                                                                 : length * minBytes;
    CheckRemaining(stream, need);
    if (length > std::numeric_limits<int32_t>::max()) {
      throw OverflowException("Arithmetic operation resulted in an overflow.");
    }
    const auto n = static_cast<int32_t>(length);
    if constexpr (std::is_same_v<E, uint8_t>) {
      if (stream.KnownRemaining() >= 0) {
        A result(n);
        ReadExact(stream, result.data(), n);
        return result;
      }
    }
    Reader io{stream};
    if (stream.KnownRemaining() >= 0) {
      // The stream holds enough bytes for every element: one allocation.
      A result(n);
      for (int32_t i = 0; i < n; ++i) TransferElement(io, result.data()[i], width);
      return result;
    }
    // A stream that cannot tell what is left: grow while the elements arrive.
    std::vector<E> items;
    items.reserve(static_cast<std::size_t>(std::min<int32_t>(n, 4096)));
    for (int32_t i = 0; i < n; ++i) {
      E e{};
      TransferElement(io, e, width);
      items.push_back(std::move(e));
    }
    A result(n);
    std::move(items.begin(), items.end(), result.begin());
    return result;
  }
}

template <class A>
A StreamUtil::ReadArray(java::io::InputStream& stream, int32_t arrayLengthBytes) {
  static_assert(stream_detail::ArrayOf<A>::value, "ReadArray<A> needs an array type");
  if (stream.Available() <= 0) return A();
  const int64_t length = ReadArrayLength(stream, arrayLengthBytes);
  if (length == -1) return A();
  return ReadNewArray<A>(stream, length, arrayLengthBytes);
}

template <class E>
Array<E> StreamUtil::ReadArray(java::io::InputStream& stream, const Array<E>& dst, int32_t arrayLengthBytes) {
  if (dst.IsNull()) throw ArgumentNullException("StreamUtil.ReadArray: no array to read into");
  if (stream.Available() <= 0) return dst;
  const int64_t length = ReadArrayLength(stream, arrayLengthBytes);
  if (length == -1) return Array<E>();
  Array<E> stored = ReadNewArray<Array<E>>(stream, length, arrayLengthBytes);
  const int32_t n = std::min(stored.Length(), dst.Length());
  std::move(stored.begin(), stored.begin() + n, dst.begin());
  return dst;
}

}  // namespace ardel::stage::util
