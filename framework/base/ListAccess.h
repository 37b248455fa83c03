// Uniform element access for the generic array algorithms (ArrayUtil): the
// framework's Array, Vector and FastVector, the standard vector, and
// pointers to any of them (a null pointer is an absent list). Every access
// goes through the list's own checked operations; the standard vector is
// checked here (index-out-of-range error).
#pragma once

#include <cstdint>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/Exceptions.h"
#include "framework/base/FastVector.h"
#include "framework/base/Vector.h"

namespace ardel::stage::util {

template <class L>
struct ListAccess;

template <class T>
struct ListAccess<Array<T>> {
  using Element = T;
  static bool IsNull(const Array<T>& l) { return l.IsNull(); }
  static int32_t Count(const Array<T>& l) { return l.Length(); }
  static const T& Get(const Array<T>& l, int32_t i) { return l[i]; }
  static void Set(const Array<T>& l, int32_t i, const T& v) { l[i] = v; }
};

template <class T>
struct ListAccess<java::util::Vector<T>> {
  using Element = T;
  static bool IsNull(const java::util::Vector<T>& l) { return l.IsNull(); }
  static int32_t Count(const java::util::Vector<T>& l) { return l.Size(); }
  static T Get(const java::util::Vector<T>& l, int32_t i) { return l.ElementAt(i); }
  static void Set(java::util::Vector<T>& l, int32_t i, const T& v) { l.SetElementAt(v, i); }
};

// The count is the element count; slots are checked against the buffer.
template <class T>
struct ListAccess<FastVector<T>> {
  using Element = T;
  static bool IsNull(const FastVector<T>&) { return false; }
  static int32_t Count(const FastVector<T>& l) { return l.elementCount; }
  static const T& Get(const FastVector<T>& l, int32_t i) { return l.elementData[i]; }
  static void Set(FastVector<T>& l, int32_t i, const T& v) { l.SetElementAt(v, i); }
};

template <class T, class A>
struct ListAccess<std::vector<T, A>> {
  using Element = T;
  static bool IsNull(const std::vector<T, A>&) { return false; }
  static int32_t Count(const std::vector<T, A>& l) { return static_cast<int32_t>(l.size()); }
  static const T& Get(const std::vector<T, A>& l, int32_t i) { return l[Checked(l, i)]; }
  static void Set(std::vector<T, A>& l, int32_t i, const T& v) { l[Checked(l, i)] = v; }

 private:
  static std::size_t Checked(const std::vector<T, A>& l, int32_t i) {
    if (i < 0 || static_cast<std::size_t>(i) >= l.size()) {
      throw IndexOutOfRangeException("Index was outside the bounds of the array.");
    }
    return static_cast<std::size_t>(i);
  }
};

template <class L>
struct ListAccess<L*> {
  using Base = ListAccess<std::remove_const_t<L>>;
  using Element = typename Base::Element;
  static bool IsNull(L* l) { return l == nullptr || Base::IsNull(*l); }
  static int32_t Count(L* l) { return Base::Count(Deref(l)); }
  static decltype(auto) Get(L* l, int32_t i) { return Base::Get(Deref(l), i); }
  static void Set(L* l, int32_t i, const Element& v) { Base::Set(Deref(l), i, v); }

 private:
  static L& Deref(L* l) {
    if (l == nullptr) throw NullReferenceException("Object reference not set to an instance of an object.");
    return *l;
  }
};

// The access of a list argument, whatever its reference and const form.
template <class L>
using AccessOf = ListAccess<std::remove_cvref_t<L>>;
template <class L>
using ElementOf = typename AccessOf<L>::Element;

}  // namespace ardel::stage::util
