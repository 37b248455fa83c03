// An array whose elements are made one after another in place, for a reader
// that knows beforehand how many it makes at most: no default elements are
// made first and then overwritten. The array keeps the block it is cut from.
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
    if (room > static_cast<std::size_t>(INT32_MAX)) throw OverflowException("Arithmetic operation resulted in an overflow.");
    block_ = std::make_shared<Block>(room);
  }

  // The next element, made from `args`; beyond the room it is not made.
  template <class... Args>
  void Add(Args&&... args) {
    if (block_->made == block_->room) throw IndexOutOfRangeException("Index was outside the bounds of the array.");
    new (block_->items + block_->made) T(std::forward<Args>(args)...);
    ++block_->made;
  }

  std::size_t Made() const noexcept { return block_->made; }

  // The array of the elements made so far; the builder is spent.
  Array<T> Take() && {
    T* const first = block_->items;
    const auto made = static_cast<int32_t>(block_->made);
    return Array<T>(std::move(block_), first, made);
  }

 private:
  struct Block {
    explicit Block(std::size_t n)
        : items(static_cast<T*>(::operator new(std::max<std::size_t>(n, 1) * sizeof(T), std::align_val_t{alignof(T)}))),
          room(n) {}
    ~Block() {
      std::destroy_n(items, made);
      ::operator delete(items, std::align_val_t{alignof(T)});
    }
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;

    T* items;
    std::size_t room;
    std::size_t made = 0;
  };

  std::shared_ptr<Block> block_;
};

}  // namespace ardel
