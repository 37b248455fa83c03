// A steady frame of the title with the online features set up as the
// program sets them up: the title draws the language button, whose touch
// area and sprite are drawn every frame (goal: no allocation). Counted as
// the title's own benchmark counts, over 100 frames after the title settled.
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
#include "framework/online/ServiceClient.h"
#include "game/forms/common/SubFormDialog.h"
#include "game/main/AppSetup.h"
#include "game/main/BootForm.h"
#include "game/main/FormManager.h"
#include "game/main/Main.h"
#include "game/main/SubFormBoot.h"
#include "game/main/TitleForm.h"
#include "game/main/services/TitleScreenServices.h"
#include "game/services/ServiceSetup.h"
#include "platform/host/HostStartup.h"
#include "platform/host/SdlHost.h"

namespace ardel::game {
namespace {

namespace fs = std::filesystem;

// Boots the whole program headless until the title is up, then reads the allocation counter at two
// title frames. The benchmark does this twice on one data folder, first as a warm-up, and reports
// the second result to the goal. Title frames are numbered from 0, and the count runs from 200 to
// 300.
constexpr int32_t kButtonSettle = 200, kButtonCounted = 100;

// Answers -1 when the run ends before the counting is done.
int64_t TitleWithButtonAllocations(const fs::path& folder, int32_t counted) {
  stage::io::DataFolder::Set(folder);
  RegisterCommonScreens();
  SetUpGameServices();
  const ardel::bench::ProgramServicesRemoved removed;
  Main app;
  platform::HostOptions o;
  o.headless = true;
  o.frames = 4000;
  // Declared ahead of the hook, which captures it by reference: the host is made later, from the
  // options that hold the hook, and is in place before Run.
  std::shared_ptr<platform::SdlHost> host;
  int32_t titleFrames = -1;
  uint64_t before = 0;
  int64_t allocations = -1;
  o.beforeFrame = [&](int32_t) {
    auto top = FormManager::GetInstance()->GetTopForm();
    auto boot = AppSetup::frmBoot_;
    if (boot && top == boot) {
      auto sub = boot->BootSub();
      // No one touches a headless screen, so the notice is clicked away here.
      if (sub && sub->GetCurrentFrameEvent() == SubFormBoot::attention) sub->OnClick(SubFormBoot::KeyID::_0);
    }
    if (titleFrames < 0 && top && top == AppSetup::frmTitle_) titleFrames = 0;
    if (titleFrames < 0) return;
    // Read before frame 200 and again before frame 200 + counted, so just the frames between are
    // counted and the work of Quit is not.
    if (titleFrames == kButtonSettle) before = ardel::bench::AllocationCount();
    if (titleFrames == kButtonSettle + counted) {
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
  // These statics outlive the call, so they are cleared for the next run in this process.
  TitleScreenServices::wrap_ = nullptr;
  stage::system::ServiceClient::maker_ = nullptr;
  return allocations;
}

void BM_TitleLanguageButtonFrame(benchmark::State& state) {
  const fs::path folder = fs::temp_directory_path() / ("ardel-language-bench-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  if (stage::io::PackagedAssetStore::Root().empty()) stage::io::PackagedAssetStore::SetRoot(ARDEL_BUILD_ASSET_DIR);
  // The first start on an empty folder is kept out of the count; one frame is enough to show that
  // the title comes up.
  if (TitleWithButtonAllocations(folder, 1) < 0) state.SkipWithError("the first start never reached the title");
  int64_t allocations = 0;
  for (auto _ : state) {
    const int64_t n = TitleWithButtonAllocations(folder, kButtonCounted);
    if (n < 0) {
      state.SkipWithError("the title never came");
      break;
    }
    allocations += n;
  }
  // A single allocation in the 100 frames gives 0.01, which already misses the goal of 0.
  state.counters["allocs/frame"] = benchmark::Counter(
      static_cast<double>(allocations) / static_cast<double>(kButtonCounted), benchmark::Counter::kAvgIterations);
  stage::io::DataFolder::Set({});
  fs::remove_all(folder);
}
// One iteration is a whole program start, so their number is fixed, and the time shown is not that
// of a frame.
BENCHMARK(BM_TitleLanguageButtonFrame)->Iterations(1)->Unit(benchmark::kMillisecond);
ARDEL_GAME_GOAL(BM_TitleLanguageButtonFrame, "a steady title frame with the language button, allocations",
                ::ardel::bench::Goal::CounterAtMost, 0, "allocs/frame");

}  // namespace
}  // namespace ardel::game
