/*
 * Pins down the results of JMath where a plain standard library call could differ: integer
 * minimums, signed zeros, NaN and crossed limits. Exact comparison is used wherever the order of
 * operations decides the last bit.
 */
#include "framework/base/JMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using ardel::java::lang::JMath;

TEST(JMathTest, AbsKeepsSignedZeroNaNAndTheMinimum) {
  // The minimum has no positive counterpart (2147483648 is one above the int32 maximum), so it
  // comes back still negative.
  EXPECT_EQ(JMath::Abs(std::numeric_limits<int32_t>::min()), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(JMath::Abs(std::numeric_limits<int64_t>::min()), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(JMath::Abs(-5), 5);
  EXPECT_EQ(JMath::Abs(int64_t{-5}), 5);
  // Checked through signbit because -0.0 == 0.0 holds. std::fabs would clear this sign, so it
  // can't replace Abs.
  EXPECT_TRUE(std::signbit(JMath::Abs(-0.0)));
  EXPECT_TRUE(std::signbit(JMath::Abs(-0.0f)));
  EXPECT_TRUE(std::isnan(JMath::Abs(std::nan(""))));
  EXPECT_EQ(JMath::Abs(-2.5f), 2.5f);
}

// Comparisons with NaN are false, so the choice falls to the second operand. Swapping the
// arguments thus changes the result, and std::fmax would not match, as it skips a NaN on either
// side.
TEST(JMathTest, MaxMinAnswerTheSecondOperandForNaN) {
  const double nan = std::nan("");
  EXPECT_EQ(JMath::Max(nan, 1.0), 1.0);
  EXPECT_TRUE(std::isnan(JMath::Max(1.0, nan)));
  EXPECT_EQ(JMath::Min(nan, 1.0), 1.0);
  EXPECT_TRUE(std::isnan(JMath::Min(1.0, nan)));
  EXPECT_EQ(JMath::Max(std::nanf(""), 2.0f), 2.0f);
  EXPECT_EQ(JMath::Max(3, -4), 3);
  EXPECT_EQ(JMath::Min(int64_t{3}, int64_t{-4}), -4);
  // Equal operands answer the first: -0 and 0 keep their order.
  EXPECT_TRUE(std::signbit(JMath::Max(-0.0, 0.0)));
  EXPECT_FALSE(std::signbit(JMath::Min(0.0, -0.0)));
}

// The order matters when min exceeds max: 5 with limits 10 and 0 is first cut to 0, then raised to
// 10. Raising first would end at 0.
TEST(JMathTest, ClampLimitsToMaxThenRaisesToMin) {
  struct Case {
    int32_t val, min, max, result;
  } cases[] = {
      {5, 0, 10, 5}, {-1, 0, 10, 0}, {11, 0, 10, 10}, {5, 10, 0, 10}, {-5, 10, 0, 10}, {50, 10, 0, 10},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(JMath::Clamp(c.val, c.min, c.max), c.result);
    EXPECT_EQ(JMath::Clamp(int64_t{c.val}, int64_t{c.min}, int64_t{c.max}), c.result);
    EXPECT_EQ(JMath::Clamp(static_cast<float>(c.val), static_cast<float>(c.min), static_cast<float>(c.max)), c.result);
    EXPECT_EQ(JMath::Clamp(static_cast<double>(c.val), static_cast<double>(c.min), static_cast<double>(c.max)),
              c.result);
  }
  // A NaN passes both limits unchanged.
  EXPECT_TRUE(std::isnan(JMath::Clamp(std::nan(""), 0.0, 1.0)));
  EXPECT_TRUE(std::isnan(JMath::Clamp(std::nanf(""), 0.0f, 1.0f)));
}

TEST(JMathTest, AnglesAndRounding) {
  EXPECT_EQ(JMath::ToDegrees(JMath::PI), 180.0);
  EXPECT_EQ(JMath::ToRadians(180.0), JMath::PI);
  // Multiplied first, then divided: 1 × π / 180 exactly as written.
  EXPECT_EQ(JMath::ToRadians(1.0), 1.0 * 3.141592653589793 / 180.0);
  EXPECT_EQ(JMath::ToDegrees(1.0), 1.0 * 180.0 / 3.141592653589793);
  EXPECT_EQ(JMath::Ceil(-1.5), -1.0);
  EXPECT_EQ(JMath::Floor(-1.5), -2.0);
  EXPECT_EQ(JMath::Sqrt(2.25), 1.5);
  // Pi is rounded in a double, so these allow a few units in the last place; the tangent of PI / 4
  // may fall just short of 1.
  EXPECT_DOUBLE_EQ(JMath::Sin(JMath::PI / 2), 1.0);
  EXPECT_DOUBLE_EQ(JMath::Cos(0.0), 1.0);
  EXPECT_DOUBLE_EQ(JMath::Tan(JMath::PI / 4), 1.0);
  EXPECT_EQ(JMath::E, 2.718281828459045);
}
