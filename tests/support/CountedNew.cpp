// The replaced operator new behind CountedNew.h (the plain build only).
#include "tests/support/CountedNew.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "tests/support/Sanitized.h"

namespace {

// Every replaced form of new takes its block from malloc or aligned_alloc and passes it to
// Counted, which updates these relaxed atomics; every delete ends in Free, which takes the block's
// bytes off again. Both sides measure with malloc_usable_size, so a block adds and removes the
// same amount without a header of its own. Under the sanitizers the operators are left out and the
// counters stay at zero.
std::atomic<uint64_t> countedNews{0};
// The usable bytes of the blocks handed out and not yet freed, and their
// most since the last reset.
std::atomic<int64_t> liveBytes{0}, peakBytes{0};

}  // namespace

namespace ardel::testing {

bool NewCounted() { return !kSanitized; }
uint64_t NewCount() { return countedNews.load(std::memory_order_relaxed); }
int64_t LiveHeapBytes() { return liveBytes.load(std::memory_order_relaxed); }
int64_t PeakHeapBytes() { return peakBytes.load(std::memory_order_relaxed); }
void ResetPeakHeapBytes() { peakBytes.store(liveBytes.load(std::memory_order_relaxed), std::memory_order_relaxed); }

}  // namespace ardel::testing

#ifndef ARDEL_TEST_SANITIZED

namespace {

void* Counted(void* p) {
  // Tested before any counter moves, so a failed allocation is not counted.
  if (p == nullptr) throw std::bad_alloc();
  countedNews.fetch_add(1, std::memory_order_relaxed);
  const auto size = static_cast<int64_t>(malloc_usable_size(p));
  const int64_t now = liveBytes.fetch_add(size, std::memory_order_relaxed) + size;
  int64_t most = peakBytes.load(std::memory_order_relaxed);
  // A failed exchange reloads most, so the loop ends by storing or on finding a peak at least as
  // high: with now 900 and most 800, another thread's 950 makes it stop without a store.
  while (now > most && !peakBytes.compare_exchange_weak(most, now, std::memory_order_relaxed)) {
  }
  return p;
}

// malloc(0) may return null, which Counted would take for exhausted memory, so an empty request
// asks for one byte.
void* CountedAllocate(std::size_t size) { return Counted(std::malloc(size == 0 ? 1 : size)); }

void* CountedAllocateAligned(std::size_t size, std::align_val_t align) {
  const auto a = static_cast<std::size_t>(align);
  // Rounds up to a multiple of the alignment, as aligned_alloc expects: 100 bytes at 64 become
  // 128, and zero becomes one full 64.
  const std::size_t rounded = (size == 0 ? a : (size + a - 1) / a * a);
  return Counted(std::aligned_alloc(a, rounded));
}

void Free(void* p) noexcept {
  if (p == nullptr) return;
  // The size has to be read while the block is still allocated.
  liveBytes.fetch_sub(static_cast<int64_t>(malloc_usable_size(p)), std::memory_order_relaxed);
  std::free(p);
}

}  // namespace

void* operator new(std::size_t size) { return CountedAllocate(size); }
void* operator new[](std::size_t size) { return CountedAllocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  // Counted reports failure by throwing; this form must answer null instead.
  try {
    return CountedAllocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return CountedAllocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new(std::size_t size, std::align_val_t align) { return CountedAllocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return CountedAllocateAligned(size, align); }
void operator delete(void* p) noexcept { Free(p); }
void operator delete[](void* p) noexcept { Free(p); }
void operator delete(void* p, std::size_t) noexcept { Free(p); }
void operator delete[](void* p, std::size_t) noexcept { Free(p); }
void operator delete(void* p, std::align_val_t) noexcept { Free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { Free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { Free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { Free(p); }

#endif
