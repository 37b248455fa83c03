#include "framework/base/VectorStorage.h"

#include <limits>

namespace ardel::java::util {

namespace {

[[noreturn]] void ThrowIndex() {
  throw ArgumentOutOfRangeException(
      "Index was out of range. Must be non-negative and less than the size of the collection.");
}

}  // namespace

VectorStorage::VectorStorage(int32_t capacity) {
  if (capacity < 0) throw ArgumentOutOfRangeException("Non-negative number required.");
  SetCapacity(capacity);
}

void VectorStorage::SetCapacity(int32_t capacity) {
  if (capacity < Count()) throw ArgumentOutOfRangeException("capacity was less than the current size.");
  if (capacity < capacity_) {
    // Shrinking: rebuild the vector so the memory follows the capacity.
    std::vector<Object> shrunk;
    shrunk.reserve(static_cast<std::size_t>(capacity));
    shrunk.assign(items_.begin(), items_.end());
    items_.swap(shrunk);
  } else {
    items_.reserve(static_cast<std::size_t>(capacity));
  }
  capacity_ = capacity;
}

void VectorStorage::CheckIndex(int32_t index) const {
  if (index < 0 || index >= Count()) ThrowIndex();
}

const Object& VectorStorage::At(int32_t index) const {
  CheckIndex(index);
  return items_[static_cast<std::size_t>(index)];
}

void VectorStorage::Set(int32_t index, Object value) {
  CheckIndex(index);
  items_[static_cast<std::size_t>(index)] = std::move(value);
  ++modCount_;
}

void VectorStorage::GrowForOneMore() {
  if (Count() < capacity_) return;
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  if (Count() == kMax) throw OverflowException("The list cannot hold more elements.");
  int32_t next = capacity_ == 0 ? 4 : (capacity_ > kMax / 2 ? kMax : capacity_ * 2);
  SetCapacity(next);
}

void VectorStorage::Add(Object value) {
  GrowForOneMore();
  items_.push_back(std::move(value));
  ++modCount_;
}

void VectorStorage::Insert(int32_t index, Object value) {
  if (index < 0 || index > Count()) ThrowIndex();
  GrowForOneMore();
  items_.insert(items_.begin() + index, std::move(value));
  ++modCount_;
}

void VectorStorage::RemoveAt(int32_t index) {
  CheckIndex(index);
  items_.erase(items_.begin() + index);
  ++modCount_;
}

void VectorStorage::Clear() {
  items_.clear();
  ++modCount_;
}

int32_t VectorStorage::IndexOf(const Object& value, int32_t start) const {
  if (start < 0 || start > Count()) ThrowIndex();
  for (int32_t i = start; i < Count(); ++i) {
    if (items_[static_cast<std::size_t>(i)] == value) return i;
  }
  return -1;
}

int32_t VectorStorage::LastIndexOf(const Object& value, int32_t start) const {
  if (start >= Count()) ThrowIndex();
  if (start < 0) {
    if (Count() == 0) return -1;
    ThrowIndex();
  }
  for (int32_t i = start; i >= 0; --i) {
    if (items_[static_cast<std::size_t>(i)] == value) return i;
  }
  return -1;
}

String VectorStorage::ToString() const { return u"ardel.java.util.VectorStorage"; }

}  // namespace ardel::java::util
