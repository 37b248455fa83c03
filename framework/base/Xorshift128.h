// Marsaglia's xorshift128 (2003) over four unsigned 32-bit words. Its numbers
// are the new `_w` read as signed, so half of them are negative.
#pragma once

#include <cstdint>

namespace ardel::java::util {

class Xorshift128 {
 public:
  // Seeded from the system's millisecond up-time counter.
  Xorshift128();
  explicit Xorshift128(int32_t seed) { SetSeed(seed); }

  // `_x` = seed AND 0x7FFFFFFF, the other words their fixed starting values.
  void SetSeed(int32_t seed);
  // The four words as given; all four 0 (a state the generator never leaves):
  // ArgumentException, and the state stays as it was.
  void SetSeed(uint32_t seedX, uint32_t seedY, uint32_t seedZ, uint32_t seedW);

  int32_t Next();

 private:
  uint32_t _x = 0, _y = 0, _z = 0, _w = 0;
};

}  // namespace ardel::java::util
