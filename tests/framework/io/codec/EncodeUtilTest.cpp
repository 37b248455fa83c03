// Numbers to bytes and back in both byte orders, checked against known byte
// forms and against Java's DataOutputStream form computed by shifts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/Exceptions.h"
#include "framework/io/codec/EncodeUtil.h"

using namespace ardel;
using ardel::stage::util::EncodeUtil;

namespace {

// Checks number-to-byte conversions from three sides: literal byte forms, an expected form built
// by shifts, and values read back after writing. Bytes turns an array into a vector so that whole
// contents compare at once, JavaBytes builds the big-endian form without calling EncodeUtil, and
// Reversed derives the little-endian form from it. Several tests watch the arrays rather than the
// numbers: which calls change the caller's array, which hand back that same array and which leave
// it alone. In those tests later expectations build on earlier calls, so the statement order
// matters.
std::vector<uint8_t> Bytes(const ByteArray& a) { return a.ToVector(); }

// The bytes DataOutputStream writes for a value of `width` bytes: most
// significant first.
std::vector<uint8_t> JavaBytes(uint64_t bits, int width) {
  std::vector<uint8_t> out;
  // Bits above the width are dropped: 258 at width 2 gives 258 >> 8 = 1, then 258 & 0xFF = 2, so
  // {1, 2}.
  for (int i = width - 1; i >= 0; --i) out.push_back(static_cast<uint8_t>((bits >> (8 * i)) & 0xFF));
  return out;
}

// The iterators don't convert to uint8_t, so the braces pick the vector's range constructor and
// not a two-element list.
std::vector<uint8_t> Reversed(std::vector<uint8_t> v) { return {v.rbegin(), v.rend()}; }

}  // namespace

TEST(EncodeUtilTest, KnownByteForms) {
  // The argument's type picks the signed or unsigned overload, which is why the table spells out
  // int16_t{}, uint16_t{} and the u suffix.
  struct Case {
    const char* name;
    ByteArray big, little;
    // Only the big-endian form is listed; the little-endian one must be its mirror. For example,
    // -2.5 is -1.25 * 2^1: sign bit plus exponent 1023 + 1 gives 0xC00, and the fraction .25 gives
    // the next digit 4, so C0 04 and then zeros.
    std::vector<uint8_t> expectedBig;
  };
  // clang-format off
  const Case cases[] = {
      {"int 1", EncodeUtil::IntToByteAry(1, true), EncodeUtil::IntToByteAry(1, false), {0, 0, 0, 1}},
      {"int -2", EncodeUtil::IntToByteAry(-2, true), EncodeUtil::IntToByteAry(-2, false), {0xFF, 0xFF, 0xFF, 0xFE}},
      {"uint max", EncodeUtil::IntToByteAry(0xFFFFFFFFu, true), EncodeUtil::IntToByteAry(0xFFFFFFFFu, false),
       {0xFF, 0xFF, 0xFF, 0xFF}},
      {"short 258", EncodeUtil::ShortToByteAry(int16_t{258}, true), EncodeUtil::ShortToByteAry(int16_t{258}, false),
       {0x01, 0x02}},
      {"ushort 65534", EncodeUtil::ShortToByteAry(uint16_t{65534}, true),
       EncodeUtil::ShortToByteAry(uint16_t{65534}, false), {0xFF, 0xFE}},
      {"long", EncodeUtil::LongToByteAry(int64_t{0x0102030405060708}, true),
       EncodeUtil::LongToByteAry(int64_t{0x0102030405060708}, false), {1, 2, 3, 4, 5, 6, 7, 8}},
      {"long min", EncodeUtil::LongToByteAry(std::numeric_limits<int64_t>::min(), true),
       EncodeUtil::LongToByteAry(std::numeric_limits<int64_t>::min(), false), {0x80, 0, 0, 0, 0, 0, 0, 0}},
      {"ulong", EncodeUtil::LongToByteAry(uint64_t{0xFEDCBA9876543210}, true),
       EncodeUtil::LongToByteAry(uint64_t{0xFEDCBA9876543210}, false),
       {0xFE, 0xDC, 0xBA, 0x98, 0x76, 0x54, 0x32, 0x10}},
      {"float 1", EncodeUtil::FloatToByteAry(1.0f, true), EncodeUtil::FloatToByteAry(1.0f, false),
       {0x3F, 0x80, 0, 0}},
      {"float -0", EncodeUtil::FloatToByteAry(-0.0f, true), EncodeUtil::FloatToByteAry(-0.0f, false),
       {0x80, 0, 0, 0}},
      {"double -2.5", EncodeUtil::DoubleToByteAry(-2.5, true), EncodeUtil::DoubleToByteAry(-2.5, false),
       {0xC0, 0x04, 0, 0, 0, 0, 0, 0}},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(Bytes(c.big), c.expectedBig) << c.name;
    EXPECT_EQ(Bytes(c.little), Reversed(c.expectedBig)) << c.name;
  }
}

// Each read gets its own temporary, because a big-endian read may rewrite the array it is given.
TEST(EncodeUtilTest, ReadsSignedAndUnsignedFromTheSameBytes) {
  // 0xFFFE is 65534 unsigned; as a 16-bit signed value it is 65534 - 65536 = -2.
  EXPECT_EQ(EncodeUtil::ByteAryToShort(ByteArray{0xFF, 0xFE}, true), -2);
  EXPECT_EQ(EncodeUtil::ByteAryToUShort(ByteArray{0xFF, 0xFE}, true), 65534);
  EXPECT_EQ(EncodeUtil::ByteAryToShort(ByteArray{0xFE, 0xFF}, false), -2);
  // In little-endian order the last byte is the most significant, so 0x7F there keeps the sign bit
  // clear.
  EXPECT_EQ(EncodeUtil::ByteAryToInt(ByteArray{0xFF, 0xFF, 0xFF, 0x7F}, false), 0x7FFFFFFF);
  EXPECT_EQ(EncodeUtil::ByteAryToUInt(ByteArray{0x80, 0, 0, 0}, true), 0x80000000u);
  EXPECT_EQ(EncodeUtil::ByteAryToInt(ByteArray{0x80, 0, 0, 0}, true), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(EncodeUtil::ByteAryToLong(ByteArray{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, true), -1);
  EXPECT_EQ(EncodeUtil::ByteAryToULong(ByteArray{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, true),
            std::numeric_limits<uint64_t>::max());
  // 1.0 and -2.5 are exact in binary, so plain equality needs no tolerance.
  EXPECT_EQ(EncodeUtil::ByteAryToFloat(ByteArray{0x3F, 0x80, 0, 0}, true), 1.0f);
  EXPECT_EQ(EncodeUtil::ByteAryToDouble(ByteArray{0, 0, 0, 0, 0, 0, 0x04, 0xC0}, false), -2.5);
}

// A big-endian read reverses an array of exactly the width in place; a longer
// array is left as it was and only its first bytes count.
TEST(EncodeUtilTest, BigEndianReadOfExactWidthReversesTheCallersArray) {
  ByteArray exact{0x00, 0x00, 0x01, 0x02};
  EXPECT_EQ(EncodeUtil::ByteAryToInt(exact, true), 258);
  // The array now holds 02 01 00 00, so a second big-endian read of it would give 0x02010000 and
  // not 258. A caller that needs the bytes again must copy them first.
  EXPECT_EQ(Bytes(exact), (std::vector<uint8_t>{0x02, 0x01, 0x00, 0x00}));

  ByteArray longer{0x00, 0x00, 0x01, 0x02, 0xAA, 0xBB, 0xCC, 0xDD};
  EXPECT_EQ(EncodeUtil::ByteAryToInt(longer, true), 258);
  EXPECT_EQ(Bytes(longer), (std::vector<uint8_t>{0x00, 0x00, 0x01, 0x02, 0xAA, 0xBB, 0xCC, 0xDD}));

  // With little-endian order even an exact-width array stays as it was.
  ByteArray little{0x02, 0x01, 0x00, 0x00};
  EXPECT_EQ(EncodeUtil::ByteAryToInt(little, false), 258);
  EXPECT_EQ(Bytes(little), (std::vector<uint8_t>{0x02, 0x01, 0x00, 0x00}));
}

TEST(EncodeUtilTest, BufferFormsFillTheWidthAndAnswerTheBuffer) {
  // Twelve bytes are more than any width here, so a write past the value's own bytes would show
  // among the 9s.
  ByteArray buffer{9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
  ByteArray answer = EncodeUtil::LongToByteAry(int64_t{0x0102030405060708}, buffer, true);
  EXPECT_TRUE(answer.SameAs(buffer));
  EXPECT_EQ(Bytes(buffer), (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9, 9}));

  // Only the first two bytes change; 3 to 8 are still those of the long written above.
  EncodeUtil::ShortToByteAry(int16_t{0x0102}, buffer, false);
  EXPECT_EQ(Bytes(buffer), (std::vector<uint8_t>{2, 1, 3, 4, 5, 6, 7, 8, 9, 9, 9, 9}));

  EXPECT_EQ(Bytes(EncodeUtil::DoubleToByteAry(-2.5, ByteArray(8), true)),
            (std::vector<uint8_t>{0xC0, 0x04, 0, 0, 0, 0, 0, 0}));
  // 0x80000000u exceeds the int32_t range, so this goes through the unsigned overload.
  EXPECT_EQ(Bytes(EncodeUtil::IntToByteAry(0x80000000u, ByteArray(4), true)), (std::vector<uint8_t>{0x80, 0, 0, 0}));
}

TEST(EncodeUtilTest, ShortArraysAreRefused) {
  ByteArray three{1, 2, 3};
  EXPECT_THROW(EncodeUtil::IntToByteAry(1, three, true), ArgumentException);
  EXPECT_THROW(EncodeUtil::DoubleToByteAry(1.0, ByteArray(7), false), ArgumentException);
  // The refusal comes before any byte is written, so a failed call leaves the buffer usable.
  EXPECT_EQ(Bytes(three), (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_THROW(EncodeUtil::ByteAryToInt(three, true), ArgumentException);
  EXPECT_THROW(EncodeUtil::ByteAryToInt(three, false), ArgumentException);
  EXPECT_THROW(EncodeUtil::ByteAryToLong(ByteArray(7), false), ArgumentException);
  EXPECT_THROW(EncodeUtil::ByteAryToShort(ByteArray(0), true), ArgumentException);
  // The big-endian read was refused before it reversed anything.
  EXPECT_EQ(Bytes(three), (std::vector<uint8_t>{1, 2, 3}));

  // ByteArray() is a null array, unlike the empty ByteArray(0) above, and fails with a different
  // exception type.
  EXPECT_THROW(EncodeUtil::ByteAryToInt(ByteArray(), true), NullReferenceException);
  EXPECT_THROW(EncodeUtil::IntToByteAry(1, ByteArray(), true), NullReferenceException);
}

TEST(EncodeUtilTest, ConvertEndian) {
  ByteArray five{1, 2, 3, 4, 5};
  // A size equal to the array's length reverses in place and answers the same array.
  ByteArray same = EncodeUtil::ConvertEndian(five, 5);
  EXPECT_TRUE(same.SameAs(five));
  EXPECT_EQ(Bytes(five), (std::vector<uint8_t>{5, 4, 3, 2, 1}));

  // A smaller size takes the first bytes into a new array. Since five was reversed above, its
  // first three are 5, 4, 3, which become 3, 4, 5.
  ByteArray fresh = EncodeUtil::ConvertEndian(five, 3);
  EXPECT_FALSE(fresh.SameAs(five));
  EXPECT_EQ(Bytes(fresh), (std::vector<uint8_t>{3, 4, 5}));
  EXPECT_EQ(Bytes(five), (std::vector<uint8_t>{5, 4, 3, 2, 1}));

  ByteArray one{7};
  EXPECT_TRUE(EncodeUtil::ConvertEndian(one, 1).SameAs(one));
  EXPECT_EQ(one[0], 7);
  // Size 0 is valid for a full array as well as an empty one, and gives an empty result.
  EXPECT_EQ(EncodeUtil::ConvertEndian(five, 0).Length(), 0);
  EXPECT_EQ(EncodeUtil::ConvertEndian(ByteArray(0), 0).Length(), 0);

  // Too large and negative sizes are told apart by exception type, and a null array is refused
  // even for size 0.
  EXPECT_THROW(EncodeUtil::ConvertEndian(five, 6), ArgumentException);
  EXPECT_THROW(EncodeUtil::ConvertEndian(five, -1), ArgumentOutOfRangeException);
  EXPECT_THROW(EncodeUtil::ConvertEndian(ByteArray(), 0), NullReferenceException);
}

// Random values: big-endian bytes match DataOutputStream's (writeShort,
// writeInt, writeLong, writeFloat, writeDouble), little-endian bytes are their
// reverse, and reading either form back gives the value.
TEST(EncodeUtilTest, RandomValuesAgreeWithJavaDataOutputStream) {
  // The fixed seed makes every run draw the same values, so a failure can be repeated.
  std::mt19937_64 random(20240611);
  for (int n = 0; n < 2000; ++n) {
    const uint64_t bits = random();

    const auto s = static_cast<int16_t>(bits);
    EXPECT_EQ(Bytes(EncodeUtil::ShortToByteAry(s, true)), JavaBytes(static_cast<uint16_t>(s), 2));
    EXPECT_EQ(Bytes(EncodeUtil::ShortToByteAry(s, false)), Reversed(JavaBytes(static_cast<uint16_t>(s), 2)));
    EXPECT_EQ(EncodeUtil::ByteAryToShort(EncodeUtil::ShortToByteAry(s, true), true), s);
    // Written as signed and read as unsigned: the two must share one bit pattern.
    EXPECT_EQ(EncodeUtil::ByteAryToUShort(EncodeUtil::ShortToByteAry(s, false), false), static_cast<uint16_t>(s));

    // Taking bits 7 to 38 keeps the int from simply containing the short tested above as its low
    // half.
    const auto i = static_cast<int32_t>(bits >> 7);
    EXPECT_EQ(Bytes(EncodeUtil::IntToByteAry(i, true)), JavaBytes(static_cast<uint32_t>(i), 4));
    EXPECT_EQ(Bytes(EncodeUtil::IntToByteAry(i, false)), Reversed(JavaBytes(static_cast<uint32_t>(i), 4)));
    EXPECT_EQ(EncodeUtil::ByteAryToInt(EncodeUtil::IntToByteAry(i, true), true), i);
    EXPECT_EQ(EncodeUtil::ByteAryToUInt(EncodeUtil::IntToByteAry(i, false), false), static_cast<uint32_t>(i));

    const auto l = static_cast<int64_t>(bits);
    EXPECT_EQ(Bytes(EncodeUtil::LongToByteAry(l, true)), JavaBytes(bits, 8));
    EXPECT_EQ(Bytes(EncodeUtil::LongToByteAry(l, false)), Reversed(JavaBytes(bits, 8)));
    EXPECT_EQ(EncodeUtil::ByteAryToLong(EncodeUtil::LongToByteAry(l, true), true), l);
    EXPECT_EQ(EncodeUtil::ByteAryToULong(EncodeUtil::LongToByteAry(l, false), false), bits);

    // writeFloat and writeDouble write the IEEE bits (NaN aside, which Java
    // folds into one pattern).
    float f;
    const auto fbits = static_cast<uint32_t>(bits >> 17);
    // memcpy moves the bit pattern itself; a cast would convert the numeric value.
    std::memcpy(&f, &fbits, 4);
    double d;
    std::memcpy(&d, &bits, 8);
    // NaN never equals itself, so the read-back comparison would fail for it. Infinities and
    // denormals stay in.
    if (!std::isnan(f)) {
      EXPECT_EQ(Bytes(EncodeUtil::FloatToByteAry(f, true)), JavaBytes(fbits, 4));
      EXPECT_EQ(Bytes(EncodeUtil::FloatToByteAry(f, false)), Reversed(JavaBytes(fbits, 4)));
      EXPECT_EQ(EncodeUtil::ByteAryToFloat(EncodeUtil::FloatToByteAry(f, true), true), f);
    }
    if (!std::isnan(d)) {
      EXPECT_EQ(Bytes(EncodeUtil::DoubleToByteAry(d, true)), JavaBytes(bits, 8));
      EXPECT_EQ(Bytes(EncodeUtil::DoubleToByteAry(d, false)), Reversed(JavaBytes(bits, 8)));
      EXPECT_EQ(EncodeUtil::ByteAryToDouble(EncodeUtil::DoubleToByteAry(d, false), false), d);
    }
  }
}

// Float bits pass through unchanged, NaN payloads included.
TEST(EncodeUtilTest, NaNBitsSurvive) {
  // All exponent bits are set and the fraction is not zero, which makes a NaN; its top fraction
  // bit is clear. Arithmetic or a widening conversion could set that bit and give 0x7FE00001, so
  // the value must be carried only as bits.
  const uint32_t fbits = 0x7FA00001;
  float f;
  std::memcpy(&f, &fbits, 4);
  const float back = EncodeUtil::ByteAryToFloat(EncodeUtil::FloatToByteAry(f, true), true);
  uint32_t backBits;
  // The comparison is on the bits, because back == f is false for NaN.
  std::memcpy(&backBits, &back, 4);
  EXPECT_EQ(backBits, fbits);
  EXPECT_EQ(Bytes(EncodeUtil::FloatToByteAry(f, true)), (std::vector<uint8_t>{0x7F, 0xA0, 0x00, 0x01}));
}
