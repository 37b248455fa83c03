// The town map's hot paths on the bundled tables: route search between road
// cells of a road network on 64x64 and 128x128 grids (goals 50 us and
// 250 us, nothing allocated but the result) beside a plain breadth-first
// search over the same direction grid (ratio goal 1.5), a search that floods
// the grid toward an unreachable cell, the bonus recomputation after a
// range-10 park joins a 300-building town (goal 2 ms), and the town total
// over those 300 buildings (goal 10 us).
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "PeerRatio.h"
#include "bench/framework/base/AllocationCount.h"
#include "bench/game/map/BenchTown.h"
#include "game/data/Data.h"
#include "game/data/LibRandom.h"
#include "game/map/ChipModel.h"
#include "game/map/Map.h"
#include "game/state/AppData.h"

namespace {

using namespace ardel;
using namespace ardel::game;

using ardel::bench::CAFE;
using ardel::bench::FLOWER_BED;
using ardel::bench::GRASS;
using ardel::bench::ROAD;
using ardel::bench::RoadNetwork;

void NewGame() { ardel::bench::NewGameWithTypes(); }

// The road network made cell by cell: the layout format stops at 100 x 100.
std::shared_ptr<Map> NetworkMap(int32_t n) {
  NewGame();
  auto map = std::make_shared<Map>();
  AppData::GetInstance().mapList_.push_back(map);
  MapChipGrid grid(n);
  for (int32_t y = 0; y < n; ++y) {
    grid[y] = Array<std::shared_ptr<MapChip>>(n);
    for (int32_t x = 0; x < n; ++x) {
      auto chip = std::make_shared<MapChip>();
      chip->Init(x, y, Map::SIZE_W, Map::SIZE_H, map->GetIsometricX(x, y), map->GetIsometricY(x, y));
      chip->modelID_ = x % 4 == 0 || y % 4 == 0 ? ROAD : GRASS;
      grid[y][x] = std::move(chip);
    }
  }
  map->mapchips_ = grid;
  map->InitDirectWalkableMap();
  map->InitViewRange();
  return map;
}

std::shared_ptr<Map> MakeMap(const std::string& layout) {
  NewGame();
  AppData& app = AppData::GetInstance();
  auto map = std::make_shared<Map>();
  app.mapList_.push_back(map);
  map->Init(nullptr, layout);
  return map;
}

// Pairs of road cells drawn once from a fixed seed.
std::vector<std::array<int32_t, 4>> RoadPairs(int32_t n, int32_t count) {
  LibRandom::SetRandSeed(41);
  std::vector<std::array<int32_t, 4>> pairs;
  while (static_cast<int32_t>(pairs.size()) < count) {
    std::array<int32_t, 4> p{};
    for (int32_t k = 0; k < 4; k += 2) {
      const int32_t line = LibRandom::Random(n / 4) * 4;
      const int32_t along = LibRandom::Random(n);
      if (LibRandom::Random(2) == 0) {
        p[static_cast<size_t>(k)] = line;
        p[static_cast<size_t>(k) + 1] = along;
      } else {
        p[static_cast<size_t>(k)] = along;
        p[static_cast<size_t>(k) + 1] = line;
      }
    }
    if (p[0] != p[2] || p[1] != p[3]) pairs.push_back(p);
  }
  return pairs;
}

// Beside the peer: a textbook breadth-first search over the same direction
// grid (read into a byte a cell once), with its queue, costs and
// predecessors allocated once and never cleared, following the path back the
// same way.
void BM_MapRoute(benchmark::State& state) {
  const int32_t n = static_cast<int32_t>(state.range(0));
  auto map = NetworkMap(n);
  const auto pairs = RoadPairs(n, 64);
  size_t i = 0;
  int64_t steps = 0, searches = 0;
  auto search = [&] {
    const auto& p = pairs[i++ % pairs.size()];
    const auto start = map->GetCellCenter(p[0], p[1]);
    auto route = map->GetRoute(MapBase::ROUTE_TYPE::DEFAULT, map->GetChip(p[2], p[3]), start[0], start[1], nullptr,
                               &map->directWalkableList_);
    steps += route.distance_;
    ++searches;
    benchmark::DoNotOptimize(route);
  };
  search();  // warm-up: the node grid and the heap
  // The allocations of one search, over every pair once.
  const uint64_t before = ardel::bench::AllocationCount();
  for (size_t k = 0; k < pairs.size(); ++k) search();
  const double allocs = static_cast<double>(ardel::bench::AllocationCount() - before) / static_cast<double>(pairs.size());
  steps = searches = 0;
  i = 0;  // both sides go through the pairs in the same order
  const WalkableGrid& grid = map->directWalkableList_;
  // The peer's arrays are made once; a search stamps the cells it reaches
  // instead of clearing them, and a cell reached again at the same cost
  // takes the later neighbour as its predecessor, as ours does.
  const size_t cells = static_cast<size_t>(n) * static_cast<size_t>(n);
  std::vector<int32_t> from(cells), cost(cells), queue(cells);
  std::vector<uint32_t> stamp(cells, 0);
  uint32_t searchStamp = 0;
  // The direction grid read once into a byte a cell (the four directions,
  // then CENTER), as ours keeps it.
  std::vector<uint8_t> bits(cells);
  for (int32_t y = 0; y < n; ++y) {
    for (int32_t x = 0; x < n; ++x) {
      const DirectWalkable& r = *grid[y][x];
      uint8_t b = r.CENTER ? 0x10 : 0;
      for (int32_t d = 0; d < 4; ++d) b |= r.Get(d) ? static_cast<uint8_t>(1 << d) : 0;
      bits[static_cast<size_t>(y * n + x)] = b;
    }
  }
  size_t j = 0;
  auto peer = [&] {
    const auto& p = pairs[j++ % pairs.size()];
    ++searchStamp;
    size_t head = 0, tail = 0;
    const int32_t start = p[1] * n + p[0], goal = p[3] * n + p[2];
    stamp[static_cast<size_t>(start)] = searchStamp;
    from[static_cast<size_t>(start)] = start;
    cost[static_cast<size_t>(start)] = 0;
    queue[tail++] = start;
    while (head < tail) {
      const int32_t u = queue[head++];
      if (u == goal) break;
      const int32_t ux = u % n, uy = u / n;
      const int32_t next = cost[static_cast<size_t>(u)] + 1;
      for (int32_t d = 0; d < 4; ++d) {
        const int32_t vx = ux + MapBase::DIRECT[static_cast<size_t>(d)][0];
        const int32_t vy = uy + MapBase::DIRECT[static_cast<size_t>(d)][1];
        if (vx < 0 || vy < 0 || vx >= n || vy >= n) continue;
        const auto v = static_cast<size_t>(vy * n + vx);
        if (!(bits[static_cast<size_t>(u)] >> d & 1) || !(bits[v] & 0x10)) continue;
        if (stamp[v] == searchStamp) {
          if (cost[v] == next) from[v] = u;
          continue;
        }
        stamp[v] = searchStamp;
        from[v] = u;
        cost[v] = next;
        queue[tail++] = static_cast<int32_t>(v);
      }
    }
    std::vector<std::array<int32_t, 4>> result;
    if (stamp[static_cast<size_t>(goal)] == searchStamp) {
      for (int32_t c = goal; c != start; c = from[static_cast<size_t>(c)]) {
        result.push_back({c % n, c / n, 0, 0});
        result.push_back({c % n, c / n, 0, 0});
      }
    }
    benchmark::DoNotOptimize(result);
  };
  ardel::bench::TimeWithPeer(state, search, peer);
  state.counters["allocs"] = allocs;
  state.counters["steps"] = searches > 0 ? static_cast<double>(steps) / static_cast<double>(searches) : 0.0;
}
BENCHMARK(BM_MapRoute)->Arg(64)->Arg(128)->Unit(benchmark::kMicrosecond);
ARDEL_PEER_GOAL(BM_MapRoute, 1.5);

// Toward a grass cell no road reaches: the search settles every road cell.
void BM_MapRouteUnreachable(benchmark::State& state) {
  const int32_t n = static_cast<int32_t>(state.range(0));
  auto map = NetworkMap(n);
  const auto start = map->GetCellCenter(0, 0);
  const MapChip& target = map->GetChip(n - 2, n - 2);
  auto search = [&] {
    auto route = map->GetRoute(MapBase::ROUTE_TYPE::DEFAULT, target, start[0], start[1], nullptr,
                               &map->directWalkableList_);
    benchmark::DoNotOptimize(route);
  };
  search();
  ardel::bench::CountAllocationsPerIteration(state, "allocs", search);
}
BENCHMARK(BM_MapRouteUnreachable)->Arg(64)->Arg(128)->Unit(benchmark::kMicrosecond);

// 300 cafés receiving bonuses on a 40x40 grid, with the flower bed's range
// raised to 10 for the park that joins them.
std::shared_ptr<Map> BonusTown() {
  auto map = MakeMap(RoadNetwork(40));
  ChipModelData& cafe = ChipModelData::GetData(CAFE);
  cafe.isAreaBonusReceive_ = true;
  cafe.bootAreaBonus_ = Array<int32_t>{10, 10, 10};
  ChipModelData::GetData(FLOWER_BED).areaBonusRange_ = 10;
  ardel::bench::PlaceCafes(*map, 40, 300);
  map->FinalSetTopModelId(false);
  return map;
}

void BM_MapBonusAfterPark(benchmark::State& state) {
  auto map = BonusTown();
  for (auto _ : state) {
    state.PauseTiming();
    map->Destroy(POS(20, 20), 0, true);
    map->RecomputeAllBonuses();
    state.ResumeTiming();
    map->Build(POS(20, 20), 0, FLOWER_BED, true, 0, 0, false, true);
    for (const auto& b : map->buildingList_) map->UpdateBuildingBonus(*b, b->isPopUp_);
  }
}
BENCHMARK(BM_MapBonusAfterPark)->Unit(benchmark::kMicrosecond);

void BM_MapTotalBonus(benchmark::State& state) {
  auto map = BonusTown();
  map->RecomputeAllBonuses();
  for (auto _ : state) benchmark::DoNotOptimize(Map::GetTotalBonus(0));
}
BENCHMARK(BM_MapTotalBonus)->Unit(benchmark::kMicrosecond);

}  // namespace
