// The Hindi glyph-code rewrite: table preparation, reordering, half forms at
// the end of a text, the reph rule and the cache.
#include "framework/text/Chanakya.h"

#include <gtest/gtest.h>

namespace ardel::stage::util {
namespace {

TEST(ChanakyaTest, PreparationDisablesTwentyNineRows) { EXPECT_EQ(Chanakya::DisabledRows(), 29); }

TEST(ChanakyaTest, StepsBeforeTheTable) {
  struct Case {
    std::u16string in;
    std::u16string out;
  } cases[] = {
      // The vowel sign I moves in front of the whole conjunct.
      {u"\x0938\x094D\x0924\x093F", u"\x00E7\x0938\x094D\x0924"},
      // A half form at the very end has no consonant after it.
      {u"\x0915\x094D", u"\x0915\x094D"},
      {u"\x092E\x094D\x0915", u"\x013B\x0915"},
      // KA + virama before SSA keeps its pair for the table.
      {u"\x0915\x094D\x0937", u"\x0915\x094D\x0937"},
      // A reph further in moves behind its cluster (all of them).
      {u"\x0915\x0930\x094D\x092E", u"\x0915\x092E\x00FC"},
      // A text that begins with a reph gets no reph handling at all.
      {u"\x0930\x094D\x092E\x0915\x0930\x094D\x092E", u"\x0930\x094D\x092E\x0915\x0930\x094D\x092E"},
  };
  for (const Case& c : cases) EXPECT_EQ(String(Chanakya::BeforeTable(c.in)), String(c.out)) << String(c.in);
}

TEST(ChanakyaTest, WholeConversion) {
  EXPECT_EQ(String(Chanakya::Convert(u"\x0915")), String(u"\x00B7\x00A4"));
  // Row 44 takes KA + virama + SSA.
  EXPECT_EQ(String(Chanakya::Convert(u"\x0915\x094D\x0937")), String(u"\x00FF\x00E6"));
  EXPECT_EQ(String(Chanakya::conv(u"@A}~")), String(u"\x0100\x0101\x013D~"));
  EXPECT_EQ(String(Chanakya::ReplaceOnce(u"abab", 1, u"ab", u"X")), String(u"abX"));
}

TEST(ChanakyaTest, CacheKeepsResultsForTwentyFrames) {
  Chanakya::ClearCache();
  const String a = Chanakya::Cached(u"\x0915", 100);
  EXPECT_EQ(Chanakya::CacheSize(), 1u);
  Chanakya::Cached(u"\x0916", 120);  // 20 frames later: still there
  EXPECT_EQ(Chanakya::CacheSize(), 2u);
  Chanakya::Cached(u"\x0917", 140);  // "ka", unused for 40 frames, goes
  EXPECT_EQ(Chanakya::CacheSize(), 2u);
  EXPECT_EQ(Chanakya::Cached(String(), 141), String());
  EXPECT_EQ(Chanakya::Cached(u"", 141), u"");
  Chanakya::ClearCache();
}

}  // namespace
}  // namespace ardel::stage::util
