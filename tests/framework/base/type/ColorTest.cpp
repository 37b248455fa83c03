// The packed ARGB colour: clamping, channels, text, and the engine colour.
#include <gtest/gtest.h>

#include "framework/base/type/Color.h"

using ardel::String;
using ardel::stage::type::Color;
using ardel::stage::ui::EngineColor;

TEST(ColorTest, ClampingConstructorAndText) {
  // With three arguments alpha is 255; 300 is clamped to 255 and -5 to 0.
  Color c(300, -5, 128);
  EXPECT_EQ(c.A(), 255);
  EXPECT_EQ(c.R(), 255);
  EXPECT_EQ(c.G(), 0);
  EXPECT_EQ(c.B(), 128);
  EXPECT_EQ(c.ToString(), String(u"ARGB(255,255,0,128)"));
  EXPECT_EQ(Color(1, 2, 3, -9).ToString(), String(u"ARGB(0,1,2,3)"));
  // Alpha is the last argument but the top byte: 40, 10, 20, 30 pack as 0x28, 0x0A, 0x14, 0x1E.
  c.Set(10, 20, 30, 40);
  EXPECT_EQ(c.GetArgb(), 0x280A141E);
}

TEST(ColorTest, ChannelsOfAPackedValue) {
  Color c(0x80FF0000u);
  EXPECT_EQ(c.A(), 128);
  EXPECT_EQ(c.R(), 255);
  c.SetG(511);  // the low 8 bits
  EXPECT_EQ(c.G(), 255);
  EXPECT_EQ(c.A(), 128);
  EXPECT_EQ(c.R(), 255);
  EXPECT_EQ(c.B(), 0);
  // With the top bit set the packed value is negative as int32_t, hence the cast.
  EXPECT_EQ(c.GetArgb(), static_cast<int32_t>(0x80FFFF00u));
}

TEST(ColorTest, IntConversionsEqualityAndHash) {
  const int32_t argb = static_cast<int32_t>(0xFF102030u);
  Color a = argb;
  Color b(0xFF102030u);
  EXPECT_EQ(a, b);
  EXPECT_TRUE(a.Equals(b));
  EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
  int32_t back = a;
  EXPECT_EQ(back, argb);
  EXPECT_NE(a, Color(0));
}

TEST(ColorTest, EngineColourThroughTheDrawingConversions) {
  Color c(0x80FF3300u);
  EngineColor e = c.GetColor();
  EXPECT_FLOAT_EQ(e.a, 128.0f / 255.0f);
  EXPECT_FLOAT_EQ(e.r, 1.0f);
  EXPECT_FLOAT_EQ(e.g, 0x33 / 255.0f);
  EXPECT_EQ(e.b, 0.0f);
  Color back = e;
  // The round trip has to return 128, 255, 51 and 0 exactly, although each channel went through a
  // float.
  EXPECT_EQ(back, c);
  EngineColor beyond{2.0f, -1.0f, 0.5f, 1.0f};
  // 2.0 and -1.0 are clamped to 255 and 0; 0.5 × 255 = 127.5 is truncated to 127, not rounded.
  EXPECT_EQ(Color(beyond).ToString(), String(u"ARGB(255,255,0,127)"));
}
