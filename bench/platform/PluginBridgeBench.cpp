// A plugin bridge call's round trip from a worker thread, answered by the
// desktop layer: the worker queues the call and waits in 1 ms sleeps while
// the UI thread serves its queue as work comes (as the host does between
// paced frames). A frame at 20 frames a second is 50 ms; the round trip
// stays around the worker's 1 ms sleep. The call on the UI thread itself
// (inline) beside it.
#include <benchmark/benchmark.h>

#include <atomic>
#include <thread>

#include "framework/app/TestHost.h"
#include "framework/app/services/HostServices.h"
#include "framework/io/runtime/Config.h"
#include "framework/plugin/ArdelPlugin.h"
#include "platform/plugin/DesktopJavaBridge.h"

using namespace ardel;
using ardel::stage::native::ArdelPlugin;

namespace {

struct BenchScreen : stage::ui::HostServices {
  int32_t ScreenWidth() override { return 1280; }
  int32_t ScreenHeight() override { return 720; }
};

// The phone build outside the editor on the desktop layer, with a UI thread
// that drains its queue until stopped.
class LayerRun {
 public:
  explicit LayerRun(bool uiThread) {
    appliType_ = stage::Config::APPLI_TYPE, editor_ = stage::Config::STAGE_EDITOR;
    stage::Config::APPLI_TYPE = stage::Config::APPLITYPE_ANDROID;
    stage::Config::STAGE_EDITOR = false;
    Service<stage::ui::HostServices>::Install(std::make_shared<BenchScreen>());
    platform::InstallDesktopPlugin();
    if (!uiThread) {
      host_ = std::make_unique<stage::ui::TestHost>();
      ArdelPlugin::Init(0, false);
      return;
    }
    ui_ = std::thread([this] {
      stage::ui::TestHost host;
      ArdelPlugin::Init(0, false);
      ready_.store(true);
      while (!stop_.load()) {
        host.DrainUiTasks();
        std::this_thread::yield();
      }
    });
    while (!ready_.load()) std::this_thread::yield();
  }
  ~LayerRun() {
    stop_.store(true);
    if (ui_.joinable()) ui_.join();
    host_.reset();
    platform::RemoveDesktopPlugin();
    Service<stage::ui::HostServices>::Install(nullptr);
    ArdelPlugin::Reset();
    stage::Config::APPLI_TYPE = appliType_, stage::Config::STAGE_EDITOR = editor_;
  }

 private:
  std::thread ui_;
  std::unique_ptr<stage::ui::TestHost> host_;
  std::atomic<bool> ready_{false}, stop_{false};
  int32_t appliType_ = 0;
  bool editor_ = false;
};

// The model is asked anew on every call (it is not cached).
void BM_PluginCallFromWorker(benchmark::State& state) {
  LayerRun run(true);
  for (auto _ : state) benchmark::DoNotOptimize(ArdelPlugin::GetModel());
}
BENCHMARK(BM_PluginCallFromWorker)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_PluginCallOnUiThread(benchmark::State& state) {
  LayerRun run(false);
  for (auto _ : state) benchmark::DoNotOptimize(ArdelPlugin::GetModel());
}
BENCHMARK(BM_PluginCallOnUiThread)->Unit(benchmark::kMicrosecond);

}  // namespace
