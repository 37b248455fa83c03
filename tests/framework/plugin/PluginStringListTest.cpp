// The plugin's list format: quoting, escapes, null and empty items, and
// the opposite nesting of the encoders.
#include <gtest/gtest.h>

#include "framework/plugin/util/StringUtil.h"

using namespace ardel;
using ardel::stage::native::util::StringUtil;

namespace {

// A list as the test writes it: none for a null item.
std::vector<std::optional<std::u16string>> Items(const Array<String>& a) {
  std::vector<std::optional<std::u16string>> out;
  for (int32_t i = 0; i < a.Length(); ++i) {
    if (a[i].IsNull()) {
      out.emplace_back();
    } else {
      out.emplace_back(a[i].OrEmpty());
    }
  }
  return out;
}

}  // namespace

TEST(PluginStringListTest, OneLevelListsDecodeAsTheirPiecesSay) {
  using L = std::vector<std::optional<std::u16string>>;
  struct Case {
    const char16_t* text;
    L want;
  } cases[] = {
      {u"\"a\\,b\",\"c\"", {u"a,b", u"c"}},    // an escaped comma inside an item
      {u"", {std::nullopt}},                   // one null entry
      {u"\"\"", {u""}},                        // one empty text
      {u"\"x\",", {u"x", std::nullopt}},       // a trailing comma: a null last piece
      {u"\"say \"hi\"\"", {u"say \"hi\""}},    // a double quote stays as it is
      {u"\"", {u""}},                          // a single code unit: empty, not none
      {u"\"a\\&b\\@c\\\\d\"", {u"a&b@c\\d"}},  // every escape character
      {u",\"b\",,", {std::nullopt, u"b", std::nullopt, std::nullopt}},
      {u"\"名前\",\"値\"", {u"名前", u"値"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(String(c.text).ToUtf8());
    EXPECT_EQ(Items(StringUtil::GetStrArray(c.text)), c.want);
  }
  EXPECT_TRUE(StringUtil::GetStrArray(String()).IsNull());
  EXPECT_TRUE(StringUtil::GetStrArray2(String()).IsNull());
  EXPECT_TRUE(StringUtil::GetStrArray3(String()).IsNull());
}

TEST(PluginStringListTest, EncodingEscapesAndRoundTrips) {
  EXPECT_EQ(StringUtil::Escape(String()), u"");
  EXPECT_EQ(StringUtil::Escape(u"a,b&c@d\\e\"f"), u"\"a\\,b\\&c\\@d\\\\e\"f\"");
  EXPECT_EQ(StringUtil::Unescape(StringUtil::Escape(u"q\"q")), u"q\"q");
  const Array<String> one{u"x,y", String(), u"", u"z"};
  EXPECT_EQ(Items(StringUtil::GetStrArray(StringUtil::GetString(one))), Items(one));
  EXPECT_TRUE(StringUtil::GetString(Array<String>()).IsNull());
}

TEST(PluginStringListTest, TwoAndThreeLevelsNestTheOtherWayRoundWhenEncoded) {
  // Decoding: ampersands between one-level lists, at signs between those.
  const auto two = StringUtil::GetStrArray2(u"\"a\",\"b\"&\"c\"");
  ASSERT_EQ(two.Length(), 2);
  EXPECT_EQ(two[0].Length(), 2);
  EXPECT_EQ(two[1][0], u"c");
  const auto three = StringUtil::GetStrArray3(u"\"a\"&\"b\"@\"c\"");
  ASSERT_EQ(three.Length(), 2);
  EXPECT_EQ(three[0].Length(), 2);
  EXPECT_EQ(three[1][0][0], u"c");
  // Encoding: commas outermost, so a decode does not give the array back.
  const Array<Array<String>> rows{Array<String>{u"a", u"b"}, Array<String>{u"c"}};
  EXPECT_EQ(StringUtil::GetString(rows), u"\"a\"&\"b\",\"c\"");
  const auto back = StringUtil::GetStrArray2(StringUtil::GetString(rows));
  EXPECT_EQ(back.Length(), 2) << "split at the ampersand, not at the comma";
  EXPECT_EQ(back[0].Length(), 1);
  EXPECT_EQ(back[1].Length(), 2);
  const Array<Array<Array<String>>> cube{Array<Array<String>>{Array<String>{u"a", u"b"}, Array<String>{u"c"}}};
  EXPECT_EQ(StringUtil::GetString(cube), u"\"a\"@\"b\"&\"c\"");
}

TEST(PluginStringListTest, SplitSkipsTheCodeUnitAfterABackslash) {
  const Array<String> p = StringUtil::Split(u"a\\,b,c,", u',');
  ASSERT_EQ(p.Length(), 3);
  EXPECT_EQ(p[0], u"a\\,b");
  EXPECT_EQ(p[1], u"c");
  EXPECT_EQ(p[2], u"");
  EXPECT_EQ(StringUtil::Split(u"", u',').Length(), 1);
  EXPECT_EQ(StringUtil::Split(u"\\", u',').Length(), 1) << "a backslash at the end";
}
