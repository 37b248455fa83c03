/*
 * Runs a four-word shift-and-xor generator: each Next drops the oldest word and appends a freshly
 * mixed one, so equal seeds repeat the same numbers.
 */
#include "framework/base/Xorshift128.h"

#include <chrono>

#include "framework/base/Exceptions.h"
#include "framework/base/JSystem.h"

namespace ardel::java::util {

Xorshift128::Xorshift128() {
  // The monotonic clock counts from boot on this platform.
  // A stepped run seeds from its stepped clock.
  auto upMillis =
      java::lang::JSystem::SteppedClock()
          ? java::lang::JSystem::CurrentTimeMillis()
          : std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
                .count();
  // The mask keeps 31 bits, so the cast stays non-negative; the seed starts over at 0 after 2^31
  // ms, about 24.8 days.
  SetSeed(static_cast<int32_t>(static_cast<uint64_t>(upMillis) & 0x7FFFFFFF));
}

void Xorshift128::SetSeed(int32_t seed) {
  _x = static_cast<uint32_t>(seed) & 0x7FFFFFFF;
  // Nonzero constants keep the state off all 0 even when _x becomes 0, as for seed INT32_MIN.
  _y = 362436069;
  _z = 521288629;
  _w = 88675123;
}

void Xorshift128::SetSeed(uint32_t seedX, uint32_t seedY, uint32_t seedZ, uint32_t seedW) {
  if ((seedX | seedY | seedZ | seedW) == 0) throw ArgumentException("Xorshift128 seeds must not all be 0.");
  _x = seedX;
  _y = seedY;
  _z = seedZ;
  _w = seedW;
}

int32_t Xorshift128::Next() {
  uint32_t t = _x ^ (_x << 11);
  t ^= t >> 8;
  _x = _y;
  _y = _z;
  _z = _w;
  _w = _w ^ (_w >> 19) ^ t;
  return static_cast<int32_t>(_w);
}

}  // namespace ardel::java::util
