// An array whose elements are made one after another in place, for a reader
// that knows beforehand how many it makes at most: no default elements are
// made first and then overwritten. The array keeps the block it is cut from;
// the block's count of owners, its count of elements made and the room for
// the elements are one allocation.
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
    T* items = nullptr;
    block_ = std::allocate_shared<Block>(WithRoom<Block>(room, &items), room);
    block_->items = items;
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
    explicit Block(std::size_t n) noexcept : room(n) {}
    ~Block() { std::destroy_n(items, made); }
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;

    T* items = nullptr;
    std::size_t room;
    std::size_t made = 0;
  };

  // Allocates the block's shared state with the room for `room` elements
  // behind it, and tells `items` where that room starts (read once, while
  // the builder is made).
  template <class U>
  struct WithRoom {
    using value_type = U;
    static constexpr std::size_t ALIGN = std::max(alignof(U), alignof(T));

    WithRoom(std::size_t r, T** at) noexcept : room(r), items(at) {}
    template <class V>
    WithRoom(const WithRoom<V>& o) noexcept : room(o.room), items(o.items) {}

    // The bytes of `n` shared states, rounded up to the elements' alignment.
    static std::size_t Head(std::size_t n) noexcept { return (n * sizeof(U) + alignof(T) - 1) / alignof(T) * alignof(T); }

    U* allocate(std::size_t n) {
      const std::size_t bytes = Head(n) + std::max<std::size_t>(room, 1) * sizeof(T);
      std::byte* raw;
      if constexpr (ALIGN > __STDCPP_DEFAULT_NEW_ALIGNMENT__) {
        raw = static_cast<std::byte*>(::operator new(bytes, std::align_val_t{ALIGN}));
      } else {
        raw = static_cast<std::byte*>(::operator new(bytes));
      }
      *items = reinterpret_cast<T*>(raw + Head(n));
      return reinterpret_cast<U*>(raw);
    }
    void deallocate(U* p, std::size_t) noexcept {
      if constexpr (ALIGN > __STDCPP_DEFAULT_NEW_ALIGNMENT__) {
        ::operator delete(p, std::align_val_t{ALIGN});
      } else {
        ::operator delete(p);
      }
    }
    template <class V>
    bool operator==(const WithRoom<V>& o) const noexcept {
      return room == o.room && items == o.items;
    }

    std::size_t room;
    T** items;
  };

  std::shared_ptr<Block> block_;
};

}  // namespace ardel
