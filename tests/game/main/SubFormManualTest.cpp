// The manual: a chapter's text blocks cut into pages, the page indicator in
// the caption and the page turning both ways around a chapter of five pages,
// with the page text following the page number.
#include <gtest/gtest.h>

#include <vector>

#include "game/main/SubFormManual.h"
#include "tests/game/screens/ScreenTestFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace {

// Unwraps the Strings, so a page list compares with the plain u16 literals below by vector
// equality.
std::vector<std::u16string> Text(const std::vector<String>& pages) {
  std::vector<std::u16string> out;
  for (const auto& p : pages) out.push_back(p.str());
  return out;
}

TEST(ManualPagesTest, BlocksAreCutAtPageMarksAndTrimmed) {
  // The end of a block also ends a page: "one<np>two" and then "three" make three pages. Spaces,
  // tabs and line breaks around a page are cut, a mark at the end still opens one more page, and
  // the fourth case ends its list before "ignored".
  struct Case {
    Array<String> blocks;
    std::vector<std::u16string> pages;
  } cases[] = {
      {Array<String>{String(u"one<np>two"), String(u"three")}, {u"one", u"two", u"three"}},
      {Array<String>{String(u" one \n<np>\n two\t")}, {u"one", u"two"}},
      {Array<String>{String(u"last<np>")}, {u"last", u""}},
      {Array<String>{String(u"kept"), String(u""), String(u"ignored")}, {u"kept"}},
      {Array<String>{String(u"")}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Text(SubFormManualSub::Pages(c.blocks)), c.pages);
}

class ManualScreenTest : public GameScreenTest {};

TEST_F(ManualScreenTest, AFivePageChapterShowsItsIndicatorAndWrapsBothWays) {
  auto s = Open<SubFormManualSub>();
  s->textList_ = {u"p1", u"p2", u"p3", u"p4", u"p5"};
  // Set by hand beside the list, so it has to match the five entries for the wrap checks to hold.
  s->maxPage_ = 5;
  s->UpdatePage();
  Frame(*s);
  EXPECT_EQ(s->manualText_, String(u"p1"));
  s->PlusPage();
  s->PlusPage();
  Frame(*s);
  EXPECT_EQ(s->manualText_, String(u"p3"));
  EXPECT_NE(s->windowTitle_.str().find(u"3 / 5"), std::u16string::npos) << s->windowTitle_.ToUtf8();
  // From page 3 these turns pass 4 and 5 and land on 1. No frame runs before the check, so the
  // turn itself must refresh manualText_.
  s->PlusPage(), s->PlusPage(), s->PlusPage();
  EXPECT_EQ(s->manualText_, String(u"p1")) << "past the last page: the first";
  s->MinusPage();
  EXPECT_EQ(s->manualText_, String(u"p5")) << "before the first page: the last";
  Frame(*s);
  EXPECT_NE(s->windowTitle_.str().find(u"5 / 5"), std::u16string::npos);
}

}  // namespace
