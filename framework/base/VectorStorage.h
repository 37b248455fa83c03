// The element storage behind `Vector<T>` and its untyped view: an ordered list
// of untyped elements with a reserved capacity and a modification counter.
// Every change of the elements (add, insert, remove, replace, clear) advances
// the counter; capacity changes do not. Enumerations read the counter to fail
// fast when the elements change under them. Indices are checked here: outside
// the list an index-out-of-range error, the storage unchanged.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/base/Object.h"
#include "framework/base/String.h"

namespace ardel::java::util {

class VectorStorage {
 public:
  VectorStorage() = default;
  // Negative capacity: out-of-range error.
  explicit VectorStorage(int32_t capacity);

  int32_t Count() const noexcept { return static_cast<int32_t>(items_.size()); }
  int32_t Capacity() const noexcept { return capacity_; }
  // Changes of the elements so far (wraps around; only equality is read).
  uint32_t ModCount() const noexcept { return modCount_; }

  // Reserves exactly `capacity` slots; below the count: out-of-range error.
  void SetCapacity(int32_t capacity);

  const Object& At(int32_t index) const;
  void Set(int32_t index, Object value);
  // Appends; a full storage grows to twice its capacity (4 when it had none).
  void Add(Object value);
  // Inserts before `index`; `index` == count appends; beyond: out-of-range error.
  void Insert(int32_t index, Object value);
  void RemoveAt(int32_t index);
  // Removes every element; the capacity stays, the counter advances even when empty.
  void Clear();

  // First equal element at or after `start` (0 <= start <= count), or -1.
  int32_t IndexOf(const Object& value, int32_t start) const;
  // Last equal element at or before `start`, or -1. `start` >= count is an
  // out-of-range error (also when empty); a negative start answers -1 when
  // the storage is empty and is an out-of-range error otherwise.
  int32_t LastIndexOf(const Object& value, int32_t start) const;

  // The storage's own text: its type name.
  String ToString() const;

 private:
  void CheckIndex(int32_t index) const;
  void GrowForOneMore();

  std::vector<Object> items_;
  int32_t capacity_ = 0;
  uint32_t modCount_ = 0;
};

}  // namespace ardel::java::util
