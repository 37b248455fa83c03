// Launch extras: the text form's tokens, quoting and escapes, typed getters
// with and without defaults, malformed texts; the UI error's status.
#include <gtest/gtest.h>

#include "framework/app/Bundle.h"
#include "framework/app/UIException.h"
#include "framework/base/Exceptions.h"

using namespace ardel;
using ardel::stage::ui::Bundle;
using ardel::stage::ui::UIException;

namespace {

// These tests build a Bundle from its text form and read it back through the getters, so parser
// and getters are checked as one. Texts that stop after a key must raise in the constructor, while
// values that don't fit a number type fail only when read. The token scan is also called directly,
// and UIException gets a short check at the end.
TEST(BundleTest, TextFormGivesKeysAndValues) {
  struct Case {
    const char16_t* text;
    const char16_t* key;
    const char16_t* value;
  };
  // clang-format off
  const Case cases[] = {
      {u"a=1, b=\"x y\"", u"b", u"x y"},
      {u"a=1, b=\"x y\"", u"a", u"1"},
      {u"a b", u"a", u"b"},
      {u"k=\"say \\\"hi\\\"\"", u"k", u"say \"hi\""},
      {u"k=\"a\\\\b\"", u"k", u"a\\b"},
      {u"k\u3000v", u"k", u"v"},
      {u"k=1 k=2", u"k", u"2"},
  };
  // clang-format on
  for (const Case& c : cases) {
    const Bundle b(c.text);
    EXPECT_EQ(b.GetString(c.key), c.value) << String(c.text).ToUtf8();
  }
  EXPECT_EQ(Bundle(u"a=1, b=\"x y\"").Keys().size(), 2u);
}

TEST(BundleTest, TextEndingAfterAKeyRaises) {
  for (const char16_t* text : {u"", u"a", u"a=1, b", u"a=1, "}) {
    // Braces are needed: as a statement, Bundle(text) would declare an empty Bundle named text and
    // parse nothing.
    EXPECT_THROW(Bundle{text}, ArgumentException) << String(text).ToUtf8();
  }
  EXPECT_THROW(Bundle{String()}, ArgumentException);
  EXPECT_TRUE(Bundle().IsEmpty());
}

TEST(BundleTest, TypedGetters) {
  const Bundle b(u"n=12, big=9000000000, f=1.5, w=abc");
  EXPECT_EQ(b.GetInt(u"n"), 12);
  EXPECT_EQ(b.GetLong(u"big"), 9000000000LL);
  EXPECT_FLOAT_EQ(b.GetFloat(u"f"), 1.5f);
  EXPECT_EQ(b.GetLong(u"w", 7), 7);
  EXPECT_EQ(b.GetInt(u"big", 3), 3) << "beyond 32 bits does not parse";
  EXPECT_FLOAT_EQ(b.GetFloat(u"w", 2.5f), 2.5f);
  EXPECT_THROW(b.GetInt(u"w"), FormatException);
  // GetInt's default covers only a value that does not parse; an absent key still raises.
  // GetString's default does cover the absent key.
  EXPECT_THROW(b.GetInt(u"absent", 7), ArgumentException);
  EXPECT_THROW(b.GetString(u"absent"), ArgumentException);
  EXPECT_EQ(b.GetString(u"absent", u"d"), u"d");
  EXPECT_TRUE(b.ContainsKey(u"w"));
  EXPECT_FALSE(b.ContainsKey(u"x"));
}

TEST(BundleTest, TokenScanAnswersTheNextIndex) {
  String token;
  // The '=' at index 2 is passed over, so 3 is where the next scan starts; -1 means the text is
  // used up.
  EXPECT_EQ(Bundle::GetBundleString(u"ab=cd", 0, token), 3);
  EXPECT_EQ(token, u"ab");
  EXPECT_EQ(Bundle::GetBundleString(u"ab=cd", 3, token), -1);
  EXPECT_EQ(token, u"cd");
  EXPECT_THROW(Bundle::GetBundleString(u"ab", 2, token), ArgumentOutOfRangeException);
}

TEST(UIExceptionTest, StatusIsAlwaysMinusOne) {
  UIException e;
  EXPECT_EQ(e.GetStatus(), -1);
  EXPECT_EQ(UIException::UNSUPPORTED_FORMAT, 4);
  EXPECT_THROW(throw UIException(), Exception);
}

}  // namespace
