// How the framework's containers compare their elements.
// - Null: a null object reference (shared_ptr), an absent text or array, a null Object.
// - Identity ("the element itself"): the same object for references and handles;
//   a plain value (an int, a text value) is identical to an equal value.
// - Equality (the element type's own test): `==` of the pointed-to type for a
//   reference whose type defines one, identity for a reference whose type does
//   not (and for handles such as Array, which define none), `==` for values.
#pragma once

#include <concepts>
#include <memory>
#include <type_traits>

namespace ardel {

template <class T>
struct IsSharedPtr : std::false_type {};
template <class X>
struct IsSharedPtr<std::shared_ptr<X>> : std::true_type {};

template <class T>
bool IsNullElement(const T& v) {
  if constexpr (IsSharedPtr<T>::value) {
    return v == nullptr;
  } else if constexpr (requires {
                         { v.IsNull() } -> std::convertible_to<bool>;
                       }) {
    return v.IsNull();
  } else {
    return false;
  }
}

template <class T>
bool SameElement(const T& a, const T& b) {
  if constexpr (IsSharedPtr<T>::value) {
    return a.get() == b.get();
  } else if constexpr (requires {
                         { a.SameAs(b) } -> std::convertible_to<bool>;
                       }) {
    return a.SameAs(b);
  } else {
    return a == b;
  }
}

template <class T>
bool ElementEquals(const T& a, const T& b) {
  if constexpr (IsSharedPtr<T>::value) {
    if (a.get() == b.get()) return true;
    if (!a || !b) return false;
    using X = typename T::element_type;
    if constexpr (!std::is_void_v<X> && std::equality_comparable<X>) {
      return *a == *b;
    } else {
      return false;
    }
  } else if constexpr (requires {
                         { a.SameAs(b) } -> std::convertible_to<bool>;
                       } &&
                       !std::equality_comparable<T>) {
    return a.SameAs(b);
  } else {
    return a == b;
  }
}

}  // namespace ardel
