// An array-backed growable list for hot paths. It carries the operation names
// of Vector but trades checks for speed: its fields are public so that callers
// read the count and the slots directly, the buffer grows by a fixed number of
// slots (2 by default: 2, 4, 6 ...), and slot accesses are checked against the
// buffer only, never against the element count. Slots from `elementCount` on
// are not elements and keep leftovers (or null).
//
// Errors: a slot outside the buffer is an index-out-of-range error, any slot
// access without a buffer a null-reference error; neither changes the vector.
// Callers never write `elementCount`, `bufSize_` or `elementData`.
// `FastVector<>` (= `FastVector<Object>`) is the untyped form.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <type_traits>

#include "framework/base/Array.h"
#include "framework/base/ElementEquality.h"
#include "framework/base/Exceptions.h"
#include "framework/base/NumberText.h"
#include "framework/base/Object.h"
#include "framework/base/String.h"

namespace ardel::stage::util {

template <class T = java::util::Object>
class FastVector {
 public:
  // Slots added when an add finds the buffer full.
  int32_t capacityIncrement = 2;
  // The number of elements: slots 0 .. elementCount - 1.
  int32_t elementCount = 0;
  // The buffer; absent when there is none.
  Array<T> elementData;
  // The buffer's length (0 without a buffer).
  int32_t bufSize_ = 0;

  FastVector() = default;
  // A buffer of `initialCapacity` slots when it is 1 or more, else none.
  explicit FastVector(int32_t initialCapacity) {
    if (initialCapacity > 0) {
      elementData = Array<T>(initialCapacity);
      bufSize_ = initialCapacity;
    }
  }
  // Any increment is accepted here; growth needs one of 1 or more.
  FastVector(int32_t initialCapacity, int32_t increment) : FastVector(initialCapacity) {
    capacityIncrement = increment;
  }

  void AddElement(const T& obj) {
    Grow();
    elementData[elementCount] = obj;
    ++elementCount;
  }
  void Add(const T& obj) { AddElement(obj); }

  // Moves slots index .. count - 1 up one place and stores `obj` at `index`;
  // `index` == count appends. A negative index, or one outside the buffer the
  // insert would use, fails before anything changes.
  void InsertElementAt(const T& obj, int32_t index) {
    if (index < 0 || index >= (bufSize_ < elementCount + 1 ? GrownSize() : bufSize_)) {
      throw IndexOutOfRangeException("Index was outside the bounds of the array.");
    }
    Grow();
    for (int32_t j = elementCount; j > index; --j) elementData[j] = elementData[j - 1];
    elementData[index] = obj;
    ++elementCount;
  }

  // The slot's content, also past the count (a leftover or null).
  T ElementAt(int32_t index) const { return elementData[index]; }
  // Slot 0, without an emptiness check.
  T FirstElement() const { return elementData[0]; }
  T LastElement() const { return elementData[elementCount - 1]; }
  void SetElementAt(const T& obj, int32_t index) { elementData[index] = obj; }

  // Slot `index` becomes null, later elements move down one place, the count
  // drops. The slot at the new count keeps the former last element (unless
  // the last one was removed). An index at or past the count only clears
  // that slot: the count never drops for a slot that holds no element.
  void RemoveElementAt(int32_t index) {
    elementData[index] = T();
    for (int32_t j = index + 1; j < elementCount; ++j) elementData[j - 1] = elementData[j];
    if (index < elementCount) --elementCount;
  }
  void Remove(int32_t index) { RemoveElementAt(index); }
  bool RemoveElement(const T& obj) {
    int32_t i = IndexOf(obj);
    if (i == -1) return false;
    RemoveElementAt(i);
    return true;
  }
  // For an int element type Remove(int) is the removal by index.
  bool Remove(const T& obj) requires(!std::is_same_v<T, int32_t>) { return RemoveElement(obj); }
  bool RemoveElementFast(const T& obj) {
    int32_t i = IndexOfFast(obj);
    if (i == -1) return false;
    RemoveElementAt(i);
    return true;
  }

  // Clears every slot of the buffer, then drops it: the next add starts a new
  // buffer of `capacityIncrement` slots.
  void RemoveAllElements() {
    if (!elementData.IsNull()) std::fill(elementData.begin(), elementData.end(), T());
    elementData = Array<T>();
    bufSize_ = 0;
    elementCount = 0;
  }
  void RemoveAll() { RemoveAllElements(); }
  void Clear() { RemoveAllElements(); }
  // Count 0; the buffer and its slots stay as they are.
  void RemoveAllElementsKeep() { elementCount = 0; }

  // Matching: the slot is `elem` itself, or `elem` is not null and its own
  // equality test holds against the slot.
  bool Contains(const T& elem) const { return IndexOf(elem) != -1; }
  int32_t IndexOf(const T& elem) const { return IndexOf(elem, 0); }
  // `index` >= count: -1 without a search; a negative index fails.
  int32_t IndexOf(const T& elem, int32_t index) const {
    for (int32_t i = index; i < elementCount; ++i) {
      if (Matches(elem, elementData[i])) return i;
    }
    return -1;
  }
  int32_t LastIndexOf(const T& elem) const { return LastIndexOf(elem, elementCount - 1); }
  // From `index` down to 0, not checked against the count; negative: -1.
  int32_t LastIndexOf(const T& elem, int32_t index) const {
    for (int32_t i = index; i >= 0; --i) {
      if (Matches(elem, elementData[i])) return i;
    }
    return -1;
  }

  // The Fast forms compare identity only.
  bool ContainsFast(const T& elem) const { return IndexOfFast(elem) != -1; }
  int32_t IndexOfFast(const T& elem) const { return IndexOfFast(elem, 0); }
  int32_t IndexOfFast(const T& elem, int32_t index) const {
    for (int32_t i = index; i < elementCount; ++i) {
      if (SameElement(elementData[i], elem)) return i;
    }
    return -1;
  }
  int32_t LastIndexOfFast(const T& elem) const { return LastIndexOfFast(elem, elementCount - 1); }
  int32_t LastIndexOfFast(const T& elem, int32_t index) const {
    for (int32_t i = index; i >= 0; --i) {
      if (SameElement(elementData[i], elem)) return i;
    }
    return -1;
  }

  bool IsEmpty() const noexcept { return elementCount == 0; }
  int32_t Size() const noexcept { return elementCount; }
  int32_t Capacity() const noexcept { return bufSize_; }
  // Reserves nothing: the buffer grows only by the increment.
  void EnsureCapacity(int32_t /*minCapacity*/) {}

  // Larger than the buffer: a new buffer of exactly `newSize` slots with the
  // elements (the rest null). Within the buffer and not below the count: only
  // the count changes (the slots now counted keep what they held). Below the
  // count: a new buffer of exactly `newSize` slots with the first elements.
  // A negative size fails allocating and changes nothing.
  void SetSize(int32_t newSize) {
    if (newSize > bufSize_) {
      Array<T> buf(newSize);
      CopySlots(buf, elementCount);
      elementData = buf;
      bufSize_ = newSize;
      elementCount = newSize;
    } else if (newSize >= elementCount) {
      elementCount = newSize;
    } else {
      Array<T> buf(newSize);
      CopySlots(buf, newSize);
      elementData = buf;
      bufSize_ = newSize;
      elementCount = newSize;
    }
  }

  // A buffer of exactly the count; none at count 0.
  void TrimToSize() {
    if (elementCount == bufSize_) return;
    if (elementCount == 0) {
      elementData = Array<T>();
      bufSize_ = 0;
      return;
    }
    Array<T> buf(elementCount);
    CopySlots(buf, elementCount);
    elementData = buf;
    bufSize_ = elementCount;
  }

  // Copies the elements to positions 0 .. count - 1; a short array gets what
  // fits and then the copy fails (index out of range), an absent one fails at once.
  void CopyInto(const Array<T>& anArray) const {
    for (int32_t i = 0; i < elementCount; ++i) anArray[i] = elementData[i];
  }

  // The vector object's identity.
  int32_t GetHashCode() const noexcept {
    auto p = reinterpret_cast<std::uintptr_t>(this);
    return static_cast<int32_t>(p ^ (p >> 32));
  }
  // The type name, then ":size=" and the buffer size (not the count).
  String ToString() const { return String(u"ardel.stage.util.FastVector:size=") + FormatInt(bufSize_); }

  // Yields slots 0 .. count - 1 of the live vector; it does not detect changes.
  class Enumerator {
   public:
    explicit Enumerator(const FastVector* v) : v_(v) {}
    bool MoveNext() {
      if (!v_) return false;
      if (++index_ < v_->elementCount) return true;
      v_ = nullptr;
      return false;
    }
    T Current() const {
      if (!v_ || index_ < 0)
        throw InvalidOperationException("Enumeration has either not started or has already finished.");
      return v_->elementData[index_];
    }
    [[noreturn]] void Reset() { throw NotSupportedException("Reset is not supported."); }
    void Dispose() noexcept { v_ = nullptr; }

   private:
    const FastVector* v_;
    int32_t index_ = -1;
  };
  Enumerator GetEnumerator() const { return Enumerator(this); }

  // Range-for by index over the live vector: every step reads the current
  // count and a checked slot, so a change while walking cannot reach freed memory.
  class Iterator {
   public:
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    Iterator(const FastVector* v, int32_t i) : v_(v), i_(i) {}
    T operator*() const { return v_->elementData[i_]; }
    Iterator& operator++() {
      ++i_;
      return *this;
    }
    void operator++(int) { ++i_; }
    friend bool operator==(const Iterator& it, std::default_sentinel_t) noexcept {
      return it.i_ >= it.v_->elementCount;
    }

   private:
    const FastVector* v_;
    int32_t i_;
  };
  Iterator begin() const { return Iterator(this, 0); }
  std::default_sentinel_t end() const noexcept { return {}; }

 private:
  static bool Matches(const T& elem, const T& slot) {
    return SameElement(slot, elem) || (!IsNullElement(elem) && ElementEquals(elem, slot));
  }

  // The buffer size an add would grow to (32-bit arithmetic that wraps).
  int32_t GrownSize() const noexcept {
    return static_cast<int32_t>(static_cast<uint32_t>(bufSize_) + static_cast<uint32_t>(capacityIncrement));
  }

  // Makes room for one more element: a buffer of bufSize_ + capacityIncrement
  // slots with the old ones at its start. An increment that does not make room
  // (0 or negative) fails and leaves the vector as it was.
  void Grow() {
    if (bufSize_ >= elementCount + 1) return;
    int32_t newSize = GrownSize();
    if (newSize < 0) throw OverflowException("Arithmetic operation resulted in an overflow.");
    if (newSize < elementCount + 1) throw IndexOutOfRangeException("Index was outside the bounds of the array.");
    Array<T> buf(newSize);
    CopySlots(buf, bufSize_);
    elementData = buf;
    bufSize_ = newSize;
  }

  // Copies the first `n` slots of the buffer into `to` (bounded by both arrays).
  void CopySlots(const Array<T>& to, int32_t n) const {
    if (elementData.IsNull()) return;
    n = std::min({n, elementData.Length(), to.Length()});
    if (n > 0) std::copy(elementData.begin(), elementData.begin() + n, to.begin());
  }
};

}  // namespace ardel::stage::util
