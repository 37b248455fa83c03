// A growable list of T: std::vector<T> itself, with the Vector operation names
// added. Elements are stored typed; out-of-range indices fail with an
// index-out-of-range error and leave the list unchanged. Unlike Vector, an
// empty list has no first or last element (out-of-range error).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <ranges>
#include <vector>

#include "framework/base/ElementEquality.h"
#include "framework/base/Exceptions.h"

namespace ardel::java::util {

template <class T>
class VList : public std::vector<T> {
  using Base = std::vector<T>;

 public:
  VList() = default;
  // Negative capacity: out-of-range error.
  explicit VList(int32_t initialCapacity) {
    if (initialCapacity < 0) throw ArgumentOutOfRangeException("Non-negative number required.");
    Base::reserve(static_cast<std::size_t>(initialCapacity));
  }
  // The increment has no effect.
  VList(int32_t initialCapacity, int32_t /*capacityIncrement*/) : VList(initialCapacity) {}
  VList(std::initializer_list<T> items) : Base(items) {}
  template <std::ranges::input_range R>
  requires(!std::is_integral_v<R>) explicit VList(const R& list)
      : Base(std::ranges::begin(list), std::ranges::end(list)) {}

  void AddElement(const T& obj) { Base::push_back(obj); }
  T Get(int32_t index) const { return Base::at(Checked(index)); }
  T ElementAt(int32_t index) const { return Get(index); }
  T FirstElement() const { return Get(0); }
  T LastElement() const { return Get(Size() - 1); }
  // `index` == size appends.
  void InsertElementAt(const T& obj, int32_t index) {
    if (index < 0 || index > Size()) ThrowRange();
    Base::insert(Base::begin() + index, obj);
  }
  bool IsEmpty() const noexcept { return Base::empty(); }
  void RemoveAllElements() noexcept { Base::clear(); }
  // Removes the first element equal to `obj`; true when one was removed.
  bool RemoveElement(const T& obj) {
    for (auto it = Base::begin(); it != Base::end(); ++it) {
      if (ElementEquals(*it, obj)) {
        Base::erase(it);
        return true;
      }
    }
    return false;
  }
  void Remove(int32_t index) { Base::erase(Base::begin() + Checked(index)); }
  void RemoveElementAt(int32_t index) { Remove(index); }
  void Set(const T& obj, int32_t index) { Base::at(Checked(index)) = obj; }
  void SetElementAt(const T& obj, int32_t index) { Set(obj, index); }
  int32_t Size() const noexcept { return static_cast<int32_t>(Base::size()); }

 private:
  [[noreturn]] static void ThrowRange() {
    throw ArgumentOutOfRangeException(
        "Index was out of range. Must be non-negative and less than the size of the collection.");
  }
  std::size_t Checked(int32_t index) const {
    if (index < 0 || index >= Size()) ThrowRange();
    return static_cast<std::size_t>(index);
  }
};

}  // namespace ardel::java::util
