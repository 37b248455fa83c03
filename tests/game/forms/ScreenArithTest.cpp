#include "game/forms/ScreenArith.h"

#include <gtest/gtest.h>

#include <limits>

namespace ardel::game {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

TEST(ScreenArithTest, FloatToIntTruncatesSaturatesAndTurnsPositiveInfinityNegative) {
  struct Case {
    double in;
    int32_t out;
  };
  const Case cases[] = {
      {1.9, 1},
      {-1.9, -1},
      {0.0, 0},
      {-0.5, 0},
      {3e9, kMax},
      {-3e9, kMin},
      {2147483647.0, kMax},
      {-2147483648.0, kMin},
      {kInf, kMin},
      {-kInf, kMin},
      {std::nan(""), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ScreenInt(c.in), c.out) << c.in;
  EXPECT_EQ(ScreenLong(kInf), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(ScreenLong(1e30), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(ScreenLong(-7.7), -7);
}

TEST(ScreenArithTest, CountersWrapToZero) {
  EXPECT_EQ(NextCount(0), 1);
  EXPECT_EQ(NextCount(kMax - 1), kMax);
  EXPECT_EQ(NextCount(kMax), 0);
}

}  // namespace
}  // namespace ardel::game
