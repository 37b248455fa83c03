/*
 * Counts a decoder's allocations against a per-thread budget, so a picture file cannot make it
 * take unbounded memory. DecodeBudgetScope points the thread at a budget, and the malloc, realloc
 * and free functions then charge and refund it through the size stored before each block. A block
 * must therefore be freed or resized only through these functions.
 */
#include "platform/image/DecodeBudget.h"

#include <cstdlib>
#include <cstring>

#include "platform/image/StbImageCodec.h"

namespace ardel::platform {

namespace {

// The memory that the decoder running on this thread may still take; no limit
// outside a decode. Every block carries its size in front so that frees and
// reallocations give back exactly what they took.
thread_local DecodeBudget* tDecodeBudget = nullptr;

// A whole alignment unit, so the pointer handed out stays aligned for any ordinary type.
constexpr std::size_t kBudgetBlockHeader = alignof(std::max_align_t);

unsigned char* BudgetBlockBase(void* p) { return static_cast<unsigned char*>(p) - kBudgetBlockHeader; }

std::size_t BudgetBlockSize(void* p) {
  std::size_t size;
  std::memcpy(&size, BudgetBlockBase(p), sizeof size);
  return size;
}

bool TakeFromBudget(std::size_t size) {
  if (!tDecodeBudget) return true;
  // Comparing before subtracting keeps the unsigned remainder from wrapping.
  if (size > tDecodeBudget->left) return false;
  tDecodeBudget->left -= size;
  return true;
}

void GiveBackToBudget(std::size_t size) {
  if (tDecodeBudget) tDecodeBudget->left += size;
}

}  // namespace

// The previous budget is kept and put back on destruction, so scopes can nest.
DecodeBudgetScope::DecodeBudgetScope(DecodeBudget* budget) : saved_(tDecodeBudget) { tDecodeBudget = budget; }

DecodeBudgetScope::~DecodeBudgetScope() { tDecodeBudget = saved_; }

void* DecodeBudgetMalloc(std::size_t size) {
  // The overflow test comes first so that adding the header cannot wrap. The header itself is not
  // charged.
  if (size > SIZE_MAX - kBudgetBlockHeader || !TakeFromBudget(size)) return nullptr;
  auto* base = static_cast<unsigned char*>(std::calloc(1, size + kBudgetBlockHeader));
  if (!base) {
    GiveBackToBudget(size);
    return nullptr;
  }
  std::memcpy(base, &size, sizeof size);
  return base + kBudgetBlockHeader;
}

void DecodeBudgetFree(void* p) {
  if (!p) return;
  GiveBackToBudget(BudgetBlockSize(p));
  std::free(BudgetBlockBase(p));
}

void* DecodeBudgetRealloc(void* p, std::size_t size) {
  if (!p) return DecodeBudgetMalloc(size);
  const std::size_t old = BudgetBlockSize(p);
  // Only growth is charged: 1000 to 1500 bytes takes 500. On refusal the old block stays valid and
  // still belongs to the caller.
  if (size > SIZE_MAX - kBudgetBlockHeader || (size > old && !TakeFromBudget(size - old))) return nullptr;
  auto* base = static_cast<unsigned char*>(std::realloc(BudgetBlockBase(p), size + kBudgetBlockHeader));
  if (!base) {
    if (size > old) GiveBackToBudget(size - old);
    return nullptr;
  }
  if (size < old) GiveBackToBudget(old - size);
  if (size > old) std::memset(base + kBudgetBlockHeader + old, 0, size - old);
  // The moved header still holds the old size, which would make the later refund wrong.
  std::memcpy(base, &size, sizeof size);
  return base + kBudgetBlockHeader;
}

std::size_t DecodeBudgetFor(int32_t w, int32_t h, int32_t length) {
  // Widened to 64 bits before multiplying. For 640 x 480 this is 672 * 512 = 344064 padded pixels,
  // or 13762560 bytes at 40 each.
  const uint64_t paddedPixels = (static_cast<uint64_t>(w) + 32) * (static_cast<uint64_t>(h) + 32);
  return static_cast<std::size_t>(paddedPixels * 40 + static_cast<uint64_t>(length) * 2 + (1u << 20));
}

bool WithinPictureLimits(int64_t w, int64_t h) {
  // The sides are bounded before the product is computed.
  return w >= 1 && h >= 1 && w <= StbImageCodec::MAX_DIMENSION && h <= StbImageCodec::MAX_DIMENSION &&
         w * h <= StbImageCodec::MAX_PIXELS;
}

}  // namespace ardel::platform
