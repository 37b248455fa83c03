// Styled text values: the defaults of each constructor, the style property,
// and drawing with the width limit on a recording context.
#include <string>

#include "TextLayoutFixture.h"
#include "framework/graphics/RecordingGraphics.h"
#include "framework/text/rich/TextContents.h"

namespace ardel::stage::ui {
namespace {

using TextContentsTest = TextLayoutTest;

// Searches from the newest call backwards, so a text drawn in several strokes yields its last one;
// the result is empty if nothing was drawn.
std::string LastDraw(const RecordingGraphics& g) {
  for (auto it = g.Calls().rbegin(); it != g.Calls().rend(); ++it)
    if (it->rfind("DrawString(", 0) == 0) return *it;
  return {};
}

TEST_F(TextContentsTest, ConstructorsMarkWhatWasNotGiven) {
  const TextContents plain = String(u"abc");
  EXPECT_EQ(plain.FontSize(), 12);
  EXPECT_EQ(static_cast<uint32_t>(plain.Color()), 0xFF000000u);
  EXPECT_EQ(plain.Style(), TextContents::Plain);
  EXPECT_EQ(plain.GetFlags(), 4 | 8 | 16);
  EXPECT_TRUE(plain == String(u"abc"));
  EXPECT_TRUE(plain != String(u"abd"));
  TextContents c = plain;
  c.SetColor(0xFF112233);
  EXPECT_EQ(c.GetFlags(), 4 | 16) << "only the colour's default bit goes";
  // A given colour clears 8, a given size clears 4, and a given style clears 16 and sets 1 for
  // bold or 2 for shadow.
  struct Case {
    TextContents value;
    int32_t flags;
    int32_t color2;
  } cases[] = {
      {TextContents(u"a", 1), 4 | 16, 0},
      {TextContents(u"a", 1, 20), 16, 0},
      {TextContents(u"a", 1, TextContents::StyleShadow, 0), 4 | 2, 0x40000000},
      {TextContents(u"a", 1, TextContents::StyleBold, 0x00FF00FF), 4 | 1, 0x00FF00FF},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(k.value.GetFlags(), k.flags);
    // A shadow given 0 as its second colour gets 0x40000000 instead, while bold keeps the value
    // passed.
    EXPECT_EQ(k.value.Color2, k.color2);
  }
  c.SetBold(true);
  c.SetShadow(true);
  EXPECT_EQ(c.Style(), TextContents::StyleBold) << "bold wins when both bits are set";
  EXPECT_EQ(TextContents(String()).ToString(), u"");
}

TEST_F(TextContentsTest, DrawingShrinksToTheWidthLimit) {
  RecordingGraphics g;
  TextContents t(u"abcd", static_cast<int32_t>(0xFF102030u), 10);
  t.Draw(g, 5, 5, 17);
  ASSERT_EQ(LastDraw(g), "DrawString(abcd,5,5,17) ff102030 10px") << "within no limit: its own size, no shift";
  // Without clearing, a Draw that recorded nothing would leave the previous stroke to be compared.
  g.ClearCalls();
  t.WidthMax = 16;  // 4 characters at size 8
  t.Draw(g, 5, 5, 17);
  // At half the size per letter, size 9 needs 18 pixels and size 8 exactly 16. The y of 5 becomes
  // 6, half of the two pixels lost in height.
  EXPECT_EQ(LastDraw(g), "DrawString(abcd,5,6,17) ff102030 8px");
  // A text that never fits ends at 1 pixel.
  g.ClearCalls();
  t.WidthMax = 1;
  t.Draw(g, 0, 0, 33);
  EXPECT_EQ(LastDraw(g).rfind("DrawString(abcd,0,0,33)", 0), 0u) << "no shift for a middle anchor";
  // Shadow: three black strokes under the text.
  g.ClearCalls();
  TextContents(u"x", 0, TextContents::StyleShadow, 0).Draw(g, 0, 0, 17);
  int strokes = 0;
  // Each comparison adds 0 or 1, so colour and font calls in the recording don't count.
  for (const auto& call : g.Calls()) strokes += call.rfind("DrawString(", 0) == 0;
  // Three shadow strokes plus the text itself.
  EXPECT_EQ(strokes, 4);
}

}  // namespace
}  // namespace ardel::stage::ui
