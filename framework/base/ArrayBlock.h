// Arrays of numbers cut out of shared blocks: one allocation serves many
// small arrays (a table's lists), and every array keeps the block it was cut
// from, so a block lives until the last array cut from it goes.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>

#include "framework/base/Array.h"

namespace ardel {

class ArrayBlock {
 public:
  // The first block's size; every further block doubles, up to MAX_BLOCK.
  static constexpr std::size_t FIRST_BLOCK = 1024;
  static constexpr std::size_t MAX_BLOCK = 64 * 1024;
  // Arrays larger than this get their own allocation, like Array<T>(length).
  static constexpr std::size_t MAX_CUT = 4096;

  // `length` zero elements (the value Array<T>(length) gives); negative:
  // overflow error. Every array takes at least one element's room, so no two
  // arrays cut from one block start at the same place.
  template <class T>
  Array<T> Cut(int32_t length) {
    static_assert(std::is_arithmetic_v<T>, "only numbers and flags are cut from blocks");
    if (length < 0) throw OverflowException("Arithmetic operation resulted in an overflow.");
    const std::size_t bytes = sizeof(T) * static_cast<std::size_t>(std::max<int32_t>(length, 1));
    if (bytes > MAX_CUT) return Array<T>(length);
    std::size_t at = (used_ + alignof(T) - 1) & ~(alignof(T) - 1);
    if (!block_ || at + bytes > size_) {
      NewBlock(bytes);
      at = 0;
    }
    used_ = at + bytes;
    // A new block is zeroed and its room is never handed out twice.
    return Array<T>(block_, reinterpret_cast<T*>(reinterpret_cast<std::byte*>(block_.get()) + at), length);
  }

  // Bytes handed out of the current block (for tests).
  std::size_t Used() const noexcept { return used_; }

 private:
  // A block of at least `bytes` (at most MAX_CUT, below MAX_BLOCK).
  void NewBlock(std::size_t bytes) {
    size_ = block_ ? std::min(size_ * 2, MAX_BLOCK) : FIRST_BLOCK;
    while (size_ < bytes) size_ *= 2;
    // One allocation, zeroed, aligned for any number type.
    block_ = std::make_shared<Cell[]>(size_ / sizeof(Cell));
    used_ = 0;
  }

  struct alignas(std::max_align_t) Cell {
    std::byte bytes[alignof(std::max_align_t)];
  };
  static_assert(FIRST_BLOCK % sizeof(Cell) == 0 && MAX_CUT <= MAX_BLOCK);

  std::shared_ptr<Cell[]> block_;
  std::size_t size_ = 0;
  std::size_t used_ = 0;
};

}  // namespace ardel
