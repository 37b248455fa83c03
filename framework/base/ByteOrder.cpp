/*
 * Reverses the bytes inside each 4- or 8-byte number while copying a run of them. With SSSE3 on
 * x86, whole 16-byte blocks are shuffled first and the scalar loop finishes the rest. Otherwise
 * the scalar loop does it all, and a big-endian machine just copies.
 */
#include "framework/base/ByteOrder.h"

#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <tmmintrin.h>
#define ARDEL_BYTE_ORDER_SSSE3 1
#include "framework/base/CpuFeatures.h"
#endif

namespace ardel {

namespace {

#if defined(ARDEL_BYTE_ORDER_SSSE3)
// The numbers of `bytes` bytes at `from`, 16 bytes at a time, swapped into
// `to`; answers how many bytes it did (a multiple of 16).
__attribute__((target("ssse3"))) std::size_t SwapBlocks(const uint8_t* from, uint8_t* to, std::size_t bytes,
                                                        int width) {
  // Each entry is the source index for that output byte, so bytes never cross from one number into
  // the next.
  const __m128i order = width == 8 ? _mm_setr_epi8(7, 6, 5, 4, 3, 2, 1, 0, 15, 14, 13, 12, 11, 10, 9, 8)
                                   : _mm_setr_epi8(3, 2, 1, 0, 7, 6, 5, 4, 11, 10, 9, 8, 15, 14, 13, 12);
  std::size_t k = 0;
  for (; k + 16 <= bytes; k += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + k));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + k), _mm_shuffle_epi8(v, order));
  }
  return k;
}
#endif

}  // namespace

void CopyBigEndian(const void* from, void* to, std::size_t n, int width) noexcept {
  const auto* f = static_cast<const uint8_t*>(from);
  auto* t = static_cast<uint8_t*>(to);
  const std::size_t bytes = n * static_cast<std::size_t>(width);
  if constexpr (std::endian::native == std::endian::big) {
    std::memcpy(t, f, bytes);
    return;
  }
  std::size_t k = 0;
#if defined(ARDEL_BYTE_ORDER_SSSE3)
  if (bytes >= 16 && HasSsse3()) k = SwapBlocks(f, t, bytes, width);
#endif
  // Both widths divide 16, so k resumes at the start of a number: seven 4-byte numbers are 28
  // bytes, 16 shuffled and 12 swapped here.
  for (; k < bytes; k += static_cast<std::size_t>(width)) {
    if (width == 8) {
      uint64_t v;
      std::memcpy(&v, f + k, 8);
      v = __builtin_bswap64(v);
      std::memcpy(t + k, &v, 8);
    } else {
      uint32_t v;
      std::memcpy(&v, f + k, 4);
      v = __builtin_bswap32(v);
      std::memcpy(t + k, &v, 4);
    }
  }
}

}  // namespace ardel
