// The typed forms of StreamUtil: enums by name, serialisable objects, typed
// values and arrays. Included by StreamUtil.h; not meant to be included alone.
#pragma once

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <type_traits>
#include <vector>

#include "framework/base/ElementEquality.h"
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
         OneOf<T, bool, uint8_t, int8_t, int16_t, uint16_t, int32_t, uint32_t, int64_t, uint64_t, float, double,
               String, type::FixedFloat> ||
         std::is_enum_v<T> || SerializableRef<T> || SerializableValue<T>;
}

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

// ---- Typed values ----

template <class T>
bool StreamUtil::WriteValue(java::io::OutputStream& os, const T& obj) {
  using namespace stream_detail;
  if constexpr (ArrayOf<T>::value) {
    WriteBoolean(os, !obj.IsNull());
    WriteArray(os, obj, 4);
  } else if constexpr (std::is_same_v<T, bool>) {
    WriteBoolean(os, obj);
  } else if constexpr (OneOf<T, uint8_t, int8_t>) {
    WriteByte(os, obj);
  } else if constexpr (OneOf<T, int16_t, uint16_t>) {
    WriteShort(os, obj);
  } else if constexpr (OneOf<T, int32_t, uint32_t>) {
    WriteInt(os, obj);
  } else if constexpr (OneOf<T, int64_t, uint64_t>) {
    WriteLong(os, obj);
  } else if constexpr (std::is_same_v<T, float>) {
    WriteFloat(os, obj);
  } else if constexpr (std::is_same_v<T, double>) {
    WriteDouble(os, obj);
  } else if constexpr (std::is_same_v<T, String>) {
    WriteString(os, obj);
  } else if constexpr (std::is_same_v<T, type::FixedFloat>) {
    WriteFixedFloat(os, obj);
  } else if constexpr (std::is_enum_v<T>) {
    WriteInt(os, static_cast<int32_t>(EnumValue(obj)));
  } else if constexpr (SerializableRef<T> || SerializableValue<T>) {
    WriteObject(os, obj);
  } else {
    return false;
  }
  return true;
}

template <class T>
T StreamUtil::ReadValue(java::io::InputStream& stream) {
  using namespace stream_detail;
  if constexpr (ArrayOf<T>::value) {
    bool present = ReadBoolean(stream);
    T array = ReadArray<T>(stream, 4);
    // The writer follows a missing array's presence byte with its length
    // (-1); it is read too, so that the next value starts where it should.
    return present ? array : T();
  } else if constexpr (std::is_same_v<T, bool>) {
    return ReadBoolean(stream);
  } else if constexpr (std::is_same_v<T, uint8_t>) {
    return ReadUnsignedByte(stream);
  } else if constexpr (std::is_same_v<T, int8_t>) {
    return ReadByte(stream);
  } else if constexpr (std::is_same_v<T, int16_t>) {
    return ReadShort(stream);
  } else if constexpr (std::is_same_v<T, uint16_t>) {
    return ReadUnsignedShort(stream);
  } else if constexpr (std::is_same_v<T, int32_t>) {
    return ReadInt(stream);
  } else if constexpr (std::is_same_v<T, uint32_t>) {
    return ReadUnsignedInt(stream);
  } else if constexpr (std::is_same_v<T, int64_t>) {
    return ReadLong(stream);
  } else if constexpr (std::is_same_v<T, uint64_t>) {
    return ReadUnsignedLong(stream);
  } else if constexpr (std::is_same_v<T, float>) {
    return ReadFloat(stream);
  } else if constexpr (std::is_same_v<T, double>) {
    return ReadDouble(stream);
  } else if constexpr (std::is_same_v<T, String>) {
    return ReadString(stream);
  } else if constexpr (std::is_same_v<T, type::FixedFloat>) {
    return ReadFixedFloat(stream);
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<T>(ReadInt(stream));
  } else if constexpr (SerializableRef<T> || SerializableValue<T>) {
    return ReadObject<T>(stream);
  } else {
    Unsupported("StreamUtil.ReadArray : unsupported by ", TypeFullName<T>());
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

template <class E>
void StreamUtil::WriteElement(java::io::OutputStream& os, const E& e, int32_t width) {
  using namespace stream_detail;
  if constexpr (ArrayOf<E>::value) {
    WriteArray(os, e, width);
  } else if constexpr (SerializableRef<E> || SerializableValue<E>) {
    WriteObject(os, e);
  } else {
    WriteValue(os, e);
  }
}

template <class E>
E StreamUtil::ReadElement(java::io::InputStream& stream, int32_t width) {
  using namespace stream_detail;
  if constexpr (ArrayOf<E>::value) {
    return ReadArray<E>(stream, width);
  } else {
    return ReadValue<E>(stream);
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
    for (const E& e : array) WriteElement(os, e, arrayLengthBytes);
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
    const int64_t need = length > std::numeric_limits<int64_t>::max() / minBytes
                             ? std::numeric_limits<int64_t>::max()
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
    if (stream.KnownRemaining() >= 0) {
      // The stream holds enough bytes for every element: one allocation.
      A result(n);
      for (int32_t i = 0; i < n; ++i) result.data()[i] = ReadElement<E>(stream, width);
      return result;
    }
    // A stream that cannot tell what is left: grow while the elements arrive.
    std::vector<E> items;
    items.reserve(static_cast<std::size_t>(std::min<int32_t>(n, 4096)));
    for (int32_t i = 0; i < n; ++i) items.push_back(ReadElement<E>(stream, width));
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
