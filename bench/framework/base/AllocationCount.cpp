/*
 * Replaces the program's plain and array operator new and delete, so that each such allocation
 * passes through one pair of helpers that keep the counts. The helpers update three shared
 * atomics, which the functions in ardel::bench read. Relaxed order suffices, as the counters guard
 * no other data.
 */
#include "AllocationCount.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<uint64_t> allocations{0};
// The bytes of the blocks operator new handed out and not yet freed, and
// their most since the last reset.
std::atomic<int64_t> live{0}, peak{0};

void* Allocate(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would be taken below for a failure and throw.
  if (size == 0) size = 1;
  if (void* p = std::malloc(size)) {
    // The usable size, not the requested one, is added, since Free can ask for the same number
    // again.
    const int64_t now = live.fetch_add(static_cast<int64_t>(malloc_usable_size(p)), std::memory_order_relaxed) +
                        static_cast<int64_t>(malloc_usable_size(p));
    int64_t most = peak.load(std::memory_order_relaxed);
    // A failed exchange reloads `most`: with now 300 and most 200, another thread's 350 ends the
    // loop.
    while (now > most && !peak.compare_exchange_weak(most, now, std::memory_order_relaxed)) {
    }
    return p;
  }
  throw std::bad_alloc();
}

void Free(void* p) {
  if (p == nullptr) return;
  // The size must be read while the block is still allocated.
  live.fetch_sub(static_cast<int64_t>(malloc_usable_size(p)), std::memory_order_relaxed);
  std::free(p);
}

}  // namespace

uint64_t ardel::bench::AllocationCount() { return allocations.load(std::memory_order_relaxed); }
int64_t ardel::bench::LiveHeapBytes() { return live.load(std::memory_order_relaxed); }
int64_t ardel::bench::PeakHeapBytes() { return peak.load(std::memory_order_relaxed); }
void ardel::bench::ResetPeakHeapBytes() { peak.store(live.load(std::memory_order_relaxed), std::memory_order_relaxed); }

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { Free(p); }
void operator delete[](void* p) noexcept { Free(p); }
void operator delete(void* p, std::size_t) noexcept { Free(p); }
void operator delete[](void* p, std::size_t) noexcept { Free(p); }
