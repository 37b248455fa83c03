// Measuring and labelling speed: a cached measure of a 20-character text, and
// 200 labels per frame of mixed Japanese and English through the drawing
// context with the engine's cache of shaped runs.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/services/GuiLabelServices.h"
#include "platform/fonts/FreeTypeFontEngine.h"

namespace {

using ardel::String;
using ardel::platform::fonts::FreeTypeFontEngine;

void BM_CachedMeasureOf20Characters(benchmark::State& state) {
  FreeTypeFontEngine engine;
  const int32_t font = engine.LoadFont("Fonts/default");
  const String text = u"Twenty characters ok";
  engine.MeasureWidth(font, text, 24, 0);
  for (auto _ : state) benchmark::DoNotOptimize(engine.MeasureWidth(font, text, 24, 0));
}
BENCHMARK(BM_CachedMeasureOf20Characters);

struct CountingLabels : ardel::stage::ui::GuiLabelServices {
  int64_t count = 0;
  void DrawLabel(const ardel::stage::ui::GuiLabel&) override { ++count; }
};

void BM_TwoHundredMixedLabelsPerFrame(benchmark::State& state) {
  auto engine = std::make_shared<FreeTypeFontEngine>();
  auto labels = std::make_shared<CountingLabels>();
  ardel::ScopedService<ardel::stage::ui::FontEngineServices> engineScope(engine);
  ardel::ScopedService<ardel::stage::ui::GuiLabelServices> labelScope(labels);
  ardel::stage::ui::Font::ResetGuiFonts();
  std::vector<String> texts;
  for (int i = 0; i < 200; ++i) {
    texts.push_back(i % 2 ? String::FromUtf8("Villager " + std::to_string(i) + " is happy")
                          : String::FromUtf8("住民" + std::to_string(i) + "はご機嫌です"));
  }
  ardel::stage::ui::Graphics g;
  for (auto _ : state) {
    for (size_t i = 0; i < texts.size(); ++i) {
      g.DrawString(texts[i], 400, static_cast<float>(i), ardel::stage::ui::Graphics::ANCHOR_CENTER |
                                                             ardel::stage::ui::Graphics::ANCHOR_TOP);
    }
  }
  benchmark::DoNotOptimize(labels->count);
  ardel::stage::ui::Font::ResetGuiFonts();
}
BENCHMARK(BM_TwoHundredMixedLabelsPerFrame);

}  // namespace
