// How the town's logic frame grows with the town: a road grid (a road on
// every fourth row and column) of 96 x 96 cells, the largest a map layout
// holds, with 150 residents in houses of four and 300 buildings (the houses
// and cafes), then twice and four times the town on the same grid (300 and
// 600 residents, 600 and 1,200 buildings). The houses stand on whole blocks
// and the cafes on the blocks' edge cells, spread evenly over the grid, each
// placed only where no building stands (the town screen's test over the
// footprint) and turned, as the player turns it, so that its door opens onto
// a road (unturned, a cafe off a block's lower row faces the grass and is
// never reached). Each town is checked before it is timed: its residents
// with a walker each, its buildings, no cell under two buildings, and after
// the game day it lives to settle, visits to its buildings. Then come three
// measured days of logic frames (one logic pass, the frame's updates and the
// pop-up notices, as LifeDayBench's frame) on one core, the fastest of them
// taken as the town's day. The three sizes are timed in five rounds, every
// second going from the largest town down, so that a spell of the
// machine's other work meets each size alike. Reports frames a second at
// each size (the median of the rounds) and the growth exponent from 1x to
// 4x (the median of the rounds' exponents: log of the time ratio over log
// 4; 1 is linear). Goals: at least 4,000 frames a second at 1x, an exponent of at
// most 1.05. The game's generator starts from one seed, so each run lives
// the same days.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/PeerRatio.h"
#include "bench/game/data/BundledTables.h"
#include "bench/game/map/BenchTown.h"
#include "bench/game/people/LivingTown.h"
#include "bench/game/state/BundledGame.h"
#include "bench/game/state/ScratchStore.h"
#include "framework/base/Service.h"
#include "game/data/LibRandom.h"
#include "game/map/Map.h"
#include "game/map/MapSavePasses.h"
#include "game/map/MapTownServices.h"
#include "game/people/PeopleMapServices.h"
#include "game/state/AppData.h"
#include "game/state/PopUp.h"
#include "game/state/TownDriver.h"
#include "game/state/services/SavePassServices.h"
#include "game/state/services/TownServices.h"
#include "tests/game/town_pixels/BuiltPacks.h"

namespace town_logic_growth_bench {

namespace {

using namespace ardel;
using namespace ardel::game;

constexpr int32_t kHouseModel = 1001, kCafeModel = 3000;
constexpr int32_t kBaseResidents = 150, kBaseBuildings = 300;
constexpr int32_t kDay = 13 * 200;
// The days timed at each size after the settling day.
constexpr int32_t kTimedDays = 3;
// The rounds over the three sizes.
constexpr int32_t kRounds = 5;
constexpr int64_t kSeed = 49;

// The grid's side: a multiple of 4, so that it ends on a road.
constexpr int32_t kGridSide = 96;

// No building stands on the footprint of a building of `size` on base
// (x, y), and each of its cells is grass inside the map.
bool FreeFootprint(Map& map, int32_t x, int32_t y, int32_t size) {
  if (!map.GetBuildingList(POS(x, y), size).empty()) return false;
  for (int32_t i = 0; i <= size; ++i) {
    for (int32_t j = 0; j <= size; ++j) {
      const int32_t cx = x - j, cy = y - i;
      if (!map.CheckLot(cx, cy)) return false;
      const MapChip& chip = map.GetChip(cx, cy);
      if (chip.modelID_ != ardel::bench::GRASS || chip.topModelID_ != -1) return false;
    }
  }
  return true;
}

// The town of `scale`: a new game whose map is the road grid, its houses and
// cafes spread evenly over the grid's blocks, each facing a road, four
// residents moving into each house with a walker each, starting at home.
Map& BuildTown(int32_t scale) {
  LibRandom::SetRandSeed(kSeed);
  ardel::bench::LoadBundledTables();
  AppData& app = AppData::Create();
  app.NewGame(0, false);
  const int32_t n = kGridSide;
  auto shared = std::make_shared<Map>();
  app.mapList_.push_back(shared);
  shared->Init(nullptr, ardel::bench::RoadNetwork(n));
  Map& map = *shared;
  const int32_t residents = kBaseResidents * scale, buildings = kBaseBuildings * scale;
  const int32_t houses = (residents + 3) / 4, cafes = buildings - houses;
  const int32_t blocksSide = n / 4, blocks = blocksSide * blocksSide;
  auto& people = *Service<MapServices>::Get();
  int32_t housesPlaced = 0, cafesPlaced = 0, moved = 0;
  // Cafes up to `want` on the edge cells of the block ending at (bx, by)
  // (every cell but the middle one touches a road).
  const auto placeCafes = [&](int32_t bx, int32_t by, int64_t want) {
    for (int32_t cell = 0; cell < 9 && cafesPlaced < want; ++cell) {
      if (cell == 4) continue;
      const int32_t x = bx - 2 + cell % 3, y = by - 2 + cell / 3;
      if (!FreeFootprint(map, x, y, 0) || !ardel::bench::BuildFacingAWay(map, POS(x, y), 0, kCafeModel)) continue;
      ++cafesPlaced;
    }
  };
  for (int32_t k = 0; k < blocks; ++k) {
    // The block's cells are (bx - 2 .. bx, by - 2 .. by).
    const int32_t bx = 4 * (k % blocksSide) + 3, by = 4 * (k / blocksSide) + 3;
    const int64_t wantHouses = static_cast<int64_t>(k + 1) * houses / blocks;
    if (housesPlaced < wantHouses) {
      if (!FreeFootprint(map, bx, by, 2) || !ardel::bench::BuildFacingAWay(map, POS(bx, by), 2, kHouseModel)) {
        continue;
      }
      auto house = map.FindBuilding(bx, by);
      if (!house) continue;
      ++housesPlaced;
      for (int32_t r = 0; r < 4 && moved < residents; ++r, ++moved) {
        const String id = Map::GetNewCitizenId();
        auto c = people.NewCitizen(r % 2, CitizenData::AGE::ADULT, id, String());
        map.AddNewCitizen(*house, c);
        map.AddPsnger(CitizenData::TYPE::CITIZEN, CitizenData::CATEGORY::NONE, r % 2, id, CitizenData::AGE::ADULT,
                      POS(bx, by), c, nullptr);
      }
      continue;
    }
    placeCafes(bx, by, static_cast<int64_t>(k + 1) * cafes / blocks);
  }
  // Those a house block kept from the last blocks.
  for (int32_t k = blocks - 1; k >= 0 && cafesPlaced < cafes; --k) {
    placeCafes(4 * (k % blocksSide) + 3, 4 * (k / blocksSide) + 3, cafes);
  }
  app.SetSysSaveI(AppData::SYSSAVEI_AUTO_SAVE, 0);
  return map;
}

// The CPU nanoseconds of a measured day of the town of `scale` (the least of
// kTimedDays), or an empty text's opposite: the fault that kept it from
// being timed.
std::string TimeTown(int32_t scale, int64_t& dayNs) {
  Map& map = BuildTown(scale);
  if (const std::string fault = ardel::bench::OverlappingBuildings(map); !fault.empty()) return fault;
  const int32_t residents = kBaseResidents * scale, buildings = kBaseBuildings * scale;
  if (static_cast<int32_t>(Map::GetAllCitizenList().size()) != residents ||
      static_cast<int32_t>(map.psnger_.size()) != residents) {
    return "the " + std::to_string(scale) + "x town lacks its residents' walkers";
  }
  if (static_cast<int32_t>(map.buildingList_.size()) != buildings) {
    return "the " + std::to_string(scale) + "x town has " + std::to_string(map.buildingList_.size()) +
           " buildings, not " + std::to_string(buildings);
  }
  TownDriver driver;
  for (int32_t i = 0; i < kDay; ++i) ardel::bench::LiveFrame(driver);
  if (ardel::bench::YearlyVisits(map) == 0) {
    return "no resident of the " + std::to_string(scale) + "x town visited a building in its settling day";
  }
  // The least of the days timed one after another: a day during which the
  // machine's other work took the core (or its cache) reads longer, and one
  // such day alone would read as growth.
  dayNs = 0;
  for (int32_t d = 0; d < kTimedDays; ++d) {
    const int64_t from = ardel::bench::ThreadCpuNs();
    for (int32_t i = 0; i < kDay; ++i) ardel::bench::LiveFrame(driver);
    const int64_t ns = ardel::bench::ThreadCpuNs() - from;
    if (dayNs == 0 || ns < dayNs) dayNs = ns;
  }
  if (static_cast<int32_t>(Map::GetAllCitizenList().size()) < residents / 2) {
    return "the " + std::to_string(scale) + "x town lost most of its residents while timed";
  }
  return {};
}

void BM_TownLogicGrowth(benchmark::State& state) {
  ardel::bench::ScratchStore store("townlogicgrowth");
  ardel::bench::LivingTown town;
  if (!town.Ready()) {
    state.SkipWithError("the built packs are missing");
    return;
  }
  ardel::bench::KeptGuidSource guids;
  Map::GuidSource() = [guid = 0](String& id) mutable { Map::WriteAsciiId(id, "life-" + std::to_string(++guid)); };
  int64_t ns[3] = {0, 0, 0};
  std::vector<int64_t> sizeNs[3];
  std::vector<double> exponents;
  for (auto _ : state) {
    bool failed = false;
    for (int32_t round = 0; round < kRounds && !failed; ++round) {
      int64_t roundNs[3] = {0, 0, 0};
      for (int32_t k = 0; k < 3 && !failed; ++k) {
        const int32_t i = round % 2 == 0 ? k : 2 - k;
        if (const std::string fault = TimeTown(1 << i, roundNs[i]); !fault.empty()) {
          state.SkipWithError(fault.c_str());
          failed = true;
        }
      }
      if (failed) break;
      for (int32_t i = 0; i < 3; ++i) sizeNs[i].push_back(roundNs[i]);
      exponents.push_back(std::log(static_cast<double>(roundNs[2]) / static_cast<double>(roundNs[0])) / std::log(4.0));
    }
  }
  auto median = [](auto v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  };
  if (!exponents.empty()) {
    for (int32_t i = 0; i < 3; ++i) ns[i] = median(sizeNs[i]);
  }
  if (ns[0] > 0 && ns[2] > 0) {
    const auto fps = [](int64_t dayNs) { return kDay * 1e9 / static_cast<double>(dayNs); };
    state.counters["frames/s_1x"] = fps(ns[0]);
    state.counters["frames/s_2x"] = fps(ns[1]);
    state.counters["frames/s_4x"] = fps(ns[2]);
    state.counters["ratio_2x"] = static_cast<double>(ns[1]) / static_cast<double>(ns[0]);
    state.counters["ratio_4x"] = static_cast<double>(ns[2]) / static_cast<double>(ns[0]);
    state.counters["exponent"] = median(exponents);
  }
  Service<MapServices>::Install(nullptr);
  Service<TownServices>::Install(nullptr);
  Service<SavePassServices>::Install(nullptr);
}
BENCHMARK(BM_TownLogicGrowth)->Unit(benchmark::kMillisecond)->Iterations(1);
ARDEL_GAME_GOAL(BM_TownLogicGrowth, "town logic, 150 residents, 300 buildings, frames a second, one core",
                ::ardel::bench::Goal::CounterAtLeast, 4000, "frames/s_1x");
[[maybe_unused]] const bool kTownLogicExponentGoal =
    ::ardel::bench::GameGoal("BM_TownLogicGrowth", "town logic, growth exponent 1x to 4x",
                             ::ardel::bench::Goal::CounterAtMost, 1.05, "exponent");

}  // namespace

}  // namespace town_logic_growth_bench
