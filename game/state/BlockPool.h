// Records of one kind made in blocks of many, each given back to its kind's
// list when let go of: the many records a town makes at once (its
// residents' blank diary entries) then lie together, apart from the records
// the town's frames walk, and a town made again reuses their room.
#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

#include "framework/base/AddressChecked.h"

namespace ardel::game {

namespace block_pool_detail {

// Every kind's blocks, type-erased, so that all of them can be given back
// at once.
class Kind {
 public:
  virtual ~Kind() = default;
  virtual void ReleaseIfUnused() = 0;
};
// Made once and never destroyed, like the kinds themselves.
inline std::mutex& KindsLock() {
  static std::mutex* lock = new std::mutex;
  return *lock;
}
inline std::vector<Kind*>& Kinds() {
  static std::vector<Kind*>* kinds = new std::vector<Kind*>;
  return *kinds;
}

}  // namespace block_pool_detail

// Gives back to the heap the blocks of every kind none of whose records is
// held now (a kind with one still held keeps all of its blocks), as when a
// town is let go of before the next one is made.
inline void ReleaseUnusedBlocks() {
  std::lock_guard<std::mutex> guard(block_pool_detail::KindsLock());
  for (block_pool_detail::Kind* kind : block_pool_detail::Kinds()) kind->ReleaseIfUnused();
}

// An allocator for std::allocate_shared: one object at a time comes from its
// kind's blocks (the shared record and its count together), anything else
// from the heap. The blocks are kept for the program's life; a record let go
// of on another thread is given back under the kind's lock.
template <class T>
class BlockPoolAllocator {
 public:
  using value_type = T;
  static constexpr std::size_t BLOCK_SLOTS = 256;
  // Under the address checker every record comes from the heap, so that a
  // record used after it was let go of is still caught.
  static constexpr bool FROM_HEAP = kAddressChecked;

  BlockPoolAllocator() noexcept = default;
  template <class U>
  BlockPoolAllocator(const BlockPoolAllocator<U>&) noexcept {}  // NOLINT: converting, as allocators are

  T* allocate(std::size_t n) {
    if (n != 1 || FROM_HEAP) return std::allocator<T>().allocate(n);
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
    ++pool.held;
    return reinterpret_cast<T*>(slot->bytes);
  }

  void deallocate(T* p, std::size_t n) noexcept {
    if (n != 1 || FROM_HEAP) return std::allocator<T>().deallocate(p, n);
    Pool& pool = Kind();
    std::lock_guard<std::mutex> guard(pool.lock);
    Slot* slot = reinterpret_cast<Slot*>(p);
    slot->next = pool.free;
    pool.free = slot;
    --pool.held;
  }

  // The blocks this kind has now.
  static std::size_t Blocks() {
    Pool& pool = Kind();
    std::lock_guard<std::mutex> guard(pool.lock);
    return pool.blocks.size();
  }

  template <class U>
  bool operator==(const BlockPoolAllocator<U>&) const noexcept {
    return true;
  }

 private:
  union Slot {
    Slot* next;
    alignas(T) unsigned char bytes[sizeof(T)];
  };
  struct Pool final : block_pool_detail::Kind {
    std::mutex lock;
    std::vector<std::unique_ptr<Slot[]>> blocks;
    Slot* free = nullptr;
    std::size_t held = 0;
    void ReleaseIfUnused() override {
      std::lock_guard<std::mutex> guard(lock);
      if (held != 0) return;
      blocks.clear();
      free = nullptr;
    }
  };
  // Made once and never destroyed, so that a record let go of while the
  // program ends still finds its list.
  static Pool& Kind() {
    static Pool* pool = [] {
      auto* made = new Pool;
      std::lock_guard<std::mutex> guard(block_pool_detail::KindsLock());
      block_pool_detail::Kinds().push_back(made);
      return made;
    }();
    return *pool;
  }
};

// Readies a block of the shared records that std::allocate_shared<T> makes
// with a BlockPoolAllocator<T>, so that the next one made takes a free slot:
// one made and let go of at once takes its kind's first block, or another
// when every slot is held.
template <class T>
void ReadySharedBlock() {
  (void)std::allocate_shared<T>(BlockPoolAllocator<T>());
}

}  // namespace ardel::game
