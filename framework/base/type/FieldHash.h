// Hash building for the geometry values that hash over all their fields. The
// hashes agree with Equals(): equal fields give equal hashes (0 and -0 alike).
#pragma once

#include <bit>
#include <cstdint>

namespace ardel::stage::type::detail {

inline int32_t HashField(int32_t hash, int32_t v) { return hash * 31 + v; }
inline int32_t HashField(int32_t hash, bool v) { return hash * 31 + (v ? 1 : 0); }
inline int32_t HashField(int32_t hash, float v) {
  if (v == 0.0f) v = 0.0f;
  return hash * 31 + std::bit_cast<int32_t>(v);
}

}  // namespace ardel::stage::type::detail
