// The rich-text layout's growth with the text's size, over a font engine of
// fixed advances (the layout's own work, not the font engine's): "<" without
// ">", one long block, many "<br>", many Korean particle tags, and a new
// size and style at every character.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>

#include "PeerRatio.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/services/FontEngineServices.h"
#include "framework/text/Language.h"
#include "framework/text/TextOps.h"
#include "framework/text/TranslatorServices.h"
#include "framework/text/rich/TextLayout.h"
#include "framework/text/services/LanguageHostServices.h"

using namespace ardel;
using ardel::stage::ui::Font;
using ardel::stage::ui::TextLayout;
using ardel::stage::util::Language;

namespace {

struct Frames : stage::util::LanguageHostServices {
  int32_t TotalFrames() override { return 10; }
};

struct FixedAdvances : stage::ui::FontEngineServices {
  int32_t LoadFont(std::string_view) override { return 1; }
  std::string FontName(int32_t) override { return "fixed"; }
  float MeasureWidth(int32_t, const String& text, float size, int32_t) override {
    return static_cast<float>(text.OrEmpty().size()) * size / 2;
  }
  stage::ui::FontLineMetrics LineMetrics(int32_t, float size) override { return {size * 0.8f, size * 0.2f}; }
};

// The translator in `code`, the fixed engine; lays out texts of about
// `bytes` bytes (two a unit) made of `piece` repeated.
class Layouts {
 public:
  explicit Layouts(const char16_t* code) {
    Language::priorityLanguage_ = 1;
    auto pack = std::make_shared<Language::PackState>();
    pack->code = code;
    Language::SetPack(pack);
    stage::util::TranslatorServices::Install();
    Font::ResetGuiFonts();
  }
  ~Layouts() {
    Font::ResetGuiFonts();
    Language::ResetState();
  }
  static String Repeated(int64_t bytes, const std::u16string& piece) {
    std::u16string s;
    while (static_cast<int64_t>(s.size()) * 2 < bytes) s += piece;
    return String(std::move(s));
  }
  static String Numbered(int64_t bytes, const char16_t* tag) {
    std::u16string s;
    for (int32_t i = 0; static_cast<int64_t>(s.size()) * 2 < bytes; ++i)
      s += tag + stage::util::text::Decimal(3 + i) + u">a";
    return String(std::move(s));
  }
  // A call lays `text` out `width` wide (-1: unbounded).
  static auto LayOut(String text, float width) {
    return [text = std::move(text), width] {
      TextLayout layout(false, true);
      layout.SetFontSize(10);
      layout.SetSize(width, -1);
      layout.SetText(text);
      benchmark::DoNotOptimize(layout.GetTextBlocks().size());
    };
  }
  void Run(benchmark::State& state, const String& text, float width) {
    auto layOut = LayOut(text, width);
    for (auto _ : state) layOut();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * text.Length() * 2);
  }

 private:
  ScopedService<stage::ui::FontEngineServices> engine_{std::make_shared<FixedAdvances>()};
  ScopedService<stage::util::LanguageHostServices> host_{std::make_shared<Frames>()};
};

// A row: the layout of `text(bytes)` in the translator `code`, `width`
// wide, timed at every size as usual, and at the table's two sizes in turns.
template <class Text>
void LaidOut(benchmark::State& state, const char16_t* code, float width, Text text) {
  Layouts l(code);
  l.Run(state, text(state.range(0)), width);
}
template <class Text>
void LaidOutInTurns(benchmark::State& state, const char16_t* code, float width, Text text) {
  Layouts l(code);
  ardel::bench::TimeInTurns(state, {ardel::bench::SIZE_SMALL, ardel::bench::SIZE_LARGE},
                            [&](int64_t bytes) { return Layouts::LayOut(text(bytes), width); });
}

String OpenTags(int64_t bytes) { return Layouts::Repeated(bytes, u"a<"); }
void BM_RichTextOpenTags(benchmark::State& state) { LaidOut(state, u"en-US", -1, OpenTags); }
void BM_RichTextOpenTags_InTurns(benchmark::State& state) { LaidOutInTurns(state, u"en-US", -1, OpenTags); }
ARDEL_SIZE_GOAL_IN_TURNS(BM_RichTextOpenTags, 20);

String OneBlock(int64_t bytes) { return Layouts::Repeated(bytes, u"a"); }
void BM_RichTextOneBlock(benchmark::State& state) { LaidOut(state, u"en-US", -1, OneBlock); }
void BM_RichTextOneBlock_InTurns(benchmark::State& state) { LaidOutInTurns(state, u"en-US", -1, OneBlock); }
ARDEL_SIZE_GOAL_IN_TURNS(BM_RichTextOneBlock, 20);

String Breaks(int64_t bytes) { return Layouts::Repeated(bytes, u"ab<br>"); }
void BM_RichTextBreaks(benchmark::State& state) { LaidOut(state, u"en-US", 400, Breaks); }
void BM_RichTextBreaks_InTurns(benchmark::State& state) { LaidOutInTurns(state, u"en-US", 400, Breaks); }
ARDEL_SIZE_GOAL_IN_TURNS(BM_RichTextBreaks, 20);

String KoreanParticles(int64_t bytes) { return Layouts::Repeated(bytes, u"사과<kr=2>"); }
void BM_RichTextKoreanParticles(benchmark::State& state) { LaidOut(state, u"ko-KR", -1, KoreanParticles); }
void BM_RichTextKoreanParticles_InTurns(benchmark::State& state) {
  LaidOutInTurns(state, u"ko-KR", -1, KoreanParticles);
}
ARDEL_SIZE_GOAL_IN_TURNS(BM_RichTextKoreanParticles, 20);

String ManyFaces(int64_t bytes) { return Layouts::Numbered(bytes, u"<st="); }
void BM_RichTextManyFaces(benchmark::State& state) { LaidOut(state, u"en-US", -1, ManyFaces); }
void BM_RichTextManyFaces_InTurns(benchmark::State& state) { LaidOutInTurns(state, u"en-US", -1, ManyFaces); }
ARDEL_SIZE_GOAL_IN_TURNS(BM_RichTextManyFaces, 20);

}  // namespace
