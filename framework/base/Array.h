// The framework's array: a fixed-length block of elements reached through a
// shared reference (the framework's arrays are reference objects). Copying an Array
// copies the reference (both see the same elements); Clone() copies elements.
// A default-made Array is absent; Array<T>(0) is present and empty.
// An array may also be cut out of a block that many arrays share
// (ArrayBlock.h): it then keeps that block, which lives until the last array
// cut from it goes; copying, length, bounds and Clone are the same.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <type_traits>
#include <vector>

#include "framework/base/Exceptions.h"

namespace ardel {

namespace array_detail {
// The failures of an element access, kept out of line so that the checked
// access itself stays small enough to be inlined everywhere.
[[noreturn, gnu::cold, gnu::noinline]] inline void ThrowAbsent() { throw NullReferenceException("array is null"); }
[[noreturn, gnu::cold, gnu::noinline]] inline void ThrowOutside() {
  throw IndexOutOfRangeException("Index was outside the bounds of the array.");
}
}  // namespace array_detail

template <class T>
class Array {
 public:
  Array() noexcept = default;
  Array(std::nullptr_t) noexcept {}
  // `length` default-valued elements (0, false, absent); negative: overflow error.
  explicit Array(int32_t length) { Allocate(length); }
  Array(std::initializer_list<T> items) {
    Allocate(static_cast<int32_t>(items.size()));
    std::copy(items.begin(), items.end(), data_.get());
  }
  // The elements of [first, last); a range longer than an array can be
  // (INT32_MAX elements) fails with an OverflowException.
  template <class It>
  static Array FromRange(It first, It last) {
    const auto count = std::distance(first, last);
    if (count < 0 || static_cast<uint64_t>(count) > static_cast<uint64_t>(INT32_MAX))
      throw OverflowException("Arithmetic operation resulted in an overflow.");
    Array a;
    if constexpr (std::is_arithmetic_v<T>) {
      a = ForOverwrite(static_cast<int32_t>(count));  // every element is written below
    } else {
      a = Array(static_cast<int32_t>(count));
    }
    std::copy(first, last, a.data_.get());
    return a;
  }
  static Array FromVector(const std::vector<T>& v) { return FromRange(v.begin(), v.end()); }
  // `length` numbers left unset, for a caller that writes every one of them
  // before anyone reads the array (a copy, a read of exactly that many
  // bytes); negative: overflow error.
  static Array ForOverwrite(int32_t length) {
    static_assert(std::is_arithmetic_v<T>, "only arrays of numbers may start unset");
    if (length < 0) throw OverflowException("Arithmetic operation resulted in an overflow.");
    Array a;
    a.data_ = std::make_shared_for_overwrite<T[]>(length > 0 ? static_cast<std::size_t>(length) : 1);
    a.length_ = length;
    return a;
  }
  // The `length` elements at `first`, inside a block that `block` owns: the
  // array keeps the block. `first` is this array's own (no other array cut
  // from the block starts there, an empty one included), so identity holds.
  Array(std::shared_ptr<const void> block, T* first, int32_t length) {
    if (length < 0) throw OverflowException("Arithmetic operation resulted in an overflow.");
    if (!block || !first) throw NullReferenceException("array block is null");
    data_ = std::shared_ptr<T[]>(std::move(block), first);
    length_ = length;
  }

  bool IsNull() const noexcept { return !data_; }
  friend bool operator==(const Array& a, std::nullptr_t) noexcept { return a.IsNull(); }
  // Identity: two arrays are the same when they share their elements.
  bool SameAs(const Array& o) const noexcept { return data_ == o.data_; }

  // Element count; an absent array has none to give: null-reference error.
  int32_t Length() const {
    if (!data_) [[unlikely]]
      array_detail::ThrowAbsent();
    return length_;
  }
  // Checked element access: outside the array, index-out-of-range error.
  T& operator[](int32_t index) const {
    if (!data_) [[unlikely]]
      array_detail::ThrowAbsent();
    // (The length is never negative: one unsigned compare checks both ends.)
    if (static_cast<uint32_t>(index) >= static_cast<uint32_t>(length_)) [[unlikely]]
      array_detail::ThrowOutside();
    return data_[index];
  }

  // Raw access for loops that have checked their bounds (nullptr when absent).
  T* data() const noexcept { return data_.get(); }
  T* begin() const noexcept { return data_.get(); }
  T* end() const noexcept { return data_.get() + length_; }

  // A new array with copies of the elements (absent stays absent).
  Array Clone() const {
    if (!data_) return Array();
    return FromRange(begin(), end());
  }
  std::vector<T> ToVector() const { return std::vector<T>(begin(), end()); }

  friend bool ElementsEqual(const Array& a, const Array& b) {
    if (a.IsNull() || b.IsNull()) return a.IsNull() == b.IsNull();
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  void Allocate(int32_t length) {
    if (length < 0) throw OverflowException("Arithmetic operation resulted in an overflow.");
    // One allocation holds the count and the elements (value-initialised).
    const std::size_t count = length > 0 ? static_cast<std::size_t>(length) : 1;
    if constexpr (std::is_arithmetic_v<T>) {
      // Numbers are zeroed in one pass, and their block goes without a
      // destructor call per element (which the value-initialising form makes).
      data_ = std::make_shared_for_overwrite<T[]>(count);
      std::fill_n(data_.get(), count, T{});
    } else {
      data_ = std::make_shared<T[]>(count);
    }
    length_ = length;
  }

  std::shared_ptr<T[]> data_;
  int32_t length_ = 0;
};

using ByteArray = Array<uint8_t>;

}  // namespace ardel
