/*
 * Fills a table of 55 entries from the seed by subtraction modulo M, then answers each number as
 * the difference of two entries picked by cursors that circle the table. Each result replaces the
 * entry under the first cursor, so later numbers depend on earlier calls.
 */
#include "framework/base/SubtractiveRandom.h"

#include <random>

namespace ardel::java::util {

namespace {

// 32-bit two's-complement arithmetic, wrapping as the generator expects.
int32_t Sub(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)); }

int32_t FreshSeed() {
  std::random_device device;
  return static_cast<int32_t>(device());
}

}  // namespace

SubtractiveRandom::SubtractiveRandom() { Seed(FreshSeed()); }

SubtractiveRandom::SubtractiveRandom(int32_t seed) { Seed(seed); }

void SubtractiveRandom::Seed(int32_t seed) {
  // INT32_MIN has no positive counterpart in 32 bits, so M stands in for it. Seeds 5 and -5 give
  // the same sequence.
  const int32_t a = seed == INT32_MIN ? M : (seed < 0 ? -seed : seed);
  int32_t mj = 161803398 - a;
  S[55] = mj;
  int32_t mk = 1;
  for (int i = 1; i < 55; ++i) {
    // 21 and 55 share no factor, so ii visits each index from 1 to 54 once.
    int ii = (21 * i) % 55;
    S[ii] = mk;
    mk = Sub(mj, mk);
    if (mk < 0) mk += M;
    mj = S[ii];
  }
  for (int k = 0; k < 4; ++k) {
    for (int i = 1; i < 56; ++i) {
      S[i] = Sub(S[i], S[1 + (i + 30) % 55]);
      if (S[i] < 0) S[i] += M;
    }
  }
  inext = 0;
  inextp = 21;
}

int32_t SubtractiveRandom::Next() {
  if (++inext >= 56) inext = 1;
  if (++inextp >= 56) inextp = 1;
  int32_t r = Sub(S[inext], S[inextp]);
  if (r == M) --r;
  if (r < 0) r += M;
  S[inext] = r;
  return r;
}

}  // namespace ardel::java::util
