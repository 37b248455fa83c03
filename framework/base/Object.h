// An element of any type, for the untyped containers (the untyped `Vector<>`
// and `FastVector<>`) and the shared element storage behind every `Vector<T>`.
// It holds either an object reference (a shared_ptr, kept without copying the
// object) or a boxed copy of a value, together with the exact type it was made
// from. A null reference, an absent text or an absent array become the null
// Object. Reading it back as a type needs that exact type: anything else is a
// cast error (a shared_ptr<Derived> is not read back as shared_ptr<Base>).
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "framework/base/ElementEquality.h"
#include "framework/base/Exceptions.h"
#include "framework/base/String.h"

namespace ardel::java::util {

class Object {
 public:
  Object() noexcept = default;
  Object(std::nullptr_t) noexcept {}
  Object(const char16_t* text) : Object(String(text)) {}
  template <class T>
    requires(!std::is_same_v<std::decay_t<T>, Object> && !std::is_pointer_v<std::decay_t<T>>)
  Object(T&& value) {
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
  struct TypeOps {
    bool (*equals)(const Object&, const Object&);
    bool (*same)(const Object&, const Object&);
  };

  // One descriptor per type, shared by the whole program (inline function statics).
  template <class V>
  static const TypeOps& TypeOf() noexcept {
    static const TypeOps ops{
        [](const Object& a, const Object& b) { return ElementEquals(a.Cast<V>(), b.Cast<V>()); },
        [](const Object& a, const Object& b) { return SameElement(a.Cast<V>(), b.Cast<V>()); }};
    return ops;
  }

  const TypeOps* type_ = nullptr;
  std::shared_ptr<void> ref_;
};

}  // namespace ardel::java::util
