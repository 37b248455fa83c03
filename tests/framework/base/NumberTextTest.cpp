/*
 * Pins the text made from numbers: doubles keep up to 15 significant digits and floats 7, larger
 * or very small values take an exponent of at least two digits, and negative zero loses its sign.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "framework/base/NumberText.h"

using namespace ardel;

TEST(NumberTextTest, Integers) {
  EXPECT_EQ(FormatInt(0), u"0");
  EXPECT_EQ(FormatInt(-42), u"-42");
  // The lowest int64 has no positive counterpart, so negating it before writing its digits would
  // overflow.
  EXPECT_EQ(FormatInt(std::numeric_limits<int64_t>::min()), u"-9223372036854775808");
}

TEST(NumberTextTest, GeneralFloatForms) {
  struct Case {
    double value;
    const char16_t* dbl;
  } cases[] = {
      {2.0, u"2"},
      {1.5, u"1.5"},
      {-0.0, u"0"},
      {0.0001, u"0.0001"},
      {0.00001, u"1E-05"},
      {1e14, u"100000000000000"},
      {1e15, u"1E+15"},
      {1.0 / 3, u"0.333333333333333"},
      {std::nan(""), u"NaN"},
      {-INFINITY, u"-Infinity"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatDouble(c.value), c.dbl) << c.value;
  EXPECT_EQ(FormatFloat(1.05f), u"1.05");
  EXPECT_EQ(FormatFloat(1.0f / 3), u"0.3333333");
  EXPECT_EQ(FormatFloat(1e7f), u"1E+07");
  EXPECT_EQ(FormatFloat(1234567.0f), u"1234567");
}
