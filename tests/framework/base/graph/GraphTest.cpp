/*
 * Pins the easing, lerp and Bezier functions of Graph to exact results, so that a change in
 * truncation, clamping or float precision shows up at a particular frame. The easing curves sit in
 * one table, which a single test runs through the 32-bit, 64-bit and float overloads. Edge cases
 * such as missing lengths, frames outside the range and caller-supplied result arrays are called
 * directly. The functions are static and the table is constant, so the tests do not depend on
 * their order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/base/graph/Graph.h"

using namespace ardel;
using ardel::stage::graph::Graph;

namespace {

// One curve per entry. expected[i] belongs to frames[i], so both lists need the same length: the
// test loops over frames and indexes expected with the same counter.
struct EasingTable {
  int32_t v0, v1, length, edging;
  std::vector<int32_t> frames;
  std::vector<int32_t> expected;
};

// Both ends are included: Range(-1, 11) gives 13 frames and Range(0, 35, 5) gives 8. The step must
// be positive for the loop to reach its end.
std::vector<int32_t> Range(int32_t from, int32_t to, int32_t step = 1) {
  std::vector<int32_t> v;
  for (int32_t f = from; f <= to; f += step) v.push_back(f);
  return v;
}

// At frame 5 of 10 the straight curve gives 50, edging 100 gives 81 and edging -100 gives 18, so
// positive values rise early and negative ones late. The first entry also runs one frame past each
// end to pin the clamping.
const std::vector<EasingTable>& EasingTables() {
  // clang-format off
  static const std::vector<EasingTable> tables = {
      {0, 100, 10, 0, Range(-1, 11), {0, 0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 100}},
      {0, 100, 10, 100, Range(0, 10), {0, 19, 38, 55, 70, 81, 90, 95, 98, 99, 100}},
      {0, 100, 10, -100, Range(0, 10), {0, 0, 1, 4, 9, 18, 29, 44, 61, 80, 100}},
      // The contest's winning chance.
      {1, 100, 35, -60, Range(0, 35, 5), {1, 6, 14, 24, 39, 56, 77, 100}},
  };
  // clang-format on
  return tables;
}

}  // namespace

TEST(GraphTest, EasingTablesInEveryIntegerWidth) {
  for (const EasingTable& t : EasingTables()) {
    for (std::size_t i = 0; i < t.frames.size(); ++i) {
      const int32_t f = t.frames[i];
      EXPECT_EQ(Graph::Easing(t.v0, t.v1, t.length, f, t.edging), t.expected[i])
          << "edging " << t.edging << " frame " << f;
      EXPECT_EQ(Graph::Easing(int64_t{t.v0}, int64_t{t.v1}, int64_t{t.length}, int64_t{f}, t.edging), t.expected[i])
          << "64-bit, edging " << t.edging << " frame " << f;
      // The float form is the same curve without the truncation.
      const float x = Graph::Easing(static_cast<float>(t.v0), static_cast<float>(t.v1), static_cast<float>(t.length),
                                    static_cast<float>(f), static_cast<float>(t.edging));
      EXPECT_EQ(static_cast<int32_t>(x), t.expected[i]) << "float, edging " << t.edging << " frame " << f;
    }
  }
}

TEST(GraphTest, EasingExactSinglePrecisionValues) {
  // 0.1 + (100 / 314.15927) × sin 18°, times 100, in float.
  EXPECT_EQ(Graph::Easing(0.0f, 100.0f, 10.0f, 1.0f, 100.0f), 19.836315155029297f);
  EXPECT_EQ(Graph::Easing(0.0f, 100.0f, 10.0f, 5.0f, 0.0f), 50.0f);
}

TEST(GraphTest, EasingRunsDownwardAndStaysBetweenTheEnds) {
  for (int32_t edging : {-300, -100, 0, 60, 100, 300}) {
    // Starts at the curve's first value, so even the frames before 0 are held to the rule that no
    // frame may rise above the one before it.
    int32_t previous = 100;
    for (int32_t f = -2; f <= 12; ++f) {
      const int32_t v = Graph::Easing(100, 0, 10, f, edging);
      EXPECT_GE(v, 0);
      EXPECT_LE(v, 100);
      EXPECT_LE(v, previous) << "edging " << edging << " frame " << f;
      previous = v;
    }
    const float fv = Graph::Easing(100.0f, 0.0f, 10.0f, 5.0f, static_cast<float>(edging));
    EXPECT_GE(fv, 0.0f);
    EXPECT_LE(fv, 100.0f);
  }
  // Overshooting curves are held at the end values.
  EXPECT_EQ(Graph::Easing(0, 100, 10, 5, 300), 100);
  // At the middle the sine term peaks at 300 / 314.16, about 0.95. The unclamped fraction would be
  // 0.5 - 0.95 = -0.45 here, and 1.45 for edging 300.
  EXPECT_EQ(Graph::Easing(0, 100, 10, 5, -300), 0);
}

TEST(GraphTest, EasingWithoutLengthJumpsToTheEnd) {
  EXPECT_EQ(Graph::Easing(3, 7, 0, 0, 100), 7);
  EXPECT_EQ(Graph::Easing(3, 7, -5, 2, 100), 7);
  // A frame before the start gives the start value even without a length; from frame 0 on, a
  // length of zero or less gives the end value.
  EXPECT_EQ(Graph::Easing(3, 7, 0, -1, 100), 3);
}

TEST(GraphTest, EasingOfLongsCarriesTwentyFourBits) {
  const int64_t big = int64_t{1} << 40;
  EXPECT_EQ(Graph::Easing(int64_t{0}, big, int64_t{10}, int64_t{5}, 0), big / 2);
  // The difference is rounded to float: 2^40 + 1 is not representable.
  EXPECT_EQ(Graph::Easing(int64_t{0}, big + 1, int64_t{10}, int64_t{5}, 0), big / 2);
}

TEST(GraphTest, LerpTables) {
  const std::vector<int32_t> up = {0, 18, 34, 49, 61, 72, 81, 89, 94, 98, 98};
  // From frame 1 on, the two tables add up to 99 rather than 100 (18 + 81, 49 + 50), as happens
  // when a fraction is cut off on both sides. The last frame stops at 98 and 1, short of the end
  // values.
  const std::vector<int32_t> down = {100, 81, 65, 50, 38, 27, 18, 10, 5, 1, 1};
  for (int32_t f = 0; f <= 10; ++f) {
    EXPECT_EQ(Graph::Lerp(0, 100, 10, f), up[static_cast<std::size_t>(f)]) << "frame " << f;
    EXPECT_EQ(Graph::Lerp(100, 0, 10, f), down[static_cast<std::size_t>(f)]) << "frame " << f;
  }
  // Before the start, and with a length too short to move.
  EXPECT_EQ(Graph::Lerp(5, 9, 10, -3), 5);
  EXPECT_EQ(Graph::Lerp(5, 9, 1, 7), 5);
  // Unlike Easing, a missing length leaves the result at the start value.
  EXPECT_EQ(Graph::Lerp(5, 9, 0, 7), 5);
}

TEST(GraphTest, BezierEndsAndMiddle) {
  // With nullptr the function supplies the two-element result itself; an array passed in is filled
  // and handed back, as the SameAs check below shows.
  Array<int32_t> r = Graph::Bezier(10, 20, 50, 90, 100, 40, 0, nullptr);
  EXPECT_EQ(r.Length(), 2);
  EXPECT_EQ(r[0], 10);
  EXPECT_EQ(r[1], 20);
  Array<int32_t> kept(2);
  EXPECT_TRUE(Graph::Bezier(10, 20, 50, 90, 100, 40, 4096, kept).SameAs(kept));
  EXPECT_EQ(kept[0], 100);
  EXPECT_EQ(kept[1], 40);
  // Halfway: (x1 + 2 x2 + x3) / 4, truncated toward zero.
  Graph::Bezier(0, 0, 10, -7, 20, 0, 2048, kept);
  EXPECT_EQ(kept[0], 10);
  // (0 - 14 + 0) / 4 is -3.5, which becomes -3; an arithmetic right shift would give -4.
  EXPECT_EQ(kept[1], -3);
  // Beyond 4096 the curve extrapolates.
  Graph::Bezier(0, 0, 0, 0, 4096, 0, 8192, kept);
  // 8192 is twice the full range, so the last point is weighted by 2 squared: 4 x 4096 = 16384.
  EXPECT_EQ(kept[0], 16384);
  EXPECT_THROW(Graph::Bezier(0, 0, 0, 0, 0, 0, 0, Array<int32_t>(1)), IndexOutOfRangeException);

  Array<float> f = Graph::BezierF(0, 0, 10, -7, 20, 0, 2048, nullptr);
  EXPECT_EQ(f[0], 10.0f);
  EXPECT_EQ(f[1], -3.5f);
  f = Graph::BezierF(1.5f, 2.5f, 0, 0, 3.5f, 4.5f, 4096, f);
  EXPECT_EQ(f[0], 3.5f);
  EXPECT_EQ(f[1], 4.5f);
}
