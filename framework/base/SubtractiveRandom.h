// Knuth's subtractive random generator, in the arrangement of Numerical
// Recipes' ran3 (modulus 2^31 - 1, seed constant 161803398): the platform
// generator that JRandom answers from by default. Random2018 is the same
// generator with the second index started at 31 instead of 21.
#pragma once

#include <cstdint>

namespace ardel::java::util {

class SubtractiveRandom {
 public:
  // Seeded from a fresh nondeterministic source.
  SubtractiveRandom();
  explicit SubtractiveRandom(int32_t seed);

  // The next number, from 0 to 2147483646.
  int32_t Next();

 protected:
  static constexpr int32_t M = 2147483647;

  // S[0] is never read; the indices run from 1 to 55.
  int32_t S[56] = {};
  int32_t inext = 0;
  int32_t inextp = 21;

 private:
  void Seed(int32_t seed);
};

class Random2018 : public SubtractiveRandom {
 public:
  Random2018() { Init(); }
  explicit Random2018(int32_t seed) : SubtractiveRandom(seed) { Init(); }

  // Moves the second index to 31, where this variant starts.
  void Init() { inextp = 31; }
};

}  // namespace ardel::java::util
