// A list that keeps its slots: removing an entry empties its slot and moves
// the later entries forward, and adding fills the first slot past the
// entries in use before it grows. An empty slot holds the default value.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/base/Exceptions.h"
#include "framework/base/Vector.h"

namespace ardel::ext::util {

template <class T>
class CacheArray {
 public:
  void Add(const T& value) { AddElement(value); }
  void AddElement(const T& value) {
    if (static_cast<size_t>(count_) < array_.size()) {
      array_[static_cast<size_t>(count_)] = value;
    } else {
      array_.push_back(value);
    }
    ++count_;
  }
  int32_t Size() const { return count_; }
  int32_t Count() const { return count_; }
  int32_t SlotCount() const { return static_cast<int32_t>(array_.size()); }

  // An entry in use; past them (even where a slot exists): "array out ".
  const T& ElementAt(int32_t index) const {
    if (index < 0 || index >= count_ || index >= SlotCount()) throw IndexOutOfRangeException("array out ");
    return array_[static_cast<size_t>(index)];
  }
  const T& operator[](int32_t index) const { return ElementAt(index); }
  const T& FirstElement() const { return ElementAt(0); }
  // Writes a slot.
  void SetElementAt(const T& value, int32_t index) { Slot(index) = value; }
  void InsertElementAt(const T& value, int32_t index) {
    if (index < 0 || index > SlotCount()) throw IndexOutOfRangeException("array out ");
    array_.insert(array_.begin() + index, value);
    ++count_;
  }
  void RemoveElementAt(int32_t index) {
    if (index < 0 || index >= count_ || index >= SlotCount()) return;
    array_[static_cast<size_t>(index)] = T{};
    --count_;
    Sort();
  }
  void RemoveElement(const T& value) {
    for (int32_t i = 0; i < SlotCount(); ++i) {
      if (array_[static_cast<size_t>(i)] == value) {
        RemoveElementAt(i);
        return;
      }
    }
  }
  void RemoveAllElements() {
    for (T& slot : array_) slot = T{};
    count_ = 0;
  }
  void Reset() { RemoveAllElements(); }
  // Moves filled slots forward over empty ones, keeping their order.
  void Sort() {
    for (;;) {
      int32_t move = -1;
      for (int32_t i = SlotCount() - 1; i > 0; --i) {
        if (!Empty(i) && Empty(i - 1)) {
          move = i;
          break;
        }
      }
      if (move < 0) return;
      array_[static_cast<size_t>(move - 1)] = array_[static_cast<size_t>(move)];
      array_[static_cast<size_t>(move)] = T{};
    }
  }
  // Every slot, the empty ones too.
  java::util::Vector<T> ToVector() const {
    java::util::Vector<T> v;
    for (const T& slot : array_) v.AddElement(slot);
    return v;
  }
  const std::vector<T>& Slots() const { return array_; }

 private:
  T& Slot(int32_t index) {
    if (index < 0 || index >= SlotCount()) throw IndexOutOfRangeException("array out ");
    return array_[static_cast<size_t>(index)];
  }
  bool Empty(int32_t i) const { return array_[static_cast<size_t>(i)] == T{}; }

  std::vector<T> array_;
  int32_t count_ = 0;
};

}  // namespace ardel::ext::util
