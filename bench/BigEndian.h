// The peers' reading of big-endian forms: plain reads through a cursor over
// bytes the benchmark made itself, so no bounds are checked.
#pragma once

#include <cstdint>

namespace ardel::bench {

// The big-endian int32 at `p`; `p` moves past it.
inline int32_t ReadBigInt(const uint8_t*& p) {
  const int32_t v = static_cast<int32_t>(static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 |
                                         static_cast<uint32_t>(p[2]) << 8 | p[3]);
  p += 4;
  return v;
}

}  // namespace ardel::bench
