/*
 * Seeds the three generators together and sends each draw to the one the selector names at that
 * moment.
 */
#include "framework/base/JRandom.h"

#include <chrono>

#include "framework/base/Arith.h"

namespace ardel::java::util {

std::atomic<bool> JRandom::fix_{false};
std::atomic<JRandom::Logics> JRandom::logic_{JRandom::Logics::Default};

namespace {

int64_t CurrentTimeMillis() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace

JRandom::JRandom() { SetSeed(CurrentTimeMillis()); }

JRandom::JRandom(int64_t seed) { SetSeed(seed); }

void JRandom::SetSeed(int64_t seed) {
  // Seeds that differ only above bit 31 give the same sequence: 4294967301 seeds like 5. The flag
  // is read only here, so setting it later leaves an existing JRandom unchanged until it is seeded
  // again.
  const int32_t s = fix_.load() ? 0 : static_cast<int32_t>(static_cast<uint64_t>(seed));
  random_ = SubtractiveRandom(s);
  random2018_ = Random2018(s);
  randomXor_ = Xorshift128(s);
}

int32_t JRandom::NextInt() {
  switch (Logic()) {
    case Logics::Xorshift128:
      return randomXor_.Next();
    case Logics::Stage2018:
      return random2018_.Next();
    default:
      return random_.Next();
  }
}

int32_t JRandom::NextInt(int32_t n) {
  // Drawn before n is looked at, so n = 0 advances the generator too.
  int32_t r = NextInt();
  // Mod keeps the smallest value % -1 defined (0).
  return n == 0 ? r : Mod(r, n);
}

}  // namespace ardel::java::util
