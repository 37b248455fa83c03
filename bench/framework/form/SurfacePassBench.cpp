// Registration of a frame's touch rectangles (each with a pooled option) and
// the touch pass over them, with 50, 200 and 1,000 rectangles: both should
// grow in step with the count; and an idle pass over two surfaces, whose
// allocations are counted (none is the goal).
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/framework/base/AllocationCount.h"
#include "framework/app/MotionEvent.h"
#include "framework/form/surface/SurfaceManagerBase.h"
#include "framework/graphics/Graphics.h"

namespace {

using namespace ardel;
using namespace ardel::stage::surface;

class BenchSurface : public SurfaceBase {
 public:
  int64_t events = 0;
  void OnTouchEvent(TouchEvent&) override { ++events; }
  void Draw(ardel::stage::ui::Graphics&) override {}
  bool IsGameSurface() override { return true; }
  void RotateClear() override {}
};

class BenchManager : public SurfaceManagerBase {
 public:
  void AdjustSurfaceLayout() override {}
};

struct Rig {
  BenchManager manager;
  std::shared_ptr<BenchSurface> surface = std::make_shared<BenchSurface>();
  ardel::stage::ui::Graphics g;
  Rig() {
    surface->SetSize(4000, 4000);
    manager.GetSurfaceList().push_back(surface);
  }
  void Register(int32_t count) {
    manager.ClearTouchComponent();
    manager.BeginTouchRegist(g);
    for (int32_t i = 0; i < count; ++i) {
      // Mixed priorities so that the ordering has work to do.
      const int32_t flag = i % 7 == 0 ? TouchOption::FLAG_MIN_PRIORITY : (i % 11 == 0 ? TouchOption::FLAG_THROUGH : 0);
      surface->AddTouchComponent(i, (i % 40) * 100, (i / 40) * 100, 100, 100, i, TouchOption::Create(flag));
    }
    manager.EndTouchRegist(g);
  }
};

void BM_TouchRegistration(benchmark::State& state) {
  Rig rig;
  const int32_t count = static_cast<int32_t>(state.range(0));
  for (auto _ : state) {
    rig.Register(count);
    benchmark::DoNotOptimize(rig.surface->GetComponentLength());
  }
  state.SetComplexityN(count);
  TouchOption::ReleasePool();
}
BENCHMARK(BM_TouchRegistration)->Arg(50)->Arg(200)->Arg(1000)->Complexity();

void BM_TouchPass(benchmark::State& state) {
  Rig rig;
  const int32_t count = static_cast<int32_t>(state.range(0));
  rig.Register(count);
  int32_t frame = 0;
  for (auto _ : state) {
    // A finger resting on the last rectangle of the top row, moving a little.
    const float x = 3950.0f + static_cast<float>(frame++ % 3);
    MotionEvent e(frame == 1 ? MotionEvent::ACTION_DOWN : MotionEvent::ACTION_MOVE, Array<int32_t>{0},
                  Array<float>{x, 50}, Array<float>(), false);
    rig.manager.DeliverTouchEvent(e);
    rig.manager.DoEvents();
    rig.Register(count);
  }
  state.SetComplexityN(count);
  benchmark::DoNotOptimize(rig.surface->events);
  TouchOption::ReleasePool();
}
BENCHMARK(BM_TouchPass)->Arg(50)->Arg(200)->Arg(1000)->Complexity();

void BM_IdleTouchPassTwoSurfaces(benchmark::State& state) {
  Rig rig;
  rig.manager.GetSurfaceList().push_back(std::make_shared<BenchSurface>());
  rig.Register(50);
  rig.manager.DoEvents();
  const uint64_t before = ardel::bench::AllocationCount();
  int64_t passes = 0;
  for (auto _ : state) {
    rig.manager.DoEvents();
    ++passes;
  }
  state.counters["allocs_per_pass"] = benchmark::Counter(static_cast<double>(ardel::bench::AllocationCount() - before) /
                                                         static_cast<double>(passes ? passes : 1));
  TouchOption::ReleasePool();
}
BENCHMARK(BM_IdleTouchPassTwoSurfaces);

}  // namespace
