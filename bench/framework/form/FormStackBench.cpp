// The form stack's frame pass with an idle stack of three forms and the key
// decision (no heap allocation is the goal: allocations per frame are
// counted), and the UI queue: a waiting round trip from a worker while the
// loop idles, and the drain cost per empty task.
#include <benchmark/benchmark.h>

#include <atomic>
#include <thread>

#include "framework/app/Canvas.h"
#include "framework/app/TestHost.h"
#include "bench/framework/base/AllocationCount.h"
#include "framework/form/FormManagerBase.h"

namespace {

using ardel::stage::form::FormBase;
using ardel::stage::form::FormManagerBase;
using ardel::stage::ui::Canvas;
using ardel::stage::ui::TestHost;

void BM_FramePassIdleStackOfThree(benchmark::State& state) {
  TestHost app;
  app.HostStart();
  auto canvas = std::make_shared<Canvas>();
  Canvas::Install(canvas);
  auto manager = std::make_shared<FormManagerBase>();
  FormManagerBase::Install(manager);
  manager->SetTargetFps(20);
  for (int i = 0; i < 3; ++i) manager->Push(std::make_shared<FormBase>(i));
  manager->Execute();
  manager->OnDraw();
  const uint64_t before = ardel::bench::AllocationCount();
  int64_t frames = 0;
  for (auto _ : state) {
    manager->Execute();
    manager->OnDraw();
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(ardel::bench::AllocationCount() - before) / static_cast<double>(frames ? frames : 1));
  FormManagerBase::Install(nullptr);
  Canvas::Install(nullptr);
}
BENCHMARK(BM_FramePassIdleStackOfThree);

void BM_RunOnUiThreadRoundTrip(benchmark::State& state) {
  TestHost app;
  std::thread worker;
  // The loop idles and drains on this thread; the worker times its waits.
  for (auto _ : state) {
    state.PauseTiming();
    std::atomic<bool> done{false};
    worker = std::thread([&] {
      TestHost::RunOnUiThread([] { return 1; }, true);
      done = true;
    });
    state.ResumeTiming();
    while (!done) app.DrainUiTasks();
    state.PauseTiming();
    worker.join();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RunOnUiThreadRoundTrip)->Iterations(200);

void BM_DrainPerEmptyTask(benchmark::State& state) {
  TestHost app;
  for (auto _ : state) {
    state.PauseTiming();
    std::thread t([&] {
      for (int i = 0; i < 1000; ++i) TestHost::RunOnUiThread([] {}, false);
    });
    t.join();
    state.ResumeTiming();
    benchmark::DoNotOptimize(app.DrainUiTasks());
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_DrainPerEmptyTask);

}  // namespace
