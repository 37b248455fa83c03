// The one shared random generator of the game and the picks built on it.
// Every chance of the game draws here; a caller that must reproduce an
// outcome replays a stored seed around its draws (Replay). The generator is
// seeded from the clock when first used and never saved; SetRandSeed
// restarts it. No lock: the game logic and the screens use it from one
// thread.
//
// The helper library Lib offers these under the same names.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/Exceptions.h"
#include "framework/base/JRandom.h"

namespace ardel::game {

class LibRandom {
 public:
  LibRandom() = delete;

  // 0 for range 0; else |next mod range|: 0 .. |range| - 1.
  static int32_t Random(int32_t range);
  // next mod range (0 for -1); the raw draw for range 0.
  static int32_t GetRand(int32_t range);
  // A value between the bounds, both included, in either order; range1 with
  // no draw when they are equal.
  static int32_t GetRand(int32_t range1, int32_t range2);
  static int32_t GetRand(const Array<int32_t>& range) { return GetRand(range[0], range[1]); }
  static Array<int32_t> GetRandTable(int32_t max) { return GetRandTable(0, max); }
  // {min} when equal; else the integers from the lower bound up to the upper
  // (excluded), shuffled.
  static Array<int32_t> GetRandTable(int32_t min, int32_t max);
  // The same table (and the same draws) written into `table`, whose storage
  // is kept: a caller that shuffles every frame keeps one list for it.
  static void GetRandTable(int32_t min, int32_t max, std::vector<int32_t>& table);
  // A weighted index: -1 for an absent or empty array or a total of 0 (no
  // draw); else the first index whose running sum exceeds Random(total).
  static int32_t RandomChoice(const Array<int32_t>& ratio);
  static int32_t RandomChoice(const Array<int32_t>& ratio, int32_t ratioTotal);
  // An entry at Random(count); an empty list is an index error.
  template <class L>
  static auto& RandomOf(L& list) {
    const int32_t n = static_cast<int32_t>(list.size());
    if (n == 0) throw IndexOutOfRangeException("Index was outside the bounds of the array.");
    return list[static_cast<size_t>(Random(n))];
  }
  template <class T>
  static T& RandomOf(const Array<T>& array) {
    return array[Random(array.Length())];
  }
  // value x GetRand(minRatio, maxRatio) / 100; 1 with value's sign where a
  // non-zero value would give less than one.
  static int32_t GetRatioValue(int32_t value, int32_t minRatio, int32_t maxRatio);
  // A fresh non-negative seed (one draw of the shared sequence).
  static int64_t GetRandSeed();
  static void SetRandSeed(int64_t seed);
  static void Randomize(int64_t seed) { SetRandSeed(seed); }

  // Replays the draws of `draws` from the stored seed: draws a fresh seed,
  // stores it when `storedSeed` is 0, runs `draws` from the stored seed and
  // then continues the shared sequence from the fresh one, so what follows
  // does not depend on how many draws `draws` made.
  static void Replay(int64_t& storedSeed, const std::function<void()>& draws);

  // The shared generator.
  static java::util::JRandom& random_();
};

}  // namespace ardel::game
