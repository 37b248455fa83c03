#include "game/forms/widgets/Random.h"

#include <mutex>

#include "framework/base/JRandom.h"
#include "framework/base/JSystem.h"

namespace ardel::RuDoviRediro {

namespace {
// The frame loop is the generator's only user in the game; the lock keeps a
// screen built on a loader thread from racing it.
std::mutex& RandomLock() {
  static std::mutex m;
  return m;
}
java::util::JRandom& Generator() {
  static java::util::JRandom random(java::lang::JSystem::CurrentTimeMillis());
  return random;
}
int32_t Next() {
  std::lock_guard<std::mutex> hold(RandomLock());
  return Generator().NextInt();
}
}  // namespace

int32_t Random::Get() { return Next(); }

int32_t Random::Get(int32_t min, int32_t max) {
  const int64_t span = int64_t{max} + 1 - min;
  if (span == 0) return min;
  // One draw covers 31 bits; a wider span takes a second one so that its
  // upper half can come up too.
  const int64_t magnitude = span < 0 ? -span : span;
  const int64_t draw = magnitude > 0x7FFFFFFF ? (int64_t{Next()} << 31) | Next() : int64_t{Next()};
  const int64_t r = draw % span;
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(min) + r));
}

int32_t Random::Get(int32_t n) {
  if (n == 0) return 0;
  const int64_t v = Next();
  return static_cast<int32_t>((v < 0 ? -v : v) % n);
}

void Random::SetSeed(int64_t seed) {
  std::lock_guard<std::mutex> hold(RandomLock());
  Generator().SetSeed(seed);
}

}  // namespace ardel::RuDoviRediro
