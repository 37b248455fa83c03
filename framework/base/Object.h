// An element of any type, for the untyped containers (the untyped `Vector<>`
// and `FastVector<>`) and the shared element storage behind every `Vector<T>`.
// It holds either an object reference (a shared_ptr, kept without copying the
// object) or a boxed copy of a value, together with the exact type it was made
// from. A null reference, an absent text or an absent array become the null
// Object. Reading it back as a type needs that exact type: anything else is a
// cast error (a shared_ptr<Derived> is not read back as shared_ptr<Base>).
// Its text (ToString) is the held value's own, as JString::ValueOf gives it.
#pragma once

#include <cxxabi.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "framework/base/Array.h"
#include "framework/base/ElementEquality.h"
#include "framework/base/Exceptions.h"
#include "framework/base/JString.h"
#include "framework/base/String.h"

namespace ardel::java::util {

class Object {
 public:
  Object() noexcept = default;
  Object(std::nullptr_t) noexcept {}
  Object(const char16_t* text) : Object(String(text)) {}
  template <class T>
  requires(!std::is_same_v<std::decay_t<T>, Object> && !std::is_pointer_v<std::decay_t<T>>) Object(T&& value) {
    using V = std::decay_t<T>;
    if (IsNullElement(value)) return;
    type_ = &TypeOf<V>();
    if constexpr (IsSharedPtr<V>::value) {
      ref_ = std::const_pointer_cast<void>(std::static_pointer_cast<const void>(value));
    } else {
      ref_ = std::make_shared<V>(std::forward<T>(value));
    }
  }

  bool IsNull() const noexcept { return type_ == nullptr; }

  // True when the Object holds a T (a null Object holds nothing).
  template <class T>
  bool Is() const noexcept {
    return type_ == &TypeOf<T>();
  }

  // The element read as T. A null Object gives T's null (a null reference,
  // an absent text or array); for a plain value type it is a null-reference
  // error. An Object of another type: cast error.
  template <class T>
  T Cast() const {
    if constexpr (std::is_same_v<T, Object>) {
      return *this;
    } else {
      if (IsNull()) {
        if constexpr (IsSharedPtr<T>::value || requires(const T& t) { t.IsNull(); }) {
          return T();
        } else {
          throw NullReferenceException("Object reference not set to an instance of an object.");
        }
      }
      if (!Is<T>()) throw InvalidCastException("Specified cast is not valid.");
      if constexpr (IsSharedPtr<T>::value) {
        return std::static_pointer_cast<typename T::element_type>(ref_);
      } else {
        return *static_cast<const T*>(ref_.get());
      }
    }
  }

  // The held value's text: "null" for the null Object; a text itself;
  // numbers, truth values and units as JString::ValueOf writes them; an
  // object's or value's own ToString(); for anything else (arrays included)
  // the name of its type.
  String ToString() const { return type_ ? type_->text(*this) : String(u"null"); }

  // Whether the Object holds an array (Array<T> of any element type), and
  // each of its elements in order as an Object.
  bool IsArray() const noexcept { return type_ != nullptr && type_->each != nullptr; }
  void ForEachElement(const std::function<void(const Object&)>& f) const {
    if (IsArray()) type_->each(*this, f);
  }

  // Identity: the same object reference, or equal plain values; null is
  // identical only to null.
  bool SameAs(const Object& o) const {
    if (type_ != o.type_) return false;
    if (!type_) return true;
    return type_->same(*this, o);
  }

  // The element type's own equality (see ElementEquality.h); values of two
  // different types are never equal, null equals only null.
  friend bool operator==(const Object& a, const Object& b) {
    if (a.type_ != b.type_) return false;
    if (!a.type_) return true;
    return a.type_->equals(a, b);
  }

 private:
  using Each = void (*)(const Object&, const std::function<void(const Object&)>&);
  struct TypeOps {
    bool (*equals)(const Object&, const Object&);
    bool (*same)(const Object&, const Object&);
    String (*text)(const Object&);
    Each each;  // null for anything but an array
  };

  template <class X>
  struct IsArrayType : std::false_type {};
  template <class X>
  struct IsArrayType<Array<X>> : std::true_type {};

  template <class V>
  static String TypeName() {
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(V).name(), nullptr, nullptr, &status);
    std::string text = status == 0 && name != nullptr ? name : typeid(V).name();
    std::free(name);
    return String::FromUtf8(text);
  }

  template <class V>
  static String TextOf(const V& v) {
    using java::lang::JString;
    if constexpr (std::is_same_v<V, String>) {
      return v;
    } else if constexpr (std::is_same_v<V, bool> || std::is_same_v<V, char16_t> || std::is_same_v<V, float> ||
                         std::is_same_v<V, double>) {
      return JString::ValueOf(v);
    } else if constexpr (std::is_integral_v<V>) {
      if constexpr (std::is_signed_v<V> || sizeof(V) < sizeof(int64_t)) {
        return JString::ValueOf(static_cast<int64_t>(v));
      } else {
        return String::FromUtf8(std::to_string(v));
      }
    } else if constexpr (IsSharedPtr<V>::value) {
      if constexpr (requires { String(v->ToString()); }) {
        return String(v->ToString());
      } else {
        return TypeName<typename V::element_type>();
      }
    } else if constexpr (!IsArrayType<V>::value && requires { String(v.ToString()); }) {
      return String(v.ToString());
    } else {
      return TypeName<V>();
    }
  }

  template <class V>
  static Each EachOf() noexcept {
    if constexpr (IsArrayType<V>::value) {
      return [](const Object& a, const std::function<void(const Object&)>& f) {
        for (const auto& e : a.Cast<V>()) f(Object(e));
      };
    } else {
      return nullptr;
    }
  }

  // One descriptor per type, shared by the whole program (inline function statics).
  template <class V>
  static const TypeOps& TypeOf() noexcept {
    static const TypeOps ops{[](const Object& a, const Object& b) { return ElementEquals(a.Cast<V>(), b.Cast<V>()); },
                             [](const Object& a, const Object& b) { return SameElement(a.Cast<V>(), b.Cast<V>()); },
                             [](const Object& a) { return TextOf(a.Cast<V>()); }, EachOf<V>()};
    return ops;
  }

  const TypeOps* type_ = nullptr;
  std::shared_ptr<void> ref_;
};

}  // namespace ardel::java::util
