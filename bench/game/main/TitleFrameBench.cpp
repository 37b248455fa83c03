// A steady frame of the title screen, as the program runs it headless on the
// bundled data: the program boots to the title (a later start: the first-boot
// notice was acknowledged by a first run), lets the title pass its opening
// and draw each of its pictures once (the pictures of its walkers, cars and
// sparkles come in when their emitter first shows; a picture's first draw
// reads and decodes it), then counts the heap allocations of the
// host's whole frames while the title runs idle (goal: none). The counted
// frames span at least three seconds of the program's clock and hold at
// least one of the shell's refreshes of the display metrics (once a second,
// through the desktop bridge, asked at a frame's start): on one core the
// drawing thread can hold a frame up for seconds, and a span of three
// seconds alone then ended before the next frame's refresh. The refreshes
// seen are a counter.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "PeerRatio.h"
#include "bench/framework/base/AllocationCount.h"
#include "bench/game/main/ProgramLeftovers.h"
#include "framework/app/ShellClock.h"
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
#include "platform/plugin/DesktopJavaBridge.h"

namespace ardel::game {
namespace {

namespace fs = std::filesystem;

// Frames the title runs before the counting starts (its opening animation
// and the first draw of every picture it shows, with room to spare), the
// fewest frames counted and the least time they span on the program's clock.
constexpr int32_t kTitleSettle = 1200, kTitleCounted = 300;
constexpr int64_t kTitleCountedMillis = 3000;

struct TitleCount {
  int64_t allocations = -1;  // -1: the title never came
  int32_t frames = 0;
  int32_t refreshes = 0;
};

// One run of the program to the title and at least `counted` frames of it
// after its first `settle` frames (spanning `millis` of the program's
// clock and, when `millis` is not 0, a refresh of the display metrics);
// answers the allocations of those frames.
TitleCount TitleAllocations(const fs::path& folder, int32_t settle, int32_t counted, int64_t millis) {
  stage::io::DataFolder::Set(folder);
  RegisterCommonScreens();
  const ardel::bench::ProgramServicesRemoved removed;
  Main app;
  platform::HostOptions o;
  o.headless = true;
  // Unpaced, a frame of the settled title takes well under a millisecond
  // once its pictures are in memory (after another program run in the same
  // process), so the counted seconds of the clock can take many thousand
  // frames; the limit only ends a run whose title never comes.
  o.frames = 100000;
  std::shared_ptr<platform::SdlHost> host;
  int32_t titleFrames = -1, refreshesAt = 0;
  uint64_t before = 0;
  int64_t startMillis = 0;
  TitleCount count;
  o.beforeFrame = [&](int32_t) {
    auto top = FormManager::GetInstance()->GetTopForm();
    auto boot = AppSetup::frmBoot_;
    if (boot && top == boot) {
      auto sub = boot->BootSub();
      if (sub && sub->GetCurrentFrameEvent() == SubFormBoot::attention) sub->OnClick(SubFormBoot::KeyID::_0);
    }
    if (titleFrames < 0 && top && top == AppSetup::frmTitle_) titleFrames = 0;
    if (titleFrames < 0) return;
    if (titleFrames == settle) {
      // The bridge's count first: the first asking makes the call's name.
      refreshesAt = ardel::bench::MetricsRefreshes();
      startMillis = stage::ui::ShellClock::Now();
      before = ardel::bench::AllocationCount();
    }
    if (titleFrames >= settle + counted && count.allocations < 0 &&
        stage::ui::ShellClock::Now() - startMillis >= millis &&
        (millis == 0 || ardel::bench::MetricsRefreshes() > refreshesAt)) {
      count.allocations = static_cast<int64_t>(ardel::bench::AllocationCount() - before);
      count.frames = titleFrames - settle;
      count.refreshes = ardel::bench::MetricsRefreshes() - refreshesAt;
      host->Quit();
    }
    ++titleFrames;
  };
  host = std::make_shared<platform::SdlHost>(o);
  {
    platform::HostStartup startup(host, folder);
    host->Run(app);
  }
  return count;
}

void BM_TitleFrame(benchmark::State& state) {
  const fs::path folder = fs::temp_directory_path() / ("ardel-title-bench-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  if (stage::io::PackagedAssetStore::Root().empty()) stage::io::PackagedAssetStore::SetRoot(ARDEL_BUILD_ASSET_DIR);
  // The first start shows the notice; the measured start is a later one.
  if (TitleAllocations(folder, 0, 1, 0).allocations < 0) state.SkipWithError("the first start never reached the title");
  int64_t allocations = 0, frames = 0, refreshes = 0;
  for (auto _ : state) {
    const TitleCount n = TitleAllocations(folder, kTitleSettle, kTitleCounted, kTitleCountedMillis);
    if (n.allocations < 0) {
      state.SkipWithError("the title never came");
      break;
    }
    if (n.refreshes < 1) {
      state.SkipWithError("the counted frames held no refresh of the display metrics");
      break;
    }
    allocations += n.allocations;
    frames += n.frames;
    refreshes += n.refreshes;
  }
  // The mean over all the counted frames, the refreshes' frames among them.
  state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(std::max<int64_t>(frames, 1));
  state.counters["frames"] = static_cast<double>(frames);
  state.counters["refreshes"] = static_cast<double>(refreshes);
  stage::io::DataFolder::Set({});
  fs::remove_all(folder);
}
BENCHMARK(BM_TitleFrame)->Iterations(1)->Unit(benchmark::kMillisecond);
ARDEL_GAME_GOAL(BM_TitleFrame, "a steady title frame, allocations", ::ardel::bench::Goal::CounterAtMost, 0,
                "allocs/frame");

}  // namespace
}  // namespace ardel::game
