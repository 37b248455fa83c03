// The walkers' share of a logic frame: the bundled island grown to about
// 300 buildings (16 houses on free grass and beach, cafes on the free cells
// left, each placed where no building stands, as the town screen places
// them), with 200 and 800 resident walkers that have lived a day in it,
// each stepping once (routes planned as they go); an island whose residents
// visited no building in that day is not timed. Reports microseconds per
// frame and per walker, and heap allocations per frame once settled.
// Goals: under 1 ms a frame for 200 walkers, so at most 5 us a walker, and
// the same per walker at 800 (linear growth); no allocation in a steady
// frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/PeerRatio.h"
#include "bench/framework/base/AllocationCount.h"
#include "bench/game/people/LivingTown.h"
#include "bench/game/state/BundledGame.h"
#include "bench/game/state/ScratchStore.h"
#include "framework/base/Service.h"
#include "game/map/Map.h"
#include "game/map/MapSavePasses.h"
#include "game/map/MapTownServices.h"
#include "game/people/PeopleMapServices.h"
#include "game/state/AppData.h"
#include "game/state/TownDriver.h"
#include "game/state/services/SavePassServices.h"
#include "game/state/services/TownServices.h"
#include "tests/game/town_pixels/BuiltPacks.h"

namespace {

using namespace ardel;
using namespace ardel::game;

// Sixteen houses leave the island room for cafes up to 300 buildings, none
// over another.
constexpr int32_t kWalkerHouse = 1001, kWalkerCafe = 3000, kWalkerHouses = 16, kWalkerBuildings = 300;
constexpr int32_t kWalkerDay = 13 * 200;

// The footprint of a building of `size` on base (x, y) is free grass or
// beach: no building stands on any of its cells (the town screen's own test
// before it places a building), and each cell is open ground of the map.
bool FreeCells(Map& map, int32_t x, int32_t y, int32_t size) {
  if (!map.GetBuildingList(POS(x, y), size).empty()) return false;
  for (int32_t i = 0; i <= size; ++i) {
    for (int32_t j = 0; j <= size; ++j) {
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

// The grown island with `walkers` residents shared out over its houses,
// each walker starting at home.
Map& GrowIsland(int32_t walkers) {
  AppData& app = ardel::bench::NewGameOnBundledMap();
  Map& map = *app.mapList_.front();
  static int32_t guid = 0;
  Map::GuidSource() = [](String& id) { id = String::FromUtf8("walker-" + std::to_string(++guid)); };
  std::vector<std::shared_ptr<MapBuilding>> houses;
  for (int32_t y = 2; y < map.GetHeightNum(); ++y) {
    for (int32_t x = 2; x < map.GetWidthNum(); ++x) {
      if (static_cast<int32_t>(houses.size()) >= kWalkerHouses || !FreeCells(map, x, y, 2)) continue;
      map.Build(POS(x, y), 2, kWalkerHouse, false, 0, 0, false, true);
      if (auto h = map.FindBuilding(x, y)) houses.push_back(h);
    }
  }
  for (int32_t y = 0; y < map.GetHeightNum(); ++y) {
    for (int32_t x = 0; x < map.GetWidthNum(); ++x) {
      if (static_cast<int32_t>(map.buildingList_.size()) >= kWalkerBuildings) break;
      if (FreeCells(map, x, y, 0)) map.Build(POS(x, y), 0, kWalkerCafe, false, 0, 0, false, true);
    }
  }
  auto& people = *Service<MapServices>::Get();
  for (int32_t k = 0; k < walkers && !houses.empty(); ++k) {
    auto& house = houses[static_cast<size_t>(k) % houses.size()];
    const String id = Map::GetNewCitizenId();
    auto c = people.NewCitizen(k % 2, CitizenData::AGE::ADULT, id, String());
    map.AddNewCitizen(*house, c);
    map.AddPsnger(CitizenData::TYPE::CITIZEN, CitizenData::CATEGORY::NONE, k % 2, id, CitizenData::AGE::ADULT,
                  *house->pos_, c, nullptr);
  }
  app.SetSysSaveI(AppData::SYSSAVEI_AUTO_SAVE, 0);
  return map;
}

void BM_WalkerFrame(benchmark::State& state) {
  ardel::bench::ScratchStore store("walkerframe");
  ardel::bench::LivingTown town;
  if (!town.Ready()) {
    state.SkipWithError("the built packs are missing");
    return;
  }
  ardel::bench::KeptGuidSource guids;
  Map& map = GrowIsland(static_cast<int32_t>(state.range(0)));
  // The island holds what the benchmark's name says: its residents (one
  // walker each), its buildings, and no two buildings on one cell.
  if (const std::string fault = ardel::bench::OverlappingBuildings(map); !fault.empty()) {
    state.SkipWithError(fault.c_str());
    return;
  }
  if (static_cast<int64_t>(Map::GetAllCitizenList().size()) != state.range(0) ||
      static_cast<int64_t>(map.psnger_.size()) != state.range(0)) {
    state.SkipWithError("the island lacks its residents' walkers");
    return;
  }
  if (static_cast<int32_t>(map.buildingList_.size()) != kWalkerBuildings) {
    state.SkipWithError("the island lacks its buildings");
    return;
  }
  TownDriver driver;
  // A day to settle in: residents out on the roads and in buildings.
  for (int32_t i = 0; i < kWalkerDay; ++i) driver.Pass(true), driver.Frame();
  if (ardel::bench::YearlyVisits(map) == 0) {
    state.SkipWithError("no resident of the island visited a building in its settling day");
    return;
  }
  auto& services = *Service<MapServices>::Get();
  uint64_t allocations = 0, frames = 0, steps = 0;
  for (auto _ : state) {
    const uint64_t before = ardel::bench::AllocationCount();
    for (size_t i = 0; i < map.psnger_.size(); ++i) services.UpdatePsnger(*map.psnger_[i]);
    steps += map.psnger_.size();
    std::erase_if(map.psnger_, [](const std::shared_ptr<Psnger>& w) { return w->delete_; });
    allocations += ardel::bench::AllocationCount() - before;
    ++frames;
  }
  state.counters["walkers"] = static_cast<double>(map.psnger_.size());
  state.counters["buildings"] = static_cast<double>(map.buildingList_.size());
  state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
  // Time over steps of a millionth: microseconds a walker step.
  state.counters["us/walker"] =
      benchmark::Counter(static_cast<double>(steps) * 1e-6, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  Service<MapServices>::Install(nullptr);
  Service<TownServices>::Install(nullptr);
  Service<SavePassServices>::Install(nullptr);
}
BENCHMARK(BM_WalkerFrame)->Arg(200)->Arg(800)->Unit(benchmark::kMicrosecond);
ARDEL_GAME_GOAL(BM_WalkerFrame, "walkers' logic frame, us a walker", ::ardel::bench::Goal::CounterAtMost, 5,
                "us/walker");
[[maybe_unused]] const bool kWalkerFrameAllocGoal = ::ardel::bench::GameGoal(
    "BM_WalkerFrame", "walkers' logic frame, allocations", ::ardel::bench::Goal::CounterAtMost, 0, "allocs/frame");

}  // namespace
