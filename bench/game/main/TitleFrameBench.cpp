// A steady frame of the title screen, as the program runs it headless on the
// bundled data: the program boots to the title (a later start: the first-boot
// notice was acknowledged by a first run), lets the title pass its opening,
// then counts the heap allocations of the host's whole frames while the
// title runs idle (goal: none).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "PeerRatio.h"
#include "bench/framework/base/AllocationCount.h"
#include "bench/game/main/ProgramLeftovers.h"
#include "framework/io/archive/PackagedAssetStore.h"
#include "framework/io/storage/DataFolder.h"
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

// Frames the title runs before the counting starts (its opening animation
// and first loads), and the frames counted.
constexpr int32_t kTitleSettle = 200, kTitleCounted = 100;

// One run of the program to the title and `counted` frames of it after it
// settled; answers the allocations of those frames, or -1 when the title
// never came.
int64_t TitleAllocations(const fs::path& folder, int32_t counted) {
  stage::io::DataFolder::Set(folder);
  RegisterCommonScreens();
  const ardel::bench::ProgramServicesRemoved removed;
  Main app;
  platform::HostOptions o;
  o.headless = true;
  o.frames = 4000;
  std::shared_ptr<platform::SdlHost> host;
  int32_t titleFrames = -1;
  uint64_t before = 0;
  int64_t allocations = -1;
  o.beforeFrame = [&](int32_t) {
    auto top = FormManager::GetInstance()->GetTopForm();
    auto boot = AppSetup::frmBoot_;
    if (boot && top == boot) {
      auto sub = boot->BootSub();
      if (sub && sub->GetCurrentFrameEvent() == SubFormBoot::attention) sub->OnClick(SubFormBoot::KeyID::_0);
    }
    if (titleFrames < 0 && top && top == AppSetup::frmTitle_) titleFrames = 0;
    if (titleFrames < 0) return;
    if (titleFrames == kTitleSettle) before = ardel::bench::AllocationCount();
    if (titleFrames == kTitleSettle + counted) {
      allocations = static_cast<int64_t>(ardel::bench::AllocationCount() - before);
      host->Quit();
    }
    ++titleFrames;
  };
  host = std::make_shared<platform::SdlHost>(o);
  {
    platform::HostStartup startup(host, folder);
    host->Run(app);
  }
  return allocations;
}

void BM_TitleFrame(benchmark::State& state) {
  const fs::path folder = fs::temp_directory_path() / ("ardel-title-bench-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  if (stage::io::PackagedAssetStore::Root().empty()) stage::io::PackagedAssetStore::SetRoot(ARDEL_BUILD_ASSET_DIR);
  // The first start shows the notice; the measured start is a later one.
  if (TitleAllocations(folder, 1) < 0) state.SkipWithError("the first start never reached the title");
  int64_t allocations = 0;
  for (auto _ : state) {
    const int64_t n = TitleAllocations(folder, kTitleCounted);
    if (n < 0) {
      state.SkipWithError("the title never came");
      break;
    }
    allocations += n;
  }
  state.counters["allocs/frame"] = benchmark::Counter(
      static_cast<double>(allocations) / static_cast<double>(kTitleCounted), benchmark::Counter::kAvgIterations);
  stage::io::DataFolder::Set({});
  fs::remove_all(folder);
}
BENCHMARK(BM_TitleFrame)->Iterations(1)->Unit(benchmark::kMillisecond);
ARDEL_GAME_GOAL(BM_TitleFrame, "a steady title frame, allocations", ::ardel::bench::Goal::CounterAtMost, 0,
                "allocs/frame");

}  // namespace
}  // namespace ardel::game
