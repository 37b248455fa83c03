// The whole game save with its four record writes (the slot's backup, the
// slot, the system save's backup and the system save) of a new game on the
// bundled map carrying the blobs of a synthetic town of 200 buildings, 150
// residents and 300 walkers (goal: under 20 ms, one logic frame being
// 50 ms), and a headless game day (13 h x 200 logic frames) of the bundled
// town through the town driver on the program's own services (the map's
// ticks, the people, the save passes: AppSetup::InstallServices), reported as logic frames per second on one
// core (the day of a town grown to 128 residents is bench/game/people's;
// its goals are in the game's table below).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "PeerRatio.h"
#include "bench/game/data/BundledTables.h"
#include "bench/game/state/BundledGame.h"
#include "bench/game/state/ScratchStore.h"
#include "framework/base/Service.h"
#include "framework/io/archive/PackagedAssetStore.h"
#include "game/data/Data.h"
#include "game/main/AppSetup.h"
#include "game/map/Map.h"
#include "game/map/MapSavePasses.h"
#include "game/map/services/MapServices.h"
#include "game/people/services/PeopleServices.h"
#include "game/state/AppData.h"
#include "game/state/TownDriver.h"
#include "game/state/services/SavePassServices.h"
#include "game/state/services/StateServices.h"
#include "game/state/services/TownServices.h"

namespace {

using namespace ardel;
using namespace ardel::game;

// Blobs of the size a grown town's buildings, residents and walkers take
// (their passes are the map's and the people's; these stand for them).
void AddSyntheticTown(AppData& app) {
  const struct {
    int32_t blob, bytes;
  } parts[] = {
      {AppData::SAVEB_MAP, 160000}, {AppData::SAVEB_PRE_CITIZEN, 120000}, {AppData::SAVEB_RETIRE_CITIZEN, 90000}};
  for (const auto& p : parts) {
    ByteArray b(p.bytes);
    for (int32_t i = 0; i < p.bytes; ++i) b[i] = static_cast<uint8_t>(i * 7);
    app.save_.bins[p.blob] = b;
  }
}

void BM_TownRun_WholeSave(benchmark::State& state) {
  ardel::bench::ScratchStore store("townrun");
  // The default passes carry the synthetic blobs as they stand.
  Service<SavePassServices>::Install(nullptr);
  AppData& app = ardel::bench::NewGameOnBundledMap();
  AddSyntheticTown(app);
  app.SaveGame(false, true);
  for (auto _ : state) app.SaveGame(false, true);
  state.counters["bytes"] = static_cast<double>(app.save_.ToByteArray().Length());
}
BENCHMARK(BM_TownRun_WholeSave)->Unit(benchmark::kMillisecond);
ARDEL_GAME_GOAL(BM_TownRun_WholeSave, "a whole save (four record writes)", ::ardel::bench::Goal::WallMsAtMost, 20);

// The slot's load of the same town: the system save is written first, then
// every list is rebuilt from the slot's record.
void BM_TownRun_WholeLoad(benchmark::State& state) {
  ardel::bench::ScratchStore store("townrun");
  Service<SavePassServices>::Install(nullptr);
  AppData& app = ardel::bench::NewGameOnBundledMap();
  AddSyntheticTown(app);
  app.SaveGame(false, true);
  for (auto _ : state) app.LoadGame(0);
}
BENCHMARK(BM_TownRun_WholeLoad)->Unit(benchmark::kMillisecond);
ARDEL_GAME_GOAL(BM_TownRun_WholeLoad, "a whole load, within one logic frame", ::ardel::bench::Goal::WallMsAtMost, 50);

void BM_TownRun_GameDay(benchmark::State& state) {
  ardel::bench::ScratchStore store("townrun");
  if (stage::io::PackagedAssetStore::Root().empty()) stage::io::PackagedAssetStore::SetRoot(ARDEL_BUILD_ASSET_DIR);
  // The program's own services: the map's ticks and counts, the people's
  // walkers and residents, the save passes (program/main.cpp's set-up).
  AppSetup::InstallServices();
  AppData& app = ardel::bench::NewGameOnBundledMap();
  // The day's auto-save is a save, timed above.
  app.SetSysSaveI(AppData::SYSSAVEI_AUTO_SAVE, 0);
  TownDriver driver;
  constexpr int32_t kDay = 13 * 200;
  // Before timing: the town's services are the map's and see its buildings,
  // the people's are installed, and an hour of the driver moves the clock.
  Map& map = *app.mapList_.front();
  if (TownServices::Get()->BuildingCount() <= 0 ||
      TownServices::Get()->BuildingCount() != static_cast<int32_t>(map.GetAllBuildingList(false).size()) ||
      !Service<MapServices>::Get()) {
    state.SkipWithError("the town's services do not see the town");
    AppSetup::RemoveServices();
    return;
  }
  const int32_t hour = app.GetHour();
  for (int32_t i = 0; i < 200; ++i) {
    driver.Pass(true);
    driver.Frame();
  }
  if (app.GetHour() == hour) {
    state.SkipWithError("the driver does not move the town's clock");
    AppSetup::RemoveServices();
    return;
  }
  for (auto _ : state) {
    for (int32_t i = 0; i < kDay; ++i) {
      driver.Pass(true);
      driver.Frame();
    }
  }
  state.counters["frames/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kDay, benchmark::Counter::kIsRate);
  state.counters["buildings"] = static_cast<double>(TownServices::Get()->BuildingCount());
  AppSetup::RemoveServices();
  Service<MapServices>::Install(nullptr);
  Service<StateServices>::Install(nullptr);
  Service<PeopleServices>::Install(nullptr);
}
BENCHMARK(BM_TownRun_GameDay)->Unit(benchmark::kMillisecond);
ARDEL_GAME_GOAL(BM_TownRun_GameDay, "logic frames, the new game's town, one core", ::ardel::bench::Goal::CounterAtLeast,
                2000, "frames/s");
// The game's table also shows the logic frame of the bundled town grown to
// 128 residents on every free footprint (bench/game/people's day): at least 2,000 frames a second on
// one core, and none of its steady frames allocating once the town has
// settled (a frame that opens a screen or makes the season's report makes
// them; the benchmark's row shows the mean over every frame as well).
[[maybe_unused]] const bool kGrownTownFrameGoal =
    ::ardel::bench::GameGoal("BM_LifeDay_GrownTown", "logic frames, town grown to 128 residents",
                             ::ardel::bench::Goal::CounterAtLeast, 2000, "frames/s");
[[maybe_unused]] const bool kGrownTownAllocGoal =
    ::ardel::bench::GameGoal("BM_LifeDay_GrownTown", "a steady logic frame of the grown town, allocations",
                             ::ardel::bench::Goal::CounterAtMost, 0, "allocs/steady");

}  // namespace
