// StringEx: positions, comparisons, case mapping and byte forms of a text.
#include <gtest/gtest.h>

#include "framework/base/Exceptions.h"
#include "framework/base/StringEx.h"

using namespace ardel;
using ardel::java::lang::StringEx;

TEST(StringExTest, StartsWithAtAnOffset) {
  struct Case {
    const char16_t* prefix;
    int32_t offset;
    bool expected;
  };
  // An empty prefix matches even at offset 10 of a three-unit text. Any other must fit in what is
  // left: at offset 2 only "c" remains, so "cd" fails.
  const Case cases[] = {
      {u"", 10, true},     {u"bc", 1, true}, {u"cd", 2, false}, {u"abc", 0, true},
      {u"abcd", 0, false}, {u"A", 0, false}, {u"c", 3, false},  {u"", 3, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StringEx::StartsWith(u"abc", c.prefix, c.offset), c.expected) << String(c.prefix) << " @" << c.offset;
  }
  // An offset past the end is just no match, but a negative one throws.
  EXPECT_THROW(StringEx::StartsWith(u"abc", u"a", -1), IndexOutOfRangeException);
}

TEST(StringExTest, EqualsIgnoreCase) {
  // Null equals only null here; against a text it gives false rather than throwing.
  EXPECT_TRUE(StringEx::EqualsIgnoreCase(String(), String()));
  EXPECT_FALSE(StringEx::EqualsIgnoreCase(String(), u"a"));
  EXPECT_FALSE(StringEx::EqualsIgnoreCase(u"a", String()));
  EXPECT_TRUE(StringEx::EqualsIgnoreCase(u"Shift_JIS", u"sHIFT_jis"));
  EXPECT_TRUE(StringEx::EqualsIgnoreCase(u"\uFF21\u00C9", u"\uFF41\u00E9"));  // full-width A, accented E
  EXPECT_FALSE(StringEx::EqualsIgnoreCase(u"あ", u"ア"));                     // kana type is not case
  EXPECT_FALSE(StringEx::EqualsIgnoreCase(u"\u00DF", u"ss"));                 // lengths differ
  EXPECT_TRUE(StringEx::EqualsIgnoreCase(u"", u""));
}

TEST(StringExTest, CaseMappingUnderTheJapaneseCulture) {
  EXPECT_EQ(StringEx::ToLowerCase(u"ÀBC Ｚ"), u"àbc ｚ");
  EXPECT_EQ(StringEx::ToUpperCase(u"àbc ｚ"), u"ÀBC Ｚ");
  EXPECT_EQ(StringEx::ToUpperCase(u"stra\u00DFe"), u"STRASSE");  // a mapping that lengthens the text
  EXPECT_EQ(StringEx::ToLowerCase(u"I"), u"i");                  // no Turkish dotless i
  EXPECT_EQ(StringEx::ToUpperCase(u"かな"), u"かな");
  EXPECT_EQ(StringEx::ToLowerCase(u""), String::Empty());
  // Null is refused, unlike the empty text above, which maps to itself.
  EXPECT_THROW(StringEx::ToLowerCase(String()), NullReferenceException);
}

TEST(StringExTest, UnitPositions) {
  String s = u"abcabc";
  EXPECT_EQ(StringEx::IndexOf(s, u'b'), 1);
  EXPECT_EQ(StringEx::IndexOf(s, u'b', 2), 4);
  // A negative start counts as 0, and a start at the length (6) finds nothing instead of throwing.
  EXPECT_EQ(StringEx::IndexOf(s, u'b', -5), 1);
  EXPECT_EQ(StringEx::IndexOf(s, u'b', 6), -1);
  // Cut to 16 bits, 0x10062 is 0x0062, the letter b.
  EXPECT_EQ(StringEx::IndexOf(s, 0x10062), 1);  // taken as a 16-bit unit
  EXPECT_EQ(StringEx::IndexOf(s, u'z'), -1);
  EXPECT_EQ(StringEx::LastIndexOf(s, u'b'), 4);
  // The search runs backwards from the start index, which is included: from 3 it passes a and c
  // and meets b at 1. A start past the end searches the whole text.
  EXPECT_EQ(StringEx::LastIndexOf(s, u'b', 3), 1);
  EXPECT_EQ(StringEx::LastIndexOf(s, u'b', 100), 4);
  EXPECT_EQ(StringEx::LastIndexOf(s, u'b', 0), -1);
  EXPECT_EQ(StringEx::LastIndexOf(s, u'a', -1), -1);
  EXPECT_EQ(StringEx::LastIndexOf(u"", u'a'), -1);
  // Length counts UTF-16 units: one for a and two for the surrogate pair.
  EXPECT_EQ(StringEx::Length(u"a\U0001F600"), 3);
}

TEST(StringExTest, IndicesOutsideTheTextFail) {
  String s = u"abc";
  EXPECT_EQ(StringEx::CharAt(s, 2), u'c');
  EXPECT_THROW(StringEx::CharAt(s, 3), IndexOutOfRangeException);
  EXPECT_THROW(StringEx::CharAt(s, -1), IndexOutOfRangeException);
  // The second number is an end index, not included, rather than a length: 1 to 2 is "b", where a
  // length of 2 would give "bc".
  EXPECT_EQ(StringEx::SubstringJ(s, 1, 2), u"b");
  EXPECT_EQ(StringEx::SubstringJ(s, 1), u"bc");
  // Beginning at the length gives an empty text; one further, at 4, throws.
  EXPECT_EQ(StringEx::SubstringJ(s, 3), String::Empty());
  EXPECT_THROW(StringEx::SubstringJ(s, 2, 1), IndexOutOfRangeException);
  EXPECT_THROW(StringEx::SubstringJ(s, 0, 4), IndexOutOfRangeException);
  EXPECT_THROW(StringEx::SubstringJ(s, -1, 1), IndexOutOfRangeException);
  EXPECT_THROW(StringEx::SubstringJ(s, 4), IndexOutOfRangeException);
}

TEST(StringExTest, ByteForms) {
  EXPECT_TRUE(ElementsEqual(StringEx::GetBytes(u"aあ"), ByteArray{0x61, 0xE3, 0x81, 0x82}));
  // A lone surrogate has no UTF-8 form, so it is written as U+FFFD, the bytes EF BF BD.
  EXPECT_TRUE(ElementsEqual(StringEx::GetBytes(u"\xD800"), ByteArray{0xEF, 0xBF, 0xBD}));
  EXPECT_TRUE(ElementsEqual(StringEx::GetBytes(u"aあ", u"utf-8"), ByteArray{0x61, 0xE3, 0x81, 0x82}));
  // Shift_JIS encoding is the platform's (there is no encoder of our own).
  EXPECT_TRUE(ElementsEqual(StringEx::GetBytes(u"aあ", u"Shift_JIS"), ByteArray{0x61, 0x82, 0xA0}));
  EXPECT_EQ(StringEx::GetBytes(u"", u"Shift_JIS").Length(), 0);
  EXPECT_THROW(StringEx::GetBytes(u"a", u"no-such-encoding"), ArgumentException);
}
