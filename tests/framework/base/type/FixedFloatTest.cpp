/*
 * Pins down FixedFloat, a decimal number stored as a 64-bit count of hundredths, so 1.05 is raw
 * 105. The cases go from construction through arithmetic and comparison to text and parsing, and
 * mostly check the raw count, where truncation and wrapping show. Several paths that look alike
 * give different results on purpose here: the float constructor and FromFloat(), `==` and `>`
 * against a float, Equals() and CompareTo() on boxed numbers. A change that unifies any such pair
 * will fail here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "framework/base/Exceptions.h"
#include "framework/base/JBoolean.h"
#include "framework/base/JFloat.h"
#include "framework/base/JInteger.h"
#include "framework/base/JLong.h"
#include "framework/base/type/FixedFloat.h"

using namespace ardel;
using namespace ardel::stage::type;

namespace {

// Sets the hundredths directly, so a case does not depend on how a constructor scales or
// truncates.
FixedFloat Raw(int64_t v) {
  FixedFloat f;
  f.SetValue(v);
  return f;
}

}  // namespace

TEST(FixedFloatTest, Construction) {
  struct Case {
    const char* name;
    FixedFloat value;
    // Expected hundredths. For the two-part constructor a negative integer part lends its sign to
    // the decimals, so (-2, 75) is -200 - 75 = -275, and decimals are taken modulo 100, so (1,
    // 250) is 1.50. The int constructor multiplies by 100 in 32 bits and can wrap; FromFloat()
    // does not.
    int64_t raw;
  } cases[] = {
      {"int", FixedFloat(3), 300},
      {"negative int", FixedFloat(-7), -700},
      {"int formed in 32 bits", FixedFloat(30000000), static_cast<int32_t>(3000000000u)},
      {"(0, -50)", FixedFloat(0, -50), -50},
      {"(-2, 75)", FixedFloat(-2, 75), -275},
      {"(1, 250)", FixedFloat(1, 250), 150},
      {"float constructor truncates", FixedFloat(1.05f), 104},
      {"float constructor, negative", FixedFloat(-1.25f), -125},
      {"conversion 1.05", FixedFloat::FromFloat(1.05f), 105},
      {"conversion -0.5", FixedFloat::FromFloat(-0.5f), -50},
      {"conversion 0.07", FixedFloat::FromFloat(0.07f), 7},
      {"conversion 2.675 truncates", FixedFloat::FromFloat(2.675f), 267},
      {"conversion -0", FixedFloat::FromFloat(-0.0f), 0},
      {"conversion not-a-number", FixedFloat::FromFloat(std::nanf("")), 0},
      // A fraction of 0.999 or more carries into the integer part.
      {"conversion 2.999", FixedFloat::FromFloat(2.999f), 300},
      {"conversion -2.999", FixedFloat::FromFloat(-2.999f), -300},
      {"conversion 0.9995", FixedFloat::FromFloat(0.9995f), 100},
      {"conversion 7.998", FixedFloat::FromFloat(7.998f), 799},
      {"conversion beyond the 32-bit hundredths", FixedFloat::FromFloat(50000000.0f), 5000000000LL},
  };
  for (const auto& c : cases) EXPECT_EQ(c.value.Value(), c.raw) << c.name;
}

TEST(FixedFloatTest, IntegerAndDecimalParts) {
  FixedFloat f(1, 25);
  EXPECT_EQ(f.Integer(), 1);
  EXPECT_EQ(f.Decimal(), 25);
  FixedFloat n = FixedFloat::FromFloat(-1.25f);
  EXPECT_EQ(n.Integer(), -1);
  // Both parts carry the sign, so Integer() × 100 + Decimal() gives back the raw value: -100 - 25
  // = -125.
  EXPECT_EQ(n.Decimal(), -25);
  EXPECT_EQ(static_cast<int32_t>(n), -1);
  EXPECT_EQ(static_cast<float>(n), -1.25f);

  // The new part decides the sign and the other part keeps only its magnitude: on -1.25, Integer 3
  // gives 3.25 and Decimal 5 gives 1.05. Unlike in the constructor, decimals of 100 or more carry
  // over: 150 on 1 gives 2.50.
  struct Case {
    const char* name;
    void (*change)(FixedFloat&);
    int64_t raw;
  } cases[] = {
      {"Integer 3 on -1.25", [](FixedFloat& v) { v.SetInteger(3); }, 325},
      {"Integer 0 on -1.25", [](FixedFloat& v) { v.SetInteger(0); }, 25},
      {"Integer -4 on -1.25", [](FixedFloat& v) { v.SetInteger(-4); }, -425},
      {"Decimal 5 on -1.25", [](FixedFloat& v) { v.SetDecimal(5); }, 105},
      {"Decimal 150 on -1.25", [](FixedFloat& v) { v.SetDecimal(150); }, 250},
      {"Decimal -7 on -1.25", [](FixedFloat& v) { v.SetDecimal(-7); }, -107},
  };
  for (const auto& c : cases) {
    // Each case starts from a fresh -1.25, so the changes do not build on one another.
    FixedFloat v = Raw(-125);
    c.change(v);
    EXPECT_EQ(v.Value(), c.raw) << c.name;
  }
}

TEST(FixedFloatTest, Arithmetic) {
  const FixedFloat one(1), two(2), three(3), half = Raw(50);
  // Results are truncated toward zero to whole hundredths. F x F divides the doubled scale out
  // again: 250 × 250 / 100 = 625. F / F scales up first: 100 × 100 / 300 = 33. Division by zero
  // yields 0 rather than a fault.
  struct Case {
    const char* name;
    FixedFloat result;
    int64_t raw;
  } cases[] = {
      {"F + float", one + 0.5f, 150},
      {"F + negative float", one + (-0.5f), 50},
      {"F - float lifts 104.99 to 105", two - 1.05f, 95},
      {"F + int", one + 2, 300},
      {"F - long", one - int64_t{3}, -200},
      {"F + F", one + half, 150},
      {"F x F", Raw(250) * Raw(250), 625},
      {"F x int is raw", half * 3, 150},
      {"F x float truncates", Raw(105) * 0.5f, 52},
      {"F / F", one / three, 33},
      {"-F / F", Raw(-100) / three, -33},
      {"F / int", Raw(105) / 2, 52},
      {"F / 0", one / 0, 0},
      {"F / F(0)", one / FixedFloat(0), 0},
      {"F / float", one / 3.0f, 33},
  };
  for (const auto& c : cases) EXPECT_EQ(c.result.Value(), c.raw) << c.name;

  // An integer on the left gives a whole result: 7 / 2.00 is 3 and 7 × 1.50 is 10. A float on the
  // left keeps the fraction, as in 1 / 4.00 = 0.25.
  EXPECT_EQ(7 / two, 3);
  EXPECT_EQ(5 / FixedFloat(0), 0);
  EXPECT_EQ(int64_t{7} * half, 3);
  EXPECT_EQ(7 * Raw(150), 10);
  EXPECT_EQ(1.0f / FixedFloat(4), 0.25f);
  EXPECT_EQ(2.0f * Raw(125), 2.5f);
  EXPECT_EQ(10 + Raw(199), 11);  // the integer part only
  // Raw -250 contributes its integer part -2, so 10 - (-2) = 12.
  EXPECT_EQ(int64_t{10} - Raw(-250), 12);
  EXPECT_EQ(1.0f + Raw(25), 1.25f);
  EXPECT_EQ(int64_t{700} / two, 350);

  FixedFloat f = one;
  // A step is one whole unit, 100 hundredths. The postfix form returns the value from before the
  // step.
  EXPECT_EQ((++f).Value(), 200);
  EXPECT_EQ((f--).Value(), 200);
  EXPECT_EQ(f.Value(), 100);
}

TEST(FixedFloatTest, Comparisons) {
  const FixedFloat v = FixedFloat::FromFloat(1.05f);  // raw 105
  // Against a float, == truncates 1.05 × 100 (104) while > compares 104.99999.
  EXPECT_FALSE(v == 1.05f);
  EXPECT_TRUE(v != 1.05f);
  EXPECT_TRUE(v > 1.05f);
  EXPECT_TRUE(v >= 1.05f);
  EXPECT_FALSE(v < 1.05f);
  // All four orderings against NaN are false, so `<=` cannot be written as the negation of `>`.
  const float nan = std::nanf("");
  EXPECT_FALSE(v < nan);
  EXPECT_FALSE(v > nan);
  EXPECT_FALSE(v <= nan);
  EXPECT_FALSE(v >= nan);
  EXPECT_TRUE(FixedFloat(2) == 2);
  EXPECT_TRUE(FixedFloat(2) == int64_t{2});
  // Integers are compared at the scale of hundredths: 199 against 200, not the integer part 1
  // against 2.
  EXPECT_TRUE(Raw(199) < 2);
  EXPECT_TRUE(Raw(201) > int64_t{2});
  EXPECT_TRUE(Raw(-1) <= FixedFloat(0));
  EXPECT_TRUE(FixedFloat(1, 50) == FixedFloat::FromFloat(1.5f));

  EXPECT_TRUE(v.Equals(Raw(105)));
  EXPECT_EQ(v.CompareTo(Raw(104)), 1);
  EXPECT_EQ(v.CompareTo(Raw(106)), -1);
  EXPECT_EQ(v.CompareTo(Raw(105)), 0);
}

TEST(FixedFloatTest, BoxedNumbers) {
  using namespace ardel::java::lang;
  const FixedFloat v = FixedFloat::FromFloat(1.05f);  // raw 105
  // 30000000 × 100 does not fit 32 bits. The boxed int wraps just as the constructor does, so the
  // two still match.
  const JInteger three(3), one(1), big(30000000);
  const JLong threeL(3), twoL(2);
  const JFloat f105(1.05f), nan(std::nanf(""));
  const JBoolean other(true);
  struct Case {
    const char* name;
    FixedFloat value;
    const JObject* obj;
    bool equals;
    // Equals() truncates a boxed 1.05 to 104 hundredths, while CompareTo() works with 104.99999.
    // Raw 104 is therefore equal to it and yet compares as -1. A result of 0 does not prove
    // equality either: NaN, another kind of object and null give 0 as well.
    int32_t compare;
  } cases[] = {
      {"int", FixedFloat(3), &three, true, 0},
      {"int below", v, &one, false, 1},
      {"int formed in 32 bits", FixedFloat(30000000), &big, true, 0},
      {"long", FixedFloat(3), &threeL, true, 0},
      {"long above", v, &twoL, false, -1},
      {"float truncated for Equals", v, &f105, false, 1},
      {"float truncated, equal", Raw(104), &f105, true, -1},
      {"float not-a-number", v, &nan, false, 0},
      {"other object", v, &other, false, 0},
      {"absent", v, nullptr, false, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.value.Equals(c.obj), c.equals) << c.name;
    EXPECT_EQ(c.value.CompareTo(c.obj), c.compare) << c.name;
  }
}

TEST(FixedFloatTest, HashAndText) {
  EXPECT_EQ(Raw(125).GetHashCode(), 125);
  // The hash folds the high half into the low half with XOR: 1 ^ 5 = 4. For -1 both halves are all
  // ones and cancel to 0.
  EXPECT_EQ(Raw(int64_t{1} << 32 | 5).GetHashCode(), 4);
  EXPECT_EQ(Raw(-1).GetHashCode(), 0);

  // The sign has to be written apart from the integer part: for -50 that part is 0 and would lose
  // it. The smallest 64-bit value has no positive counterpart, so the text cannot come from simply
  // negating it.
  struct Case {
    int64_t raw;
    const char16_t* text;
  } cases[] = {
      {150, u"1.50"},
      {5, u"0.05"},
      {-105, u"-1.05"},
      {0, u"0.00"},
      {-50, u"-0.50"},
      {1234, u"12.34"},
      {-9, u"-0.09"},
      {214748364799, u"2147483647.99"},
      // Beyond a 32-bit integer part the text still shows the value itself.
      {300000000000, u"3000000000.00"},
      {std::numeric_limits<int64_t>::min(), u"-92233720368547758.08"},
  };
  for (const auto& c : cases) EXPECT_EQ(Raw(c.raw).ToString(), c.text) << c.raw;
}

TEST(FixedFloatTest, Parse) {
  // The digits after the point are read as a number of hundredths, not as a decimal fraction:
  // "1.5" is 1.05, and "1.234" keeps 234 modulo 100 and is 1.34. Each part may have white space
  // around it, and whatever follows a second point is ignored. The minus of "-0.50" must be taken
  // from the text, since the integer part is 0.
  struct Case {
    const char16_t* text;
    int64_t raw;
  } cases[] = {
      {u"-0.50", -50},
      {u"-1.05", -105},
      {u" 12.34 ", 1234},
      {u"3", 300},
      {u"1.50", 150},
      {u"1.5", 105},
      {u"1.234", 134},
      {u"+2.1", 201},
      {u"1.2.x", 102},
      {u"-0.00", 0},
      {u"-0", 0},
      {u"0.-5", -5},
      {u"\t7\n.\r01 ", 701},
      // The hundreds of the integer part do not wrap at 32 bits.
      {u"30000000.00", 3000000000LL},
      {u"-2147483648.00", -214748364800LL},
  };
  for (const auto& c : cases) EXPECT_EQ(FixedFloat::Parse(c.text).Value(), c.raw) << String(c.text);
}

TEST(FixedFloatTest, ParseReadsEveryTextItWrites) {
  // The round trip works because ToString() writes two decimals, which Parse() reads as
  // hundredths. The extremes here have the largest and smallest 32-bit integer parts, as Parse()
  // rejects wider ones.
  for (int64_t raw : {int64_t{0}, int64_t{1}, int64_t{-1}, int64_t{-99}, int64_t{100}, int64_t{-100050},
                      int64_t{2147483647} * 100 + 99, int64_t{-2147483648} * 100 - 99, int64_t{3000000000}}) {
    EXPECT_EQ(FixedFloat::Parse(Raw(raw).ToString()).Value(), raw) << raw;
  }
}

TEST(FixedFloatTest, ParseFailures) {
  struct Case {
    const char16_t* text;
    // Overflow applies to either part: 2147483648 is one past the 32-bit range, and the decimals
    // of "1.99999999999" are too large as well, even though only two digits would count.
    int kind;  // 0 format, 1 overflow
  } cases[] = {
      {u"abc", 0},
      {u"", 0},
      {u"1.", 0},
      {u".5", 0},
      {u"1.x", 0},
      {u"- 1", 0},
      {u"1 2", 0},
      {u"1,5", 0},
      {u"--1", 0},
      {u"2147483648", 1},
      {u"-2147483649", 1},
      {u"1.99999999999", 1},
      {u"99999999999999999999", 1},
  };
  for (const auto& c : cases) {
    String text(c.text);
    if (c.kind == 0) {
      EXPECT_THROW(FixedFloat::Parse(text), FormatException) << text;
    } else {
      EXPECT_THROW(FixedFloat::Parse(text), OverflowException) << text;
    }
    // Starts at a value other than 0 to show that a failed TryParse() overwrites the result with
    // 0.
    FixedFloat result = Raw(777);
    EXPECT_FALSE(FixedFloat::TryParse(text, result)) << text;
    EXPECT_EQ(result.Value(), 0);
  }
  // A default-constructed String is null, unlike the empty text above, which is a format error.
  // TryParse() reports both by returning false and does not throw.
  EXPECT_THROW(FixedFloat::Parse(String()), NullReferenceException);
  FixedFloat result = Raw(777);
  EXPECT_FALSE(FixedFloat::TryParse(String(), result));
  EXPECT_EQ(result.Value(), 0);
  EXPECT_TRUE(FixedFloat::TryParse(u"-1.05", result));
  EXPECT_EQ(result.Value(), -105);
}
