// Motion math: eased and linear moves, anchors, the blinking alpha, the level
// ramp, hit tests and the shared random generator.
#include "game/forms/widgets/MyMath.h"

#include <gtest/gtest.h>

#include <limits>

#include "game/forms/widgets/Random.h"

using namespace ardel::RuDoviRediro;

namespace {

// Eased moves start exactly at counter 0 and have already arrived at counter 9 of 10. A move of 0
// frames returns its end at once, so there is no division by the frame count.
TEST(MyMathTest, EasedMoves) {
  struct Case {
    int32_t maxFrame, counter, start, end, out;
  };
  const Case cases[] = {
      {10, 5, 0, 100, 50},  {10, 2, 0, 100, 10},
      {10, 9, 0, 100, 100}, {10, 3, 100, 0, 78},  // 78.4 truncated toward zero
      {10, 0, 7, 100, 7},   {0, 0, 5, 9, 9},
  };
  for (const Case& c : cases) EXPECT_EQ(MyMath::GetPosByCos(c.maxFrame, c.counter, c.start, c.end), c.out) << c.counter;
  // The overloads follow the same curve: a float counter, float ends that keep their fraction,
  // 64-bit ends, and Pos, whose x and y move independently.
  EXPECT_EQ(MyMath::GetPosByCos(10, 2.0f, 0, 100), 10);
  EXPECT_FLOAT_EQ(MyMath::GetPosByCos(10, 5, 0.0f, 1.0f), 0.5f);
  EXPECT_EQ(MyMath::GetPosByCos(10, 5, int64_t{0}, int64_t{100}), 50);
  EXPECT_EQ(MyMath::GetPosByCos(10, 5, Pos(0, 100), Pos(100, 0)), Pos(50, 50));
}

// Integer results are cut, not rounded: 10 * 2 / 3 gives 6, and a counter of 1.5 out of 4 gives
// 3.75, hence 3.
TEST(MyMathTest, LinearMoves) {
  EXPECT_EQ(MyMath::GetPosConstant(10, 5, 0, 100), 50);
  EXPECT_EQ(MyMath::GetPosConstant(10, 10, 0, 100), 100);
  EXPECT_EQ(MyMath::GetPosConstant(0, 0, 3, 100), 100);
  EXPECT_EQ(MyMath::GetPosConstant(3, 1, 0, 10), 3);
  EXPECT_EQ(MyMath::GetPosConstant(3, 2, 0, 10), 6);
  EXPECT_EQ(MyMath::GetPosConstSpeed(3, 1, 0, 10), 3);
  EXPECT_EQ(MyMath::GetPosConstSpeed(3, 2, 0, 10), 6);
  EXPECT_EQ(MyMath::GetPosConstant(4, 1.5f, 0, 10), 3);
  EXPECT_FLOAT_EQ(MyMath::GetPosByCosMaxToMinSpeed(10, 9, 0.0f, 10.5f), 10.0f);
}

TEST(MyMathTest, AnchoredPositions) {
  struct Case {
    int32_t anchor, x, y;
  };
  // Without a vertical flag the 100 x 50 box is centred: (240 - 100) / 2 = 70 and (160 - 50) / 2 =
  // 55. Adding 64 puts it at the bottom, 160 - 50 = 110.
  const Case cases[] = {{2, 70, 55}, {2 | 64, 70, 110}, {4 | 16, 140, 0}, {1 | 512, 0, 55}, {256, 70, 0}};
  for (const Case& c : cases) {
    const auto& p = MyMath::GetAnchorPos(100, 50, 0, 0, 240, 160, c.anchor);
    EXPECT_EQ(p[0], c.x) << c.anchor;
    EXPECT_EQ(p[1], c.y) << c.anchor;
  }
  const auto& off = MyMath::GetAnchorPos(100, 50, 3, -4, 240, 160, 2);
  EXPECT_EQ(off[0], 73);
  EXPECT_EQ(off[1], 51);
}

TEST(MyMathTest, BlinkingAlpha) {
  struct Case {
    int32_t frame, alpha;
  };
  // The cycle is 30 frames: 20 to rise and fall with the peak at 10, then 10 at the minimum. Frame
  // 40 is thus frame 10 again, and frame 5 is 127.5 cut to 127.
  const Case cases[] = {{0, 0}, {10, 255}, {20, 0}, {21, 0}, {29, 0}, {30, 0}, {40, 255}, {5, 127}};
  for (const Case& c : cases) EXPECT_EQ(MyMath::GetAutoAlpha(c.frame, 20, 10, 0, 255), c.alpha) << c.frame;
}

// Level 5 of 10 gives 10 + 100 * 5 / 10 = 60. Levels past the last stop at the maximum unless the
// final argument is false, and a last level of 0 yields the minimum.
TEST(MyMathTest, LevelRamp) {
  EXPECT_EQ(MyMath::GetParameter(10, 110, 5, 10), 60);
  EXPECT_EQ(MyMath::GetParameter(10, 110, 20, 10), 110);
  EXPECT_EQ(MyMath::GetParameter(10, 110, 20, 10, false), 210);
  EXPECT_EQ(MyMath::GetParameter(10, 110, 20, 0), 10);
  // The product is taken in 64 bits.
  EXPECT_EQ(MyMath::GetParameter(0, 2000000000, 3, 4), 1500000000);
}

TEST(MyMathTest, HalfOpenHitTests) {
  EXPECT_TRUE(MyMath::IsHit(0, 0, 10, 10, 9, 9, 1, 1));
  EXPECT_FALSE(MyMath::IsHit(0, 0, 10, 10, 10, 0, 1, 1));
  EXPECT_TRUE(MyMath::IsHit(0.0f, 0.0f, 10.0f, 10.0f, 9.5f, 0.0f, 1.0f, 1.0f));
  EXPECT_FALSE(MyMath::IsHit(Rect(0, 0, 5, 5), Rect(5, 0, 5, 5)));
  // Position plus length passes the 32-bit maximum here, so the ends must be compared in a wider
  // type.
  EXPECT_TRUE(MyMath::IsHit(std::numeric_limits<int32_t>::max() - 1, 10, std::numeric_limits<int32_t>::max() - 1, 1));
}

TEST(RandomTest, RangesStayInsideTheirBounds) {
  // A fixed seed makes every run draw the same numbers.
  Random::SetSeed(42);
  for (int32_t i = 0; i < 200; ++i) {
    EXPECT_EQ(Random::Get(3, 3), 3);
    const int32_t v = Random::Get(-5, 5);
    EXPECT_GE(v, -5);
    EXPECT_LE(v, 5);
    EXPECT_FALSE(Random::IsSuccess(0));
    EXPECT_TRUE(Random::IsSuccess(100));
    // The one-argument form excludes its bound, so 7 gives 0 to 6; 0 leaves no range and yields 0.
    EXPECT_EQ(Random::Get(0), 0);
    const int32_t n = Random::Get(7);
    EXPECT_GE(n, 0);
    EXPECT_LT(n, 7);
  }
}

TEST(RandomTest, ASpanWiderThanTheIntRangeIsTakenIn64Bits) {
  // max + 1 - min overflows 32 bits here; in 64 bits the draw stays uniform
  // and inside the range, and half of the draws land below 0.
  Random::SetSeed(7);
  int32_t negative = 0;
  for (int32_t i = 0; i < 400; ++i) {
    const int32_t v = Random::Get(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    if (v < 0) ++negative;
  }
  // About 200 of 400 are expected below 0; the wide limits allow for chance but catch a one-sided
  // range.
  EXPECT_GT(negative, 100);
  EXPECT_LT(negative, 300);
  for (int32_t i = 0; i < 100; ++i) {
    const int32_t v = Random::Get(-2000000000, 2000000000);
    EXPECT_GE(v, -2000000000);
    EXPECT_LE(v, 2000000000);
  }
}

}  // namespace
