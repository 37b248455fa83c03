/*
 * Checks how JInteger reads and writes numbers, with fixed tables for the edge cases and the
 * standard library's own formatting as a reference for a seeded random sample. Refused texts are
 * paired with the kind of failure they must cause and go through one helper, which serves decimal
 * and hex alike. The random sample also parses formatted texts back, tying both directions
 * together. The cases share no state and can run in any order.
 */
#include "framework/base/JInteger.h"

#include <gtest/gtest.h>

#include <bitset>
#include <charconv>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "framework/base/Exceptions.h"

using namespace ardel;
using ardel::java::lang::JInteger;

namespace {

String Ascii(const std::string& s) { return String::FromUtf8(s); }

enum class Fails { Format, Overflow };

struct BadText {
  const char16_t* text;
  Fails kind;
};

// Tells malformed text from text that is well formed but out of range. The trace names the text,
// because every row fails on the same source line.
void ExpectFailure(const BadText& c, int32_t radix) {
  SCOPED_TRACE(String(c.text).ToUtf8());
  if (c.kind == Fails::Format) {
    EXPECT_THROW(JInteger::ParseInt(c.text, radix), FormatException);
  } else {
    EXPECT_THROW(JInteger::ParseInt(c.text, radix), OverflowException);
  }
}

}  // namespace

// The magnitude of MIN_VALUE is one more than MAX_VALUE, so a parser can't build it as a positive
// int32 and negate it afterwards. The row with many leading zeros shows that overflow depends on
// the value, not on the number of digits.
TEST(JIntegerTest, DecimalParseAcceptsBlanksAndOneLeadingSign) {
  struct Case {
    const char16_t* text;
    int32_t value;
  } cases[] = {
      {u" 42 ", 42},
      {u"+7", 7},
      {u"-0", 0},
      {u"007", 7},
      {u"\t\r\n-15\v\f", -15},
      {u"2147483647", JInteger::MAX_VALUE},
      {u"-2147483648", JInteger::MIN_VALUE},
      {u"-000000000000000000002147483648", JInteger::MIN_VALUE},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(JInteger::ParseInt(c.text), c.value) << String(c.text);
    EXPECT_EQ(JInteger::ValueOf(c.text).IntValue(), c.value) << String(c.text);
  }
  // Any radix other than 16 reads decimal text.
  EXPECT_EQ(JInteger::ParseInt(u"101", 2), 101);
}

// Form is judged before range: in 99999999999x the digits have already passed the int32 limit when
// the x is reached, yet the result is a format error. A parser must therefore read to the end
// before it reports an overflow.
TEST(JIntegerTest, DecimalParseRejectsEverythingElse) {
  // clang-format off
  const BadText cases[] = {
      {u"", Fails::Format},          {u"   ", Fails::Format},        {u"+", Fails::Format},
      {u"1,000", Fails::Format},     {u"0x10", Fails::Format},       {u"1.0", Fails::Format},
      {u"- 5", Fails::Format},       {u"+-5", Fails::Format},        {u"5-", Fails::Format},
      {u"1 2", Fails::Format},       {u"42a", Fails::Format},        {u"ff", Fails::Format},
      {u"\uFF11\uFF12", Fails::Format},  // full-width digits are not accepted here
      {u"\u30001", Fails::Format},       // nor the ideographic space as a blank
      {u"2147483648", Fails::Overflow},  {u"-2147483649", Fails::Overflow},
      {u"99999999999999999999999999", Fails::Overflow},
      {u"99999999999x", Fails::Format},  // malformed text is a format error first
  };
  // clang-format on
  for (const auto& c : cases) ExpectFailure(c, 10);
  // A null String is a different failure from the empty text, which is a format error.
  EXPECT_THROW(JInteger::ParseInt(String()), ArgumentNullException);
  EXPECT_THROW(JInteger::ParseInt(String(), 16), ArgumentNullException);
}

// Hex text is read as 32 unsigned bits and then taken as signed, so FFFFFFFF is -1. Unlike decimal
// text it allows neither blanks nor a sign. Leading zeros don't count towards the eight digits,
// but 100000000 needs a 33rd bit and overflows.
TEST(JIntegerTest, HexParseReadsTheBitPattern) {
  struct Case {
    const char16_t* text;
    int32_t value;
  } cases[] = {
      {u"ff", 255},
      {u"FF", 255},
      {u"FFFFFFFF", -1},
      {u"80000000", JInteger::MIN_VALUE},
      {u"7fffffff", JInteger::MAX_VALUE},
      {u"0", 0},
      {u"00000000000000aB", 0xab},
  };
  for (const auto& c : cases) EXPECT_EQ(JInteger::ParseInt(c.text, 16), c.value) << String(c.text);

  // clang-format off
  const BadText bad[] = {
      {u"", Fails::Format},    {u" ff", Fails::Format},  {u"ff ", Fails::Format},
      {u"-1", Fails::Format},  {u"+1", Fails::Format},   {u"0x10", Fails::Format},
      {u"fg", Fails::Format},  {u"100000000", Fails::Overflow},
      {u"1000000000000000000000", Fails::Overflow},
  };
  // clang-format on
  for (const auto& c : bad) ExpectFailure(c, 16);
}

// ToString with radix 16 writes a sign and the magnitude, while ToHexString, ToOctalString and
// ToBinaryString write the two's complement bits. As in parsing, a radix of 2 falls back to
// decimal.
TEST(JIntegerTest, Texts) {
  EXPECT_EQ(JInteger::ToString(255, 16), u"ff");
  EXPECT_EQ(JInteger::ToString(-255, 16), u"-ff");
  EXPECT_EQ(JInteger::ToString(255, 2), u"255");
  // The magnitude 80000000 doesn't fit an int32, so it has to be formed as an unsigned number.
  EXPECT_EQ(JInteger::ToString(JInteger::MIN_VALUE, 16), u"-80000000");
  EXPECT_EQ(JInteger::ToString(JInteger::MIN_VALUE), u"-2147483648");
  EXPECT_EQ(JInteger::ToHexString(-1), u"ffffffff");
  EXPECT_EQ(JInteger::ToBinaryString(5), u"101");
  EXPECT_EQ(JInteger::ToOctalString(8), u"10");
  EXPECT_EQ(JInteger::ToHexString(0), u"0");
  EXPECT_EQ(JInteger::ToBinaryString(0), u"0");
  // 32 bits make ten groups of three and two bits over: a leading 3, then ten 7s.
  EXPECT_EQ(JInteger::ToOctalString(-1), u"37777777777");
  EXPECT_EQ(JInteger(-12).ToString(), u"-12");
}

// The radix texts against independent computations over a seeded sample.
TEST(JIntegerTest, RadixTextsAgreeWithIndependentForms) {
  // The fixed seed makes the sample the same on each run, so a failure can be reproduced.
  std::mt19937 rng(20240601);
  std::vector<int32_t> values = {0, 1, -1, 15, 16, JInteger::MAX_VALUE, JInteger::MIN_VALUE};
  for (int i = 0; i < 3000; ++i) {
    // Mix full-range values with short ones so that every digit count occurs.
    int32_t v = static_cast<int32_t>(rng());
    // Odd rounds keep the full value; even rounds shift it right by 0 to 31 bits. The shift keeps
    // the sign: after 28 bits the value lies between -8 and 7.
    values.push_back(i % 2 ? v : v >> (rng() % 32));
  }
  for (int32_t v : values) {
    SCOPED_TRACE(v);
    uint32_t u = static_cast<uint32_t>(v);
    char buf[80];
    auto r = std::to_chars(buf, buf + sizeof buf, v, 16);  // "-" and the magnitude
    // std::to_chars writes no terminating zero, so the end comes from r.ptr. The snprintf results
    // below are terminated and can be passed as they are.
    EXPECT_EQ(JInteger::ToString(v, 16), Ascii(std::string(buf, r.ptr)));
    std::snprintf(buf, sizeof buf, "%x", u);
    EXPECT_EQ(JInteger::ToHexString(v), Ascii(buf));
    std::snprintf(buf, sizeof buf, "%o", u);
    EXPECT_EQ(JInteger::ToOctalString(v), Ascii(buf));
    std::string bits = std::bitset<32>(u).to_string();
    // Drops leading zeros but keeps one digit. For 5 the first 1 is at index 29, leaving 101; for
    // 0 find returns npos, and the minimum with 31 leaves a single 0.
    bits.erase(0, std::min(bits.find('1'), bits.size() - 1));
    EXPECT_EQ(JInteger::ToBinaryString(v), Ascii(bits));
    std::snprintf(buf, sizeof buf, "%d", v);
    EXPECT_EQ(JInteger::ToString(v), Ascii(buf));

    // Uses ToHexString, not ToString(v, 16), because the hex parser refuses the minus sign the
    // latter writes for negative values.
    EXPECT_EQ(JInteger::ParseInt(JInteger::ToHexString(v), 16), v);
    EXPECT_EQ(JInteger::ParseInt(JInteger::ToString(v)), v);
  }
}

TEST(JIntegerTest, EqualityAndHash) {
  JInteger a(7), b(7), c(8);
  EXPECT_TRUE(a.Equals(&b));
  EXPECT_FALSE(a.Equals(&c));
  EXPECT_FALSE(a.Equals(nullptr));
  // Equal values must hash alike; different values are not required to hash apart.
  EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
  int32_t unboxed = a;
  EXPECT_EQ(unboxed, 7);
}
