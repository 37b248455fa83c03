// The helper library's ratios, ramps, curves and rule-table calculations.
#include "game/data/lib/LibNumbers.h"

#include <algorithm>

#include "framework/base/Arith.h"
#include "framework/base/graph/Graph.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "game/data/LibRandom.h"

namespace ardel::RuDoviRediro {

using stage::graph::Graph;

// Evaluates the comparisons and operators of rule tables and reduces counters, levels and curves
// to plain integers. No call leaves state behind in this class, so the order of calls does not
// matter; the random operator alone draws on an outside source. The floating-point ratios pass
// through ToLong and then share the integer versions. Where a sum or product could exceed its
// type, the work is done in unsigned, 64-bit or 128-bit arithmetic and narrowed at the end.
bool LibNumbers::Comp(int64_t num1, int32_t sign, int64_t num2) {
  // The sign reads from left to right whatever the constant is called: Comp(3, COMPARA_OVER_UP, 5)
  // tests 3 < 5 and is true.
  switch (sign) {
    case COMPARA_OVER_UP:
      return num1 < num2;
    case COMPARA_OVER:
      return num1 <= num2;
    case COMPARA_UNDER:
      return num1 >= num2;
    case COMPARA_LESS:
      return num1 > num2;
    case COMPARA_EQUAL:
      return num1 == num2;
    case COMPARA_NOT_EQUAL:
      return num1 != num2;
    default:
      return false;
  }
}

int32_t LibNumbers::Col(int32_t ope, int32_t original, int32_t value) {
  switch (ope) {
    case COL_RND:
      return game::LibRandom::Random(value);
    case COL_ADD:
      // Signed overflow is undefined in C++, so the sum is taken unsigned and wraps: INT32_MAX + 1
      // gives INT32_MIN.
      return static_cast<int32_t>(static_cast<uint32_t>(original) + static_cast<uint32_t>(value));
    case COL_SUB:
      return static_cast<int32_t>(static_cast<uint32_t>(original) - static_cast<uint32_t>(value));
    case COL_MUL:
      return static_cast<int32_t>(static_cast<uint32_t>(original) * static_cast<uint32_t>(value));
    case COL_DIV:
      if (value == 0 && stage::Config::DEBUG) stage::util::Log::Print(u"----- Warning : Lib.col() COL_DIV -----");
      return Div(original, value);
    case COL_MOD:
      if (value == 0 && stage::Config::DEBUG) stage::util::Log::Print(u"----- Warning Lib.col() COL_MOD -----");
      return Mod(original, value);
    default:
      return original;
  }
}

int32_t LibNumbers::GetRatio(int64_t now, int64_t max) {
  if (now < 1 || max < 1) return 0;
  // now x 100 cannot overflow for the counters of the game; beyond that the
  // quotient is taken in 128 bits.
  __int128 r = static_cast<__int128>(now) * 100 / max;
  return static_cast<int32_t>(std::clamp<__int128>(r, 0, 100));
}

int32_t LibNumbers::GetRatio(double now, double max) { return GetRatio(ToLong(now), ToLong(max)); }

int32_t LibNumbers::GetRatio(int64_t now, int64_t max, int32_t range) {
  if (now < 1 || max < 1 || range < 1) return 0;
  __int128 r = static_cast<__int128>(now) * range / max;
  // Range 250 has the threshold 200: a quotient of 200 is returned as it is, 201 becomes 250. This
  // also keeps the cast below within 32 bits.
  if (r > range / 100 * 100) return range;
  return static_cast<int32_t>(std::max<__int128>(r, 0));
}

int32_t LibNumbers::GetRatio(double now, double max, int32_t range) {
  return GetRatio(ToLong(now), ToLong(max), range);
}

int32_t LibNumbers::GetPageMax(int32_t size, int32_t onePageMax) {
  // An empty list still has one page, so a caller can show "1 / 1".
  if (size < 1 || onePageMax < 1) return 1;
  // Rounds up: 21 entries at 10 a page give 30 / 10 = 3.
  return static_cast<int32_t>((int64_t{size} + onePageMax - 1) / onePageMax);
}

int32_t LibNumbers::GetLvParam(int32_t lv, int32_t lvMax, int32_t def, int32_t max) {
  if (lv < 2 || lvMax == 0) return def;
  // With def 100, max 200 and lvMax 10, level 6 gives 100 + 100 x 5 / 10 = 150. A max below def
  // ramps down the same way.
  return static_cast<int32_t>(def + (int64_t{max} - def) * (lv - 1) / lvMax);
}

int32_t LibNumbers::GetNumWidth(int64_t num) {
  // Negating as unsigned keeps the lowest int64_t valid. The minus sign is not counted: -120 has 3
  // digits.
  uint64_t m = num < 0 ? 0 - static_cast<uint64_t>(num) : static_cast<uint64_t>(num);
  int32_t digits = 1;
  while (m >= 10) m /= 10, ++digits;
  return digits;
}

// The exponent comes first: Pow(3, 2) is 2 x 2 x 2 = 8. A negative exponent returns value
// unchanged, and larger products wrap.
int32_t LibNumbers::Pow(int32_t loop, int32_t value) {
  if (loop == 0) return 1;
  if (loop == 1 || loop < 0) return value;
  uint32_t r = 1;
  for (int32_t i = 0; i < loop; ++i) r *= static_cast<uint32_t>(value);
  return static_cast<int32_t>(r);
}

int32_t LibNumbers::Bezier(int64_t a, int64_t b, int64_t c, int32_t t) {
  const int64_t u = std::clamp(t, 0, 4096);
  const int64_t v = 4096 - u;
  // The weights v x v, 2 x u x v and u x u add up to 4096 squared, which the final division by 1
  // << 24 removes. For a = 0, b = 100, c = 0 and t = 2048 the result is 50.
  uint64_t sum = static_cast<uint64_t>(c) * static_cast<uint64_t>(u * u) +
                 static_cast<uint64_t>(v) * (static_cast<uint64_t>(a) * static_cast<uint64_t>(v) +
                                             2 * static_cast<uint64_t>(b) * static_cast<uint64_t>(u));
  return static_cast<int32_t>(static_cast<int64_t>(sum) / (int64_t{1} << 24));
}

int32_t LibNumbers::Easing2(int32_t v0, int32_t v1, int32_t length, int32_t frame, int32_t edging) {
  // An odd length gives the spare frame to the way back: 15 splits into 7 and 8. The second leg
  // restarts its frame count at half, swaps the end values and negates the edging.
  const int32_t half = length / 2;
  if (frame <= half) return Graph::Easing(v0, v1, half, frame, edging);
  return Graph::Easing(v1, v0, length - half, frame - half, -edging);
}

float LibNumbers::Easing2(float v0, float v1, float length, float frame, float edging) {
  const float half = length * 0.5f;
  if (frame <= half) return Graph::Easing(v0, v1, half, frame, edging);
  return Graph::Easing(v1, v0, length - half, frame - half, -edging);
}

}  // namespace ardel::RuDoviRediro
