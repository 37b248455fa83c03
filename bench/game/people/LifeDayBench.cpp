// A game day (13 h x 200 logic frames) of the bundled town grown to 128
// residents (houses of four on every free grass and beach footprint, as the
// town screen places them: 32 houses, none over another building), headless through the town driver with the people's
// walkers living their day at home and out and the pop-up notices advancing as on the town screen: logic frames per
// second on one core (goal: at least 2,000) and heap allocations per steady logic frame once the town has settled
// (goal: 0), beside their mean over every frame. A frame that opens a screen (the fever's notice, a month's or the
// year's event) or makes the season's report is an event's and is counted apart. A town whose residents visited no
// building in its first day is not timed. The town lives eighteen days (two game years and a month) before the measured
// ones: in the first nine its lists still grow (the walkers' and houses' records, the diaries up to their 100 entries,
// the first visit of each resident to each kind of building, the walkers' lists of steps back), and the season reports,
// one a month, fill their eight by the ninth month's end. Before its first day the town keeps ahead what the town
// screen keeps as it opens for the town's logic (the walkers' steps, goals, lists and pop-ups, the residents' records).
// The measured days are a whole game year (each iteration a day), so its month and year ends count as well. The ids of
// the residents and of the day's arrivals are made by the benchmark's own
// source, written into the given text as the game's own are, so those
// allocations are counted as they would be in the game; the program's own
// source is put back when the benchmark ends. The game's generator starts
// from one seed, so each run lives the same days.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "bench/framework/base/AllocationCount.h"
#include "bench/game/data/BundledTables.h"
#include "bench/game/people/LivingTown.h"
#include "bench/game/state/BundledGame.h"
#include "bench/game/state/ScratchStore.h"
#include "framework/base/Service.h"
#include "game/data/Data.h"
#include "game/data/LibRandom.h"
#include "game/map/Map.h"
#include "game/map/MapSavePasses.h"
#include "game/map/MapTownServices.h"
#include "game/people/PeopleMapServices.h"
#include "game/state/AppData.h"
#include "game/state/PopUp.h"
#include "game/state/Records.h"
#include "game/state/TownDriver.h"
#include "game/state/services/SavePassServices.h"
#include "game/state/services/ScriptScreenServices.h"
#include "game/state/services/TownServices.h"
#include "game/town/GameForm.h"
#include "tests/game/town_pixels/BuiltPacks.h"

namespace {

using namespace ardel;
using namespace ardel::game;

// At most; the island's free footprints hold 32 houses of four.
constexpr int32_t kResidents = 150, kGrownResidents = 128;
constexpr int32_t kHouseModel = 1001;
constexpr int32_t kDay = 13 * 200;
constexpr int32_t kSettleDays = 18;
// A game year: four months of a weekday and a weekend.
constexpr int32_t kMeasuredDays = 8;
constexpr int64_t kSeed = 49;

// The footprint of a size-2 house on base (x, y) is free grass or beach:
// no building stands on any of its cells (the town screen's own test before
// it places a building: Map::GetBuildingList over the footprint), and each
// cell is open grass or beach inside the map.
bool FreeFootprint(Map& map, int32_t x, int32_t y) {
  constexpr int32_t kSize = 2;
  if (!map.GetBuildingList(POS(x, y), kSize).empty()) return false;
  for (int32_t i = 0; i <= kSize; ++i) {
    for (int32_t j = 0; j <= kSize; ++j) {
      const int32_t cx = x - j, cy = y - i;
      if (!map.CheckLot(cx, cy)) return false;
      // The east hill stays locked.
      if (cx >= 21 && cx <= 24 && cy >= 3 && cy <= 9) return false;
      const MapChip& chip = map.GetChip(cx, cy);
      if ((chip.modelID_ != 0 && chip.modelID_ != 3) || chip.topModelID_ != -1) return false;
    }
  }
  return true;
}

// The bundled town with houses on its free grass and beach and up to 150
// residents moving in (128 fit), four to a house, each walker starting at home.
Map& GrowTown() {
  LibRandom::SetRandSeed(kSeed);
  AppData& app = ardel::bench::NewGameOnBundledMap();
  Map& map = *app.mapList_.front();
  Map::GuidSource() = [guid = 0](String& id) mutable { Map::WriteAsciiId(id, "life-" + std::to_string(++guid)); };
  auto& people = *Service<MapServices>::Get();
  int32_t moved = 0;
  for (int32_t y = 2; y < map.GetHeightNum() && moved < kResidents; ++y) {
    for (int32_t x = 2; x < map.GetWidthNum() && moved < kResidents; ++x) {
      if (!FreeFootprint(map, x, y)) continue;
      map.Build(POS(x, y), 2, kHouseModel, false, 0, 0, false, true);
      auto house = map.FindBuilding(x, y);
      if (!house) continue;
      for (int32_t k = 0; k < 4 && moved < kResidents; ++k, ++moved) {
        const String id = Map::GetNewCitizenId();
        auto c = people.NewCitizen(k % 2, CitizenData::AGE::ADULT, id, String());
        map.AddNewCitizen(*house, c);
        map.AddPsnger(CitizenData::TYPE::CITIZEN, CitizenData::CATEGORY::NONE, k % 2, id, CitizenData::AGE::ADULT,
                      POS(x, y), c, nullptr);
      }
    }
  }
  app.SetSysSaveI(AppData::SYSSAVEI_AUTO_SAVE, 0);
  return map;
}

void BM_LifeDay_GrownTown(benchmark::State& state) {
  ardel::bench::ScratchStore store("lifeday");
  ardel::bench::LivingTown town;
  if (!town.Ready()) {
    state.SkipWithError("the built packs are missing");
    return;
  }
  ardel::bench::KeptGuidSource guids;
  Map& map = GrowTown();
  // The town holds what the benchmark's name says: its residents, and no
  // two buildings on one cell.
  if (const std::string fault = ardel::bench::OverlappingBuildings(map); !fault.empty()) {
    state.SkipWithError(fault.c_str());
    return;
  }
  if (static_cast<int32_t>(Map::GetAllCitizenList().size()) < kGrownResidents ||
      static_cast<int32_t>(map.psnger_.size()) < kGrownResidents) {
    state.SkipWithError("the grown town has fewer residents than it should");
    return;
  }
  // What the town screen keeps ahead for the town's logic as it opens.
  GameForm::ReadyLogicSpares();
  TownDriver driver;
  for (int32_t i = 0; i < kDay; ++i) ardel::bench::LiveFrame(driver);
  if (ardel::bench::YearlyVisits(map) == 0) {
    state.SkipWithError("no resident of the grown town visited a building in its first day");
    return;
  }
  for (int32_t i = kDay; i < kSettleDays * kDay; ++i) ardel::bench::LiveFrame(driver);
  // A frame that opens a screen (the fever's notice, a month's or the
  // year's event) or makes the season's report is an event's: the screen
  // is made as it opens. Every other frame is a steady one.
  const std::shared_ptr<ScriptScreenServices> screenService = ScriptScreenServices::Get();
  const auto& screens = screenService->requested;
  const auto& reports = AppData::GetInstance().reportList_;
  const auto lastReport = [&] { return reports.empty() ? nullptr : reports.back().get(); };
  uint64_t allocations = 0, steadyAllocations = 0;
  int64_t eventFrames = 0;
  for (auto _ : state) {
    for (int32_t i = 0; i < kDay; ++i) {
      const size_t screensBefore = screens.size();
      const Report* reportBefore = lastReport();
      const uint64_t before = ardel::bench::AllocationCount();
      ardel::bench::LiveFrame(driver);
      const uint64_t made = ardel::bench::AllocationCount() - before;
      allocations += made;
      if (screens.size() != screensBefore || lastReport() != reportBefore) {
        ++eventFrames;
      } else {
        steadyAllocations += made;
      }
    }
  }
  const double frames = static_cast<double>(state.iterations()) * kDay;
  state.counters["frames/s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
  state.counters["allocs/frame"] = static_cast<double>(allocations) / frames;
  state.counters["allocs/steady"] =
      static_cast<double>(steadyAllocations) / std::max(1.0, frames - static_cast<double>(eventFrames));
  state.counters["event frames"] = static_cast<double>(eventFrames);
  state.counters["residents"] = static_cast<double>(Map::GetAllCitizenList().size());
  state.counters["walkers"] = static_cast<double>(map.psnger_.size());
  Service<MapServices>::Install(nullptr);
  Service<TownServices>::Install(nullptr);
  Service<SavePassServices>::Install(nullptr);
}
BENCHMARK(BM_LifeDay_GrownTown)->Unit(benchmark::kMillisecond)->Iterations(kMeasuredDays);

}  // namespace
