// Regular expressions over UTF-16: Unicode classes, case, match lists and
// replacement with groups.
#include "framework/io/codec/Regex16.h"

#include <gtest/gtest.h>

#include "framework/base/Exceptions.h"

namespace ardel::stage::util {
namespace {

// Runs Regex16 patterns over UTF-16 text under different flags and checks matches, group
// positions, replacements and refused patterns.
TEST(Regex16Test, UnicodeModeReadsIdeographicSpaceAsSpace) {
  const Regex16 plain(u"a\\sb");
  const Regex16 unicode(String(u"a\\sb"), Regex16::UNICODE);
  EXPECT_FALSE(plain.IsMatch(u"a\u3000b"));
  EXPECT_TRUE(unicode.IsMatch(u"a\u3000b"));
  const Regex16 caseless(String(u"^zh(-tw)?"), Regex16::IGNORE_CASE | Regex16::UNICODE);
  EXPECT_TRUE(caseless.IsMatch(u"ZH-TW"));
  // A lone surrogate neither matches nor fails.
  EXPECT_TRUE(unicode.IsMatch(String(u"\xD800 a b a\u3000b")));
  // An absent text counts as no match and does not throw.
  EXPECT_FALSE(unicode.IsMatch(String()));
}

TEST(Regex16Test, MatchesAndReplace) {
  const Regex16 tag(String(u"<co=([0-9A-F]+)>"), Regex16::UNICODE);
  const auto spans = tag.Matches(u"x<co=FF>y<co=0A>");
  ASSERT_EQ(spans.size(), 2u);
  // Index 1 is the first group. The second tag starts at 9, so its digits take units 13 and 14,
  // and the end, 15, is exclusive.
  EXPECT_EQ(spans[1].begin[1], 13);
  EXPECT_EQ(spans[1].end[1], 15);
  EXPECT_EQ(tag.Replace(u"x<co=FF>y<co=0A>", u"[$1]"), u"x[FF]y[0A]");
  EXPECT_EQ(tag.Replace(u"nothing", u"[$1]"), u"nothing");
  const Regex16 empty(String(u"z*"), Regex16::NONE);
  // The empty match is found at 0, 1 and 2, the end of the text included.
  EXPECT_EQ(empty.Matches(u"ab").size(), 3u);
  // The pattern has one group, so $9 names none.
  EXPECT_THROW(tag.Replace(u"<co=1>", u"$9"), ArgumentException);
  EXPECT_THROW(Regex16(String(u"([a-z]+("), Regex16::UNICODE), ArgumentException);
}

}  // namespace
}  // namespace ardel::stage::util
