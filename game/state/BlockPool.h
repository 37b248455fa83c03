// Records of one kind made in blocks of many, each given back to its kind's
// list when let go of: the many records a town makes at once (its
// residents' blank diary entries) then lie together, apart from the records
// the town's frames walk, and a town made again reuses their room.
#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

namespace ardel::game {

// An allocator for std::allocate_shared: one object at a time comes from its
// kind's blocks (the shared record and its count together), anything else
// from the heap. The blocks are kept for the program's life; a record let go
// of on another thread is given back under the kind's lock.
template <class T>
class BlockPoolAllocator {
 public:
  using value_type = T;
  static constexpr std::size_t BLOCK_SLOTS = 256;

  BlockPoolAllocator() noexcept = default;
  template <class U>
  BlockPoolAllocator(const BlockPoolAllocator<U>&) noexcept {}  // NOLINT: converting, as allocators are

  T* allocate(std::size_t n) {
    if (n != 1 || kFromHeap) return std::allocator<T>().allocate(n);
    Pool& pool = Kind();
    std::lock_guard<std::mutex> guard(pool.lock);
    if (pool.free == nullptr) {
      pool.blocks.push_back(std::make_unique<Slot[]>(BLOCK_SLOTS));
      Slot* block = pool.blocks.back().get();
      for (std::size_t i = BLOCK_SLOTS; i-- > 0;) {
        block[i].next = pool.free;
        pool.free = &block[i];
      }
    }
    Slot* slot = pool.free;
    pool.free = slot->next;
    return reinterpret_cast<T*>(slot->bytes);
  }

  void deallocate(T* p, std::size_t n) noexcept {
    if (n != 1 || kFromHeap) return std::allocator<T>().deallocate(p, n);
    Pool& pool = Kind();
    std::lock_guard<std::mutex> guard(pool.lock);
    Slot* slot = reinterpret_cast<Slot*>(p);
    slot->next = pool.free;
    pool.free = slot;
  }

  template <class U>
  bool operator==(const BlockPoolAllocator<U>&) const noexcept {
    return true;
  }

 private:
  // Under the address checker every record comes from the heap, so that a
  // record used after it was let go of is still caught.
#if defined(__SANITIZE_ADDRESS__)
  static constexpr bool kFromHeap = true;
#else
  static constexpr bool kFromHeap = false;
#endif
  union Slot {
    Slot* next;
    alignas(T) unsigned char bytes[sizeof(T)];
  };
  struct Pool {
    std::mutex lock;
    std::vector<std::unique_ptr<Slot[]>> blocks;
    Slot* free = nullptr;
  };
  // Made once and never destroyed, so that a record let go of while the
  // program ends still finds its list.
  static Pool& Kind() {
    static Pool* pool = new Pool;
    return *pool;
  }
};

}  // namespace ardel::game
