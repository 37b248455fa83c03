// The one run-time description of a type: of a field, property or parameter
// in the class registry, of an entry of a named field table, and of a value
// that the serializer's typed forms write and read (StreamUtil::WriteObject /
// ReadObject / ReadArray with a type). It gives the type's name in log lines,
// its C++ type, whether it is one of the 24 types a field snapshot can hold
// (the twelve scalars byte, sbyte, bool, short, ushort, int, uint, long,
// ulong, float, double and string, and one-dimensional arrays of each), and
// how to read and write a variable of the type and its binary form. Values
// travel as java::util::Object, tagged with their exact C++ type; TypeOf<T>()
// gives the one descriptor of T.
//
// Serialisable classes that are looked up by name register themselves with
// Register<T>(name): Find(name) then answers the description, whose reading
// makes a new T (the type's constructor without arguments) and fills it.
// Names looked up are names written in code: the binary forms carry no type
// names, and a name taken from stored data must never choose a type here.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "framework/base/Array.h"
#include "framework/base/JString.h"
#include "framework/base/NumberText.h"
#include "framework/base/Object.h"
#include "framework/base/String.h"
#include "framework/io/serial/StreamUtil.h"
#include "framework/io/serial/TypeName.h"

namespace ardel::stage::util {

using java::util::Object;

// The scalar kind of a value, or of an array's elements; Other for the rest.
enum class ValueKind { Byte, SByte, Bool, Int16, UInt16, Int32, UInt32, Int64, UInt64, Float, Double, String, Other };

// The base of the engine's scene objects and components: a field that refers
// to one of them is an engine-object reference (TypeDesc::IsEngineObject).
struct EngineObjectTag {};

// A class's name without namespace or template arguments
// ("ardel::stage::ui::ResourceManager" gives "ResourceManager").
String ShortTypeName(const std::type_info& type);

class TypeDesc {
 public:
  using Holds = bool (*)(const Object&);
  using Same = bool (*)(const Object&, const Object&);
  using Copy = Object (*)(const Object&);
  using Text = String (*)(const Object&);
  using Load = Object (*)(const void*);
  using Store = void (*)(void*, const Object&);
  using WriteFn = bool (*)(java::io::OutputStream&, const Object&);
  using ReadFn = Object (*)(java::io::InputStream&);
  using ReadArrayFn = Object (*)(java::io::InputStream&, int32_t);

  // What a type's description does, filled by TypeOf<T>().
  struct Ops {
    Holds holds;
    Same same;
    Copy copy;
    Text text;
    Load load;
    Store store;
    WriteFn write;
    ReadFn read;
    ReadArrayFn readArray;
  };

  TypeDesc(String name, const std::type_info& cpp, ValueKind kind, bool isArray, bool engineObject, Ops ops)
      : name_(std::move(name)),
        cpp_(cpp),
        type_(cpp),
        kind_(kind),
        array_(isArray),
        engineObject_(engineObject),
        ops_(ops) {}

  TypeDesc(const TypeDesc&) = delete;
  TypeDesc& operator=(const TypeDesc&) = delete;
  // One descriptor per type: two are the same type when they are one object.
  friend bool operator==(const TypeDesc& a, const TypeDesc& b) noexcept { return &a == &b; }

  // "int", "string[]", "ResourceManager".
  const String& Name() const noexcept { return name_; }
  std::type_index CppType() const noexcept { return cpp_; }
  const std::type_info& Type() const noexcept { return type_; }
  // The full name the serializer's messages use ("System.Int32", or the name
  // a registered type was given).
  String FullName() const { return TypeFullName(type_); }
  // The scalar kind, or the element kind of an array.
  ValueKind Kind() const noexcept { return kind_; }
  bool IsArray() const noexcept { return array_; }
  // One of the 24 types a snapshot holds.
  bool IsListed() const noexcept { return kind_ != ValueKind::Other; }
  // A reference to an engine scene object or component.
  bool IsEngineObject() const noexcept { return engineObject_; }

  // Whether `value` is exactly of this type (a null Object is of none).
  bool IsInstance(const Object& value) const { return ops_.holds(value); }
  // Whether two values of this type count as unchanged: scalars and texts by
  // value (a float NaN equals NaN), arrays of listed types element by element
  // with the same length; otherwise both null is unchanged, exactly one null
  // changed, and two present values of other types count as unchanged.
  bool SameValue(const Object& a, const Object& b) const { return ops_.same(a, b); }
  // A copy to keep or put back: arrays element by element, others as they are.
  Object CopyValue(const Object& value) const { return ops_.copy(value); }
  // The value's text in log lines; "null" for null.
  String ValueText(const Object& value) const { return ops_.text(value); }

  // The variable of this type at `address` read into an Object, and an
  // Object (of this type, else a cast error; null gives the type's null)
  // stored into it. A type that cannot be copied: invalid operation.
  Object LoadFrom(const void* address) const { return ops_.load(address); }
  void StoreTo(void* address, const Object& value) const { ops_.store(address, value); }

  // Names T `fullName` and makes it known to Find. A record class (derived
  // from ISerializable) is described as a shared reference to it.
  template <class T>
  static void Register(const String& fullName);
  // The description registered under `fullName`, or nullptr.
  static const TypeDesc* Find(const String& fullName);

 private:
  friend class StreamUtil;
  static void RegisterType(const TypeDesc& type, const String& fullName);

  String name_;
  std::type_index cpp_;
  const std::type_info& type_;
  ValueKind kind_;
  bool array_;
  bool engineObject_;
  Ops ops_;
};

namespace detail {

template <class T>
struct KindOf {
  static constexpr ValueKind value = ValueKind::Other;
};
#define ARDEL_VALUE_KIND(T, K)                       \
  template <>                                        \
  struct KindOf<T> {                                 \
    static constexpr ValueKind value = ValueKind::K; \
  };
ARDEL_VALUE_KIND(uint8_t, Byte)
ARDEL_VALUE_KIND(int8_t, SByte)
ARDEL_VALUE_KIND(bool, Bool)
ARDEL_VALUE_KIND(int16_t, Int16)
ARDEL_VALUE_KIND(uint16_t, UInt16)
ARDEL_VALUE_KIND(int32_t, Int32)
ARDEL_VALUE_KIND(uint32_t, UInt32)
ARDEL_VALUE_KIND(int64_t, Int64)
ARDEL_VALUE_KIND(uint64_t, UInt64)
ARDEL_VALUE_KIND(float, Float)
ARDEL_VALUE_KIND(double, Double)
ARDEL_VALUE_KIND(String, String)
#undef ARDEL_VALUE_KIND

const char16_t* KindName(ValueKind kind);

template <class T>
struct ArrayTraits {
  static constexpr bool is = false;
};
template <class E>
struct ArrayTraits<Array<E>> {
  static constexpr bool is = true;
  using Element = E;
};

template <class T>
bool SameScalar(const T& a, const T& b) {
  if constexpr (std::is_floating_point_v<T>) {
    return a == b || (std::isnan(a) && std::isnan(b));
  } else {
    return a == b;
  }
}

template <class T>
String ScalarText(const T& v) {
  if constexpr (std::is_same_v<T, String>) {
    return v.IsNull() ? String(u"null") : v;
  } else if constexpr (std::is_same_v<T, bool>) {
    return java::lang::JString::ValueOf(v);
  } else if constexpr (std::is_same_v<T, float>) {
    return FormatFloat(v);
  } else if constexpr (std::is_same_v<T, double>) {
    return FormatDouble(v);
  } else if constexpr (std::is_same_v<T, uint64_t>) {
    return String::FromUtf8(std::to_string(v));
  } else {
    return FormatInt(static_cast<int64_t>(v));
  }
}

template <class T>
String NameOf() {
  if constexpr (KindOf<T>::value != ValueKind::Other) {
    return KindName(KindOf<T>::value);
  } else if constexpr (ArrayTraits<T>::is) {
    return NameOf<typename ArrayTraits<T>::Element>() + u"[]";
  } else if constexpr (IsSharedPtr<T>::value) {
    return ShortTypeName(typeid(typename T::element_type));
  } else {
    return ShortTypeName(typeid(T));
  }
}

// The binary forms of T for the typed forms known at run time.
template <class T>
bool StreamWriteOp(java::io::OutputStream& os, const Object& obj) {
  if constexpr (!stream_detail::HasForm<T>()) {
    (void)os;
    (void)obj;
    return false;
  } else {
    if constexpr (stream_detail::SerializableValue<T>) {
      // A missing value of a serialisable value type is written as none.
      if (obj.IsNull()) {
        StreamUtil::WriteBoolean(os, false);
        return true;
      }
    }
    return StreamUtil::WriteValue(os, obj.Cast<T>());
  }
}

template <class T>
Object StreamReadOp(java::io::InputStream& stream) {
  if constexpr (!stream_detail::HasForm<T>()) {
    (void)stream;
    StreamUtil::Unsupported("StreamUtil.ReadArray : unsupported by ", TypeFullName<T>());
  } else {
    return Object(StreamUtil::ReadValue<T>(stream));
  }
}

template <class T>
Object StreamReadArrayOp(java::io::InputStream& stream, int32_t width) {
  if constexpr (stream_detail::ArrayOf<T>::value) {
    return Object(StreamUtil::ReadArray<T>(stream, width));
  } else {
    (void)stream;
    (void)width;
    StreamUtil::Unsupported("StreamUtil.ReadArray : unsupported by ", TypeFullName<T>());
  }
}

template <class T>
TypeDesc MakeDesc() {
  constexpr ValueKind scalar = KindOf<T>::value;
  constexpr bool isArray = ArrayTraits<T>::is;
  constexpr ValueKind kind = [] {
    if constexpr (ArrayTraits<T>::is) {
      return KindOf<typename ArrayTraits<T>::Element>::value;
    } else {
      return scalar;
    }
  }();
  constexpr bool listedArray = isArray && kind != ValueKind::Other;

  TypeDesc::Holds holds = [](const Object& o) { return o.Is<T>(); };
  TypeDesc::Same same = [](const Object& a, const Object& b) -> bool {
    if constexpr (scalar != ValueKind::Other) {
      if (a.IsNull() || b.IsNull()) return a.IsNull() == b.IsNull();
      return SameScalar(a.Cast<T>(), b.Cast<T>());
    } else {
      if (a.IsNull() || b.IsNull()) return a.IsNull() == b.IsNull();
      if constexpr (listedArray) {
        const T x = a.Cast<T>();
        const T y = b.Cast<T>();
        if (x.Length() != y.Length()) return false;
        for (int32_t i = 0; i < x.Length(); ++i) {
          if (!SameScalar(x[i], y[i])) return false;
        }
      }
      return true;
    }
  };
  TypeDesc::Copy copy = [](const Object& v) -> Object {
    if constexpr (isArray) {
      if (v.IsNull() || !v.Is<T>()) return v;
      return Object(v.Cast<T>().Clone());
    } else {
      return v;
    }
  };
  TypeDesc::Text text = [](const Object& v) -> String {
    if (v.IsNull()) return u"null";
    if constexpr (scalar != ValueKind::Other) {
      return ScalarText(v.Cast<T>());
    } else if constexpr (listedArray) {
      const T x = v.Cast<T>();
      std::u16string sb = u"{";
      for (int32_t i = 0; i < x.Length(); ++i) {
        if (i > 0) sb += u", ";
        sb += ScalarText(x[i]).OrEmpty();
      }
      sb += u"}";
      return String(std::move(sb));
    } else {
      return NameOf<T>();
    }
  };
  constexpr bool engineObject = [] {
    if constexpr (IsSharedPtr<T>::value) {
      return std::is_base_of_v<EngineObjectTag, std::remove_cv_t<typename T::element_type>>;
    } else {
      return false;
    }
  }();
  TypeDesc::Load load = [](const void* address) -> Object {
    if constexpr (std::is_copy_constructible_v<T>) {
      return Object(*static_cast<const T*>(address));
    } else {
      (void)address;
      throw InvalidOperationException(String(u"a value of type ") + NameOf<T>() + u" cannot be copied");
    }
  };
  TypeDesc::Store store = [](void* address, const Object& v) {
    if constexpr (std::is_copy_assignable_v<T>) {
      *static_cast<T*>(address) = v.Cast<T>();
    } else {
      (void)address;
      (void)v;
      throw InvalidOperationException(String(u"a value of type ") + NameOf<T>() + u" cannot be stored");
    }
  };
  TypeDesc::Ops ops{holds, same, copy, text, load, store, &StreamWriteOp<T>, &StreamReadOp<T>, &StreamReadArrayOp<T>};
  return TypeDesc(NameOf<T>(), typeid(T), kind, isArray, engineObject, ops);
}

}  // namespace detail

// The descriptor of T (one per type for the whole program).
template <class T>
const TypeDesc& TypeOf() {
  static const TypeDesc desc = detail::MakeDesc<T>();
  return desc;
}

template <class T>
void TypeDesc::Register(const String& fullName) {
  using D = std::conditional_t<std::is_base_of_v<ISerializable, T>, std::shared_ptr<T>, T>;
  RegisterTypeName(typeid(T), fullName);
  RegisterType(TypeOf<D>(), fullName);
}

}  // namespace ardel::stage::util
