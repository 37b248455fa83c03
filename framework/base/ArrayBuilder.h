// An array whose elements are made one after another, for a reader that
// knows beforehand how many it makes at most. The block is made once with
// its room of absent (default) elements, each written over by the next one
// made; the array keeps the block it is cut from. The block's count of
// owners and its elements are one allocation (a shared array's own), and
// the elements go, last first, when the last array cut from it goes.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

#include "framework/base/Array.h"
#include "framework/base/Exceptions.h"

namespace ardel {

template <class T>
class ArrayBuilder {
  static_assert(std::is_nothrow_default_constructible_v<T> && std::is_nothrow_move_assignable_v<T>,
                "the room is made of default elements, each written over by a made one");

 public:
  // Room for `room` elements; more than an array can hold: overflow error.
  explicit ArrayBuilder(std::size_t room) : room_(room) {
    if (room > static_cast<std::size_t>(INT32_MAX))
      throw OverflowException("Arithmetic operation resulted in an overflow.");
    block_ = std::make_shared<T[]>(std::max<std::size_t>(room, 1));
  }

  // The next element, made from `args`; beyond the room it is not made, and
  // one whose making fails leaves the elements as they were.
  template <class... Args>
  void Add(Args&&... args) {
    if (made_ == room_) throw IndexOutOfRangeException("Index was outside the bounds of the array.");
    block_[made_] = T(std::forward<Args>(args)...);
    ++made_;
  }

  std::size_t Made() const noexcept { return made_; }

  // The array of the elements made so far; the builder is spent.
  Array<T> Take() && {
    T* const first = block_.get();
    return Array<T>(std::move(block_), first, static_cast<int32_t>(made_));
  }

 private:
  std::shared_ptr<T[]> block_;
  std::size_t room_;
  std::size_t made_ = 0;
};

}  // namespace ardel
