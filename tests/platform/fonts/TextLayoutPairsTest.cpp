// Layouts on the installed fonts (FreeType and HarfBuzz, kerning and
// ligatures as the fonts have them) come out the same whether blocks grow by
// the widths of character pairs or are measured whole at every character.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "framework/graphics/Font.h"
#include "framework/text/Language.h"
#include "framework/text/TranslatorServices.h"
#include "framework/text/rich/TextAdvances.h"
#include "framework/text/rich/TextLayout.h"
#include "platform/fonts/FreeTypeFontEngine.h"

namespace ardel::platform::fonts {
namespace {

using stage::ui::Font;
using stage::ui::TextAdvances;
using stage::ui::TextLayout;
using stage::util::Language;

// Lays each text out twice, with the static grow-by-pairs switch on and then off, and compares the
// results.
class TextLayoutPairsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // Each case ends with the switch off, so it is turned on again here, or tests run later in the
    // same process would inherit the slower setting.
    TextAdvances::SetGrowByPairs(true);
    Font::ResetGuiFonts();
    Language::ResetState();
    Service<stage::util::LanguageServices>::Install(nullptr);
  }
  static void UseLanguage(bool japanese) {
    Language::priorityLanguage_ = japanese ? 0 : 1;
    auto pack = std::make_shared<Language::PackState>();
    pack->code = japanese ? u"ja-JP" : u"en-US";
    pack->scale = 100;
    Language::SetPack(pack);
    stage::util::TranslatorServices::Install();
    Font::ResetGuiFonts();
  }
  struct Laid {
    std::vector<std::u16string> texts;
    std::vector<std::array<float, 3>> places;
    // The defaulted comparison has no tolerance: block count, texts and every float must be equal,
    // so a rounding difference between the two ways fails.
    friend bool operator==(const Laid&, const Laid&) = default;
  };
  static Laid LayOut(const std::u16string& text, float w, float h, int32_t size, bool pairs) {
    TextAdvances::SetGrowByPairs(pairs);
    // The first argument is true only for a positive height, so of the cases below just those of
    // 72 and 90 turn it on.
    TextLayout layout(h > 0, true);
    layout.SetSize(w, h);
    layout.SetFontSize(size);
    layout.SetText(String(text));
    Laid out;
    for (const auto& b : layout.GetTextBlocks()) {
      // The text is copied out because the layout is local and ends with this call.
      out.texts.push_back(b->text_.OrEmpty());
      out.places.push_back({b->x_, b->y_, b->width_});
    }
    return out;
  }
  // As a member it outlives TearDown, so the fonts are reset there before it is destroyed.
  ScopedService<stage::ui::FontEngineServices> engine_{std::make_shared<FreeTypeFontEngine>()};
};

TEST_F(TextLayoutPairsTest, JapaneseAndEnglishLayOutAlikeBothWays) {
  struct Case {
    bool japanese;
    std::u16string text;
    float w, h;
    int32_t size;
  };
  // The sentence has 31 units and is added whole while under 200: six make 186, so a seventh ends
  // the loop at 217.
  std::u16string japanese;
  while (japanese.size() < 200) japanese += u"島の住民たちは今日も元気に働いています。「ＡＶ」とToの字も。";
  std::u16string english;
  // Pairs that fonts often kern (AV, To, Tj) and ligature runs (ffi, ffl), where the sum of single
  // widths can differ from the shaped width.
  const char16_t* words[] = {u"AVATAR", u"office", u"Toyota", u"affluent", u"WAVE", u"fjord", u"Tj", u"ffi"};
  for (int k = 0; k < 120; ++k) english += std::u16string(words[k % 8]) + u" ";
  // clang-format off
  const Case cases[] = {
      {true, japanese, 240, -1, 12},       {true, japanese, 240, 72, 24},
      {true, u"<si=20>ＡＶ</si>Ｔｏ島<co=ff0000>ToTo</co>", -1, -1, 16},
      {false, english, 320, -1, 14},       {false, english, 320, 90, 24},
      {false, u"AVAVAV <st=1>office</st> To Ta Tj", -1, -1, 18},
  };
  // clang-format on
  for (const Case& c : cases) {
    UseLanguage(c.japanese);
    const Laid pairs = LayOut(c.text, c.w, c.h, c.size, true);
    // Two empty or zero-width layouts would compare equal, so this check and the next keep the
    // comparison from passing on nothing.
    ASSERT_FALSE(pairs.places.empty());
    EXPECT_GT(pairs.places.front()[2], 0) << "the fonts measure";
    EXPECT_EQ(pairs, LayOut(c.text, c.w, c.h, c.size, false))
        << String(c.text.substr(0, 20)).ToUtf8() << " in " << c.w << " x " << c.h;
  }
}

}  // namespace
}  // namespace ardel::platform::fonts
