// Measuring and labelling speed: a cached measure of a 20-character text;
// 200 labels per frame of mixed Japanese and English through the drawing
// context with the engine's measuring cache; and the same 200 labels drawn
// from the glyph atlas and the cache of shaped runs, one by one and as one
// batch (draws go to a back end that only counts them; the draws per frame
// are printed beside the time).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/backend/RecordingBackend.h"
#include "framework/graphics/services/GuiLabelServices.h"
#include "platform/fonts/FreeTypeFontEngine.h"
#include "platform/fonts/TextLabelRenderer.h"

namespace font_measure_bench {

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
      g.DrawString(texts[i], 400, static_cast<float>(i),
                   ardel::stage::ui::Graphics::ANCHOR_CENTER | ardel::stage::ui::Graphics::ANCHOR_TOP);
    }
  }
  benchmark::DoNotOptimize(labels->count);
  ardel::stage::ui::Font::ResetGuiFonts();
}
BENCHMARK(BM_TwoHundredMixedLabelsPerFrame);

struct CountingBackend : ardel::stage::ui::backend::RecordingBackend {
  int64_t draws = 0;
  void Draw(ardel::stage::ui::backend::PrimitiveType, std::span<const ardel::stage::ui::backend::Vertex>,
            const ardel::stage::ui::backend::DrawCall&) override {
    ++draws;
  }
};

void BM_TwoHundredLabelsFromTheGlyphAtlas(benchmark::State& state) {
  auto engine = std::make_shared<FreeTypeFontEngine>();
  CountingBackend backend;
  ardel::platform::fonts::TextLabelRenderer renderer(engine, &backend, 1280, 720);
  const int32_t latin = engine->LoadFont("Fonts/default"), japanese = engine->LoadFont("Fonts/default-ja");
  std::vector<ardel::stage::ui::GuiLabel> labels(200);
  for (int i = 0; i < 200; ++i) {
    auto& l = labels[static_cast<size_t>(i)];
    l.text = i % 2 ? String::FromUtf8("Villager " + std::to_string(i) + " is happy")
                   : String::FromUtf8("住民" + std::to_string(i) + "はご機嫌です");
    l.font = i % 2 ? latin : japanese;
    l.size = 12 + (i % 3) * 6;
    l.x = 10;
    l.y = static_cast<float>(i * 3 % 700);
    l.color = {1, 1, 1, 1};
  }
  // Argument 1: the labels go as one batch, as the queued texts of a GL
  // batch do; 0: each is drawn on its own.
  const bool batch = state.range(0) == 1;
  auto frame = [&] {
    if (batch) renderer.BeginBatch();
    for (const auto& l : labels) renderer.DrawLabel(l);
    if (batch) renderer.EndBatch();
  };
  frame();  // the first frame shapes and rasterises
  backend.draws = 0;
  for (auto _ : state) frame();
  state.counters["draws/frame"] =
      benchmark::Counter(static_cast<double>(backend.draws) / static_cast<double>(state.iterations()));
  state.counters["pages"] = static_cast<double>(renderer.PageCount());
  state.counters["glyphs"] = static_cast<double>(renderer.GlyphCount());
}
BENCHMARK(BM_TwoHundredLabelsFromTheGlyphAtlas)->Arg(0)->Arg(1);

}  // namespace

}  // namespace font_measure_bench
