// The composition of an off-screen layer with 10 static parts holding 50
// layer meshes in all (five render queues each) and a dynamic pass, merged by
// render queue into the layer's texture on the recording back end, with its
// allocations per render (goal: none in a steady render).
#include <benchmark/benchmark.h>

#include "bench/framework/base/AllocationCount.h"

#include <string>
#include <vector>

#include "framework/graphics/Material.h"
#include "framework/graphics/MaterialManager.h"
#include "framework/graphics/Shader.h"
#include "framework/graphics/backend/RecordingBackend.h"
#include "framework/graphics/layer/Offscreen.h"

using namespace ardel::stage::ui;

namespace {

// Each call makes its own shader and material, so no two meshes of the benchmark share a material
// and could be batched into one.
std::shared_ptr<Material> QueueMaterial(int32_t queue, const std::string& name) {
  ShaderSource source;
  source.name = name;
  source.renderQueue = queue;
  source.vertex = "void main() {}";
  source.fragment = "void main() {}";
  return std::make_shared<Material>(std::make_shared<Shader>(source), nullptr);
}

}  // namespace

static void BM_ComposeTenStaticPartsFiftyMeshes(benchmark::State& state) {
  auto recording = std::make_shared<backend::RecordingBackend>(640, 480);
  backend::RenderBackend::Install(recording);
  {
    std::vector<std::shared_ptr<Material>> materials;
    // The queues run 2000, 2500, 3000, 3500, 4000 and start over: material 7 gets 2000 + 2 x 500 =
    // 3000.
    for (int32_t i = 0; i < 50; ++i) materials.push_back(QueueMaterial(2000 + (i % 5) * 500, "M" + std::to_string(i)));
    // Queue 2750 lies between the static queues 2500 and 3000, so the dynamic mesh belongs in the
    // middle of the merged order and cannot simply be put before or after the static ones.
    const auto dyn = QueueMaterial(2750, "Dynamic");
    auto layer = Offscreen::CreateOffscreen(
        [&](Graphics& g, Offscreen&) {
          g.CurrentMeshManager().GetMeshBuilder(dyn).AddQuad(ardel::stage::graphics::RectangleF(0, 0, 8, 8), 0, 0, 1,
                                                             1);
          return true;
        },
        nullptr,
        [](int32_t& w, int32_t& h, Image::Format& f, Image::Filter& m) {
          w = 256, h = 256, f = Image::Format::ARGB32, m = Image::Filter::Point;
        },
        0, 1);
    for (int32_t part = 0; part < 10; ++part) {
      // Part id takes the five materials from id x 5 on, so each part has one mesh in every static
      // queue: part 3 with k = 2 uses material 17, of queue 3000. Merging by queue therefore has
      // to interleave all ten parts. The callback holds the material list by reference, so the
      // list is declared ahead of the layer and outlives it.
      layer->RenderMultiStatics(part, [&](Graphics& g, Offscreen&, int32_t id) {
        for (int32_t k = 0; k < 5; ++k)
          g.CurrentMeshManager()
              .GetMeshBuilder(materials[static_cast<size_t>(id * 5 + k)])
              .AddQuad(
                  ardel::stage::graphics::RectangleF(static_cast<float>(k * 10), 0, static_cast<float>(k * 10 + 8), 8),
                  0, 0, 1, 1);
        return true;
      });
      layer->SetMultiStaticsTransform(part, part * 4, 0, 0, 1.0f, 1.0f);
    }
    // Two renders run before the count starts, so that buffers made on first use are not charged
    // to the steady renders.
    layer->Render();
    recording->ClearCalls();
    layer->Render();
    recording->ClearCalls();
    uint64_t allocations = 0;
    int64_t renders = 0;
    for (auto _ : state) {
      const uint64_t before = ardel::bench::AllocationCount();
      layer->Render();
      // The difference is taken right after the render, before the clock is paused and the
      // recorder cleared, so neither of those can add to it.
      allocations += ardel::bench::AllocationCount() - before;
      ++renders;
      state.PauseTiming();
      recording->ClearCalls();
      state.ResumeTiming();
    }
    state.counters["allocs_per_render"] = static_cast<double>(allocations) / static_cast<double>(renders ? renders : 1);
    state.counters["meshes_drawn"] = static_cast<double>(layer->LastRenderMaterials().size());
    // The layer is disposed while the back end is still installed, and the materials leave scope
    // with this block, ahead of the cache clearing and the removal of the back end.
    layer->Dispose();
  }
  MaterialManager::GetInstance().Clear();
  backend::RenderBackend::Install(nullptr);
}
BENCHMARK(BM_ComposeTenStaticPartsFiftyMeshes)->Unit(benchmark::kMicrosecond);
