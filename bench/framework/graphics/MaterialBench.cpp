// Material lookups of a frame: 50 drawing states × 20 pictures, first as
// misses (an empty cache each round), then as hits (no allocation, no text
// built); and the per-paint reset of the screen context (no allocation).
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/framework/base/AllocationCount.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/MaterialManager.h"

using namespace ardel::stage::ui;

namespace {

// The fields repeat with different periods, among them 3, 4 and 5, which together repeat only
// after 60 steps, so no two of the 50 states are equal. For example, states 0 and 15 agree in
// operator and ratios but differ in render queue, -10 against 20.
std::vector<DrawingState> States() {
  std::vector<DrawingState> states;
  for (int32_t i = 0; i < 50; ++i) {
    DrawingState s;
    s.renderOperator = i % 3;
    s.renderSrcRatio = 255 - (i % 5) * 40;
    s.renderDstRatio = (i % 5) * 40;
    s.blendMode = (i % 7 == 0) ? DrawingState::BLEND_COLOR : DrawingState::BLEND_NONE;
    s.blendColor = {1, 0.5f, 0.25f, 0.5f};
    s.clipEnable = i % 2 == 0;
    s.renderQueue = (i % 4) * 10 - 10;
    states.push_back(s);
  }
  return states;
}

// The formats alternate, RGB24 for even and ARGB32 for odd indices, so the lookups meet both kinds
// of picture.
std::vector<std::shared_ptr<Image>> Pictures() {
  std::vector<std::shared_ptr<Image>> pictures;
  for (int32_t i = 0; i < 20; ++i) {
    pictures.push_back(
        Image::CreateImage(4, 4, i % 2 ? Image::Format::ARGB32 : Image::Format::RGB24, Image::Filter::Point));
  }
  return pictures;
}

// One call makes 20 x 50 = 1,000 lookups, the number both lookup benchmarks multiply by their
// iterations; change the list sizes and that constant together.
void LookUpAll(const std::vector<DrawingState>& states, const std::vector<std::shared_ptr<Image>>& pictures) {
  MaterialManager& mm = MaterialManager::GetInstance();
  for (const auto& picture : pictures) {
    for (const DrawingState& s : states) {
      benchmark::DoNotOptimize(mm.GetMaterial(s, picture, {}, 1.0f, false, -1, false, false, false).get());
    }
  }
}

void BM_MaterialLookup_Miss(benchmark::State& state) {
  const auto states = States();
  const auto pictures = Pictures();
  for (auto _ : state) {
    state.PauseTiming();
    // Emptying the cache must happen in each round, or from the second round on the lookups would
    // find the materials of the first. The clock is stopped so that the cost of clearing is not
    // counted.
    MaterialManager::GetInstance().Clear();
    state.ResumeTiming();
    LookUpAll(states, pictures);
  }
  state.SetItemsProcessed(state.iterations() * 1000);
  MaterialManager::GetInstance().Clear();
}
BENCHMARK(BM_MaterialLookup_Miss);

void BM_MaterialLookup_Hit(benchmark::State& state) {
  const auto states = States();
  const auto pictures = Pictures();
  MaterialManager::GetInstance().Clear();
  // This round fills the cache before the allocation count is read, so creating the materials is
  // part of neither the time nor the count.
  LookUpAll(states, pictures);
  const uint64_t before = ardel::bench::AllocationCount();
  for (auto _ : state) LookUpAll(states, pictures);
  state.SetItemsProcessed(state.iterations() * 1000);
  // This is the total over the whole run, not a figure per lookup, so a single stray allocation
  // shows as 1.
  state.counters["allocs"] = static_cast<double>(ardel::bench::AllocationCount() - before);
  MaterialManager::GetInstance().Clear();
}
BENCHMARK(BM_MaterialLookup_Hit);

void BM_Graphics_ResetRender(benchmark::State& state) {
  Graphics g;
  g.ResetRender();
  const uint64_t before = ardel::bench::AllocationCount();
  for (auto _ : state) {
    // The three pushes have no matching pops: taking them back is left to ResetRender, which
    // therefore has something to undo in each round.
    g.PushOrigin(1, 1, true);
    g.PushMatrix(&Matrix::RotateTemporary(10));
    g.PushRenderQueue(5);
    g.ResetRender();
  }
  state.counters["allocs"] = static_cast<double>(ardel::bench::AllocationCount() - before);
}
BENCHMARK(BM_Graphics_ResetRender);

}  // namespace
