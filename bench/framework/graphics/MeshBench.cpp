// Mesh batching: 10,000 quads into one builder and the frame end, with the
// heap allocations counted per frame (none once the arrays have grown).
#include <benchmark/benchmark.h>

#include "bench/framework/base/AllocationCount.h"
#include "framework/graphics/Material.h"
#include "framework/graphics/Shader.h"
#include "framework/graphics/backend/RecordingBackend.h"
#include "framework/graphics/mesh/MeshManager.h"

using namespace ardel::stage::ui;

static void BM_TenThousandQuadsThenEndMesh(benchmark::State& state) {
  backend::RenderBackend::Install(std::make_shared<backend::RecordingBackend>());
  ShaderSource source;
  source.name = "Bench/Quad";
  auto material = std::make_shared<Material>(std::make_shared<Shader>(source), nullptr);
  MeshManager manager(nullptr, nullptr, true, 24);
  const ardel::stage::graphics::RectangleF rect(0, 0, 8, 8);
  auto frame = [&] {
    manager.BeginMesh();
    MeshBuilder& b = manager.GetMeshBuilder(material);
    for (int i = 0; i < 10000; ++i) b.AddQuad(rect, 0, 0, 1, 1, MeshColor{1, 1, 1, 1});
    manager.EndMesh();
  };
  frame();  // the arrays grow once
  uint64_t allocs = 0;
  for (auto _ : state) {
    const uint64_t before = ardel::bench::AllocationCount();
    frame();
    allocs += ardel::bench::AllocationCount() - before;
  }
  state.counters["allocs_per_quad"] = static_cast<double>(allocs) / (10000.0 * static_cast<double>(state.iterations()));
  backend::RenderBackend::Install(nullptr);
}
BENCHMARK(BM_TenThousandQuadsThenEndMesh);
