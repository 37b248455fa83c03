// The shared random generator and its picks.
#include "game/data/LibRandom.h"

#include <cstdlib>
#include <utility>

namespace ardel::game {

// Feeds the picks from one generator, a function-local static built on the first call, so a result
// depends on the draws made before it. The ranged, table and weighted picks come down to Random or
// GetRand, which draw from random_(). Adding, dropping or reordering a draw therefore changes what
// a stored seed reproduces under Replay.
java::util::JRandom& LibRandom::random_() {
  static java::util::JRandom generator;
  return generator;
}

int32_t LibRandom::Random(int32_t range) {
  if (range == 0) return 0;
  const int32_t n = random_().NextInt();
  // The draw is never negative, so the remainder is defined for every range.
  const int32_t r = n % range;
  return r < 0 ? -r : r;
}

int32_t LibRandom::GetRand(int32_t range) { return random_().NextInt(range); }

int32_t LibRandom::GetRand(int32_t range1, int32_t range2) {
  if (range1 == range2) return range1;
  const int32_t lo = range1 < range2 ? range1 : range2;
  // Computed in 64 bits, since the distance between two int32_t bounds can exceed int32_t. The + 1
  // makes the upper bound reachable: 7 and 3 give lo 3 and span 5.
  const int64_t span = static_cast<int64_t>(range1 < range2 ? range2 : range1) - lo + 1;
  if (span > INT32_MAX) return static_cast<int32_t>(lo + static_cast<int64_t>(random_().NextInt()) % span);
  return lo + GetRand(static_cast<int32_t>(span));
}

namespace {

// The integers lo .. hi - 1 in `a`, shuffled in place by one draw each.
template <class A>
void Shuffled(A& a, int32_t lo, int32_t length) {
  for (int32_t i = 0; i < length; ++i) a[i] = lo + i;
  // One draw per slot, taken over the whole length; another shuffle scheme would give a replayed
  // seed a different order.
  for (int32_t i = 0; i < length; ++i) std::swap(a[i], a[LibRandom::Random(length)]);
}

}  // namespace

Array<int32_t> LibRandom::GetRandTable(int32_t min, int32_t max) {
  if (min == max) return Array<int32_t>{min};
  const int32_t lo = min < max ? min : max;
  const int32_t length = (min < max ? max : min) - lo;
  Array<int32_t> a(length);
  Shuffled(a, lo, length);
  return a;
}

void LibRandom::GetRandTable(int32_t min, int32_t max, std::vector<int32_t>& table) {
  if (min == max) {
    table.assign(1, min);
    return;
  }
  const int32_t lo = min < max ? min : max;
  const int32_t length = (min < max ? max : min) - lo;
  table.resize(static_cast<size_t>(length));
  Shuffled(table, lo, length);
}

int32_t LibRandom::RandomChoice(const Array<int32_t>& ratio) {
  if (ratio == nullptr || ratio.Length() == 0) return -1;
  int32_t total = 0;
  for (int32_t w : ratio) total += w;
  return RandomChoice(ratio, total);
}

int32_t LibRandom::RandomChoice(const Array<int32_t>& ratio, int32_t ratioTotal) {
  if (ratio == nullptr || ratio.Length() == 0 || ratioTotal == 0) return -1;
  const int32_t r = Random(ratioTotal);
  int32_t sum = 0;
  for (int32_t i = 0; i < ratio.Length(); ++i) {
    sum += ratio[i];
    // Strictly greater, so a weight of 0 is not picked: {0, 30, 70} with r 0 passes index 0 and
    // stops at 1.
    if (sum > r) return i;
  }
  // Reached when the weights add up to less than ratioTotal: {10, 20} out of 100 gives -1 for r
  // from 30 to 99.
  return -1;
}

int32_t LibRandom::GetRatioValue(int32_t value, int32_t minRatio, int32_t maxRatio) {
  const int64_t r = GetRand(minRatio, maxRatio);
  const int64_t product = static_cast<int64_t>(value) * r;
  // 5 at 10 percent makes a product of 50, which gives 1 instead of 0; a drawn ratio of 0 gives 1
  // as well.
  if (value != 0 && (product < 0 ? -product : product) < 100) return value < 0 ? -1 : 1;
  return static_cast<int32_t>(product / 100);
}

int64_t LibRandom::GetRandSeed() { return random_().NextLong(); }

void LibRandom::SetRandSeed(int64_t seed) { random_().SetSeed(seed); }

void LibRandom::Replay(int64_t& storedSeed, const std::function<void()>& draws) {
  // Drawn before the reseed below; drawn after it, the value would follow from storedSeed and not
  // from the shared sequence.
  const int64_t fresh = GetRandSeed();
  if (storedSeed == 0) storedSeed = fresh;
  SetRandSeed(storedSeed);
  draws();
  SetRandSeed(fresh);
}

}  // namespace ardel::game
