// The memory budget and the size limits of a picture decode, shared by the
// codec's decoders: a decode takes its blocks through DecodeBudgetMalloc and
// its kin while a DecodeBudgetScope is open on its thread, and a block beyond
// what is left is refused (the decoder then fails cleanly). Outside a scope
// the blocks are not counted.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ardel::platform {

struct DecodeBudget {
  std::size_t left = 0;
};

// Installs a budget for the decode on this thread in this scope.
class DecodeBudgetScope {
 public:
  explicit DecodeBudgetScope(DecodeBudget* budget);
  ~DecodeBudgetScope();
  DecodeBudgetScope(const DecodeBudgetScope&) = delete;
  DecodeBudgetScope& operator=(const DecodeBudgetScope&) = delete;

 private:
  DecodeBudget* saved_;
};

// Blocks come zeroed (grown parts too): a damaged file can make a decoder read
// tables that it never filled, and those must read the same on every run.
void* DecodeBudgetMalloc(std::size_t size);
void* DecodeBudgetRealloc(void* p, std::size_t size);
void DecodeBudgetFree(void* p);

// What a decoder may allocate for a picture of w × h pixels from `length`
// bytes: the worst legitimate case is a 16-bit interlaced PNG (about 28 bytes a
// pixel at its peak) or a JPEG whose blocks are padded to 32-pixel units.
std::size_t DecodeBudgetFor(int32_t w, int32_t h, int32_t length);

// The sizes of picture the codec decodes and encodes (StbImageCodec's
// MAX_DIMENSION and MAX_PIXELS).
bool WithinPictureLimits(int64_t w, int64_t h);

}  // namespace ardel::platform
