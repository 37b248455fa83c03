// One outlined and one shadowed line of text per frame on the recording back
// end (the debug name a screen shows at its top is such a line), with the
// heap allocations per frame counted: the same text drawn frame after frame
// should allocate nothing. "stack:0" runs on the built-in services (no
// translator, no text layout, as the screen benchmarks do); "stack:1" on the
// installed fonts with the translator and the rich-text layout in place.
// "layout:1" draws the lines through the text layout (the "2" forms).
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

#include "bench/framework/base/AllocationCount.h"
#include "framework/base/Service.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/backend/RecordingBackend.h"
#include "framework/graphics/services/FontLayoutServices.h"
#include "framework/text/Language.h"
#include "framework/text/TranslatorServices.h"
#include "framework/text/rich/TextLayout.h"
#include "framework/text/services/LanguageHostServices.h"
#include "platform/fonts/FreeTypeFontEngine.h"

namespace {

using ardel::String;
using ardel::stage::ui::Font;
using ardel::stage::ui::Graphics;
using ardel::stage::ui::GraphicsServices;
using ardel::stage::ui::TextLayout;
using ardel::stage::util::Language;

struct FrameClock : ardel::stage::util::LanguageHostServices {
  int32_t frame = 10;
  int32_t TotalFrames() override { return frame; }
};

// The installed fonts, the Japanese translator and the layout's answers, for one run.
class TextStack {
 public:
  TextStack() {
    Language::priorityLanguage_ = 0;
    auto pack = std::make_shared<Language::PackState>();
    pack->code = u"ja-JP";
    pack->scale = 100;
    Language::SetPack(pack);
    TextLayout::InstallLayoutServices();  // put back by layout_
    Font::ResetGuiFonts();
  }
  ~TextStack() {
    Font::ResetGuiFonts();
    Language::ResetState();
    TextLayout::ClearCache();
  }

 private:
  ardel::ScopedService<ardel::stage::util::LanguageServices> translator_{
      std::make_shared<ardel::stage::util::TranslatorServices>()};
  ardel::ScopedService<ardel::stage::ui::FontLayoutServices> layout_;
  ardel::ScopedService<ardel::stage::ui::FontEngineServices> engine_{
      std::make_shared<ardel::platform::fonts::FreeTypeFontEngine>()};
};

void BM_OutlinedAndShadowedLine(benchmark::State& state) {
  auto clock = std::make_shared<FrameClock>();
  ardel::ScopedService<ardel::stage::util::LanguageHostServices> host{clock};
  std::optional<TextStack> stack;
  if (state.range(0) != 0) stack.emplace();
  const bool laidOut = state.range(1) != 0;
  auto recording = std::make_shared<ardel::stage::ui::backend::RecordingBackend>(240, 240);
  ardel::stage::ui::backend::RenderBackend::Install(recording);
  {
    Graphics g;
    // Longer than a text kept inline, so every copy of it would allocate.
    const String name = u"SubFormTownMenuScreen";
    const int32_t anchor = GraphicsServices::ANCHOR_CENTER | GraphicsServices::ANCHOR_TOP;
    auto frame = [&] {
      g.SetColor(static_cast<int32_t>(0xFFFFFFFFu));
      if (laidOut) {
        g.DrawStringBold2(name, 120, 200, static_cast<int32_t>(0xFF000000u), anchor);
        g.DrawStringShadow2(name, 120, 220, static_cast<int32_t>(0xFF202020u), anchor);
      } else {
        g.DrawStringBold(name, 120, 200, static_cast<int32_t>(0xFF000000u), anchor);
        g.DrawStringShadow(name, 120, 220, static_cast<int32_t>(0xFF202020u), anchor);
      }
      recording->ClearCalls();
      ++clock->frame;
    };
    for (int i = 0; i < 20; ++i) frame();  // caches and buffers filled
    ardel::bench::CountAllocationsPerIteration(state, "allocs/frame", [&] { frame(); });
  }
  ardel::stage::ui::backend::RenderBackend::Install(nullptr);
}
BENCHMARK(BM_OutlinedAndShadowedLine)->ArgsProduct({{0, 1}, {0, 1}})->ArgNames({"stack", "layout"});

}  // namespace
