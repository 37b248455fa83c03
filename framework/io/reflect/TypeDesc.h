// The type of a field, property or parameter as the class registry describes
// it: its name in log lines, its C++ type, and whether it is one of the 24
// types a field snapshot can hold (the twelve scalars byte, sbyte, bool,
// short, ushort, int, uint, long, ulong, float, double and string, and
// one-dimensional arrays of each). Values travel as java::util::Object,
// tagged with their exact C++ type; TypeOf<T>() gives the one descriptor of T.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <typeindex>
#include <type_traits>
#include <typeinfo>

#include "framework/base/Array.h"
#include "framework/base/JString.h"
#include "framework/base/NumberText.h"
#include "framework/base/Object.h"
#include "framework/base/String.h"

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

  TypeDesc(String name, const std::type_info& cpp, ValueKind kind, bool isArray, bool engineObject, Holds holds,
           Same same, Copy copy, Text text)
      : name_(std::move(name)), cpp_(cpp), kind_(kind), array_(isArray), engineObject_(engineObject), holds_(holds),
        same_(same), copy_(copy), text_(text) {}

  // "int", "string[]", "ResourceManager".
  const String& Name() const noexcept { return name_; }
  std::type_index CppType() const noexcept { return cpp_; }
  // The scalar kind, or the element kind of an array.
  ValueKind Kind() const noexcept { return kind_; }
  bool IsArray() const noexcept { return array_; }
  // One of the 24 types a snapshot holds.
  bool IsListed() const noexcept { return kind_ != ValueKind::Other; }
  // A reference to an engine scene object or component.
  bool IsEngineObject() const noexcept { return engineObject_; }

  // Whether `value` is exactly of this type (a null Object is of none).
  bool IsInstance(const Object& value) const { return holds_(value); }
  // Whether two values of this type count as unchanged: scalars and texts by
  // value (a float NaN equals NaN), arrays of listed types element by element
  // with the same length; otherwise both null is unchanged, exactly one null
  // changed, and two present values of other types count as unchanged.
  bool SameValue(const Object& a, const Object& b) const { return same_(a, b); }
  // A copy to keep or put back: arrays element by element, others as they are.
  Object CopyValue(const Object& value) const { return copy_(value); }
  // The value's text in log lines; "null" for null.
  String ValueText(const Object& value) const { return text_(value); }

 private:
  String name_;
  std::type_index cpp_;
  ValueKind kind_;
  bool array_;
  bool engineObject_;
  Holds holds_;
  Same same_;
  Copy copy_;
  Text text_;
};

namespace detail {

template <class T>
struct KindOf {
  static constexpr ValueKind value = ValueKind::Other;
};
#define ARDEL_VALUE_KIND(T, K) \
  template <>                  \
  struct KindOf<T> {           \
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
  return TypeDesc(NameOf<T>(), typeid(T), kind, isArray, engineObject, holds, same, copy, text);
}

}  // namespace detail

// The descriptor of T (one per type for the whole program).
template <class T>
const TypeDesc& TypeOf() {
  static const TypeDesc desc = detail::MakeDesc<T>();
  return desc;
}

}  // namespace ardel::stage::util
