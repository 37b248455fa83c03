// The transform work of every picture draw: the four corners of a rectangle
// mapped through a rotated and scaled matrix, and a push of a temporary
// rotation; no allocation per call.
#include <benchmark/benchmark.h>

#include "bench/framework/base/AllocationCount.h"
#include "framework/graphics/Matrix.h"

using ardel::stage::ui::Matrix;

namespace {

void BM_Matrix_MapFourCorners(benchmark::State& state) {
  Matrix m = Matrix::Rotate(30, 5, 5);
  m.PostScale(1.5f, 1.5f).PostTranslate(100, 50);
  const uint64_t before = ardel::bench::AllocationCount();
  float x = 10, y = 20;
  for (auto _ : state) {
    const float cx[4] = {x, x + 32, x + 32, x}, cy[4] = {y, y, y + 32, y + 32};
    for (int i = 0; i < 4; ++i) {
      float px = cx[i], py = cy[i];
      m.MapPoints(px, py);
      benchmark::DoNotOptimize(px);
      benchmark::DoNotOptimize(py);
    }
  }
  state.SetItemsProcessed(state.iterations() * 4);
  state.counters["allocs"] = static_cast<double>(ardel::bench::AllocationCount() - before);
}
BENCHMARK(BM_Matrix_MapFourCorners);

void BM_Matrix_RotateTemporaryAndConcat(benchmark::State& state) {
  Matrix world = Matrix::Scale(1.5f, 1.5f);
  const uint64_t before = ardel::bench::AllocationCount();
  float angle = 0;
  for (auto _ : state) {
    Matrix local(Matrix::RotateTemporary(angle, 16, 16));
    local.PostConcat(world);
    benchmark::DoNotOptimize(local);
    angle += 1;
  }
  state.counters["allocs"] = static_cast<double>(ardel::bench::AllocationCount() - before);
}
BENCHMARK(BM_Matrix_RotateTemporaryAndConcat);

}  // namespace
