/*
 * Small hand-painted grids stand for a screenshot in which red marks the text's body, black its
 * outline and blue the background. Convert turns them into the requested colours and trims what
 * stays invisible, while Process first cuts the capture rectangle out of a whole screenshot. The
 * line scan and the smoothing that uses its marks are also tested on their own. Expected values
 * are worked out from single pixels and compared with a small tolerance, and configuration and
 * language are reset around each test.
 */
#include "framework/form/library/GraphicsFontPixels.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/io/runtime/Config.h"
#include "framework/text/Language.h"

namespace ardel::stage::form {
namespace {

using ui::EngineColor;
using util::GraphicsFont;

constexpr EngineColor RED{1, 0, 0, 1};
constexpr EngineColor BLUE{0, 0, 1, 1};
constexpr EngineColor GREEN{0, 1, 0, 1};

// An empty outline list selects the conversion without outlines, and the default shadow has alpha
// 0, so a test gets a shadow only by passing one.
GraphicsFont::Data Request(std::vector<EngineColor> font, std::vector<EngineColor> outline,
                           EngineColor shadow = {0, 0, 0, 0}) {
  Array<EngineColor> f(static_cast<int32_t>(font.size())), o(static_cast<int32_t>(outline.size()));
  for (size_t i = 0; i < font.size(); ++i) f[static_cast<int32_t>(i)] = font[i];
  for (size_t i = 0; i < outline.size(); ++i) o[static_cast<int32_t>(i)] = outline[i];
  return GraphicsFont::Data(u"t", u"t", 12, 0, f, Array<int32_t>(), shadow, o);
}

void ExpectColor(const EngineColor& got, const EngineColor& want, const char* what) {
  EXPECT_NEAR(got.r, want.r, 1e-5) << what;
  EXPECT_NEAR(got.g, want.g, 1e-5) << what;
  EXPECT_NEAR(got.b, want.b, 1e-5) << what;
  EXPECT_NEAR(got.a, want.a, 1e-5) << what;
}

class GraphicsFontPixelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Config::ResetToDefaults();
    util::Language::ResetState();
  }
  void TearDown() override {
    util::Language::ResetState();
    Config::ResetToDefaults();
  }
};

TEST_F(GraphicsFontPixelsTest, ThreeFontColoursFadeOverTheTwoHalvesOfTheBody) {
  // The blue border is trimmed away, so row 0 of the result is row 2 of this grid.
  PixelGrid img(3, 25, BLUE);
  for (int32_t y = 2; y < 23; ++y) img.At(1, y) = RED;  // a 21-row body
  const auto out = GraphicsFontPixels::Convert(Request({RED, GREEN, BLUE}, {}), img);
  ASSERT_TRUE(out);
  ASSERT_EQ(out->width, 1);
  ASSERT_EQ(out->height, 21);
  const auto lerp = [](EngineColor a, EngineColor b, float t) {
    return EngineColor{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
  };
  ExpectColor(out->At(0, 0), RED, "row 0");
  ExpectColor(out->At(0, 5), lerp(RED, GREEN, 0.5f), "row 5");
  ExpectColor(out->At(0, 9), lerp(RED, GREEN, 0.9f), "row 9");
  ExpectColor(out->At(0, 10), GREEN, "row 10");
  // 21 rows split into 10 and 11. Rows 0 to 9 fade by row / 10, and from row 10 on by (row - 10) /
  // 11, so the last row stops at 10/11 and does not quite reach the third colour.
  ExpectColor(out->At(0, 20), lerp(GREEN, BLUE, 10.0f / 11.0f), "row 20");
}

TEST_F(GraphicsFontPixelsTest, TwoFontColoursFadeOverTheWholeBody) {
  PixelGrid img(1, 10, BLUE);
  for (int32_t y = 0; y < 10; ++y) img.At(0, y) = RED;
  const auto out = GraphicsFontPixels::Convert(Request({RED, GREEN}, {}), img);
  ASSERT_TRUE(out);
  ExpectColor(out->At(0, 0), RED, "row 0");
  // The share is row / height, 5 / 10 here. The last row, 9, would likewise stop at 0.9.
  ExpectColor(out->At(0, 5), EngineColor{0.5f, 0.5f, 0, 1}, "row 5");
}

TEST_F(GraphicsFontPixelsTest, WithoutOutlineTheRedIntensityBecomesAlpha) {
  PixelGrid img(3, 1, BLUE);
  img.At(0, 0) = RED;
  img.At(1, 0) = EngineColor{0.6f, 0, 0.4f, 1};
  img.At(2, 0) = EngineColor{0.25f, 0, 0.75f, 1};
  const EngineColor font{0.2f, 0.4f, 0.6f, 1};
  const auto out = GraphicsFontPixels::Convert(Request({font}, {}), img);
  ASSERT_TRUE(out);
  ASSERT_EQ(out->width, 3);
  ExpectColor(out->At(0, 0), font, "full");
  // Only alpha carries the 0.6. The colour stays at full strength and is not multiplied by it.
  ExpectColor(out->At(1, 0), EngineColor{0.2f, 0.4f, 0.6f, 0.6f}, "edge");
  ExpectColor(out->At(2, 0), EngineColor{0.2f, 0.4f, 0.6f, 0.25f}, "fainter edge");
}

TEST_F(GraphicsFontPixelsTest, OneOutlineMixesByTheRedIntensity) {
  PixelGrid img(4, 1, BLUE);
  img.At(0, 0) = EngineColor{0, 0, 0, 1};      // outline band
  img.At(1, 0) = EngineColor{0.5f, 0, 0, 1};   // between outline and body
  img.At(2, 0) = RED;                          // body
  img.At(3, 0) = EngineColor{0, 0, 0.25f, 1};  // outline fading into blue
  const EngineColor font{1, 1, 0, 1}, outline{0, 0, 1, 1};
  const auto out = GraphicsFontPixels::Convert(Request({font}, {outline}), img);
  ASSERT_TRUE(out);
  ASSERT_EQ(out->width, 4);
  ExpectColor(out->At(0, 0), outline, "outline");
  // Red 0.5 takes half of the yellow body and half of the blue outline, which makes an even grey.
  ExpectColor(out->At(1, 0), EngineColor{0.5f, 0.5f, 0.5f, 1}, "blend");
  ExpectColor(out->At(2, 0), font, "body");
  // Blue decides the alpha: 1 - 0.25 = 0.75. Without red the colour is purely the outline's.
  ExpectColor(out->At(3, 0), EngineColor{0, 0, 1, 0.75f}, "outline edge");
}

TEST_F(GraphicsFontPixelsTest, ShadowIsTwoRowsDownAndAddedAlphasClampAtOne) {
  PixelGrid img(1, 5, BLUE);
  img.At(0, 0) = RED;
  img.At(0, 2) = EngineColor{0.6f, 0, 0.4f, 1};
  const EngineColor font{1, 1, 1, 1}, shadow{0, 0, 0, 1};
  const auto out = GraphicsFontPixels::Convert(Request({font}, {}, shadow), img);
  ASSERT_TRUE(out);
  ASSERT_EQ(out->height, 5);
  ExpectColor(out->At(0, 0), font, "body");
  ExpectColor(out->At(0, 1), EngineColor{0, 0, 0, 0}, "no shadow above");
  // Row 2: the edge (alpha 0.6) over the shadow of row 0 (alpha 1).
  ExpectColor(out->At(0, 2), EngineColor{0.6f, 0.6f, 0.6f, 1}, "edge over shadow");
  // Row 4: the shadow of row 2's opaque pixel (alpha 1 - b).
  ExpectColor(out->At(0, 4), EngineColor{0, 0, 0, 0.6f}, "shadow of the edge");
}

TEST_F(GraphicsFontPixelsTest, NothingVisibleGivesNoPicture) {
  PixelGrid img(4, 4, BLUE);
  EXPECT_FALSE(GraphicsFontPixels::Convert(Request({RED}, {}), img));
  const PixelGrid shot(40, 40, BLUE);
  // Process has to pass on the empty result in the same way when its capture rectangle holds only
  // background.
  EXPECT_FALSE(GraphicsFontPixels::Process(Request({RED}, {}), shot, 200, 20, 20, 10, 10));
}

TEST_F(GraphicsFontPixelsTest, LineScanMarksRepeatedStepsOnly) {
  const EngineColor a{0, 0, 0.2f, 1}, b{0, 0, 0.2f + 60.0f / 255.0f, 1};
  std::vector<bool> check;
  GraphicsFontPixels::AntiAliasing(std::vector<EngineColor>(20, a), check);
  EXPECT_EQ(check, std::vector<bool>(20, false)) << "a uniform line";

  GraphicsFontPixels::AntiAliasing({a, a, b, a, a, b, a, a, b}, check);
  // The step pattern a, a, b occurs three times. The marks run from index 3 to 7, leaving the
  // first three pixels and the last one untouched.
  EXPECT_EQ(check, (std::vector<bool>{false, false, false, true, true, true, true, true, false}));

  // A red-dominant pixel starts no pattern and ends the runs through it.
  GraphicsFontPixels::AntiAliasing({a, a, b, RED, a, b, a, a, b}, check);
  // The red pixel at index 3 shrinks the marked range from 3 to 7 down to 4 and 5.
  EXPECT_EQ(check, (std::vector<bool>{false, false, false, false, true, true, false, false, false}));
}

TEST_F(GraphicsFontPixelsTest, SmoothingAveragesMarkedPixelsWithoutTheRedOnes) {
  const EngineColor a{0, 0, 0.2f, 1}, b{0, 0, 0.2f + 60.0f / 255.0f, 1};
  PixelGrid work(9, 1);
  const std::vector<EngineColor> row{a, a, b, a, a, b, a, a, b};
  for (int32_t x = 0; x < 9; ++x) work.At(x, 0) = row[x];
  // Averages are read from this unchanged copy. Reading from `work` would mix in neighbours that
  // have already been smoothed.
  const PixelGrid original = work;
  GraphicsFontPixels::Smooth(work, original);
  ExpectColor(work.At(0, 0), a, "unmarked");
  // Pixel 4 averages itself with its neighbours 3 and 5, two dark and one bright, about 0.278. The
  // grid is one row high, so no rows above or below take part.
  ExpectColor(work.At(4, 0), EngineColor{0, 0, (0.2f + 0.2f + b.b) / 3, 1}, "marked");
}

TEST_F(GraphicsFontPixelsTest, ProcessCutsTheTextWithAMargin) {
  PixelGrid shot(60, 60, BLUE);
  for (int32_t y = 30; y < 34; ++y)
    for (int32_t x = 30; x < 36; ++x) shot.At(x, y) = RED;
  // The rectangle counts in screen pixels despite the scale of 200: it spans 20 to 49 and contains
  // the block at 30. Doubled to start at 40, it would miss the block.
  const auto out = GraphicsFontPixels::Process(Request({GREEN}, {}), shot, 200, 20, 20, 30, 30);
  ASSERT_TRUE(out);
  // The margin of blue is keyed out and trimmed away again.
  EXPECT_EQ(out->width, 6);
  EXPECT_EQ(out->height, 4);
  ExpectColor(out->At(0, 0), GREEN, "body");
  // Outside the capture rectangle nothing is seen.
  EXPECT_FALSE(GraphicsFontPixels::Process(Request({GREEN}, {}), shot, 200, 0, 0, 20, 20));
}

}  // namespace
}  // namespace ardel::stage::form
