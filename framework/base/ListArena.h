// Lists whose room can be cut out of shared blocks: while a ListArena is open
// on a thread, every ArenaList made or grown there takes its room from the
// arena's blocks instead of asking the heap for each (a load reads many
// small lists at once); anywhere else an ArenaList's room comes from the
// heap. A block lives until the last list cut from it lets its room go, on
// whatever thread that happens. Apart from where its room comes from, an
// ArenaList is a std::vector: its allocators are all equal, so copies, moves
// and swaps behave alike.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>
#include <vector>

namespace ardel {

namespace list_arena_detail {

// The head of a block: the lists cut from it that still hold their room.
// While the block is the arena's current one, its count carries BIAS in
// place of the lists cut so far, so that a list let go of meanwhile never
// brings it to zero.
struct alignas(std::max_align_t) Block {
  static constexpr int64_t BIAS = int64_t{1} << 62;
  std::atomic<int64_t> held{BIAS};
};
// Every list's room starts with this, right before its elements: the block
// it was cut from, or none for room from the heap.
struct alignas(std::max_align_t) Head {
  Block* block;
};

// One list fewer holds room in `block`; the last gives the block back.
inline void Release(Block* block, int64_t lists = 1) noexcept {
  if (block->held.fetch_sub(lists, std::memory_order_acq_rel) == lists) {
    block->~Block();
    ::operator delete(static_cast<void*>(block));
  }
}

}  // namespace list_arena_detail

class ListArena {
 public:
  // The first block's size; every further block doubles, up to MAX_BLOCK.
  static constexpr std::size_t FIRST_BLOCK = 1024;
  static constexpr std::size_t MAX_BLOCK = 64 * 1024;
  // A list needing more than this gets room of its own from the heap.
  static constexpr std::size_t MAX_CUT = 4096;

  // Opens this arena on the calling thread until it is destroyed (an outer
  // one opens again then).
  ListArena() noexcept : outer_(Opened()) { Opened() = this; }
  ~ListArena() {
    Opened() = outer_;
    Retire();
  }
  ListArena(const ListArena&) = delete;
  ListArena& operator=(const ListArena&) = delete;

  // The arena open on the calling thread, or none.
  static ListArena* Open() noexcept { return Opened(); }

  // `bytes` of room behind a head, or null when it is more than MAX_CUT.
  void* Cut(std::size_t bytes) {
    using list_arena_detail::Head;
    if (bytes > MAX_CUT) return nullptr;
    const std::size_t need = sizeof(Head) + RoundUp(bytes);
    if (block_ == nullptr || used_ + need > size_) NewBlock(need);
    auto* head = reinterpret_cast<Head*>(reinterpret_cast<std::byte*>(block_) + used_);
    head->block = block_;
    used_ += need;
    ++cut_;
    return head + 1;
  }

 private:
  static constexpr std::size_t RoundUp(std::size_t bytes) noexcept {
    return (bytes + alignof(std::max_align_t) - 1) & ~(alignof(std::max_align_t) - 1);
  }
  static ListArena*& Opened() noexcept {
    thread_local ListArena* open = nullptr;
    return open;
  }
  // The current block, if any, counts the lists cut from it from now on.
  void Retire() noexcept {
    if (block_ == nullptr) return;
    list_arena_detail::Release(block_, list_arena_detail::Block::BIAS - cut_);
    block_ = nullptr;
  }
  void NewBlock(std::size_t need) {
    Retire();
    size_ = size_ == 0 ? FIRST_BLOCK : std::min(size_ * 2, MAX_BLOCK);
    const std::size_t first = RoundUp(sizeof(list_arena_detail::Block));
    while (size_ < first + need) size_ *= 2;
    block_ = new (::operator new(size_)) list_arena_detail::Block;
    used_ = first;
    cut_ = 0;
  }

  list_arena_detail::Block* block_ = nullptr;
  std::size_t size_ = 0;
  std::size_t used_ = 0;
  int64_t cut_ = 0;
  ListArena* outer_;
};

// The allocator of an ArenaList: room from the open ListArena, else the heap.
template <class T>
class ListArenaAllocator {
 public:
  using value_type = T;
  static_assert(alignof(T) <= alignof(std::max_align_t), "a list's elements align as any object does");

  ListArenaAllocator() noexcept = default;
  template <class U>
  ListArenaAllocator(const ListArenaAllocator<U>&) noexcept {}  // NOLINT: converting, as allocators are

  T* allocate(std::size_t n) {
    using list_arena_detail::Head;
    if (n > (SIZE_MAX - sizeof(Head)) / sizeof(T)) throw std::bad_array_new_length();
    const std::size_t bytes = n * sizeof(T);
    if (ListArena* arena = ListArena::Open()) {
      if (void* p = arena->Cut(bytes)) return static_cast<T*>(p);
    }
    auto* head = static_cast<Head*>(::operator new(sizeof(Head) + bytes));
    head->block = nullptr;
    return reinterpret_cast<T*>(head + 1);
  }
  void deallocate(T* p, std::size_t) noexcept {
    using list_arena_detail::Head;
    Head* head = reinterpret_cast<Head*>(p) - 1;
    if (head->block == nullptr) {
      ::operator delete(static_cast<void*>(head));
    } else {
      list_arena_detail::Release(head->block);
    }
  }

  template <class U>
  bool operator==(const ListArenaAllocator<U>&) const noexcept {
    return true;
  }
};

template <class T>
using ArenaList = std::vector<T, ListArenaAllocator<T>>;

// A list compares equal to a plain one of the same entries, as two lists do.
template <class T, class A>
requires(!std::is_same_v<A, ListArenaAllocator<T>>) bool operator==(const ArenaList<T>& a, const std::vector<T, A>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

}  // namespace ardel
