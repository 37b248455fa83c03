// The drawing faces: colour conversions both ways and the recording context.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/RecordingGraphics.h"

using namespace ardel;
using ardel::stage::ui::EngineColor;
using ardel::stage::ui::Graphics;
using ardel::stage::ui::RecordingGraphics;
using ::testing::ElementsAre;

namespace {

TEST(GraphicsTest, ArgbToColorSplitsTheChannels) {
  // The bytes read alpha 0x80 = 128, red 0xFF, green 0 and blue 0x33 = 51, each divided by 255.
  // The cast is needed because the value is above the int32_t maximum.
  const EngineColor c = Graphics::ArgbToColor(static_cast<int32_t>(0x80FF0033u));
  EXPECT_EQ(c.a, 128.0f / 255.0f);
  EXPECT_EQ(c.r, 1.0f);
  EXPECT_EQ(c.g, 0.0f);
  EXPECT_EQ(c.b, 51.0f / 255.0f);
}

TEST(GraphicsTest, EveryChannelValueSurvivesTheRoundTrip) {
  for (uint32_t v = 0; v < 256; ++v) {
    // 7 and 13 are odd, so every channel runs through all 256 values, and in different orders, so
    // swapped channels would show. For v = 1 the colour is 0x01FE0712.
    const uint32_t argb = v << 24 | (255 - v) << 16 | ((v * 7) & 0xFF) << 8 | ((v * 13 + 5) & 0xFF);
    EXPECT_EQ(static_cast<uint32_t>(Graphics::ColorToArgb(Graphics::ArgbToColor(static_cast<int32_t>(argb)))), argb)
        << v;
  }
}

TEST(GraphicsTest, ColorToArgbTruncatesAndClamps) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The colour lists r, g, b, a while the packed value starts with alpha.
  struct Case {
    EngineColor c;
    uint32_t argb;
  };
  const Case cases[] = {
      {{0.5f, 0.0f, 1.0f, 1.0f}, 0xFF7F00FFu},   // 127.5 truncates to 127
      {{2.0f, -1.0f, 0.0f, 0.0f}, 0x00FF0000u},  // beyond the range clamps
      {{nan, 0.0f, 0.0f, 1.0f}, 0xFF000000u},    // no number is 0
  };
  for (const Case& c : cases) EXPECT_EQ(static_cast<uint32_t>(Graphics::ColorToArgb(c.c)), c.argb);
  // 300 clamps to FF, -5 to 00, 16 is 10 in hex, and alpha is filled in as FF.
  EXPECT_EQ(static_cast<uint32_t>(Graphics::GetColorOfRGB(300, -5, 16)), 0xFFFF0010u);
}

TEST(GraphicsTest, RecordingContextRecordsColourFontAndText) {
  RecordingGraphics g;
  // Alpha 400 is recorded as ff; 10, 20 and 30 follow as 0a, 14 and 1e.
  g.SetColor(10, 20, 30, 400);
  g.FillRect(1, 2.5f, 3, 4);
  g.SetColor(1, 2, 3);
  g.PushFont(20);
  // Four characters at size 20 measure 40, half the size each. The query leaves no entry in the
  // recorded calls.
  EXPECT_EQ(g.StringWidth(u"abcd"), 40);
  g.DrawString(u"hi", 5, 6);
  g.PopFont();
  g.PopFont();  // nothing pushed: the font stays
  g.DrawString(u"r", 9, 0, Graphics::ANCHOR_TOP | Graphics::ANCHOR_RIGHT);
  EXPECT_EQ(g.FontSize(), RecordingGraphics::FIRST_FONT_SIZE);
  EXPECT_THAT(g.Calls(), ElementsAre("SetColor(ff0a141e)", "FillRect(1,2.5,3,4) ff0a141e", "SetColor(ff010203)",
                                     "PushFont(20)", "DrawString(hi,5,6,17) ff010203 20px", "PopFont()", "PopFont()",
                                     "DrawString(r,9,0,20) ff010203 12px"));
}

}  // namespace
