// Boot to the title on the bundled data, headless, as the program starts:
// the time from the host's start to the first frame the title is on top
// (a later start: the first-boot notice was acknowledged by a first run).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "PeerRatio.h"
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

// One run of the program until the title shows; answers the seconds it
// took, or a negative value when the title never came.
double BootToTitle(const fs::path& folder, int64_t* loadMillis = nullptr) {
  stage::io::DataFolder::Set(folder);
  RegisterCommonScreens();
  Main app;
  platform::HostOptions o;
  o.headless = true;
  o.pacedHeadless = true;
  o.frames = 2000;
  std::shared_ptr<platform::SdlHost> host;
  double seconds = -1;
  const auto start = std::chrono::steady_clock::now();
  o.beforeFrame = [&](int32_t) {
    auto top = FormManager::GetInstance()->GetTopForm();
    auto boot = AppSetup::frmBoot_;
    if (boot && top == boot) {
      if (loadMillis && boot->State() == BootForm::STATE_FINISH && *loadMillis < 0) *loadMillis = boot->LoadMillis();
      auto sub = boot->BootSub();
      if (sub && sub->GetCurrentFrameEvent() == SubFormBoot::attention) sub->OnClick(SubFormBoot::KeyID::_0);
    }
    if (top && top == AppSetup::frmTitle_ && seconds < 0) {
      seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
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
  const fs::path folder = fs::temp_directory_path() / ("ardel-boot-bench-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  if (stage::io::PackagedAssetStore::Root().empty()) stage::io::PackagedAssetStore::SetRoot(ARDEL_BUILD_ASSET_DIR);
  // The first start shows the notice; the timed starts are the later ones.
  if (BootToTitle(folder) < 0) state.SkipWithError("the first start never reached the title");
  int64_t loadMillisTotal = 0;
  for (auto _ : state) {
    int64_t loadMillis = -1;
    const double seconds = BootToTitle(folder, &loadMillis);
    loadMillisTotal += std::max<int64_t>(loadMillis, 0);
    if (seconds < 0) {
      state.SkipWithError("the title never came");
      break;
    }
    state.SetIterationTime(seconds);
  }
  // The loader's share: the atlases, the packs and the tables (the rest is
  // the boot screen's pacing and its closing pause).
  state.counters["load ms"] =
      benchmark::Counter(static_cast<double>(loadMillisTotal), benchmark::Counter::kAvgIterations);
  stage::io::DataFolder::Set({});
  fs::remove_all(folder);
}
BENCHMARK(BM_BootToTitle)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
ARDEL_GAME_GOAL(BM_BootToTitle, "boot to the title (a later start)", ::ardel::bench::Goal::WallMsAtMost, 1000);

}  // namespace
}  // namespace ardel::game
