// The shared drawing operations: where the glyphs of a number go, the tint
// rows, the straight glide.
#include <gtest/gtest.h>

#include "game/state/AppData.h"
#include "game/state/AppDraw.h"

namespace ardel::game {
namespace {

using NUM = AppDraw::RESNUM_SEB;

// Checks the arithmetic of the shared drawing helpers without drawing anything. LayoutNumImage
// returns a width and fills the caller's glyph list, taking frame widths from a callback, so the
// tests can choose them. The other tests look up sign frames and tint rows directly, and step a
// Straight from Set through repeated Update calls until it arrives.
TEST(DrawNumImage, GroupedNumberOnTheEightByTenSheetIsFiftyWideCentredAt75) {
  std::vector<AppDraw::NumGlyph> glyphs;
  const float width = AppDraw::LayoutNumImage(
      NUM::NUM_8X10, 10, 10, u"1,234", 100, 20, 0, AppDraw::ANCHOR_CENTER, [](int32_t) { return 4; }, glyphs);
  // Five characters at a step of 10 make 50, and centring on 100 starts them at 75. The comma
  // takes a full step too, not the callback's 4, so the last digit stands at 75 + 4 * 10 = 115.
  EXPECT_EQ(width, 50.0f);
  ASSERT_EQ(glyphs.size(), 5u);
  EXPECT_EQ(glyphs[0].x, 75.0f);
  EXPECT_EQ(glyphs[1].frame, 14);
  EXPECT_EQ(glyphs[1].x, 85.0f);
  EXPECT_EQ(glyphs[4].frame, 4);
  EXPECT_EQ(glyphs[4].x, 115.0f);
}

TEST(DrawNumImage, SignsOfOwnWidthAdvanceByTheirFrameWhileTheWidthCountsDigitSteps) {
  std::vector<AppDraw::NumGlyph> glyphs;
  const float width = AppDraw::LayoutNumImage(
      NUM::NUM_5X7_O, 5, 7, u"12万", 0, 0, 1, AppDraw::ANCHOR_LEFT | AppDraw::ANCHOR_TOP,
      [](int32_t frame) { return frame == 15 ? 9 : 5; }, glyphs);
  // A 5-wide cell and a gap of 1 give steps of 6, less the gap after the last: 17. The sign's own
  // width of 9 does not enter into it.
  EXPECT_EQ(width, 6.0f * 3 - 1);
  ASSERT_EQ(glyphs.size(), 3u);
  EXPECT_EQ(glyphs[2].frame, 15);
  EXPECT_EQ(glyphs[2].x, 12.0f);
  // Middle and bottom anchors lift by the cell height (half of it, whole pixels).
  AppDraw::LayoutNumImage(
      NUM::NUM_5X7_O, 5, 7, u"1", 0, 50, 0, AppDraw::ANCHOR_MIDDLE, [](int32_t) { return 5; }, glyphs);
  // Half of the height 7 is cut to 3, so 50 becomes 47. Index 0 is the new digit: the call does
  // not append to the glyphs left from before.
  EXPECT_EQ(glyphs[0].y, 47.0f);
}

TEST(DrawNumImage, SignsMapToTheirSheetsFrames) {
  struct Case {
    int32_t seb;
    char16_t c;
    int32_t frame;
  };
  // A sign's frame depends on the sheet: 'x' is 16 on NUM_6X8 but 18 on NUM_8X10. A character
  // without a frame, such as the space, gives -1.
  const Case cases[] = {{NUM::NUM_10X10, u'%', 13}, {NUM::NUM_10X10, u'∞', 15}, {NUM::NUM_30X30, u'万', 16},
                        {NUM::NUM_6X8, u'x', 16},   {NUM::NUM_8X10, u'-', 17},  {NUM::NUM_8X10, u'x', 18},
                        {NUM::NUM13, u',', 10},     {NUM::NUM_5X7, u'#', 10},   {NUM::NUM_10X12, u'7', 7},
                        {NUM::NUM_10X12, u' ', -1}};
  for (const Case& c : cases) {
    bool own = false;
    EXPECT_EQ(AppDraw::NumFrame(c.seb, c.c, own), c.frame) << c.seb << " " << static_cast<int32_t>(c.c);
  }
}

TEST(Brightness, TheEveningRowOnlyInTheEvening) {
  EXPECT_EQ(AppDraw::GetBrightness(AppData::TIME_ZONE::EVENING), (std::array<int32_t, 4>{255, 230, 180, 210}));
  EXPECT_EQ(AppDraw::GetBrightness(AppData::TIME_ZONE::NIGHT), (std::array<int32_t, 4>{255, 255, 255, 180}));
}

TEST(Straight, ArrivesOnTheStepThatReachesTheEnd) {
  AppDraw::Straight s;
  s.Set(0, 0, 10, 0, 0);
  s.Update();
  EXPECT_EQ(s.crntX_, 10.0f);
  EXPECT_TRUE(s.arrive_);

  // A count of 2 takes three updates: the first stays at the start, the second reaches the middle,
  // the third arrives. Set also clears the arrival left by the run above.
  s.Set(0, 0, 10, 20, 2);
  s.Update();
  EXPECT_EQ(s.crntY_, 0.0f);
  EXPECT_FALSE(s.arrive_);
  s.Update();
  EXPECT_EQ(s.crntY_, 10.0f);
  s.Update();
  EXPECT_EQ(s.crntX_, 10.0f);
  EXPECT_EQ(s.crntY_, 20.0f);
  EXPECT_TRUE(s.arrive_);
}

}  // namespace
}  // namespace ardel::game
