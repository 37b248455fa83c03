// Pictures from atlases: 10,000 draws of atlas regions per frame into one
// builder (render-cache hits: one atlas texture; counted heap allocations
// per draw), the same with every draw alternating between two textures (cache
// misses), and the placement of 1,000 pictures into 2048 x 2048 atlases.
#include <benchmark/benchmark.h>

#include <random>

#include "bench/framework/base/AllocationCount.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/MaterialManager.h"
#include "framework/graphics/atlas/ImageAtlasManager.h"
#include "framework/graphics/backend/RecordingBackend.h"

using namespace ardel::stage::ui;

namespace {

// The fixed seed gives the same sequence of sizes on each run of a build, so timings can be
// compared. Both size bounds are inclusive: 8 and 32 can both occur, and equal bounds make each
// side that one size.
std::vector<std::shared_ptr<Image>> Pictures(int32_t count, int32_t minSize, int32_t maxSize, uint32_t seed) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int32_t> size(minSize, maxSize);
  std::vector<std::shared_ptr<Image>> out;
  for (int32_t i = 0; i < count; ++i) {
    auto p = Image::CreateImage(size(random), size(random), Image::Format::ARGB32, Image::Filter::Point);
    p->SetName(ardel::String::FromUtf8("p" + std::to_string(i)));
    out.push_back(std::move(p));
  }
  return out;
}

// Draws 10,000 pictures per frame in a GL batch of the screen context; the
// flush is left out of the timing.
void DrawFrames(benchmark::State& state, const std::vector<std::shared_ptr<Image>>& pictures,
                backend::RecordingBackend& recording) {
  Graphics g;
  uint64_t allocations = 0, draws = 0;
  // The first frame's allocations stay out of the count, since buffers made on first use would
  // blur the steady figure. If the loop runs only once, draws stays 0 and the counter below
  // reports 0 instead of dividing by it.
  bool warm = false;
  for (auto _ : state) {
    g.ResetRender();
    g.BeginGLRender(false);
    const uint64_t before = ardel::bench::AllocationCount();
    for (int32_t i = 0; i < 10000; ++i) {
      // The draws go round the picture list and are laid out in rows of 600, 20 units apart: draw
      // 1,234 lands at x 34, y 40. The last row is at y 320, inside the 480 high target.
      g.DrawImage(pictures[static_cast<std::size_t>(i) % pictures.size()], static_cast<float>(i % 600),
                  static_cast<float>((i / 600) * 20));
    }
    if (warm) allocations += ardel::bench::AllocationCount() - before, draws += 10000;
    warm = true;
    state.PauseTiming();
    g.EndGLRender(true);
    // The recorder is emptied each frame so that its list of calls does not grow with the number
    // of iterations.
    recording.ClearCalls();
    state.ResumeTiming();
  }
  state.counters["allocs_per_draw"] = draws ? static_cast<double>(allocations) / static_cast<double>(draws) : 0;
  state.SetItemsProcessed(state.iterations() * 10000);
}

}  // namespace

static void BM_DrawImageAtlasRegions(benchmark::State& state) {
  auto recording = std::make_shared<backend::RecordingBackend>(640, 480);
  backend::RenderBackend::Install(recording);
  {
    std::vector<std::shared_ptr<Image>> pictures = Pictures(100, 8, 32, 1);
    // Even if all 100 pictures had the largest size, 32 x 32, they would cover 102,400 of the
    // 4,194,304 pixels of a 2048 x 2048 atlas.
    ImageAtlasManager::GetInstance().ImageToAtlas(0, 1, 2048, pictures, ardel::String());
    DrawFrames(state, pictures, *recording);
    // The atlases are disposed, and the pictures leave scope with this block, while the recording
    // back end is still installed; it is removed last.
    ImageAtlasManager::GetInstance().Dispose();
  }
  MaterialManager::GetInstance().Clear();
  backend::RenderBackend::Install(nullptr);
}
BENCHMARK(BM_DrawImageAtlasRegions)->Unit(benchmark::kMicrosecond);

static void BM_DrawImageAlternatingTextures(benchmark::State& state) {
  auto recording = std::make_shared<backend::RecordingBackend>(640, 480);
  // The index modulo two switches picture on every draw, and no atlas joins the two. The temporary
  // list lives until DrawFrames returns, so passing it by reference holds.
  backend::RenderBackend::Install(recording);
  { DrawFrames(state, Pictures(2, 16, 16, 2), *recording); }
  MaterialManager::GetInstance().Clear();
  backend::RenderBackend::Install(nullptr);
}
BENCHMARK(BM_DrawImageAlternatingTextures)->Unit(benchmark::kMicrosecond);

static void BM_PlaceThousandPicturesInto2048Atlases(benchmark::State& state) {
  auto recording = std::make_shared<backend::RecordingBackend>(640, 480);
  backend::RenderBackend::Install(recording);
  int64_t atlases = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // Placement starts from new pictures each round, made with the clock stopped; the constant
    // seed gives each round the same set of sizes.
    std::vector<std::shared_ptr<Image>> pictures = Pictures(1000, 8, 96, 3);
    state.ResumeTiming();
    ImageAtlasManager::GetInstance().ImageToAtlas(0, 8, 2048, pictures, ardel::String());
    state.PauseTiming();
    // The count restarts each round, so the counter shows the atlases of the last round and not a
    // sum over rounds. Ids without an atlas are skipped.
    atlases = 0;
    for (int32_t id = 0; id < ImageAtlasManager::GetInstance().GetAtlasCount(); ++id)
      atlases += ImageAtlasManager::GetInstance().GetAtlas(id) ? 1 : 0;
    ImageAtlasManager::GetInstance().Dispose();
    // Freeing the pictures here keeps it untimed. Left to the end of the loop body, their
    // destruction would come after the clock resumes.
    pictures.clear();
    state.ResumeTiming();
  }
  state.counters["atlases"] = static_cast<double>(atlases);
  MaterialManager::GetInstance().Clear();
  backend::RenderBackend::Install(nullptr);
}
BENCHMARK(BM_PlaceThousandPicturesInto2048Atlases)->Unit(benchmark::kMillisecond);
