// Boot to the title on the bundled data, headless, as the program starts:
// the time from the host's start to the first frame the title is on top
// (a later start: the first-boot notice was acknowledged by a first run).
//
// Every start ends its load with the loader's fixed closing pause (1000 ms
// and five steps of 50 ms) before the title, so the goal bounds the time
// besides that pause; the counters split the rest: the host's start to the
// first frame, the loader's work, and the load's end to the title.
//
// The GL driver (Mesa's llvmpipe) draws on one thread of its own during the
// benchmark (LP_NUM_THREADS=1, as the test runs have it): the goal holds on
// a machine whose other cores are busy, not only with a drawing thread a core.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "PeerRatio.h"
#include "bench/framework/base/ScopedEnv.h"
#include "bench/game/main/ProgramLeftovers.h"
#include "framework/io/archive/PackagedAssetStore.h"
#include "framework/io/storage/DataFolder.h"
#include "game/forms/common/SubFormDialog.h"
#include "game/main/AppSetup.h"
#include "game/main/BootForm.h"
#include "game/main/FormManager.h"
#include "game/main/Main.h"
#include "game/main/SubFormBoot.h"
#include "game/main/TitleForm.h"
#include "platform/host/HostStartup.h"
#include "platform/host/SdlHost.h"

namespace ardel::game {
namespace {

namespace fs = std::filesystem;

// Milliseconds from the host's start to each step of one boot.
struct BootSteps {
  double firstFrame = -1, loading = -1, finished = -1, title = -1;
  int64_t loadMillis = -1, atlasMillis = -1;
};

// One run of the program until the title shows; answers the seconds it
// took, or a negative value when the title never came.
double BootToTitle(const fs::path& folder, BootSteps* steps = nullptr) {
  stage::io::DataFolder::Set(folder);
  RegisterCommonScreens();
  const ardel::bench::ProgramServicesRemoved removed;
  Main app;
  platform::HostOptions o;
  o.headless = true;
  o.pacedHeadless = true;
  o.frames = 2000;
  std::shared_ptr<platform::SdlHost> host;
  double seconds = -1;
  const auto start = std::chrono::steady_clock::now();
  auto since = [&] {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  };
  o.beforeFrame = [&](int32_t) {
    if (steps && steps->firstFrame < 0) steps->firstFrame = since();
    auto top = FormManager::GetInstance()->GetTopForm();
    auto boot = AppSetup::frmBoot_;
    if (boot && top == boot) {
      if (steps && steps->loading < 0 && boot->State() == BootForm::STATE_LOAD) steps->loading = since();
      if (steps && boot->State() == BootForm::STATE_FINISH && steps->loadMillis < 0) {
        steps->loadMillis = boot->LoadMillis();
        steps->atlasMillis = boot->AtlasMillis();
        steps->finished = since();
      }
      auto sub = boot->BootSub();
      if (sub && sub->GetCurrentFrameEvent() == SubFormBoot::attention) sub->OnClick(SubFormBoot::KeyID::_0);
    }
    if (top && top == AppSetup::frmTitle_ && seconds < 0) {
      seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      if (steps) steps->title = since();
      host->Quit();
    }
  };
  host = std::make_shared<platform::SdlHost>(o);
  {
    platform::HostStartup startup(host, folder);
    host->Run(app);
  }
  return seconds;
}

void BM_BootToTitle(benchmark::State& state) {
  const ardel::bench::ScopedEnv oneDrawingThread("LP_NUM_THREADS", "1");
  const fs::path folder = fs::temp_directory_path() / ("ardel-boot-bench-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  // The program's own asset root for the benchmark's time, whatever an
  // earlier benchmark of the run left there (a scratch root of its own).
  const fs::path rootBefore = stage::io::PackagedAssetStore::Root();
  stage::io::PackagedAssetStore::SetRoot(ARDEL_BUILD_ASSET_DIR);
  struct RestoreRoot {
    fs::path root;
    ~RestoreRoot() { stage::io::PackagedAssetStore::SetRoot(root); }
  } restoreRoot{rootBefore};
  // The first start shows the notice; the timed starts are the later ones.
  if (BootToTitle(folder) < 0) state.SkipWithError("the first start never reached the title");
  const double pauseMs = BootForm::loadPauseMs_.load() + 5.0 * BootForm::bowStepMs_.load();
  double loadMs = 0, atlasMs = 0, firstFrameMs = 0, loadingMs = 0, beyondMs = 0, afterLoadMs = 0;
  for (auto _ : state) {
    BootSteps steps;
    const double seconds = BootToTitle(folder, &steps);
    if (seconds < 0) {
      state.SkipWithError("the title never came");
      break;
    }
    loadMs += static_cast<double>(std::max<int64_t>(steps.loadMillis, 0));
    atlasMs += static_cast<double>(std::max<int64_t>(steps.atlasMillis, 0));
    firstFrameMs += steps.firstFrame;
    loadingMs += steps.loading;
    beyondMs += seconds * 1000 - pauseMs;
    // From the loader's end to the title: its closing pause, the hand-over
    // and the title's start.
    afterLoadMs += steps.title - steps.finished;
    state.SetIterationTime(seconds);
  }
  using C = benchmark::Counter;
  // The loader's share: the packs and the tables, and the atlases before them.
  state.counters["load ms"] = C(loadMs, C::kAvgIterations);
  state.counters["atlas ms"] = C(atlasMs, C::kAvgIterations);
  state.counters["first frame ms"] = C(firstFrameMs, C::kAvgIterations);
  state.counters["loading seen ms"] = C(loadingMs, C::kAvgIterations);
  state.counters["finish to title ms"] = C(afterLoadMs, C::kAvgIterations);
  state.counters["pause ms"] = C(pauseMs);
  state.counters["besides pause ms"] = C(beyondMs, C::kAvgIterations);
  stage::io::DataFolder::Set({});
  fs::remove_all(folder);
}
BENCHMARK(BM_BootToTitle)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
ARDEL_GAME_GOAL(BM_BootToTitle, "boot to the title besides the closing pause (a later start, one drawing thread)",
                ::ardel::bench::Goal::CounterAtMost, 1000, "besides pause ms");

}  // namespace
}  // namespace ardel::game
