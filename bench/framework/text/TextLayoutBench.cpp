// Rich-text layout speed on the installed fonts: a 200-character Japanese
// text in a 240 px box of 3 lines, the same with automatic fitting from 24 px
// down, a 500-word English paragraph wrapped by words, and one-shot texts
// through the layout cache with 20 and 100 distinct texts per frame. The
// layout benchmarks run twice: "pairs:1" grows blocks by the cached widths
// of character pairs (the layout as it runs), "pairs:0" measures every grown
// block whole (the layout before the cache, for comparison).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/graphics/Font.h"
#include "framework/graphics/RecordingGraphics.h"
#include "framework/text/Language.h"
#include "framework/text/TranslatorServices.h"
#include "framework/text/rich/TextAdvances.h"
#include "framework/text/rich/TextLayout.h"
#include "framework/text/services/LanguageHostServices.h"
#include "platform/fonts/FreeTypeFontEngine.h"

namespace text_layout_bench {

namespace {

using ardel::String;
using ardel::stage::ui::Font;
using ardel::stage::ui::TextLayout;
using ardel::stage::util::Language;

struct Frames : ardel::stage::util::LanguageHostServices {
  int32_t frame = 10;
  int32_t TotalFrames() override { return frame; }
};

// The installed fonts and the translator in a chosen language, for one run.
class FontsInstalled {
 public:
  explicit FontsInstalled(bool japanese) {
    Language::priorityLanguage_ = japanese ? 0 : 1;
    auto pack = std::make_shared<Language::PackState>();
    pack->code = japanese ? u"ja-JP" : u"en-US";
    pack->scale = 100;
    Language::SetPack(pack);
    ardel::stage::util::TranslatorServices::Install();
    Font::ResetGuiFonts();
  }
  ~FontsInstalled() {
    Font::ResetGuiFonts();
    Language::ResetState();
    TextLayout::SetCacheSize(TextLayout::DEFAULT_CACHE_SIZE);
  }
  std::shared_ptr<Frames> frames = std::make_shared<Frames>();

 private:
  ardel::ScopedService<ardel::stage::ui::FontEngineServices> engine_{
      std::make_shared<ardel::platform::fonts::FreeTypeFontEngine>()};
  ardel::ScopedService<ardel::stage::util::LanguageHostServices> host_{frames};
};

String Japanese200() {
  const std::u16string sentence = u"島の住民たちは今日も元気に働いています。";
  std::u16string text;
  while (text.size() < 200) text += sentence;
  return String(text.substr(0, 200));
}

// Grows blocks by pairs or measures them whole, for one benchmark.
class GrowByPairs {
 public:
  explicit GrowByPairs(bool on) { ardel::stage::ui::TextAdvances::SetGrowByPairs(on); }
  ~GrowByPairs() { ardel::stage::ui::TextAdvances::SetGrowByPairs(true); }
};

void BM_Japanese200InThreeLines(benchmark::State& state) {
  FontsInstalled fonts(true);
  GrowByPairs pairs(state.range(1) != 0);
  TextLayout layout(state.range(0) != 0, true);
  layout.SetSize(240, state.range(0) != 0 ? 72 : -1);
  layout.SetFontSize(state.range(0) != 0 ? 24 : 12);
  const String text = Japanese200();
  for (auto _ : state) {
    layout.SetText(text);
    benchmark::DoNotOptimize(layout.GetHeight());
  }
  state.counters["font"] = layout.GetRenderingFontSize();
}
BENCHMARK(BM_Japanese200InThreeLines)->ArgsProduct({{0}, {0, 1}})->ArgNames({"fit", "pairs"});
BENCHMARK(BM_Japanese200InThreeLines)
    ->ArgsProduct({{1}, {0, 1}})
    ->ArgNames({"fit", "pairs"})
    ->Unit(benchmark::kMillisecond);

void BM_English500WordsWrapped(benchmark::State& state) {
  FontsInstalled fonts(false);
  GrowByPairs pairs(state.range(0) != 0);
  std::u16string text;
  const char16_t* words[] = {u"the", u"villagers", u"build", u"a", u"new", u"harbour", u"before", u"winter"};
  for (int k = 0; k < 500; ++k) text += std::u16string(words[k % 8]) + u" ";
  TextLayout layout(false, true);
  layout.SetSize(320, -1);
  layout.SetFontSize(14);
  const String paragraph(text);
  for (auto _ : state) {
    layout.SetText(paragraph);
    benchmark::DoNotOptimize(layout.GetHeight());
  }
}
BENCHMARK(BM_English500WordsWrapped)->Arg(0)->Arg(1)->ArgName("pairs")->Unit(benchmark::kMillisecond);

// A text laid out for the first time: every text is new to the font
// engine's own cache of measured texts, so grown blocks are shaped afresh.
void BM_Japanese200FirstLayout(benchmark::State& state) {
  FontsInstalled fonts(true);
  GrowByPairs pairs(state.range(0) != 0);
  TextLayout layout(false, true);
  layout.SetSize(240, -1);
  layout.SetFontSize(12);
  const std::u16string base = Japanese200().str();
  int64_t k = 0;
  for (auto _ : state) {
    // A different character at the front of each text keeps the blocks new.
    std::u16string text = base;
    text[0] = static_cast<char16_t>(0x4E00 + k++ % 20000);
    layout.SetText(String(text));
    benchmark::DoNotOptimize(layout.GetHeight());
  }
}
BENCHMARK(BM_Japanese200FirstLayout)->Arg(0)->Arg(1)->ArgName("pairs");

void BM_OneShotTextsPerFrame(benchmark::State& state) {
  FontsInstalled fonts(true);
  ardel::stage::ui::RecordingGraphics g;
  std::vector<String> texts;
  for (int k = 0; k < state.range(0); ++k) texts.push_back(String::FromUtf8("住民 " + std::to_string(k)));
  TextLayout::SetCacheSize(static_cast<int32_t>(texts.size()));
  for (auto _ : state) {
    for (const String& text : texts) TextLayout::Draw(g, text, 0, 0, 0, 17, false);
    g.ClearCalls();
    ++fonts.frames->frame;
  }
}
BENCHMARK(BM_OneShotTextsPerFrame)->Arg(20)->Arg(100);

}  // namespace

}  // namespace text_layout_bench
