// The framework's general growable list with Java-style operations.
//
// A Vector is a handle on shared element storage (VectorStorage), like Array:
// copying a Vector copies the handle, and both copies see the same elements.
// A default-made Vector is a new empty list; a Vector made from nullptr is
// absent (`v == nullptr`), and using an absent one is a null-reference error.
// `Vector<>` (= `Vector<Object>`) is the untyped list; converting a
// `Vector<T>` to it gives a new view on the same storage. Two vectors are
// equal exactly when they share their storage; contents are never compared.
//
// The storage does not know T: every typed read casts the element back to T
// (a cast error for an element that an untyped view put there with another
// type). Elements are held, not owned: a null element (null reference, absent
// text) is a valid element. Enumeration (range-for or GetEnumerator) fails fast
// with an invalid-operation error when the elements change under it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <type_traits>

#include "framework/base/Array.h"
#include "framework/base/Exceptions.h"
#include "framework/base/JObject.h"
#include "framework/base/Object.h"
#include "framework/base/String.h"
#include "framework/base/VectorStorage.h"

namespace ardel::java::util {

// Gives the element storage of a vector of either kind; equality rests on it.
class IVector {
 public:
  virtual ~IVector() = default;
  virtual const std::shared_ptr<VectorStorage>& List() const = 0;
};

template <class T = Object>
class Vector : public java::lang::JObject, public IVector {
 public:
  class Enumerator;

  Vector() : list_(std::make_shared<VectorStorage>()) {}
  Vector(std::nullptr_t) noexcept {}
  // Negative capacity: out-of-range error.
  explicit Vector(int32_t initialCapacity) : list_(std::make_shared<VectorStorage>(initialCapacity)) {}
  // The increment has no effect; the storage grows by its own rule.
  Vector(int32_t initialCapacity, int32_t /*capacityIncrement*/) : Vector(initialCapacity) {}

  // A view of another vector's storage (the conversion of a typed vector to `Vector<>`).
  template <class U>
  requires(std::is_same_v<T, Object> && !std::is_same_v<U, Object>) Vector(const Vector<U>& typed)
  noexcept : list_(typed.List()) {}

  bool IsNull() const noexcept { return !list_; }
  const std::shared_ptr<VectorStorage>& List() const override { return list_; }

  void AddElement(const T& obj) { S().Add(Object(obj)); }
  void Add(const T& obj) { AddElement(obj); }
  void Add(int32_t index, const T& obj) { InsertElementAt(obj, index); }
  void InsertElementAt(const T& obj, int32_t index) { S().Insert(index, Object(obj)); }

  T ElementAt(int32_t index) const { return S().At(index).template Cast<T>(); }
  T Get(int32_t index) const { return ElementAt(index); }
  // Element 0, or T's null / zero value when empty (no error).
  T FirstElement() const { return IsEmpty() ? T() : ElementAt(0); }
  T LastElement() const { return IsEmpty() ? T() : ElementAt(Size() - 1); }

  void SetElementAt(const T& obj, int32_t index) { S().Set(index, Object(obj)); }
  void Set(const T& obj, int32_t index) { SetElementAt(obj, index); }

  void RemoveElementAt(int32_t index) { S().RemoveAt(index); }
  void Remove(int32_t index) { RemoveElementAt(index); }
  // Removes the first element equal to `obj`; true when one was removed.
  bool RemoveElement(const T& obj) {
    int32_t i = IndexOf(obj);
    if (i == -1) return false;
    S().RemoveAt(i);
    return true;
  }
  // For an int element type Remove(int) is the removal by index.
  bool Remove(const T& obj) requires(!std::is_same_v<T, int32_t>) { return RemoveElement(obj); }
  void RemoveAllElements() { S().Clear(); }
  void Clear() { RemoveAllElements(); }

  bool Contains(const T& elem) const { return IndexOf(elem) != -1; }
  int32_t IndexOf(const T& elem) const { return S().IndexOf(Object(elem), 0); }
  // From `index` on; `index` == size gives -1; < 0 or > size: out-of-range error.
  int32_t IndexOf(const T& elem, int32_t index) const { return S().IndexOf(Object(elem), index); }
  int32_t LastIndexOf(const T& elem) const { return IsEmpty() ? -1 : S().LastIndexOf(Object(elem), Size() - 1); }
  // From `index` down to 0; `index` >= size: out-of-range error (also when
  // empty); `index` < 0: -1 when empty, out-of-range error otherwise.
  int32_t LastIndexOf(const T& elem, int32_t index) const { return S().LastIndexOf(Object(elem), index); }

  bool IsEmpty() const { return Size() == 0; }
  int32_t Size() const { return S().Count(); }
  int32_t Capacity() const { return S().Capacity(); }
  // Below `minCapacity` the capacity becomes exactly `minCapacity`; otherwise nothing.
  void EnsureCapacity(int32_t minCapacity) {
    if (S().Capacity() < minCapacity) S().SetCapacity(minCapacity);
  }
  void TrimToSize() { S().SetCapacity(S().Count()); }
  // Appends T's null / zero value, or removes the last element, one at a time
  // until the size is `newSize`. Negative: out-of-range error, unchanged.
  void SetSize(int32_t newSize) {
    VectorStorage& s = S();
    if (newSize < 0) throw ArgumentOutOfRangeException("Non-negative number required.");
    while (s.Count() < newSize) s.Add(Object(T()));
    while (s.Count() > newSize) s.RemoveAt(s.Count() - 1);
  }

  // Writes the first min(length, size) elements to `anArray`; an absent array
  // is left alone, a short one gets what fits, later positions are untouched.
  void CopyInto(const Array<T>& anArray) const {
    if (anArray.IsNull()) return;
    int32_t n = std::min(anArray.Length(), Size());
    for (int32_t i = 0; i < n; ++i) anArray[i] = ElementAt(i);
  }
  Array<T> ToArray() const {
    Array<T> out(Size());
    for (int32_t i = 0; i < out.Length(); ++i) out[i] = ElementAt(i);
    return out;
  }

  Enumerator GetEnumerator() const {
    S();
    return Enumerator(list_);
  }

  // Range-for over the live elements, failing fast like the enumerator.
  class Iterator {
   public:
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    explicit Iterator(Enumerator e) : e_(std::move(e)) { end_ = !e_.MoveNext(); }
    T operator*() const { return e_.Current(); }
    Iterator& operator++() {
      end_ = !e_.MoveNext();
      return *this;
    }
    void operator++(int) { ++*this; }
    friend bool operator==(const Iterator& it, std::default_sentinel_t) noexcept { return it.end_; }

   private:
    Enumerator e_;
    bool end_ = true;
  };
  Iterator begin() const { return Iterator(GetEnumerator()); }
  std::default_sentinel_t end() const noexcept { return {}; }

  // True when `obj` is a vector of either kind on this vector's storage.
  bool Equals(const IVector& obj) const {
    S();
    return obj.List() == list_;
  }
  // The same for an object parameter: absent or not a vector gives false.
  bool Equals(const java::lang::JObject* obj) const override {
    S();
    auto* v = dynamic_cast<const IVector*>(obj);
    return v && v->List() == list_;
  }
  // The storage's identity, in line with Equals.
  int32_t GetHashCode() const override {
    auto p = reinterpret_cast<std::uintptr_t>(list_.get());
    return static_cast<int32_t>(p ^ (p >> 32));
  }
  // Both present: the same storage; otherwise equal only when both are absent.
  template <class U>
  friend bool operator==(const Vector& a, const Vector<U>& b) noexcept {
    return a.List() == b.List();
  }
  friend bool operator==(const Vector& a, std::nullptr_t) noexcept { return a.IsNull(); }

  // The storage's own text (a type name); the elements are not listed.
  String ToString() const override { return S().ToString(); }

  // Walks the live storage. It remembers the modification count of its first
  // step; any later step after a change of the elements fails with an
  // invalid-operation error and ends it. After the last element a step reports
  // the end and lets go of the storage; further steps keep reporting the end.
  class Enumerator {
   public:
    bool MoveNext() {
      if (!list_) return false;
      if (!started_) {
        started_ = true;
        modCount_ = list_->ModCount();
      } else if (list_->ModCount() != modCount_) {
        list_.reset();
        throw InvalidOperationException("Collection was modified; enumeration operation may not execute.");
      }
      ++index_;
      if (index_ >= list_->Count()) {
        list_.reset();
        onElement_ = false;
        return false;
      }
      try {
        current_ = list_->At(index_).template Cast<T>();
      } catch (...) {
        Dispose();  // a failed step ends the enumeration
        throw;
      }
      onElement_ = true;
      return true;
    }
    // The element of the last successful step; before the first or after the
    // end: invalid-operation error.
    const T& Current() const {
      if (!onElement_ || !list_)
        throw InvalidOperationException("Enumeration has either not started or has already finished.");
      return current_;
    }
    [[noreturn]] void Reset() { throw NotSupportedException("Reset is not supported."); }
    void Dispose() noexcept {
      list_.reset();
      onElement_ = false;
    }

   private:
    friend class Vector;
    explicit Enumerator(std::shared_ptr<VectorStorage> list) : list_(std::move(list)) {}

    std::shared_ptr<VectorStorage> list_;
    uint32_t modCount_ = 0;
    int32_t index_ = -1;
    bool started_ = false;
    bool onElement_ = false;
    T current_{};
  };

 protected:
  std::shared_ptr<VectorStorage> list_;

 private:
  VectorStorage& S() const {
    if (!list_) throw NullReferenceException("Object reference not set to an instance of an object.");
    return *list_;
  }
};

}  // namespace ardel::java::util
