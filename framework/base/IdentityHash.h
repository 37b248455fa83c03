// The identity hash of an object: derived from where it lives, never from its
// value, so it stays the same while the object exists.
#pragma once

#include <cstdint>

namespace ardel {

inline int32_t IdentityHash(const void* object) noexcept {
  auto bits = reinterpret_cast<uintptr_t>(object);
  uint64_t h = static_cast<uint64_t>(bits) * 0x9E3779B97F4A7C15ull;
  return static_cast<int32_t>(static_cast<uint32_t>(h >> 32));
}

}  // namespace ardel
