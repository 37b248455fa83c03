// The core vocabulary every area builds on: text, arrays, failure kinds,
// integer rules and the UTF-8 codec.
#include <gtest/gtest.h>

#include <climits>
#include <iterator>

#include "framework/base/Arith.h"
#include "framework/base/Array.h"
#include "framework/base/Exceptions.h"
#include "framework/base/String.h"
#include "framework/base/Utf.h"

using namespace ardel;

TEST(StringTest, AbsentAndEmptyAreDistinct) {
  String absent;
  String empty = String::Empty();
  EXPECT_TRUE(absent.IsNull());
  EXPECT_FALSE(empty.IsNull());
  EXPECT_NE(absent, empty);
  EXPECT_EQ(absent, nullptr);
  // The cast picks the constructor for UTF-16 text, where a null pointer means an absent string
  // and not an empty one.
  EXPECT_EQ(String(static_cast<const char16_t*>(nullptr)), String());
  EXPECT_EQ(empty.Length(), 0);
  EXPECT_THROW(absent.Length(), NullReferenceException);
  // Conversion to UTF-8 accepts an absent string and prints a word for it, although asking for its
  // length throws.
  EXPECT_EQ(absent.ToUtf8(), "null");
}

TEST(StringTest, ConcatenationTreatsAbsentAsEmpty) {
  String s = String() + u"a";
  EXPECT_EQ(s, u"a");
  // Joining two absent strings gives a present, empty one, so the result of + can be measured
  // without a null check.
  EXPECT_EQ(String() + String(), String::Empty());
}

TEST(StringTest, UnitIndexing) {
  String s = u"a\U0001F600";  // one BMP unit and a surrogate pair
  EXPECT_EQ(s.Length(), 3);
  // The length and the index count UTF-16 units, so index 1 is the first half of the pair and not
  // the whole character.
  EXPECT_EQ(s[1], 0xD83D);
  EXPECT_THROW(s[3], IndexOutOfRangeException);
  EXPECT_THROW(s[-1], IndexOutOfRangeException);
}

TEST(ArrayTest, SharedReferenceAndClone) {
  Array<int> a(3);
  EXPECT_EQ(a.Length(), 3);
  EXPECT_EQ(a[2], 0);
  // Copying an Array shares its elements, so the write through b is seen through a. Clone makes
  // separate ones.
  Array<int> b = a;
  b[0] = 7;
  EXPECT_EQ(a[0], 7);
  Array<int> c = a.Clone();
  c[0] = 1;
  EXPECT_EQ(a[0], 7);
  EXPECT_TRUE(ElementsEqual(Array<int>{7, 0, 0}, a));
  EXPECT_THROW(a[3], IndexOutOfRangeException);
  EXPECT_THROW(Array<int>(-1), OverflowException);
  Array<int> absent;
  EXPECT_TRUE(absent == nullptr);
  EXPECT_THROW(absent.Length(), NullReferenceException);
  EXPECT_FALSE(Array<bool>(0).IsNull());
}

// Counts instead of holding: a range of any length without its memory.
struct Counting {
  using iterator_category = std::random_access_iterator_tag;
  using value_type = int64_t;
  using difference_type = int64_t;
  using pointer = const int64_t*;
  using reference = int64_t;
  // Both the position and the value read there, so a range from 3 to 6 yields 3, 4, 5.
  int64_t n = 0;
  int64_t operator*() const { return n; }
  Counting& operator++() { return ++n, *this; }
  Counting operator++(int) { return Counting{n++}; }
  // The distance is kept in 64 bits, so the full length reaches FromRange before anything could
  // cut it down.
  difference_type operator-(const Counting& o) const { return n - o.n; }
  bool operator==(const Counting& o) const { return n == o.n; }
};

TEST(ArrayTest, ARangeLongerThanAnArrayIsRefusedNotWrapped) {
  // 2^32 + 5 elements would wrap to a 5-element array and be written past it.
  EXPECT_THROW(Array<uint8_t>::FromRange(Counting{0}, Counting{(int64_t{1} << 32) + 5}), OverflowException);
  // One more than the largest int32_t is the shortest length that must be refused.
  EXPECT_THROW(Array<uint8_t>::FromRange(Counting{0}, Counting{int64_t{INT32_MAX} + 1}), OverflowException);
  EXPECT_TRUE(ElementsEqual(Array<int64_t>::FromRange(Counting{3}, Counting{6}), Array<int64_t>{3, 4, 5}));
}

TEST(ExceptionTest, KindsFormAHierarchy) {
  EXPECT_THROW(throw EOFException("x"), IOException);
  EXPECT_THROW(throw ArgumentOutOfRangeException("x"), IndexOutOfRangeException);
  EXPECT_THROW(throw OverflowException("x"), ArithmeticException);
  try {
    throw FormatException(String(u"数値ではありません"));
  } catch (const Exception& e) {
    EXPECT_STREQ(e.KindName(), "FormatException");
    EXPECT_EQ(e.Message(), u"数値ではありません");
    // The message is held as UTF-16, while what() gives the same text in UTF-8.
    EXPECT_STREQ(e.what(), "数値ではありません");
  }
}

TEST(ArithTest, DivisionRules) {
  EXPECT_EQ(Div(7, 0), 0);
  // Plain C++ leaves this division undefined because the quotient does not fit; Div wraps it back
  // to INT_MIN. Division by zero gives 0.
  EXPECT_EQ(Div(INT_MIN, -1), INT_MIN);
  EXPECT_EQ(Div(-7, 2), -3);
  // The remainder takes the sign of the dividend, in step with division that truncates: -3 x 2 +
  // -1 = -7.
  EXPECT_EQ(Mod(-7, 2), -1);
  EXPECT_EQ(Mod(INT_MIN, -1), 0);
  EXPECT_EQ(Mod(5, 0), 0);
  // Only the low five bits of the shift count are used, so 33 shifts by 1.
  EXPECT_EQ(Shl(1, 33), 2);
  // Ushr fills with zeros and leaves the top four bits, 15, whereas Shr keeps the sign.
  EXPECT_EQ(Ushr(-1, 28), 15);
  EXPECT_EQ(Shr(-16, 2), -4);
}

TEST(ArithTest, FloatConversionTruncatesAndSaturates) {
  EXPECT_EQ(ToInt(2.9), 2);
  EXPECT_EQ(ToInt(-2.9), -2);
  EXPECT_EQ(ToInt(1e20), INT_MAX);
  EXPECT_EQ(ToInt(-1e20), INT_MIN);
  // NaN has no nearest int and becomes 0, while values out of range stop at the limits.
  EXPECT_EQ(ToInt(std::nan("")), 0);
  EXPECT_EQ(ToLong(1e30), LLONG_MAX);
}

struct Utf8Case {
  std::string bytes;
  std::u16string units;
};

TEST(Utf8Test, DecodesWithReplacementOfMaximalSubparts) {
  // clang-format off
  const Utf8Case cases[] = {
      {"abc", u"abc"},
      {"\xE3\x81\x82", u"あ"},
      {"\xF0\x9F\x98\x80", u"\U0001F600"},
      {"\xE3\x81" "A", u"\uFFFDA"},            // truncated sequence, then a letter
      {"\xC0\xAF", u"\uFFFD\uFFFD"},          // overlong form: each byte refused
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},  // encoded surrogate
      {"\xFF", u"\uFFFD"},
      {"\xE3", u"\uFFFD"},
  };
  // clang-format on
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8ToUtf16(c.bytes), c.units) << c.bytes;
  }
}

TEST(Utf8Test, EncodesLoneSurrogateAsReplacement) {
  EXPECT_EQ(Utf16ToUtf8(u"\U0001F600"), "\xF0\x9F\x98\x80");
  // Half of a surrogate pair has no UTF-8 form, so it is written as the three bytes of U+FFFD.
  std::u16string lone(1, u'\xD800');
  EXPECT_EQ(Utf16ToUtf8(lone), "\xEF\xBF\xBD");
  EXPECT_EQ(Utf8Length(u"aé\u3042\U0001F600"), 1u + 2 + 3 + 4);
}
