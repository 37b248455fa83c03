// Drawing a repaint of Sebs into the screen batch: 200 Sebs of 8 layers
// (pictures, filled rectangles, every other one blended, every third Seb on
// a mirrored frame), and the allocations made per drawn sprite once the
// batch's builders have grown.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/framework/base/AllocationCount.h"
#include "bench/framework/graphics/SebFixture.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/MaterialManager.h"
#include "framework/graphics/Texture.h"
#include "framework/graphics/backend/RecordingBackend.h"
#include "framework/graphics/seb/Seb.h"

namespace {

using namespace ardel::stage::ui;
using ardel::stage::ui::testing::Key;

// 8 layers of 2 keys over 20 frames: pictures and filled rectangles, every
// other layer blended, every third one mirrored.
std::vector<std::unique_ptr<Seb>> MakeSebs(int32_t count) {
  return ardel::bench::MakeSebs(count, 8, 2, 20, [](int32_t s, int32_t l, int32_t k) {
    const bool shape = l % 4 == 3, blended = (l + s) % 2 == 0;
    return Key{.frame = k * 19,
               .tex = shape ? Seb::TEXID_FRECT : l % 2,
               .x = 10 * l + k,
               .y = 5 * l,
               .u = 8 * l,
               .v = 0,
               .w = 16,
               .h = 16,
               .blend = blended ? 1 : 0,
               .argb = blended ? 0x80FFFFFFu : 0xFFFFFFFFu,
               .flags = l % 3 == 0 ? 1 : 0};
  });
}

void BM_SebDrawRepaint(benchmark::State& state) {
  auto recording = std::make_shared<backend::RecordingBackend>(640, 480);
  backend::RenderBackend::Install(recording);
  {
    const std::vector<std::unique_ptr<Seb>> sebs = MakeSebs(200);
    Seb::ImageTable table{std::make_shared<Image>(std::make_shared<Texture2D>(128, 32, TextureFormat::ARGB32)),
                          std::make_shared<Image>(std::make_shared<Texture2D>(128, 32, TextureFormat::ARGB32))};
    Graphics g;
    g.ResetRender();
    int32_t frame = 0;
    auto repaint = [&] {
      for (std::size_t i = 0; i < sebs.size(); ++i) {
        const int32_t f = (frame + static_cast<int32_t>(i)) % 20 + (i % 3 == 0 ? Seb::FLIP_FRAME : 0);
        sebs[i]->DrawFrame(g, static_cast<float>(i % 20) * 30, static_cast<float>(i / 20) * 40, &table, f, -1);
      }
      frame = (frame + 1) % 20;
    };
    g.BeginGLRender(false);
    repaint();  // the builders grow once
    g.EndGLRender(true);
    int64_t sprites = 0, made = 0;
    for (auto _ : state) {
      g.BeginGLRender(false);
      const uint64_t before = ardel::bench::AllocationCount();
      repaint();
      made += static_cast<int64_t>(ardel::bench::AllocationCount() - before);
      sprites += static_cast<int64_t>(sebs.size()) * 8;
      state.PauseTiming();
      g.EndGLRender(true);
      recording->ClearCalls();
      state.ResumeTiming();
    }
    state.counters["sprites/s"] = benchmark::Counter(static_cast<double>(sprites), benchmark::Counter::kIsRate);
    state.counters["allocs/sprite"] = static_cast<double>(made) / static_cast<double>(std::max<int64_t>(sprites, 1));
  }
  MaterialManager::GetInstance().Clear();
  backend::RenderBackend::Install(nullptr);
}
BENCHMARK(BM_SebDrawRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace
