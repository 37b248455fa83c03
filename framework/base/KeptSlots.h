// Storage slots of one size kept for objects made and let go of again and
// again (a cache's records, their shared counts, a map's nodes): a slot let
// go of waits in its pool for the next object, and room can be made ahead,
// so that objects made in a steady frame take storage that is already there.
// A pool keeps at most `MAX_KEPT` free slots; what is let go of beyond that,
// and anything larger than a slot, goes back to the heap.
#pragma once

#include <cstddef>
#include <mutex>
#include <new>
#include <vector>

#include "framework/base/AddressChecked.h"

namespace ardel {

namespace kept_slots_detail {

template <class Tag, std::size_t MaxKept>
struct Pool {
  std::mutex lock;
  std::vector<void*> free;
  // The free slots readied; a slot needed when none is free tops them up to
  // this many again (0: one at a time).
  std::size_t readied = 0;
  // Made once and never destroyed: objects let go of at the program's end
  // still give their slots back.
  static Pool& Get() {
    static Pool* pool = [] {
      auto* p = new Pool;
      p->free.reserve(MaxKept);
      return p;
    }();
    return *pool;
  }
};

}  // namespace kept_slots_detail

// The pool of a kind of records: `Tag` names it, `SLOT_BYTES` is its slot's
// size, `MAX_KEPT` the most free slots it keeps.
template <class Tag, std::size_t SlotBytes, std::size_t MaxKept>
struct KeptSlots {
  static constexpr std::size_t SLOT_BYTES = SlotBytes;
  static constexpr std::size_t MAX_KEPT = MaxKept;
  // Under the address checker every object comes from the heap, so that one
  // used after it was let go of is still caught.
  static constexpr bool FROM_HEAP = kAddressChecked;

  // Tops the free slots up to `count` (at most MAX_KEPT), and tops them up
  // to as many again whenever a slot is needed while none is free: the
  // frame that makes the slot allocates anyway, and the next `count`
  // objects made take slots already there.
  static void Ready(std::size_t count) {
    if (FROM_HEAP) return;
    Pool& pool = Pool::Get();
    std::lock_guard<std::mutex> guard(pool.lock);
    const std::size_t want = count < MAX_KEPT ? count : MAX_KEPT;
    if (pool.readied < want) pool.readied = want;
    while (pool.free.size() < want) pool.free.push_back(::operator new(SLOT_BYTES));
  }
  // The free slots now.
  static std::size_t Free() {
    Pool& pool = Pool::Get();
    std::lock_guard<std::mutex> guard(pool.lock);
    return pool.free.size();
  }

  static void* Take(std::size_t bytes, std::size_t align) {
    if (FROM_HEAP || bytes > SLOT_BYTES || align > alignof(std::max_align_t)) return ::operator new(bytes);
    Pool& pool = Pool::Get();
    {
      std::lock_guard<std::mutex> guard(pool.lock);
      if (pool.free.empty()) {
        while (pool.free.size() < pool.readied) pool.free.push_back(::operator new(SLOT_BYTES));
      }
      if (!pool.free.empty()) {
        void* slot = pool.free.back();
        pool.free.pop_back();
        return slot;
      }
    }
    return ::operator new(SLOT_BYTES);
  }
  static void Give(void* p, std::size_t bytes, std::size_t align) noexcept {
    if (FROM_HEAP || bytes > SLOT_BYTES || align > alignof(std::max_align_t)) {
      ::operator delete(p);
      return;
    }
    Pool& pool = Pool::Get();
    {
      std::lock_guard<std::mutex> guard(pool.lock);
      if (pool.free.size() < MAX_KEPT) {
        pool.free.push_back(p);
        return;
      }
    }
    ::operator delete(p);
  }

 private:
  using Pool = kept_slots_detail::Pool<Tag, MaxKept>;
};

// An allocator (for std::allocate_shared, or a container's nodes) whose
// storage comes from the pool `Slots`.
template <class T, class Slots>
class KeptSlotAllocator {
 public:
  using value_type = T;
  template <class U>
  struct rebind {
    using other = KeptSlotAllocator<U, Slots>;
  };

  KeptSlotAllocator() noexcept = default;
  template <class U>
  KeptSlotAllocator(const KeptSlotAllocator<U, Slots>&) noexcept {}  // NOLINT: converting, as allocators are

  T* allocate(std::size_t n) { return static_cast<T*>(Slots::Take(n * sizeof(T), alignof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { Slots::Give(p, n * sizeof(T), alignof(T)); }

  template <class U>
  friend bool operator==(const KeptSlotAllocator&, const KeptSlotAllocator<U, Slots>&) noexcept {
    return true;
  }
};

}  // namespace ardel
