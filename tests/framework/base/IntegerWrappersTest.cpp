// JByte, JShort and JLong: their parse ranges and the 64-bit texts. The shared
// parse rules themselves are covered in JIntegerTest.
#include <gtest/gtest.h>

#include <charconv>
#include <cstdio>
#include <random>
#include <string>

#include "framework/base/Exceptions.h"
#include "framework/base/JByte.h"
#include "framework/base/JLong.h"
#include "framework/base/JShort.h"

using namespace ardel;
using namespace ardel::java::lang;

TEST(IntegerWrappersTest, ByteAndShortRanges) {
  EXPECT_EQ(JByte::ParseByte(u" -128"), -128);
  EXPECT_EQ(JByte::ParseByte(u"127 "), 127);
  EXPECT_THROW(JByte::ParseByte(u"128"), OverflowException);
  EXPECT_THROW(JByte::ParseByte(u"-129"), OverflowException);
  // In radix 16 the digits are the bit pattern, not a magnitude: 80 is 128, whose eight bits read
  // as a signed byte are -128.
  EXPECT_EQ(JByte::ParseByte(u"80", 16), -128);
  EXPECT_EQ(JByte::ParseByte(u"ff", 16), -1);
  EXPECT_EQ(JByte::ParseByte(u"7F", 16), 127);
  // Hexadecimal 100 needs nine bits, so it overflows instead of losing its top bit.
  EXPECT_THROW(JByte::ParseByte(u"100", 16), OverflowException);
  // In radix 10 the letters are not digits, so this is a format error and not a range error.
  EXPECT_THROW(JByte::ParseByte(u"ff", 10), FormatException);

  EXPECT_EQ(JShort::ParseShort(u"-32768"), JShort::MIN_VALUE);
  EXPECT_THROW(JShort::ParseShort(u"32768"), OverflowException);
  EXPECT_EQ(JShort::ParseShort(u"FFFF", 16), -1);
  EXPECT_EQ(JShort::ParseShort(u"8000", 16), JShort::MIN_VALUE);
  EXPECT_THROW(JShort::ParseShort(u"10000", 16), OverflowException);
  EXPECT_THROW(JShort::ParseShort(String()), ArgumentNullException);

  EXPECT_EQ(JByte(-5).ToString(), u"-5");
  EXPECT_EQ(JShort(-300).ToString(), u"-300");
  int16_t unboxed = JShort(12);
  EXPECT_EQ(unboxed, 12);
}

TEST(IntegerWrappersTest, LongParseAndText) {
  EXPECT_EQ(JLong::ParseLong(u"9223372036854775807"), JLong::MAX_VALUE);
  EXPECT_EQ(JLong::ParseLong(u"-9223372036854775808"), JLong::MIN_VALUE);
  EXPECT_THROW(JLong::ParseLong(u"9223372036854775808"), OverflowException);
  EXPECT_THROW(JLong::ParseLong(u"-9223372036854775809"), OverflowException);
  EXPECT_THROW(JLong::ParseLong(u"18446744073709551616"), OverflowException);  // past 64 bits
  EXPECT_THROW(JLong::ParseLong(u"1e5"), FormatException);
  EXPECT_EQ(JLong::ParseLong(u"ffffffffffffffff", 16), -1);
  EXPECT_EQ(JLong::ParseLong(u"8000000000000000", 16), JLong::MIN_VALUE);
  EXPECT_THROW(JLong::ParseLong(u"10000000000000000", 16), OverflowException);

  // Writing in radix 16 gives a sign and a magnitude, while parsing above takes two's complement
  // digits, so the two forms differ for negative values.
  EXPECT_EQ(JLong::ToString(JLong::MIN_VALUE, 16), u"-8000000000000000");
  EXPECT_EQ(JLong::ToString(JLong::MIN_VALUE), u"-9223372036854775808");
  // Radix 8 still gives decimal digits; octal would be 377.
  EXPECT_EQ(JLong::ToString(255, 8), u"255");
  EXPECT_EQ(JLong(-1).ToString(), u"-1");
}

TEST(IntegerWrappersTest, LongRadixTextsAgreeWithIndependentForms) {
  // The fixed seed makes each run test the same values.
  std::mt19937_64 rng(77);
  for (int i = 0; i < 3000; ++i) {
    int64_t v = static_cast<int64_t>(rng());
    // Raw 64-bit values are nearly all huge. Shifting every second one right by 0 to 63 bits
    // brings in short numbers too, and keeps the sign.
    if (i % 2) v >>= rng() % 64;
    if (i == 0) v = JLong::MIN_VALUE;
    SCOPED_TRACE(v);
    // Base 16 takes at most 17 characters here. to_chars writes no terminating zero, hence the end
    // pointer.
    char buf[80];
    auto r = std::to_chars(buf, buf + sizeof buf, v, 16);
    EXPECT_EQ(JLong::ToString(v, 16), String::FromUtf8(std::string(buf, r.ptr)));
    // %llx prints the two's complement bits, the form ParseLong expects: -1 becomes sixteen f
    // digits.
    std::snprintf(buf, sizeof buf, "%llx", static_cast<unsigned long long>(v));
    EXPECT_EQ(JLong::ParseLong(String::FromUtf8(buf), 16), v);
    std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(v));
    EXPECT_EQ(JLong::ToString(v), String::FromUtf8(buf));
    EXPECT_EQ(JLong::ParseLong(String::FromUtf8(buf)), v);
  }
}
