// Screen widgets in a steady frame: a screen text drawn each frame through
// the shared layout cache, and the number-text form of "12,345,678" from a
// number sheet. Both report their heap allocations per draw.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "bench/framework/base/AllocationCount.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/RecordingGraphics.h"
#include "framework/graphics/backend/RecordingBackend.h"
#include "framework/graphics/pack/ResourcePack.h"
#include "framework/graphics/seb/Seb.h"
#include "framework/text/Language.h"
#include "framework/text/TranslatorServices.h"
#include "framework/text/services/LanguageHostServices.h"
#include "game/forms/widgets/MyTextLayout.h"
#include "game/forms/widgets/NumImage.h"
#include "platform/fonts/FreeTypeFontEngine.h"

namespace widgets_bench {

namespace {

using ardel::String;
using ardel::RuDoviRediro::MyTextLayout;
using ardel::RuDoviRediro::NumImage;
using ardel::stage::ui::Font;
using ardel::stage::util::Language;

// The frame counter the text benchmark turns by hand: the installed service and the benchmark
// share this object, so raising `frame` is what the program sees as time passing.
struct Frames : ardel::stage::util::LanguageHostServices {
  int32_t frame = 10;
  int32_t TotalFrames() override { return frame; }
};

// A context that measures as the recording one does and draws nothing, so
// that only the text object's own work is counted.
class QuietGraphics : public ardel::stage::ui::RecordingGraphics {
 public:
  void DrawString(const String&, float, float, int32_t) override {}
  void SetColor(int32_t) override {}
};

void BM_MyTextLayoutCachedDraw(benchmark::State& state) {
  Language::priorityLanguage_ = 0;
  auto pack = std::make_shared<Language::PackState>();
  pack->code = u"ja-JP";
  pack->scale = 100;
  Language::SetPack(pack);
  ardel::stage::util::TranslatorServices::Install();
  auto frames = std::make_shared<Frames>();
  // Both services stay installed until the function returns, so they outlast the inner block and
  // the resets after it.
  ardel::ScopedService<ardel::stage::ui::FontEngineServices> engine{
      std::make_shared<ardel::platform::fonts::FreeTypeFontEngine>()};
  ardel::ScopedService<ardel::stage::util::LanguageHostServices> host{frames};
  Font::ResetGuiFonts();
  {
    // The context and the text object live in this block, so both are destroyed before the GUI
    // fonts and the language state are reset below.
    QuietGraphics g;
    MyTextLayout text;
    text.SetFontSize(12);
    text.SetSize(200, 40);
    text.SetText(u"島の住民たちは今日も元気に働いています。");
    text.Flush();
    // One draw before the loop, so that what only a first draw has to allocate stays out of the
    // count.
    text.Draw(g, 10, 10);
    uint64_t allocations = 0;
    for (auto _ : state) {
      // The count is read right around the draw; the loop's own work and the frame step fall
      // outside it.
      const uint64_t before = ardel::bench::AllocationCount();
      text.Draw(g, 10, 10);
      allocations += ardel::bench::AllocationCount() - before;
      // Each draw falls on a new frame, as on a running screen: the first counted one on frame 10,
      // the next on 11.
      frames->frame++;
    }
    // The sum over the whole run is handed over; the counter's flag divides it by the iterations.
    state.counters["allocs/draw"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  }
  Font::ResetGuiFonts();
  Language::ResetState();
}
BENCHMARK(BM_MyTextLayoutCachedDraw);

// A context that draws nothing: the glyphs' filled pieces are dropped.
class NullGraphics : public ardel::stage::ui::Graphics {
 public:
  void FillRect(float, float, float, float) override {}
};

// A version-1 number sheet of 15 frames, each a filled 10 x 14 piece.
ardel::ByteArray NumberSheet() {
  std::vector<uint8_t> b;
  auto u8 = [&](int32_t v) { b.push_back(static_cast<uint8_t>(v)); };
  // Writes the high byte first, the comma keeping the order: 15 becomes 0x00, 0x0F.
  auto s16 = [&](int32_t v) { u8(v >> 8), u8(v); };
  u8(0xFF), s16(1), s16(15);
  s16(15);
  // Each pass appends 17 bytes after the 7 of the header, so the sheet is 7 + 15 * 17 = 262 bytes
  // long.
  for (int32_t f = 0; f < 15; ++f) {
    s16(f), s16(ardel::stage::ui::Seb::TEXID_FRECT), s16(0), s16(0), u8(0);
    u8(0xFF), u8(0xFF), u8(0xFF), u8(0xFF);
    s16(10), s16(14);
  }
  return ardel::ByteArray::FromVector(b);
}

void BM_NumberText12345678(benchmark::State& state) {
  auto recording = std::make_shared<ardel::stage::ui::backend::RecordingBackend>(64, 64);
  // The back end is installed before the sheet is built and taken away only after the block below
  // has destroyed the pack and the context.
  ardel::stage::ui::backend::RenderBackend::Install(recording);
  {
    struct Pack : ardel::stage::ui::ResourcePack {
      Pack() : ResourcePack(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr) {}
    } rm;
    rm.seb.push_back(std::make_shared<ardel::stage::ui::Seb>(NumberSheet()));
    NullGraphics g;
    // Made once outside the loop, so that building the string is not counted as part of a draw.
    const String text = u"12,345,678";
    uint64_t allocations = 0;
    int32_t width = 0;
    // No draw precedes this loop, so the first draw's allocations are in the mean: 5 made once
    // over 1000 iterations would show as 0.005.
    for (auto _ : state) {
      const uint64_t before = ardel::bench::AllocationCount();
      width = NumImage::Draw(g, 0, text, 20, 20, 1, 17, rm);
      allocations += ardel::bench::AllocationCount() - before;
    }
    benchmark::DoNotOptimize(width);
    state.counters["allocs/draw"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  }
  ardel::stage::ui::backend::RenderBackend::Install(nullptr);
}
BENCHMARK(BM_NumberText12345678);

}  // namespace

}  // namespace widgets_bench
