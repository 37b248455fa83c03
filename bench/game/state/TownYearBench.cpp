// A whole game year of the bundled town, headless, in fixed steps: a new
// game on the first bundled map, on the program's own services (the map's
// ticks and counts, the people's walkers and residents, the save passes:
// AppSetup::InstallServices), run through the town driver one logic frame per
// step (the logic pass and the frame's events, each step one fixed frame of
// the clock) from the new game's first hour until the calendar turns to the
// next year, with the day's auto-saves, the monthly and the yearly events as
// they fall. Reports the CPU seconds the year took on one core (goal: under
// 20) and the logic frames it took. The game's generator starts from one
// seed, so each run lives the same year.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "PeerRatio.h"
#include "bench/game/state/BundledGame.h"
#include "bench/game/state/ScratchStore.h"
#include "framework/base/Service.h"
#include "framework/io/archive/PackagedAssetStore.h"
#include "game/data/LibRandom.h"
#include "game/main/AppSetup.h"
#include "game/map/services/MapServices.h"
#include "game/people/services/PeopleServices.h"
#include "game/state/AppData.h"
#include "game/state/TownDriver.h"
#include "game/state/services/StateServices.h"
#include "game/state/services/TownServices.h"

namespace town_year_bench {

namespace {

using namespace ardel;
using namespace ardel::game;

constexpr int64_t kYearSeed = 106;
// Far more frames than a year takes (four months of two days of 13 hours):
// a calendar that stops turning ends the run with an error, not a hang.
constexpr int64_t kMostFrames = 4 * 2 * 13 * 2000;

void BM_TownYear(benchmark::State& state) {
  ardel::bench::ScratchStore store("townyear");
  if (stage::io::PackagedAssetStore::Root().empty()) stage::io::PackagedAssetStore::SetRoot(ARDEL_BUILD_ASSET_DIR);
  double cpuSeconds = 0, frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    LibRandom::SetRandSeed(kYearSeed);
    AppSetup::InstallServices();
    AppData& app = ardel::bench::NewGameOnBundledMap();
    if (TownServices::Get()->BuildingCount() <= 0 || !Service<MapServices>::Get()) {
      state.SkipWithError("the town's services do not see the town");
      AppSetup::RemoveServices();
      return;
    }
    TownDriver driver;
    const int32_t year = app.GetYear();
    state.ResumeTiming();
    const int64_t startNs = ardel::bench::ThreadCpuNs();
    int64_t n = 0;
    for (; n < kMostFrames && app.GetYear() == year; ++n) {
      driver.Pass(true);
      driver.Frame();
    }
    const int64_t ns = ardel::bench::ThreadCpuNs() - startNs;
    state.PauseTiming();
    AppSetup::RemoveServices();
    Service<MapServices>::Install(nullptr);
    Service<StateServices>::Install(nullptr);
    Service<PeopleServices>::Install(nullptr);
    if (app.GetYear() == year) {
      state.SkipWithError("the calendar did not reach the next year");
      return;
    }
    cpuSeconds = static_cast<double>(ns) / 1e9;
    frames = static_cast<double>(n);
    state.ResumeTiming();
  }
  state.counters["cpu_s/year"] = cpuSeconds;
  state.counters["frames/year"] = frames;
}
BENCHMARK(BM_TownYear)->Iterations(1)->Unit(benchmark::kMillisecond);
ARDEL_GAME_GOAL(BM_TownYear, "a whole game year of the bundled town, headless in fixed steps, CPU seconds, one core",
                ::ardel::bench::Goal::CounterAtMost, 20, "cpu_s/year");

}  // namespace

}  // namespace town_year_bench
