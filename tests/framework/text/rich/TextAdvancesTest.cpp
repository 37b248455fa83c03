// Blocks grown by the widths of character pairs lay out exactly as blocks
// measured whole: with kerning between pairs, and with a ligature of three
// characters that pairs cannot see (the pass notices and measures whole
// blocks); the short widths are measured once per face and size.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/text/TextOps.h"
#include "framework/text/rich/TextAdvances.h"
#include "tests/framework/text/rich/TextLayoutFixture.h"

namespace ardel::stage::ui {
namespace {

// Half the size per Latin letter, with two kerned pairs ("AV", "To") and,
// when asked, the ligature "ffi" one letter narrower than its parts.
class ShapingEngine : public FixedAdvanceEngine {
 public:
  explicit ShapingEngine(bool ligature) : ligature_(ligature) {}
  float MeasureWidth(int32_t id, const String& text, float size, int32_t style) override {
    units += text.IsNull() ? 0 : text.Length();
    float w = FixedAdvanceEngine::MeasureWidth(id, text, size, style);
    const std::u16string& s = text.OrEmpty();
    for (size_t k = 0; k + 1 < s.size(); ++k) {
      if ((s[k] == u'A' && s[k + 1] == u'V') || (s[k] == u'T' && s[k + 1] == u'o')) w -= size / 8;
      if (ligature_ && k + 2 < s.size() && s.compare(k, 3, u"ffi") == 0) w -= size / 2;
    }
    return w;
  }
  int64_t units = 0;  // UTF-16 units measured

 private:
  bool ligature_;
};

class TextAdvancesTest : public TextLayoutTest {
 protected:
  void TearDown() override {
    TextAdvances::SetGrowByPairs(true);
    TextLayoutTest::TearDown();
  }
  struct Laid {
    std::vector<std::u16string> texts;
    std::vector<std::array<float, 3>> places;  // x, y, width
    float textWidth;
    friend bool operator==(const Laid&, const Laid&) = default;
  };
  Laid LayOut(const std::u16string& text, float width, bool pairs, bool autoScale = false) {
    TextAdvances::SetGrowByPairs(pairs);
    auto layout = Layout(width, autoScale ? 30 : -1, autoScale);
    layout->SetText(String(text));
    Laid out;
    for (const auto& b : layout->GetTextBlocks()) {
      out.texts.push_back(b->text_.OrEmpty());
      out.places.push_back({b->x_, b->y_, b->width_});
    }
    out.textWidth = layout->GetTextWidthF();
    return out;
  }
};

TEST_F(TextAdvancesTest, PairsLayOutAsWholeBlocksDoWithKerningAndWithLongLigatures) {
  const std::u16string texts[] = {u"AVAVAV To Town AVToAV office affirms",
                                  u"<co=ff0000>AVA</co>VToTo <si=14>AVAV</si> Toffi", u"島のAV住民Toたち offi ce",
                                  u"effffiffiffi AVAVAVAVAVAVAVAVAV ToToToToToTo"};
  for (bool ligature : {false, true}) {
    auto engine = std::make_shared<ShapingEngine>(ligature);
    ScopedService<FontEngineServices> scope(engine);
    Font::ResetGuiFonts();
    for (const std::u16string& text : texts) {
      for (float width : {-1.0f, 40.0f, 63.0f}) {
        const Laid whole = LayOut(text, width, false);
        const Laid pairs = LayOut(text, width, true);
        EXPECT_EQ(pairs, whole) << String(text).ToUtf8() << " in " << width << (ligature ? " with ligature" : "");
      }
      EXPECT_EQ(LayOut(text, 60, true, true), LayOut(text, 60, false, true)) << String(text).ToUtf8();
    }
  }
}

TEST_F(TextAdvancesTest, ShortWidthsAreMeasuredOncePerFaceAndSize) {
  Font::ResetGuiFonts();
  Font a, b;
  a.SetSize(10, false);
  b.SetSize(20, false);
  TextAdvances advances;
  EXPECT_EQ(advances.Width(a, u"ab"), 10);
  EXPECT_EQ(advances.Width(a, u"ab"), 10);
  EXPECT_EQ(advances.Width(b, u"ab"), 20);
  EXPECT_EQ(advances.Width(a, u"島"), 10);
  EXPECT_EQ(advances.Measured(), 3);
  EXPECT_EQ(advances.Width(a, u"abcd"), 20);  // longer texts are measured each time
  EXPECT_EQ(advances.Width(a, u"abcd"), 20);
  EXPECT_EQ(advances.Measured(), 5);
  EXPECT_EQ(advances.Advance(a, u"xyz", u'w'), 5);
  EXPECT_EQ(advances.Advance(a, u"", u'島'), 10);
}

// A text of more faces than are kept measures the same; a face that comes
// back after the cache started over is measured again.
TEST_F(TextAdvancesTest, FacesBeyondTheKeptNumberStartTheCacheOver) {
  Font::ResetGuiFonts();
  TextAdvances advances;
  std::vector<Font> fonts(TextAdvances::MAX_FACES + 1);
  for (size_t i = 0; i < fonts.size(); ++i) fonts[i].SetSize(static_cast<int32_t>(10 + 2 * i), false);
  for (Font& f : fonts) advances.Width(f, u"ab");
  EXPECT_EQ(advances.Measured(), static_cast<int64_t>(fonts.size()));
  EXPECT_EQ(advances.Width(fonts.back(), u"ab"), static_cast<float>(fonts.back().GetHeight()));
  EXPECT_EQ(advances.Measured(), static_cast<int64_t>(fonts.size())) << "the newest face is kept";
  EXPECT_EQ(advances.Width(fonts.front(), u"ab"), 10);
  EXPECT_EQ(advances.Measured(), static_cast<int64_t>(fonts.size()) + 1) << "the first face was let go";
  // The layout of a text of many styles agrees with whole-block measuring.
  std::u16string text;
  for (int i = 0; i < 200; ++i) text += u"<st=" + util::text::Decimal(i) + u">ab ";
  EXPECT_EQ(LayOut(text, 300, true), LayOut(text, 300, false));
}

TEST_F(TextAdvancesTest, ALongJapaneseBlockIsMeasuredInLinearTime) {
  auto engine = std::make_shared<ShapingEngine>(false);
  ScopedService<FontEngineServices> scope(engine);
  Font::ResetGuiFonts();
  std::u16string text;
  for (int k = 0; k < 100; ++k) text += static_cast<char16_t>(u'あ' + k % 40);
  const auto measure = [&](bool pairs) {
    TextAdvances::SetGrowByPairs(pairs);
    engine->units = 0;
    auto layout = Layout(-1, -1);
    layout->SetText(String(text));
    return engine->units;
  };
  const int64_t whole = measure(false), pairs = measure(true);
  EXPECT_GE(whole, 100 * 101 / 2);  // the block grown by each character, measured whole
  EXPECT_LE(pairs, 400);            // 40 characters, their pairs and one check of the block
}

}  // namespace
}  // namespace ardel::stage::ui
