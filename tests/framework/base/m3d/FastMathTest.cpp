/*
 * Checks FastMath against tables of inputs and results: trigonometry in degrees, the scaled
 * integer form of a float, and plain float operations. Number results are compared with EXPECT_EQ,
 * so they must match exactly and not just closely. Inputs that must fail are checked by exception
 * type, and for the arcsine by message as well.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "framework/base/Exceptions.h"
#include "framework/base/m3d/FastMath.h"

using namespace ardel;
using ardel::stage::m3d4::util3d::FastMath;

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
const float kNaN = std::nanf("");

}  // namespace

TEST(FastMathTest, DegreeTrigonometry) {
  struct Case {
    const char* name;
    float (*fn)(float);
    float a;
    float expected;
  } cases[] = {
      {"Sin", FastMath::Sin, 0, 0},      {"Sin", FastMath::Sin, 30, 0.5f},   {"Sin", FastMath::Sin, 90, 1},
      {"Sin", FastMath::Sin, -90, -1},   {"Sin", FastMath::Sin, 270, -1},    {"Cos", FastMath::Cos, 0, 1},
      {"Cos", FastMath::Cos, 60, 0.5f},  {"Cos", FastMath::Cos, 180, -1},    {"Tan", FastMath::Tan, 45, 1},
      {"Tan", FastMath::Tan, 0, 0},      {"Tan", FastMath::Tan, kInf, 0},    {"Tan", FastMath::Tan, -kInf, 0},
      {"Tan", FastMath::Tan, kNaN, 0},   {"Asin", FastMath::Asin, 1, 90},    {"Asin", FastMath::Asin, 0.5f, 30},
      {"Asin", FastMath::Asin, -1, -90}, {"Acos", FastMath::Acos, 0.5f, 60}, {"Acos", FastMath::Acos, -1, 180},
      {"Atan", FastMath::Atan, 1, 45},   {"Atan", FastMath::Atan, -1, -45},
  };
  // No tolerance applies here: Sin(30) has to be 0.5 itself. Tan answers 0 for infinite and
  // not-a-number angles instead of passing NaN on.
  for (const auto& c : cases) EXPECT_EQ(c.fn(c.a), c.expected) << c.name << "(" << c.a << ")";
}

TEST(FastMathTest, UncheckedAcosOutsideRangeIsNaN) { EXPECT_TRUE(std::isnan(FastMath::Acos(2))); }

TEST(FastMathTest, Atan2FoldsTheLowerHalfPlane) {
  struct Case {
    float a, b, expected;
  } cases[] = {
      {1, 1, 45}, {1, -1, 135}, {-1, 1, 135}, {-1, -1, 45}, {1, 0, 0}, {0, 1, 90}, {-1, 0, 180}, {0, -1, 90},
  };
  // a stands for x and b for y, and a negative angle gets 180 added: (1, -1) lies at -45 and gives
  // 135, (-1, -1) lies at -135 and gives 45.
  for (const auto& c : cases) EXPECT_EQ(FastMath::Atan2(c.a, c.b), c.expected) << c.a << ", " << c.b;
}

TEST(FastMathTest, AsinOutsideTheRangeFails) {
  struct Case {
    float a;
    const char16_t* message;
  } cases[] = {{1.5f, u"asin OutOfRange:1.5 / [-1, 1]"}, {-1.0001f, u"asin OutOfRange:-1.0001 / [-1, 1]"}};
  for (const auto& c : cases) {
    try {
      FastMath::Asin(c.a);
      // Without this line a call that returns normally would let the case pass unnoticed.
      ADD_FAILURE() << "no failure for " << c.a;
    } catch (const ArithmeticException& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
  }
  EXPECT_THROW(FastMath::Asin(kNaN), ArgumentException);
  EXPECT_THROW(FastMath::Asin(kInf), ArithmeticException);
}

TEST(FastMathTest, InnerForm) {
  struct Case {
    float v;
    int32_t inner;
  } cases[] = {
      {1.5f, 6144},        {-0.0001f, 0},           {-1.5f, -6144},
      {0.00024414062f, 1}, {-524288.0f, INT32_MIN}, {524287.96875f, 2147483520},
      {kNaN, 0},
  };
  // The factor is 4096 and the fraction is dropped toward zero: 1.5 gives 6144, while -0.0001
  // gives -0.41 and so 0. -524288 lands exactly on the smallest int and is still accepted.
  for (const auto& c : cases) EXPECT_EQ(FastMath::FloatToInnerInt(c.v), c.inner) << c.v;
  EXPECT_EQ(FastMath::InnerIntToFloat(2048), 0.5f);
  EXPECT_EQ(FastMath::InnerIntToFloat(-4096), -1.0f);
  EXPECT_EQ(FastMath::InnerIntToFloat(FastMath::FloatToInnerInt(-3.25f)), -3.25f);
}

TEST(FastMathTest, InnerFormOutOfRangeFails) {
  // 524288 × 4096 is 2^31, one past the largest int.
  for (float v : {600000.0f, 524288.0f, -524288.1f, kInf, -kInf}) {
    // -524288.1f is stored as -524288.125, the next float below the lowest accepted value.
    EXPECT_THROW(FastMath::FloatToInnerInt(v), ArgumentException) << v;
  }
}

TEST(FastMathTest, PlainOperations) {
  EXPECT_EQ(FastMath::Abs(-2.5f), 2.5f);
  EXPECT_EQ(FastMath::Sqrt(2.0f), std::sqrt(2.0f));
  EXPECT_EQ(FastMath::Div(1.0f, 3.0f), 1.0f / 3.0f);
}
