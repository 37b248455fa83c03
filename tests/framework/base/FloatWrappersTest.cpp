/*
 * Checks the text forms, constants and conversions of JDouble and JFloat. Accepted and rejected
 * texts are kept in tables, and the rejected ones go through both wrappers, so their parse rules
 * stay alike. Bad syntax, a null text and a value out of range each have their own exception. The
 * tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <string>

#include "framework/base/Exceptions.h"
#include "framework/base/JDouble.h"
#include "framework/base/JFloat.h"

using namespace ardel;
using namespace ardel::java::lang;

TEST(FloatWrappersTest, ParseAcceptsTheInvariantPlainForm) {
  struct Case {
    const char16_t* text;
    double value;
  } cases[] = {
      {u"1,234.5", 1234.5}, {u"5-", -5},  {u"  -2.25  ", -2.25}, {u"+3", 3},      {u".5", 0.5}, {u"5.", 5},
      {u"1,,2,", 12},       {u"7 -", -7}, {u"0.1", 0.1},         {u"\t42\n", 42}, {u"-0", 0},
  };
  // Group commas need not stand at thousands: "1,,2," reads as 12. A sign may trail the digits, so
  // "5-" is -5.
  for (const auto& c : cases) EXPECT_EQ(JDouble::ParseDouble(c.text), c.value) << String(c.text);

  // The largest double written out in full (309 digits) reads back exactly.
  EXPECT_EQ(JDouble::ParseDouble(String(u"17976931348623157" + std::u16string(292, u'0'))), JDouble::MAX_VALUE);
  // A value too small for a double reads as zero; one too large overflows.
  std::u16string tiny = u"0." + std::u16string(400, u'0') + u"1";
  // The only nonzero digit is the 401st decimal, far below the smallest double, yet this is no
  // error.
  EXPECT_EQ(JDouble::ParseDouble(String(tiny)), 0.0);
  EXPECT_THROW(JDouble::ParseDouble(String(u"1" + std::u16string(400, u'0'))), OverflowException);

  // Floats: the nearest float, overflow beyond the float range.
  EXPECT_EQ(JFloat::ParseFloat(u"0.1"), 0.1f);
  EXPECT_EQ(JFloat::ParseFloat(u"-1,000.75"), -1000.75f);
  // These 39 digits are the largest float exactly; 10 to the 39th below is past it.
  EXPECT_EQ(JFloat::ParseFloat(u"340282346638528859811704183484516925440"), JFloat::MAX_VALUE);
  EXPECT_THROW(JFloat::ParseFloat(u"1000000000000000000000000000000000000000"), OverflowException);
  EXPECT_EQ(JFloat::ValueOf(u"2.5").FloatValue(), 2.5f);
  EXPECT_EQ(JDouble::ValueOf(u"2.5").DoubleValue(), 2.5);
}

TEST(FloatWrappersTest, ParseRejectsOtherForms) {
  const char16_t* cases[] = {
      u"",    u" ",   u".",  u"-",     u"1e3",   u"1E3", u"0x10",     u"(5)", u"$5",     u"- 5",
      u"-5-", u"+5-", u",5", u"1.2.3", u"1.2,3", u"NaN", u"Infinity", u"5 5", u"\uFF15",  // full-width digit
  };
  for (const char16_t* text : cases) {
    EXPECT_THROW(JDouble::ParseDouble(text), FormatException) << String(text);
    EXPECT_THROW(JFloat::ParseFloat(text), FormatException) << String(text);
  }
  // A null String is an argument error, whereas the empty text in the table is a format error.
  EXPECT_THROW(JDouble::ParseDouble(String()), ArgumentNullException);
  EXPECT_THROW(JFloat::ParseFloat(String()), ArgumentNullException);
}

TEST(FloatWrappersTest, Constants) {
  EXPECT_LT(JDouble::MIN_VALUE, 0);
  // MIN_VALUE is the most negative finite value, not the smallest positive one.
  EXPECT_EQ(JDouble::MIN_VALUE, -1.7976931348623157E+308);
  EXPECT_EQ(JFloat::MIN_VALUE, -3.4028234663852886E+38f);
  // Compared by bits because NaN never equals itself. The sign bit is set in both constants.
  EXPECT_EQ(std::bit_cast<uint32_t>(JFloat::NaN), 0xFFC00000u);
  EXPECT_EQ(std::bit_cast<uint64_t>(JDouble::NaN), 0xFFF8000000000000ull);
  EXPECT_TRUE(JFloat::IsInfinite(JFloat::NEGATIVE_INFINITY));
  EXPECT_TRUE(JDouble::IsInfinite(JDouble::POSITIVE_INFINITY));
  EXPECT_FALSE(JDouble::IsInfinite(JDouble::MAX_VALUE));
  EXPECT_TRUE(JDouble(std::nan("1")).IsNaN());
  EXPECT_FALSE(JFloat(1.0f).IsNaN());
}

TEST(FloatWrappersTest, TextsAndNarrowing) {
  EXPECT_EQ(JDouble(2.0).ToString(), u"2");
  EXPECT_EQ(JDouble::ToString(0.1), u"0.1");
  EXPECT_EQ(JFloat(1.0f / 3).ToString(), u"0.3333333");
  EXPECT_EQ(JFloat::ToString(JFloat::NaN), u"NaN");
  EXPECT_EQ(JFloat(0.1).FloatValue(), 0.1f);  // the double narrowed to the nearest float
  float unboxed = JFloat(1.5f);
  EXPECT_EQ(unboxed, 1.5f);
}
