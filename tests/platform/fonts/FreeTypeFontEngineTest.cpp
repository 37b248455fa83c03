// The font engine: the data-name table, fallback across scripts, measuring
// with its cache (keyed by font, size, style and text) and dpi, and rendered ink staying inside the measured box.
#include "platform/fonts/FreeTypeFontEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/support/CountedNew.h"

namespace ardel::platform::fonts {
namespace {

class FontEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    latin_ = engine_.LoadFont("Fonts/default");
    ja_ = engine_.LoadFont("Fonts/default-ja");
    ASSERT_GE(latin_, 0) << "the Latin font is not installed (scripts/install-deps.sh)";
    ASSERT_GE(ja_, 0) << "the Japanese font is not installed (scripts/install-deps.sh)";
  }
  FreeTypeFontEngine engine_{64};
  int32_t latin_ = -1, ja_ = -1;
};

TEST_F(FontEngineTest, NamesResolveThroughTheTableOnly) {
  EXPECT_EQ(engine_.LoadFont("Fonts/default"), latin_);  // loaded once
  EXPECT_EQ(engine_.FontName(ja_), "Fonts/default-ja");
  EXPECT_EQ(engine_.LoadFont("Fonts/default-xx"), -1);
  EXPECT_EQ(engine_.LoadFont("../../etc/passwd"), -1);
  EXPECT_EQ(engine_.FontName(99), "");
  EXPECT_EQ(engine_.MeasureWidth(99, u"abc", 12, 0), 0);
}

TEST_F(FontEngineTest, EveryScriptOfTheChainHasItsGlyphs) {
  struct Case {
    const char16_t* text;
    const char* script;
  } cases[] = {
      {u"Hello, world", "Latin"},    {u"日本語のテキスト", "Japanese"}, {u"ภาษาไทย", "Thai"},
      {u"हिन्दी भाषा", "Devanagari"}, {u"اللغة العربية", "Arabic"},      {u"한국어 텍스트", "Korean"},
  };
  for (int32_t font : {latin_, ja_}) {
    for (const Case& c : cases) {
      EXPECT_EQ(engine_.MissingGlyphs(font, c.text), 0) << c.script << " in " << engine_.FontName(font);
      EXPECT_GT(engine_.MeasureWidth(font, c.text, 12, 0), 0) << c.script;
    }
  }
}

TEST_F(FontEngineTest, WidthsAddUpAndScaleWithSize) {
  const float a = engine_.MeasureWidth(latin_, u"A", 24, 0);
  EXPECT_GT(a, 8);
  EXPECT_LT(a, 24);
  // Four letters are about four times one (the face's pair kerning aside);
  // widths are linear in the size.
  const float four = engine_.MeasureWidth(latin_, u"AAAA", 24, 0);
  EXPECT_GT(four, 3.8f * a);
  EXPECT_LT(four, 4.4f * a);
  EXPECT_NEAR(engine_.MeasureWidth(latin_, u"AAAA", 12, 0), four / 2, 0.1);  // 1/64 pixel per glyph
  // A full-width character is one em wide in the Japanese face.
  EXPECT_NEAR(engine_.MeasureWidth(ja_, u"日", 24, 0), 24, 0.5);
  EXPECT_EQ(engine_.MeasureWidth(latin_, String(), 24, 0), 0);
  EXPECT_EQ(engine_.MeasureWidth(latin_, u"", 24, 0), 0);
  EXPECT_GT(engine_.MeasureWidth(latin_, u"Bold", 24, 1), engine_.MeasureWidth(latin_, u"Bold", 24, 0));
}

TEST_F(FontEngineTest, CachedWidthsAnswerOnlyTheirOwnFontSizeStyleAndText) {
  struct Case {
    int32_t font;
    const char16_t* text;
    float size;
    int32_t style;
  };
  // Each case differs from the first in one part of the key.
  const Case cases[] = {{latin_, u"Wide", 12, 0},
                        {latin_, u"Wide", 30, 0},
                        {latin_, u"Wide", 12, 1},
                        {ja_, u"Wide", 12, 0},
                        {latin_, u"Wid", 12, 0}};
  std::vector<float> first;
  for (const Case& c : cases) first.push_back(engine_.MeasureWidth(c.font, c.text, c.size, c.style));
  for (size_t i = 1; i < first.size(); ++i) EXPECT_NE(first[i], first[0]) << "case " << i;
  // Found again in the cache, in the opposite order.
  for (size_t i = first.size(); i-- > 0;) {
    const Case& c = cases[i];
    EXPECT_EQ(engine_.MeasureWidth(c.font, c.text, c.size, c.style), first[i]) << "case " << i;
  }
}

TEST_F(FontEngineTest, ArabicIsShapedNotSpelledOut) {
  // Joined Arabic letters take their connected forms: the shaped glyphs differ
  // from the isolated forms of the same letters.
  // and lam with alef becomes one ligature.
  float joined = 0, isolated = 0;
  auto word = engine_.Shape(latin_, u"سلام", 24, 0, &joined);
  auto apart = engine_.Shape(latin_, u"س ل ا م", 24, 0, &isolated);
  EXPECT_EQ(word.size(), 3u);
  ASSERT_EQ(apart.size(), 7u);
  // Right to left: the first glyph in visual order is the last letter.
  EXPECT_NE(word.back().index, apart.back().index);
}

TEST_F(FontEngineTest, LogicalWidthsStayAtAnyDpiAndTheCacheIsBounded) {
  const float at96 = engine_.MeasureWidth(latin_, u"Scaled text", 12, 0);
  const int32_t height24 = engine_.Render(latin_, u"M", 24, 0).height;
  engine_.SetDpi(192);
  EXPECT_EQ(engine_.Dpi(), 192);
  EXPECT_NEAR(engine_.MeasureWidth(latin_, u"Scaled text", 12, 0), at96, 0.05);
  EXPECT_EQ(engine_.Render(latin_, u"M", 12, 0).height, height24);  // twice the device pixels
  engine_.SetDpi(0);                                                // no dpi reported: the default
  EXPECT_EQ(engine_.Dpi(), 96);
  for (int i = 0; i < 500; ++i) engine_.MeasureWidth(latin_, String::FromUtf8("text " + std::to_string(i)), 12, 0);
  EXPECT_EQ(engine_.CacheSize(), 64u);
  // An evicted entry measures the same again.
  EXPECT_NEAR(engine_.MeasureWidth(latin_, u"Scaled text", 12, 0), at96, 0.001);
}

// Texts measured for the first time (a changed sum, a newcomer's name) take
// their cache entries from the engine's own room: once a first width is
// measured, new texts allocate nothing, also past the cache's capacity as
// entries go, and each measures what a fresh engine measures.
TEST_F(FontEngineTest, TextsMeasuredAnewTakeNoHeapRoom) {
  std::vector<String> texts;
  for (int i = 0; i < 200; ++i) texts.push_back(String::FromUtf8("町の住民 number " + std::to_string(i)));
  std::vector<float> widths;
  widths.reserve(texts.size());
  engine_.MeasureWidth(ja_, u"the first text, longer than the others", 12, 0);
  const uint64_t before = ardel::testing::NewCount();
  for (const String& t : texts) widths.push_back(engine_.MeasureWidth(ja_, t, 12, 0));
  const uint64_t made = ardel::testing::NewCount() - before;
  if (ardel::testing::NewCounted()) {
    EXPECT_EQ(made, 0u);
  }
  EXPECT_EQ(engine_.CacheSize(), 64u);
  FreeTypeFontEngine fresh{64};
  const int32_t ja = fresh.LoadFont("Fonts/default-ja");
  for (size_t i : {size_t{0}, size_t{137}, texts.size() - 1}) {
    EXPECT_EQ(fresh.MeasureWidth(ja, texts[i], 12, 0), widths[i]) << i;
    EXPECT_EQ(engine_.MeasureWidth(ja_, texts[i], 12, 0), widths[i]) << i;
  }
}

TEST_F(FontEngineTest, InkStaysInsideTheMeasuredBox) {
  struct Case {
    int32_t font;
    const char16_t* text;
  } cases[] = {{latin_, u"Typography Hg"}, {ja_, u"日本語のかな"}, {latin_, u"ภาษาไทย"}};
  for (const Case& c : cases) {
    const float width = engine_.MeasureWidth(c.font, c.text, 24, 0);
    const auto bm = engine_.Render(c.font, c.text, 24, 0);
    ASSERT_GT(bm.width, 0);
    int32_t ink = 0, outside = 0;
    for (int32_t y = 0; y < bm.height; ++y) {
      for (int32_t x = 0; x < bm.width; ++x) {
        if (bm.At(x, y) < 128) continue;
        ++ink;
        if (x > static_cast<int32_t>(std::ceil(width)) + 1) ++outside;
      }
    }
    EXPECT_GT(ink, 50);
    EXPECT_EQ(outside, 0);
  }
}

// A size beyond the font system's range, or a bitmap beyond the pixel
// budget, renders nothing instead of gigabytes of coverage.
TEST_F(FontEngineTest, SizesAndBitmapsAreBounded) {
  const auto largest = engine_.Render(latin_, u"W", FreeTypeFontEngine::MAX_SIZE, 0);
  EXPECT_GT(largest.height, FreeTypeFontEngine::MAX_SIZE / 2);
  EXPECT_LE(static_cast<int64_t>(largest.coverage.size()), FreeTypeFontEngine::MAX_BITMAP_PIXELS);
  for (float size : {FreeTypeFontEngine::MAX_SIZE + 1.0f, 30000.0f}) {
    const auto bm = engine_.Render(latin_, u"W", size, 0);
    EXPECT_EQ(bm.width, 0) << size;
    EXPECT_TRUE(bm.coverage.empty()) << size;
    EXPECT_EQ(engine_.RasterizeGlyph(latin_, engine_.Shape(latin_, u"W", size, 0, nullptr).front(), size, 0).width, 0);
  }
  // Within the size range, a text too long for the budget is refused whole.
  const String wide(std::u16string(200, u'W'));
  EXPECT_TRUE(engine_.Render(latin_, wide, 500, 0).coverage.empty());
  EXPECT_FALSE(engine_.Render(latin_, wide, 12, 0).coverage.empty());
}

}  // namespace
}  // namespace ardel::platform::fonts
