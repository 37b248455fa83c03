// An array whose elements are made one after another, for a reader that
// knows beforehand how many it makes at most. The room is taken once (in the
// one allocation of the block the array shares) and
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
    T* items = nullptr;
    block_ =
        std::allocate_shared<Block>(WithRoom<Block>(std::max<std::size_t>(room, 1) * sizeof(T), &items), room, &items);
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
  // The room and the elements made in it, from the first on. The room lies
  // behind the block, in its allocation (WithRoom).
  struct Block {
    Block(std::size_t n, T* const* at) noexcept : items(*at), room(n) {}
    ~Block() {
      for (std::size_t i = made; i > 0; --i) items[i - 1].~T();
    }
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;

    T* const items;
    const std::size_t room;
    std::size_t made = 0;
  };

  // The allocator of the shared block: the block and its owners' count take
  // one allocation with `itemBytes` more behind them, whose start it tells
  // through `items`.
  template <class U>
  struct WithRoom {
    using value_type = U;
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__ && alignof(U) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    WithRoom(std::size_t bytes, T** at) noexcept : itemBytes(bytes), items(at) {}
    template <class V>
    WithRoom(const WithRoom<V>& o) noexcept : itemBytes(o.itemBytes), items(o.items) {}  // NOLINT: rebinding
    // Where the elements start behind `n` Us.
    static std::size_t Head(std::size_t n) noexcept {
      return (n * sizeof(U) + alignof(T) - 1) / alignof(T) * alignof(T);
    }
    U* allocate(std::size_t n) {
      auto* const p = static_cast<std::byte*>(::operator new(Head(n) + itemBytes));
      *items = reinterpret_cast<T*>(p + Head(n));
      return reinterpret_cast<U*>(p);
    }
    // Unsized: clang leaves sized deallocation off unless asked.
    void deallocate(U* p, std::size_t) noexcept { ::operator delete(static_cast<void*>(p)); }
    template <class V>
    bool operator==(const WithRoom<V>& o) const noexcept {
      return itemBytes == o.itemBytes;
    }

    std::size_t itemBytes;
    T** items;
  };

  std::shared_ptr<Block> block_;
};

}  // namespace ardel
