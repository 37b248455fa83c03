// The screen batch: a flush of 20,000 batched indices on the immediate path,
// and a scrolling list under 50 clip changes per frame with its stencil
// writes counted (one per change, none for repeated clips) and its
// allocations per frame (goal: none in a steady frame).
#include <benchmark/benchmark.h>

#include "bench/framework/base/AllocationCount.h"

#include "framework/graphics/Graphics.h"
#include "framework/graphics/MaterialManager.h"
#include "framework/graphics/backend/RecordingBackend.h"
#include "framework/graphics/mesh/MeshManager.h"

using namespace ardel::stage::ui;

static void BM_FlushTwentyThousandIndices(benchmark::State& state) {
  auto recording = std::make_shared<backend::RecordingBackend>(640, 480);
  backend::RenderBackend::Install(recording);
  {
    Graphics g;
    g.ResetRender();
    g.SetColor(Graphics::WHITE);
    for (auto _ : state) {
      g.BeginGLRender(false);
      for (int i = 0; i < 20000 / 6; ++i) g.FillRect(static_cast<float>(i % 600), 10, 4, 4);
      state.PauseTiming();
      recording->ClearCalls();
      state.ResumeTiming();
      g.EndGLRender(true);
    }
  }
  MaterialManager::GetInstance().Clear();
  backend::RenderBackend::Install(nullptr);
}
BENCHMARK(BM_FlushTwentyThousandIndices)->Unit(benchmark::kMicrosecond);

static void BM_ScrollingListStencilWrites(benchmark::State& state) {
  auto recording = std::make_shared<backend::RecordingBackend>(640, 480);
  backend::RenderBackend::Install(recording);
  {
    Graphics g;
    g.SetColor(Graphics::WHITE);
    auto frame = [&g] {
      g.ResetRender();
      for (int row = 0; row < 50; ++row) {
        g.SetClip(0, static_cast<float>(row * 9), 640, 9);
        g.FillRect(0, static_cast<float>(row * 9), 640, 8);
        g.FillRect(4, static_cast<float>(row * 9), 20, 8);  // same clip: no write
      }
    };
    // Two frames before the count: the first makes the context's lists and
    // meshes, the second finds the recorder's buffers in a steady frame's order.
    for (int warm = 0; warm < 2; ++warm) {
      frame();
      recording->ClearCalls();
    }
    int64_t writes = 0, frames = 0;
    uint64_t allocations = 0;
    for (auto _ : state) {
      const uint64_t allocationsBefore = ardel::bench::AllocationCount();
      const int32_t before = g.ClipWrites();
      frame();
      writes += g.ClipWrites() - before;
      allocations += ardel::bench::AllocationCount() - allocationsBefore;
      ++frames;
      state.PauseTiming();
      recording->ClearCalls();
      state.ResumeTiming();
    }
    state.counters["stencil_writes_per_frame"] = static_cast<double>(writes) / static_cast<double>(frames);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
  }
  MaterialManager::GetInstance().Clear();
  backend::RenderBackend::Install(nullptr);
}
BENCHMARK(BM_ScrollingListStencilWrites)->Unit(benchmark::kMicrosecond);
