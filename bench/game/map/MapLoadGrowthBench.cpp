// The town map's loads at 1x, 4x and 16x their size, each growing linearly
// (a ratio of about 16 at 16x; the goal leaves room for the caches, which
// the larger towns outgrow; a pass quadratic in its size gives 256): the
// final pass of a loaded save over its residents (8,000 to 128,000, four
// friends each, every fourth one working in a shop, each out walking), and
// a layout file of trees (24 x 24 with 231 trees to 96 x 96 with 3,686).
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <memory>
#include <string>

#include "PeerRatio.h"
#include "bench/game/map/BenchTown.h"
#include "framework/io/serial/StreamUtil.h"
#include "framework/io/stream/InputStream.h"
#include "framework/io/stream/OutputStream.h"
#include "game/data/Data.h"
#include "game/map/Map.h"
#include "game/map/services/Citizen.h"
#include "game/map/services/Walker.h"
#include "game/state/AppData.h"
#include "game/state/BlockPool.h"

namespace {

using namespace ardel;
using namespace ardel::game;

constexpr int32_t kTree = 7000;

String Id(int32_t i) { return String::FromUtf8("c" + std::to_string(i)); }

// A map of `residents` residents, four to a house, each the friend of the
// next four and out walking toward a goal; a shop for every sixteen
// residents employs four of them. It is the game's only map.
std::shared_ptr<Map> ResidentTown(AppData& app, int32_t residents) {
  auto map = std::make_shared<Map>();
  app.mapList_.clear();
  app.mapList_.push_back(map);
  map->Init(nullptr, ardel::bench::RoadNetwork(16));
  map->buildingList_.clear();
  const auto houseType = Data::GetInstance().chipModelData().FindPtr(1001);
  for (int32_t h = 0; h < residents / 4; ++h) {
    auto house = std::make_shared<Map::Building>();
    house->Init(std::make_shared<POS>(1 + h % 3, 1 + h / 3 % 3), houseType, map.get(), h + 1);
    for (int32_t k = 0; k < 4; ++k) {
      const int32_t i = h * 4 + k;
      auto c = std::make_shared<Citizen>();
      c->id_ = Id(i);
      for (int32_t f = 1; f <= 4; ++f) {
        auto link = std::make_shared<CitizenFriend>();
        link->citizenId_ = Id((i + f) % residents);
        c->friendList_.push_back(std::move(link));
      }
      house->citizenList_.push_back(std::move(c));
      auto walker = std::make_shared<Psnger>();
      walker->type_ = CitizenData::TYPE::CITIZEN;
      walker->citizenId_ = Id(i);
      walker->map_ = map.get();
      map->psnger_.push_back(std::move(walker));
    }
    map->buildingList_.push_back(std::move(house));
  }
  for (int32_t s = 0; s < residents / 16; ++s) {
    auto shop = std::make_shared<Map::Building>();
    for (int32_t k = 0; k < 4; ++k) shop->workerList_.push_back(Id(s * 16 + k * 4));
    map->buildingList_.push_back(std::move(shop));
  }
  return map;
}

// The walks read by the final pass of `residents` residents: every
// walker's second pass, a goal, not at a building.
ByteArray Walks(int32_t residents) {
  java::io::ByteArrayOutputStream os;
  for (int32_t i = 0; i < residents; ++i) {
    stage::util::StreamUtil::WriteBoolean(os, true);
    stage::util::StreamUtil::WriteBoolean(os, false);
  }
  return os.ToByteArray();
}

// A town of `residents` residents, ready for its final pass over `walks`.
// Each pass loads a town of its own, as a save is loaded once: a town passed
// over before has its residents' diaries ready already, and would time only
// what is left of the pass (so the smaller sizes, with many passes, would
// time less of it than the largest, with one). The storage of the town
// before goes back to the system first (the records' blocks as well), so
// that every pass, as a save's first load in the program does, fills fresh
// pages.
auto FreshTown(AppData& app, int32_t residents, const ByteArray& walks) {
  app.mapList_.clear();
  ReleaseUnusedBlocks();
  malloc_trim(0);
  struct Town {
    std::shared_ptr<Map> map;
    std::unique_ptr<java::io::ByteArrayInputStream> in;
    void Pass() const {
      map->FinalDeserialize(*in);
      benchmark::DoNotOptimize(map->dictionaryCitizenList_.data());
    }
  };
  return Town{ResidentTown(app, residents), std::make_unique<java::io::ByteArrayInputStream>(walks)};
}

// Nor does the last town's storage stay behind (up to 2 GiB at 16x, held by
// the records' blocks), beside which every later benchmark would make its
// blocks.
void DropTowns(AppData& app) {
  app.mapList_.clear();
  ReleaseUnusedBlocks();
}

void BM_MapGrowth_ResidentsFinalPass(benchmark::State& state) {
  const int32_t residents = 8000 * static_cast<int32_t>(state.range(0));
  AppData& app = ardel::bench::NewGameWithTypes();
  const ByteArray walks = Walks(residents);
  for (auto _ : state) {
    state.PauseTiming();
    auto town = FreshTown(app, residents, walks);
    state.ResumeTiming();
    town.Pass();
  }
  DropTowns(app);
  state.counters["residents"] = residents;
}
// The pass at 1x, 4x and 16x in turns, each timed pass on a fresh town.
void BM_MapGrowth_ResidentsFinalPass_InTurns(benchmark::State& state) {
  AppData& app = ardel::bench::NewGameWithTypes();
  ardel::bench::TimePreparedInTurns(state, {1, 4, 16}, [&app](int64_t scale) {
    const int32_t residents = 8000 * static_cast<int32_t>(scale);
    return [&app, residents, walks = Walks(residents)] {
      return [town = FreshTown(app, residents, walks)] { town.Pass(); };
    };
  });
  DropTowns(app);
}
ARDEL_GROWTH_GOAL_IN_TURNS(BM_MapGrowth_ResidentsFinalPass, 32.0);

// An n x n grass layout with a tree on two cells of every five.
std::string TreeLayout(int32_t n, int32_t& trees) {
  std::string text = std::to_string(n) + "\t" + std::to_string(n) + "\n";
  trees = 0;
  for (int32_t y = 0; y < n; ++y) {
    for (int32_t x = 0; x < n; ++x) {
      const bool tree = (x * 7 + y * 3) % 5 < 2;
      trees += tree ? 1 : 0;
      text += "0\t" + std::to_string(tree ? kTree : -1) + ",-1\t0\t0\t-1\t0\n";
    }
  }
  return text;
}

void BM_MapGrowth_TreeLayoutLoad(benchmark::State& state) {
  ardel::bench::NewGameWithTypes();
  int32_t trees = 0;
  // The side doubles with each fourfold scale.
  const int32_t side = state.range(0) == 1 ? 24 : state.range(0) == 4 ? 48 : 96;
  const std::string layout = TreeLayout(side, trees);
  for (auto _ : state) {
    Map map;
    map.LoadMapFile(layout);
    map.InitDirectWalkableMap();
    benchmark::DoNotOptimize(map.buildingList_.data());
  }
  state.counters["trees"] = trees;
}
ARDEL_GROWTH_GOAL(BM_MapGrowth_TreeLayoutLoad, 32.0);

}  // namespace
