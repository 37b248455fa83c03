// An array whose elements are made one after another, for a reader that
// knows beforehand how many it makes at most. The room is taken once and
// each element is made in its place there (nothing is made first to be
// written over); the array keeps the block it is cut from, and the elements
// made go, last first, when the last array cut from it goes.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>

#include "framework/base/Array.h"
#include "framework/base/Exceptions.h"

namespace ardel {

template <class T>
class ArrayBuilder {
 public:
  // Room for `room` elements; more than an array can hold: overflow error.
  explicit ArrayBuilder(std::size_t room) {
    if (room > static_cast<std::size_t>(INT32_MAX))
      throw OverflowException("Arithmetic operation resulted in an overflow.");
    block_ = std::make_shared<Block>(room);
  }

  // The next element, made from `args` in its place; beyond the room it is
  // not made, and one whose making fails leaves the elements as they were.
  template <class... Args>
  void Add(Args&&... args) {
    Block& b = *block_;
    if (b.made == b.room) throw IndexOutOfRangeException("Index was outside the bounds of the array.");
    ::new (static_cast<void*>(b.items + b.made)) T(std::forward<Args>(args)...);
    ++b.made;
  }

  std::size_t Made() const noexcept { return block_->made; }

  // The array of the elements made so far; the builder is spent.
  Array<T> Take() && {
    T* const first = block_->items;
    const auto made = static_cast<int32_t>(block_->made);
    return Array<T>(std::move(block_), first, made);
  }

 private:
  // The room and the elements made in it, from the first on.
  struct Block {
    explicit Block(std::size_t n) : items(std::allocator<T>().allocate(std::max<std::size_t>(n, 1))), room(n) {}
    ~Block() {
      for (std::size_t i = made; i > 0; --i) items[i - 1].~T();
      std::allocator<T>().deallocate(items, std::max<std::size_t>(room, 1));
    }
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;

    T* const items;
    const std::size_t room;
    std::size_t made = 0;
  };

  std::shared_ptr<Block> block_;
};

}  // namespace ardel
