// The helper library's ratios, comparisons, curves and packed decimals.
#include <gtest/gtest.h>

#include "framework/base/Exceptions.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "game/data/lib/FixFloat.h"
#include "game/data/lib/Lib.h"

namespace ardel::RuDoviRediro {
namespace {

// Fixes the results of the integer helpers and of the packed decimal type, above all at their
// edges: zero divisors, unknown operation codes, overflow and out-of-range input. Lib works on
// plain integers, while FixFloat keeps a numerator and a denominator in one 64-bit value and
// brings two operands to a common denominator before computing. The two differ in places, for
// example in what an unknown operation returns. Several results look odd but are relied on as they
// stand.
TEST(LibNumbers, ComparisonsAndCalculations) {
  EXPECT_TRUE(Lib::Comp(3, Lib::COMPARA_OVER, 3));
  EXPECT_TRUE(Lib::Comp(3, Lib::COMPARA_UNDER, 3));
  EXPECT_FALSE(Lib::Comp(3, Lib::COMPARA_OVER_UP, 3));
  // An unknown comparison code is false; an unknown calculation code below returns the left
  // operand, 7.
  EXPECT_FALSE(Lib::Comp(1, 9, 2));
  EXPECT_EQ(Lib::Col(Lib::COL_DIV, 7, 0), 0);
  EXPECT_EQ(Lib::Col(Lib::COL_MOD, 7, 0), 0);
  EXPECT_EQ(Lib::Col(Lib::COL_MOD, 7, 3), 1);
  EXPECT_EQ(Lib::Col(9, 7, 3), 7);
  EXPECT_EQ(Lib::Col(Lib::COL_ADD, INT32_MAX, 1), INT32_MIN) << "wraps";
  // The true quotient, 2147483648, does not fit in 32 bits, and the plain C++ division would be
  // undefined.
  EXPECT_EQ(Lib::Col(Lib::COL_DIV, INT32_MIN, -1), INT32_MIN);
  for (int32_t i = 0; i < 20; ++i) {
    int32_t r = Lib::Col(Lib::COL_RND, 0, 5);
    EXPECT_GE(r, 0);
    EXPECT_LT(r, 5);
  }
}

TEST(LibNumbers, RatiosPagesAndLevels) {
  struct Case {
    int64_t now, max;
    int32_t range, expected;
  };
  for (const Case& c :
       std::initializer_list<Case>{{50, 200, 0, 25}, {300, 200, 0, 100}, {0, 200, 0, 0}, {5, 0, 0, 0}}) {
    EXPECT_EQ(Lib::GetRatio(c.now, c.max), c.expected) << c.now << "/" << c.max;
  }
  // The ranged form gives its whole range once the product passes the range
  // rounded down to hundreds; that is how the rules read it.
  for (const Case& c : std::initializer_list<Case>{
           {150, 100, 150, 150}, {50, 100, 250, 125}, {90, 100, 150, 150}, {10, 100, 50, 50}, {1, 100, 0, 0}}) {
    EXPECT_EQ(Lib::GetRatio(c.now, c.max, c.range), c.expected) << c.now << "/" << c.max << " of " << c.range;
  }
  EXPECT_EQ(Lib::GetRatio(50.9, 200.0), 25);
  // Multiplying by 100 first would overflow here; the result must still be capped at 100.
  EXPECT_EQ(Lib::GetRatio(INT64_MAX, int64_t{1}), 100);
  // An empty list still has one page.
  EXPECT_EQ(Lib::GetPageMax(0, 10), 1);
  EXPECT_EQ(Lib::GetPageMax(21, 10), 3);
  EXPECT_EQ(Lib::GetPageMax(20, 10), 2);
  EXPECT_EQ(Lib::GetLvParam(1, 10, 5, 50), 5);
  // The top level gives 45, not the 50 passed in.
  EXPECT_EQ(Lib::GetLvParam(10, 10, 5, 50), 45);
  EXPECT_EQ(Lib::GetLvParam(5, 0, 5, 50), 5);
}

TEST(LibNumbers, DigitsPowersCurvesAndBits) {
  EXPECT_EQ(Lib::GetNumWidth(-1234), 4);
  EXPECT_EQ(Lib::GetNumWidth(0), 1);
  // The magnitude of INT64_MIN does not fit in int64_t, so negating it first would not work.
  EXPECT_EQ(Lib::GetNumWidth(INT64_MIN), 19);
  // The exponent comes first: Pow(3, 2) is 2 to the third. Exponent 0 gives 1, and a negative one
  // returns the base unchanged.
  EXPECT_EQ(Lib::Pow(0, 5), 1);
  EXPECT_EQ(Lib::Pow(-2, 5), 5);
  EXPECT_EQ(Lib::Pow(3, 2), 8);
  // The last argument is the position in 4096ths. Halfway, the end point weighs a quarter: 4096 /
  // 4 = 1024. Positions outside the range give the nearer end point.
  EXPECT_EQ(Lib::Bezier(0, 0, 4096, 2048), 1024);
  EXPECT_EQ(Lib::Bezier(10, 99, 20, 0), 10);
  EXPECT_EQ(Lib::Bezier(10, 99, 20, 9999), 20);
  // The value goes out and comes back: it peaks at 100 at half of the duration 10 and is 0 again
  // at the end.
  EXPECT_EQ(Lib::Easing2(0, 100, 10, 5, 0), 100);
  EXPECT_EQ(Lib::Easing2(0, 100, 10, 0, 0), 0);
  EXPECT_EQ(Lib::Easing2(0, 100, 10, 10, 0), 0);
  EXPECT_TRUE(Lib::BitCheck(6, 2));
  // The second argument is a mask, not a bit number: 4 | 1 is 5, whereas setting bit number 1
  // would give 6.
  EXPECT_EQ(Lib::BitON(4, 1), 5);
  EXPECT_EQ(Lib::BitOFF(7, 2), 5);
}

TEST(FixFloatTest, PackedDecimalsComputeOnAlignedDenominators) {
  int64_t a = FixFloat::FloatToLong(1.25f);
  EXPECT_EQ(FixFloat::Numerator(a), 125);
  EXPECT_EQ(FixFloat::Denominator(a), 100);
  int64_t half = FixFloat::FloatToLong(0.5f);
  EXPECT_EQ(half, FixFloat::Pack(5, 10));
  int64_t sum = FixFloat::Add(a, half);
  EXPECT_EQ(FixFloat::Numerator(sum), 175);
  EXPECT_EQ(FixFloat::Denominator(sum), 100);
  EXPECT_FLOAT_EQ(FixFloat::ToFloat(sum), 1.75f);
  // A whole number still gets one decimal place, so 3 is stored as 30 over 10.
  EXPECT_EQ(FixFloat::FloatToLong(3.0f), FixFloat::Pack(30, 10));
  EXPECT_EQ(FixFloat::Sub(half, a), FixFloat::Pack(-75, 100));
  EXPECT_EQ(FixFloat::Mul(half, half), FixFloat::Pack(25, 100));
  // Division drops the remainder: aligned, the numerators are 125 and 50, and 125 / 50 gives 2,
  // not 2.5.
  EXPECT_EQ(FixFloat::Div(a, half), FixFloat::Pack(2, 1));
  EXPECT_EQ(FixFloat::Div(a, FixFloat::Pack(0, 1)), FixFloat::Pack(0, 1));
  EXPECT_EQ(FixFloat::Add(FixFloat::Pack(7, 0), half), FixFloat::Pack(75, 10))
      << "a plain integer counts as n0 over 10";
  // An unknown operation gives zero over the common denominator, here 100.
  EXPECT_EQ(FixFloat::Col(9, a, half), FixFloat::Pack(0, 100));
  // The 32-bit numerator wraps, defined.
  EXPECT_EQ(FixFloat::Numerator(FixFloat::Add(FixFloat::Pack(INT32_MAX, 1), FixFloat::Pack(1, 1))), INT32_MIN);

  EXPECT_EQ(FixFloat::SplitValue(a), (std::array<int32_t, 2>{1, 25}));
  // Denominator 0 is read differently here than in Add: the 9 lands in the fraction part, and
  // ToFloat gives 0 instead of 9.
  EXPECT_EQ(FixFloat::SplitValue(FixFloat::Pack(9, 0)), (std::array<int32_t, 2>{0, 9}));
  EXPECT_EQ(FixFloat::ToFloat(FixFloat::Pack(9, 0)), 0);
  EXPECT_THROW(FixFloat::FloatToLong(-1.5f), FormatException);
  EXPECT_THROW(FixFloat::FloatToLong(1e30f), FormatException);
}

}  // namespace
}  // namespace ardel::RuDoviRediro
