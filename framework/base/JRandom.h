// The framework's random-number source. Each JRandom holds three generators,
// seeded alike; the process-wide selector Logic decides which one answers (only
// that one advances). fix_ forces every seed to 0, so that a recorded input
// replay sees the same numbers when it is played back.
//
// A JRandom has no lock: one thread uses it at a time. Logic and fix_ are
// shared by all threads.
#pragma once

#include <atomic>
#include <cstdint>

#include "framework/base/SubtractiveRandom.h"
#include "framework/base/Xorshift128.h"

namespace ardel::java::util {

class JRandom {
 public:
  enum class Logics : int32_t { Default = 0, Stage2018 = 1, Xorshift128 = 2 };

  // When set, every seeding uses 0.
  static std::atomic<bool> fix_;

  // The selector; `Default` at start. A value other than Stage2018 or
  // Xorshift128 selects the default generator.
  static Logics Logic() noexcept { return logic_.load(std::memory_order_relaxed); }
  static void SetLogic(Logics logic) noexcept { logic_.store(logic, std::memory_order_relaxed); }

  // Seeded with the current time in milliseconds since 1970.
  JRandom();
  explicit JRandom(int64_t seed);

  // Replaces all three generators, seeded with the low 32 bits of `seed` (0
  // while fix_ is set).
  void SetSeed(int64_t seed);

  int32_t NextInt();
  // NextInt() % n, the remainder taking the sign of the dividend; n = 0 gives
  // NextInt() unreduced.
  int32_t NextInt(int32_t n);
  // NextInt() widened to 64 bits.
  int64_t NextLong() { return NextInt(); }

 private:
  static std::atomic<Logics> logic_;

  SubtractiveRandom random_{0};
  Random2018 random2018_{0};
  Xorshift128 randomXor_{0};
};

}  // namespace ardel::java::util
