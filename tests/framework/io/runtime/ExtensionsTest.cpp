// Fixed-width decimal texts of floats, the fraction part, and Progress.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "framework/io/runtime/Extensions.h"

using namespace ardel;
using ardel::stage::util::Extensions;
using ardel::stage::util::Progress;

namespace {

TEST(ExtensionsTest, ToStringPadsTheIntegerPartAndTruncatesTheFraction) {
  struct Case {
    double v;
    int32_t figures;
    int32_t decimals;
    const char16_t* text;
  };
  // clang-format off
  const Case cases[] = {
      {3.14159, 3, 2, u"  3.14"},
      {123.456, 3, 2, u"123.45"},
      {0.005, 3, 2, u"  0.00"},
      {0.999, 3, 2, u"  0.99"},   // truncated, not rounded
      {3.14159, 3, 0, u"  3"},
      {3.9, 3, -1, u"  3"},
      {12345.5, 3, 1, u"12345.5"},  // a longer number is not cut
      {7.05, 1, 3, u"7.049"},       // the double below 7.05
      {10.25, 0, 2, u"10.25"},
      // Negative values keep their sign once, in front.
      {-3.14159, 3, 2, u" -3.14"},
      {-0.5, 3, 2, u" -0.50"},
      {-2.0, 3, 0, u" -2"},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(Extensions::ToString(c.v, c.figures, c.decimals), c.text) << c.v << " " << c.figures << " " << c.decimals;
  }
}

TEST(ExtensionsTest, AFloatIsWidenedFirst) {
  EXPECT_EQ(Extensions::ToString(3.14159f, 3, 2), u"  3.14");
  // 0.3f is slightly above 0.3 as a double.
  EXPECT_EQ(Extensions::ToString(0.3f, 1, 9), u"0.300000011");
}

TEST(ExtensionsTest, ValuesOutsideTheRangeGiveATextWithoutFailing) {
  EXPECT_EQ(Extensions::ToString(std::nan(""), 3, 2), u"  0.00");
  EXPECT_EQ(Extensions::ToString(1e300, 1, 0), u"9223372036854775807");
  EXPECT_EQ(Extensions::ToString(-std::numeric_limits<double>::infinity(), 1, 0), u"-9223372036854775808");
}

TEST(ExtensionsTest, GetDecimalsKeepsTheSignOfTheValue) {
  EXPECT_EQ(Extensions::GetDecimals(2.75), 0.75);
  EXPECT_EQ(Extensions::GetDecimals(-1.25), -0.25);
  EXPECT_EQ(Extensions::GetDecimals(2.75f), 0.75f);
  EXPECT_EQ(Extensions::GetDecimals(-1.25f), -0.25f);
  EXPECT_EQ(Extensions::GetDecimals(4.0), 0.0);
}

TEST(ProgressTest, HoldsOneCount) {
  Progress p;
  EXPECT_EQ(p.Value(), 0);
  p.SetValue(42);
  EXPECT_EQ(p.Value(), 42);
}

}  // namespace
