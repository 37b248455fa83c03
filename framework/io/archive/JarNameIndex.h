// The hash index behind the resource archive's name table and its lookup
// cache: names kept by their owner (one block of units, items by position),
// found through an open-addressed table of 32-bit hash tags and positions.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace ardel::stage::util {

// A 64-bit hash of the units, eight bytes at a time in two lanes, mixed at
// the end so that its upper half alone spreads names well.
inline uint64_t JarNameHash(std::u16string_view name) noexcept {
  constexpr uint64_t P1 = 0x9E3779B185EBCA87ULL;
  constexpr uint64_t P2 = 0xC2B2AE3D27D4EB4FULL;
  const char* p = reinterpret_cast<const char*>(name.data());
  std::size_t n = name.size() * sizeof(char16_t);
  uint64_t a = P1 ^ (static_cast<uint64_t>(n) * P2);
  uint64_t b = P2;
  auto round = [](uint64_t acc, uint64_t v) { return std::rotl(acc + v * P2, 31) * P1; };
  while (n >= 16) {
    uint64_t x;
    uint64_t y;
    std::memcpy(&x, p, 8);
    std::memcpy(&y, p + 8, 8);
    a = round(a, x);
    b = round(b, y);
    p += 16;
    n -= 16;
  }
  if (n >= 8) {
    uint64_t x;
    std::memcpy(&x, p, 8);
    a = round(a, x);
    p += 8;
    n -= 8;
  }
  if (n > 0) {
    uint64_t x = 0;
    std::memcpy(&x, p, n);
    b = round(b, x);
  }
  uint64_t h = a ^ std::rotl(b, 27);
  h ^= h >> 33;
  h *= 0xFF51AFD7ED558CCDULL;
  h ^= h >> 33;
  h *= 0xC4CEB9FE1A85EC53ULL;
  h ^= h >> 33;
  return h;
}

// Positions of items by name hash; the names themselves stay with the
// owner, which answers an item's name through `keyOf(position)`. Positions
// are below 2^32 - 1; each name is added once (the owner finds it first).
class JarNameIndex {
 public:
  // Empties the index and makes room for `expected` names without growing.
  void Reset(std::size_t expected) {
    std::size_t capacity = 16;
    while (capacity < expected * 2) capacity *= 2;
    slots_.assign(capacity, 0);
    mask_ = capacity - 1;
    size_ = 0;
  }

  // Forgets every name, keeping the room.
  void Clear() {
    if (size_ == 0) return;
    std::fill(slots_.begin(), slots_.end(), 0);
    size_ = 0;
  }

  std::size_t Size() const { return size_; }

  // The position of `name` (whose JarNameHash is `hash`), -1 when absent.
  template <class KeyOf>
  int64_t Find(std::u16string_view name, uint64_t hash, const KeyOf& keyOf) const {
    if (size_ == 0) return -1;
    const uint32_t tag = static_cast<uint32_t>(hash >> 32);
    for (std::size_t at = tag & mask_;; at = (at + 1) & mask_) {
      const uint64_t slot = slots_[at];
      if (slot == 0) return -1;
      if (static_cast<uint32_t>(slot >> 32) == tag) {
        const uint32_t position = static_cast<uint32_t>(slot) - 1;
        if (SameUnits(keyOf(position), name)) return position;
      }
    }
  }

  // Adds the item at `position` under its name's hash.
  void Add(uint64_t hash, uint32_t position) {
    if (slots_.empty() || (size_ + 1) * 2 > slots_.size()) Grow();
    Place(static_cast<uint32_t>(hash >> 32), position + 1);
    ++size_;
  }

 private:
  // Compared as bytes: the units' own comparison goes one by one.
  static bool SameUnits(std::u16string_view a, std::u16string_view b) {
    // (An empty view may hold no pointer, which memcmp must not see.)
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(char16_t)) == 0);
  }

  void Place(uint32_t tag, uint32_t slotPosition) {
    std::size_t at = tag & mask_;
    while (slots_[at] != 0) at = (at + 1) & mask_;
    slots_[at] = static_cast<uint64_t>(tag) << 32 | slotPosition;
  }

  void Grow() {
    std::vector<uint64_t> old;
    old.swap(slots_);
    const std::size_t capacity = old.empty() ? 16 : old.size() * 2;
    slots_.assign(capacity, 0);
    mask_ = capacity - 1;
    for (const uint64_t slot : old) {
      if (slot != 0) Place(static_cast<uint32_t>(slot >> 32), static_cast<uint32_t>(slot));
    }
  }

  // Hash tag in the upper half, position + 1 in the lower (0: empty).
  std::vector<uint64_t> slots_;
  std::size_t mask_ = 0;
  std::size_t size_ = 0;
};

}  // namespace ardel::stage::util
