// The form stack's frame pass with an idle stack of three forms and the key
// decision, alone and with the repaint of three drawing forms on a recording
// back end (no heap allocation is the goal: allocations per frame are
// counted), and the UI queue: a waiting round trip from a worker while the
// loop idles, and the drain cost per empty task.
#include <benchmark/benchmark.h>

#include <atomic>
#include <thread>

#include "bench/PeerRatio.h"
#include "bench/framework/base/AllocationCount.h"
#include "framework/app/Canvas.h"
#include "framework/app/TestHost.h"
#include "framework/form/FormManagerBase.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/backend/RecordingBackend.h"
#include "framework/io/services/CanvasServices.h"
#include "framework/io/services/FormManagerServices.h"

namespace {

using ardel::stage::form::FormBase;
using ardel::stage::form::FormManagerBase;
using ardel::stage::form::FormManagerServices;
using ardel::stage::ui::Canvas;
using ardel::stage::ui::CanvasServices;
using ardel::stage::ui::TestHost;

// A started application with a canvas and a form manager of three forms of
// type F (ids 0, 1, 2) installed; at the end the manager and the canvas
// installed before come back. A whole-program run earlier in the process
// leaves the game's form manager installed, and the game makes and installs
// it only once: taken away, the next run's screens would find no form stack
// (no top form to take a touch, so a title that never opens).
template <class F>
struct StackOfThree {
  TestHost app;
  const std::shared_ptr<FormManagerBase> previousManager =
      std::dynamic_pointer_cast<FormManagerBase>(ardel::Service<FormManagerServices>::Installed());
  const std::shared_ptr<CanvasServices> previousCanvas = ardel::Service<CanvasServices>::Installed();
  std::shared_ptr<FormManagerBase> manager = std::make_shared<FormManagerBase>();
  StackOfThree() {
    app.HostStart();
    Canvas::Install(std::make_shared<Canvas>());
    FormManagerBase::Install(manager);
    manager->SetTargetFps(20);
    for (int i = 0; i < 3; ++i) manager->Push(std::make_shared<F>(i));
  }
  ~StackOfThree() {
    FormManagerBase::Install(previousManager);
    ardel::Service<CanvasServices>::Install(previousCanvas);
  }
  StackOfThree(const StackOfThree&) = delete;
  StackOfThree& operator=(const StackOfThree&) = delete;
};

void BM_FramePassIdleStackOfThree(benchmark::State& state) {
  StackOfThree<FormBase> stack;
  const std::shared_ptr<FormManagerBase>& manager = stack.manager;
  manager->Execute();
  manager->OnDraw();
  const uint64_t before = ardel::bench::AllocationCount();
  int64_t frames = 0;
  for (auto _ : state) {
    manager->Execute();
    manager->OnDraw();
    ++frames;
  }
  state.counters["allocs_per_frame"] = benchmark::Counter(
      static_cast<double>(ardel::bench::AllocationCount() - before) / static_cast<double>(frames ? frames : 1));
}
BENCHMARK(BM_FramePassIdleStackOfThree);

// A recording back end that counts the draws instead of keeping them, so
// only the repaint's own allocations are counted.
class CountingBackend : public ardel::stage::ui::backend::RecordingBackend {
 public:
  using RecordingBackend::RecordingBackend;
  int64_t draws = 0;
  void Clear(bool, bool, bool, const std::array<float, 4>&, float, int32_t) override {}
  void Draw(ardel::stage::ui::backend::PrimitiveType, std::span<const ardel::stage::ui::backend::Vertex>,
            const ardel::stage::ui::backend::DrawCall&) override {
    ++draws;
  }
  void DrawMesh(const ardel::stage::ui::backend::IBackendMesh&, const ardel::stage::ui::backend::DrawCall&) override {
    ++draws;
  }
};

// The host's screen: one drawing context over the installed back end.
class ScreenHost : public ardel::stage::ui::HostServices {
 public:
  int32_t ScreenWidth() override { return 640; }
  int32_t ScreenHeight() override { return 480; }
  std::shared_ptr<ardel::stage::ui::Graphics> ScreenGraphics() override { return screen; }
  std::shared_ptr<ardel::stage::ui::Graphics> screen = std::make_shared<ardel::stage::ui::Graphics>();
};

// A form that fills a rectangle of its own.
class FillForm : public FormBase {
 public:
  explicit FillForm(int32_t id) : FormBase(id) {}
  void Draw(ardel::stage::ui::Graphics& g) override {
    g.SetColor(static_cast<int32_t>(0xff203040u) + GetId());
    g.FillRect(static_cast<float>(10 * GetId()), 10, 100, 80);
  }
};

void BM_FramePassAndRepaintStackOfThree(benchmark::State& state) {
  using namespace ardel::stage::ui;
  auto backend = std::make_shared<CountingBackend>(640, 480);
  backend::RenderBackend::Install(backend);
  ardel::ScopedService<HostServices> host(std::make_shared<ScreenHost>());
  {
    StackOfThree<FillForm> stack;
    const std::shared_ptr<FormManagerBase>& manager = stack.manager;
    // Warm-up frames: the forms start, the context and its batches are made,
    // and each frame's log of calls goes as in the measured frames below, so
    // that the recording back end's log has its steady room (its own, not the
    // repaint's) before the count starts.
    for (int i = 0; i < 4; ++i) {
      manager->Execute();
      manager->OnDraw();
      backend->ClearCalls();
    }
    const uint64_t before = ardel::bench::AllocationCount();
    const int64_t drawsBefore = backend->draws;
    int64_t frames = 0;
    for (auto _ : state) {
      manager->Execute();
      manager->OnDraw();
      // The log of the frame's calls goes as the host's present takes it:
      // kept, it would grow (and allocate) with every frame measured.
      backend->ClearCalls();
      ++frames;
    }
    const double n = static_cast<double>(frames ? frames : 1);
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(ardel::bench::AllocationCount() - before) / n);
    state.counters["draws_per_frame"] = benchmark::Counter(static_cast<double>(backend->draws - drawsBefore) / n);
  }
  backend::RenderBackend::Install(nullptr);
}
BENCHMARK(BM_FramePassAndRepaintStackOfThree);
ARDEL_GAME_GOAL(BM_FramePassAndRepaintStackOfThree, "a stack of three forms, a steady pass and repaint, allocations",
                ::ardel::bench::Goal::CounterAtMost, 0, "allocs_per_frame");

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
