// The rich-text layout over any text (UTF-16 units), in a bounded and an
// unbounded box, in Japanese and in Korean, over a font engine of fixed
// advances: every tag, line and word breaking, pages, rubies and particles.
#include <memory>
#include <string>

#include "framework/base/Service.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/services/FontEngineServices.h"
#include "framework/text/Language.h"
#include "framework/text/TranslatorServices.h"
#include "framework/text/rich/TextLayout.h"
#include "framework/text/services/LanguageHostServices.h"
#include "tests/fuzz/support/FuzzTarget.h"

namespace fuzz_rich_text {

using ardel::ByteArray;
using ardel::String;
using namespace ardel::stage::ui;
using ardel::stage::util::Language;

// A constant frame count keeps the layout repeatable: the same input sees the same count on each
// run.
struct Frames : ardel::stage::util::LanguageHostServices {
  int32_t TotalFrames() override { return 10; }
};

// Latin units half the size wide, others the full size.
struct FixedAdvances : FontEngineServices {
  int32_t LoadFont(std::string_view) override { return 1; }
  std::string FontName(int32_t) override { return "fixed"; }
  float MeasureWidth(int32_t, const String& text, float size, int32_t) override {
    float w = 0;
    // Counts UTF-16 units, not characters. At size 12, "ab町" is 6 + 6 + 12 = 24 wide, and a
    // surrogate pair is also 24, as both its halves lie above 0x100. A null text measures 0.
    for (char16_t c : text.OrEmpty()) w += c < 0x100 ? size / 2 : size;
    return w;
  }
  // The two parts add up to the size: 9.6 and 2.4 at size 12.
  FontLineMetrics LineMetrics(int32_t, float size) override { return {size * 0.8f, size * 0.2f}; }
};

// Switches the static language state that the layouts run under. The GUI fonts are reset last,
// once the priority language and the pack are both in place.
void SetLanguage(int32_t base, const char16_t* code) {
  Language::priorityLanguage_ = base;
  auto pack = std::make_shared<Language::PackState>();
  pack->code = code;
  Language::SetPack(pack);
  Font::ResetGuiFonts();
}

ardel::fuzz::Seeds Seeds() {
  using ardel::fuzz::UnitBytes;
  // The later seeds hold broken markup: a closing tag too many, sizes of 30000 and -5, stray
  // brackets, an empty value and a tag name of 40 letters.
  return {UnitBytes(u"<co=ff0000>赤い</co>文字と<si=24>大きな</si>字<br><po=c>中央</po><bl=3>点滅</bl>"),
          UnitBytes(u"<st=1>bold</st> <bo=0,0,255>edge</bo> word wrap of a long English sentence<ff>next page"),
          UnitBytes(u"<ruby=かん/じ>漢字</ruby><em>強調</em></em><pic=money,1><btn=ok>"),
          UnitBytes(u"사과<kr=2> 책<kr=0> 3<kr=1><kr=9>"),
          UnitBytes(u"<si=30000>W<si=-5>x<<<co=>a<b>>"),
          UnitBytes(u"<" + std::u16string(40, u'a') + u">")};
}

void One(const ByteArray& input) {
  // A static initializer, so the services are installed on the first input only, and before any
  // layout is made.
  static const bool installed = [] {
    ardel::Service<FontEngineServices>::Install(std::make_shared<FixedAdvances>());
    ardel::Service<ardel::stage::util::LanguageHostServices>::Install(std::make_shared<Frames>());
    ardel::stage::util::TranslatorServices::Install();
    return true;
  }();
  (void)installed;
  const String text = ardel::fuzz::Units(input);
  for (int pass = 0; pass < 2; ++pass) {
    SetLanguage(pass == 0 ? 0 : 1, pass == 0 ? u"ja-JP" : u"ko-KR");
    // With the two languages this gives four layouts per input, each a new object, so nothing
    // carries over from one box to the next. A negative width also makes the height -1, so the box
    // is either 120 by 60 or unbounded both ways.
    for (float width : {120.0f, -1.0f}) {
      TextLayout layout(false, true);
      layout.SetFontSize(12);
      layout.SetSize(width, width < 0 ? -1.0f : 60.0f);
      layout.SetText(text);
      // Sizes in the text come straight from the input, such as 30000 in a seed. The check allows
      // a font height of up to twice MAX_SIZE, not MAX_SIZE itself.
      for (const auto& block : layout.GetTextBlocks())
        ardel::fuzz::Check(block->font_.GetHeight() <= FontEngineServices::MAX_SIZE * 2, "tag sizes clamped");
      // The results are dropped; the calls are there to run the measuring code over the finished
      // layout.
      layout.GetHeight();
      layout.Length();
    }
  }
  // The language is shared static state, so it is put back here and the Korean pass does not leak
  // into the next input.
  Language::ResetState();
  Font::ResetGuiFonts();
}

}  // namespace fuzz_rich_text

ARDEL_FUZZ_TARGET(rich_text, fuzz_rich_text::Seeds, fuzz_rich_text::One);
