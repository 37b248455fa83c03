// The town map's hot paths on the bundled tables: route search between road
// cells of a road network on 64x64 and 128x128 grids (nothing allocated but
// the result) beside the plain heap search of the same rule that returns the
// same routes (ratio goal 1.5), and for comparison beside a textbook
// breadth-first search of routes as short (no goal), a search that floods
// the grid toward an unreachable cell, the bonus recomputation after a
// range-10 park joins a 300-building town (goal 2 ms), and the town total
// over those 300 buildings (goal 10 us).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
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

// The direction grid read once into a byte a cell (the four directions,
// then CENTER), as ours keeps it.
std::vector<uint8_t> GridBits(const WalkableGrid& grid, int32_t n) {
  std::vector<uint8_t> bits(static_cast<size_t>(n) * static_cast<size_t>(n));
  for (int32_t y = 0; y < n; ++y) {
    for (int32_t x = 0; x < n; ++x) {
      const DirectWalkable& r = *grid[y][x];
      uint8_t b = r.CENTER ? 0x10 : 0;
      for (int32_t d = 0; d < 4; ++d) b |= r.Get(d) ? static_cast<uint8_t>(1 << d) : 0;
      bits[static_cast<size_t>(y * n + x)] = b;
    }
  }
  return bits;
}

// The plain search of the town's route rule, as directly as it goes: the
// cells settled through a binary min-heap of their costs (an improved or
// equal cell pushed again, a stale entry skipped, the later of two
// neighbours reaching a cell at the same cost its predecessor, no step back
// onto the predecessor), stopping once the target is settled; its arrays are
// made once, a search stamps the cells it reaches instead of clearing them,
// and the waypoints go into a list that keeps its room.
class PlainRouteSearch {
 public:
  PlainRouteSearch(const Map& map, int32_t n)
      : n_(n),
        bits_(GridBits(map.directWalkableList_, n)),
        cells_(static_cast<size_t>(n) * static_cast<size_t>(n)),
        from_(cells_),
        cost_(cells_),
        stamp_(cells_, 0),
        settled_(cells_, 0),
        heap_(4 * cells_) {
    for (int32_t y = 0; y < n; ++y) {
      for (int32_t x = 0; x < n; ++x) {
        if (map.isSlope(x, y)) slopes_ = true;
      }
    }
  }
  // The grid has no slopes (the waypoints here leave them out).
  bool Flat() const { return !slopes_; }

  // The route between the cells (sx, sy) and (tx, ty) into `out`, as
  // {pixel x, pixel y, cell x, cell y} waypoints; answers its steps.
  int32_t Route(int32_t sx, int32_t sy, int32_t tx, int32_t ty, std::vector<std::array<int32_t, 4>>& out) {
    out.clear();
    const int32_t n = n_;
    const int32_t start = sy * n + sx, goal = ty * n + tx;
    if (start == goal) return 0;
    ++search_;
    const uint32_t now = search_;
    auto costOf = [&](int32_t c) {
      return stamp_[static_cast<size_t>(c)] == now ? cost_[static_cast<size_t>(c)] : MapBase::COST_NONE;
    };
    int32_t* heap = heap_.data();
    size_t length = 0;
    auto push = [&](int32_t c) {
      if (length == heap_.size()) {
        heap_.resize(heap_.size() * 2);
        heap = heap_.data();
      }
      size_t i = length++;
      const int32_t key = cost_[static_cast<size_t>(c)];
      while (i > 0) {
        const size_t parent = (i - 1) / 2;
        if (!(key < cost_[static_cast<size_t>(heap[parent])])) break;
        heap[i] = heap[parent];
        i = parent;
      }
      heap[i] = c;
    };
    auto pop = [&] {
      const int32_t top = heap[0];
      const int32_t last = heap[--length];
      if (length > 0) {
        const int32_t key = cost_[static_cast<size_t>(last)];
        size_t i = 0;
        for (;;) {
          size_t child = 2 * i + 1;
          if (child >= length) break;
          if (child + 1 < length &&
              cost_[static_cast<size_t>(heap[child + 1])] < cost_[static_cast<size_t>(heap[child])])
            ++child;
          if (!(cost_[static_cast<size_t>(heap[child])] < key)) break;
          heap[i] = heap[child];
          i = child;
        }
        heap[i] = last;
      }
      return top;
    };
    stamp_[static_cast<size_t>(start)] = now;
    cost_[static_cast<size_t>(start)] = 0;
    from_[static_cast<size_t>(start)] = -1;
    push(start);
    bool reached = false;
    while (length > 0) {
      const int32_t u = pop();
      if (settled_[static_cast<size_t>(u)] == now) continue;
      settled_[static_cast<size_t>(u)] = now;
      if (u == goal) {
        reached = true;
        break;
      }
      const int32_t ux = u % n, uy = u / n;
      const int32_t next = cost_[static_cast<size_t>(u)] + 1;
      const uint8_t leave = bits_[static_cast<size_t>(u)];
      for (int32_t d = 0; d < 4; ++d) {
        const int32_t vx = ux + MapBase::DIRECT[static_cast<size_t>(d)][0];
        const int32_t vy = uy + MapBase::DIRECT[static_cast<size_t>(d)][1];
        if (vx < 0 || vy < 0 || vx >= n || vy >= n) continue;
        const int32_t v = vy * n + vx;
        if (!(leave >> d & 1) || !(bits_[static_cast<size_t>(v)] & 0x10)) continue;
        if (v == from_[static_cast<size_t>(u)]) continue;
        if (next > costOf(v)) continue;
        stamp_[static_cast<size_t>(v)] = now;
        cost_[static_cast<size_t>(v)] = next;
        from_[static_cast<size_t>(v)] = u;
        push(v);
      }
    }
    if (!reached) return 0;
    const int32_t steps = cost_[static_cast<size_t>(goal)];
    out.resize(static_cast<size_t>(2 * steps));
    for (int32_t c = goal, k = steps; k >= 1; --k) {
      const int32_t p = from_[static_cast<size_t>(c)];
      const int32_t cx = c % n, cy = c / n, dx = cx - p % n, dy = cy - p / n;
      const std::array<int32_t, 4> centre = {(cx - cy) * 24 + 24, (cx + cy) * 12 + 12, cx, cy};
      std::array<int32_t, 4> half = centre;
      half[0] += dx == 0 && dy == 1 ? 12 : dx == -1 ? 12 : -12;
      half[1] += (dx == 0 && dy == 1) || dx == 1 ? -6 : 6;
      out[static_cast<size_t>(2 * (k - 1))] = half;
      out[static_cast<size_t>(2 * (k - 1) + 1)] = centre;
      c = p;
    }
    return steps;
  }

 private:
  int32_t n_;
  std::vector<uint8_t> bits_;
  size_t cells_;
  std::vector<int32_t> from_, cost_;
  std::vector<uint32_t> stamp_, settled_;
  std::vector<int32_t> heap_;
  uint32_t search_ = 0;
  bool slopes_ = false;
};

// Our search between the pair's cells into `route`, a list of moves kept
// from search to search as a walker keeps its own.
void OurRoute(Map& map, const std::array<int32_t, 4>& p, MapBase::ROUTE& route) {
  const auto start = map.GetCellCenter(p[0], p[1]);
  map.GetRoute(MapBase::ROUTE_TYPE::DEFAULT, map.GetChip(p[2], p[3]), start[0], start[1], nullptr,
               &map.directWalkableList_, route);
}

// Beside the peer: the plain search of the same rule (PlainRouteSearch),
// both sides routing into a list of moves they keep, as a walker does; the
// two routes are compared waypoint by waypoint on every pair first.
void BM_MapRoute(benchmark::State& state) {
  const int32_t n = static_cast<int32_t>(state.range(0));
  auto map = NetworkMap(n);
  const auto pairs = RoadPairs(n, 64);
  size_t i = 0;
  int64_t steps = 0, searches = 0;
  MapBase::ROUTE route;
  auto search = [&] {
    OurRoute(*map, pairs[i++ % pairs.size()], route);
    steps += route.distance_;
    ++searches;
    benchmark::DoNotOptimize(route.moveList_.data());
  };
  search();  // warm-up: the node grid and the heap
  // The allocations of one search into a new result, over every pair once.
  const uint64_t before = ardel::bench::AllocationCount();
  for (const auto& p : pairs) {
    const auto start = map->GetCellCenter(p[0], p[1]);
    auto fresh = map->GetRoute(MapBase::ROUTE_TYPE::DEFAULT, map->GetChip(p[2], p[3]), start[0], start[1], nullptr,
                               &map->directWalkableList_);
    benchmark::DoNotOptimize(fresh);
  }
  const double allocs =
      static_cast<double>(ardel::bench::AllocationCount() - before) / static_cast<double>(pairs.size());
  PlainRouteSearch plain(*map, n);
  std::vector<std::array<int32_t, 4>> moves;
  moves.reserve(static_cast<size_t>(4 * n * n));
  if (!plain.Flat()) state.SkipWithError("the road network has slopes");
  for (const auto& p : pairs) {
    const auto start = map->GetCellCenter(p[0], p[1]);
    const auto ours = map->GetRoute(MapBase::ROUTE_TYPE::DEFAULT, map->GetChip(p[2], p[3]), start[0], start[1], nullptr,
                                    &map->directWalkableList_);
    const int32_t theirSteps = plain.Route(p[0], p[1], p[2], p[3], moves);
    const bool same = ours.distance_ == theirSteps && ours.moveList_.size() == moves.size() &&
                      std::equal(moves.begin(), moves.end(), ours.moveList_.begin());
    if (!same) {
      state.SkipWithError("the plain search found another route");
      return;
    }
  }
  steps = searches = 0;
  i = 0;  // both sides go through the pairs in the same order
  size_t j = 0;
  auto peer = [&] {
    const auto& p = pairs[j++ % pairs.size()];
    benchmark::DoNotOptimize(plain.Route(p[0], p[1], p[2], p[3], moves));
    benchmark::DoNotOptimize(moves.data());
  };
  ardel::bench::TimeWithPeer(state, search, peer);
  state.counters["allocs"] = allocs;
  state.counters["steps"] = searches > 0 ? static_cast<double>(steps) / static_cast<double>(searches) : 0.0;
}
BENCHMARK(BM_MapRoute)->Arg(64)->Arg(128)->Unit(benchmark::kMicrosecond);
ARDEL_PEER_GOAL(BM_MapRoute, 1.5);

// For comparison (no goal): a textbook breadth-first search over the same
// direction grid, which takes the first neighbour reaching a cell in queue
// order and so finds routes of the same length but not always the same
// route; its arrays are made once, a visit stamp instead of clearing, the
// path followed back into a list that keeps its room.
void BM_MapRouteTextbookBfs(benchmark::State& state) {
  const int32_t n = static_cast<int32_t>(state.range(0));
  auto map = NetworkMap(n);
  const auto pairs = RoadPairs(n, 64);
  size_t i = 0;
  MapBase::ROUTE route;
  auto search = [&] {
    OurRoute(*map, pairs[i++ % pairs.size()], route);
    benchmark::DoNotOptimize(route.moveList_.data());
  };
  search();
  const size_t cells = static_cast<size_t>(n) * static_cast<size_t>(n);
  std::vector<int32_t> from(cells), queue(cells);
  std::vector<uint32_t> stamp(cells, 0);
  uint32_t searchStamp = 0;
  const std::vector<uint8_t> bits = GridBits(map->directWalkableList_, n);
  std::vector<std::array<int32_t, 4>> result;
  result.reserve(2 * cells);
  size_t j = 0;
  auto peer = [&] {
    const auto& p = pairs[j++ % pairs.size()];
    ++searchStamp;
    size_t head = 0, tail = 0;
    const int32_t start = p[1] * n + p[0], goal = p[3] * n + p[2];
    stamp[static_cast<size_t>(start)] = searchStamp;
    from[static_cast<size_t>(start)] = start;
    queue[tail++] = start;
    while (head < tail) {
      const int32_t u = queue[head++];
      if (u == goal) break;
      const int32_t ux = u % n, uy = u / n;
      for (int32_t d = 0; d < 4; ++d) {
        const int32_t vx = ux + MapBase::DIRECT[static_cast<size_t>(d)][0];
        const int32_t vy = uy + MapBase::DIRECT[static_cast<size_t>(d)][1];
        if (vx < 0 || vy < 0 || vx >= n || vy >= n) continue;
        const auto v = static_cast<size_t>(vy * n + vx);
        if (!(bits[static_cast<size_t>(u)] >> d & 1) || !(bits[v] & 0x10) || stamp[v] == searchStamp) continue;
        stamp[v] = searchStamp;
        from[v] = u;
        queue[tail++] = static_cast<int32_t>(v);
      }
    }
    result.clear();
    if (stamp[static_cast<size_t>(goal)] == searchStamp) {
      for (int32_t c = goal; c != start; c = from[static_cast<size_t>(c)]) {
        result.push_back({c % n, c / n, 0, 0});
        result.push_back({c % n, c / n, 0, 0});
      }
    }
    benchmark::DoNotOptimize(result.data());
  };
  ardel::bench::TimeWithPeer(state, search, peer);
}
BENCHMARK(BM_MapRouteTextbookBfs)->Arg(64)->Arg(128)->Unit(benchmark::kMicrosecond);

// Toward a grass cell no road reaches: the search settles every road cell.
void BM_MapRouteUnreachable(benchmark::State& state) {
  const int32_t n = static_cast<int32_t>(state.range(0));
  auto map = NetworkMap(n);
  const auto start = map->GetCellCenter(0, 0);
  const MapChip& target = map->GetChip(n - 2, n - 2);
  auto search = [&] {
    auto route =
        map->GetRoute(MapBase::ROUTE_TYPE::DEFAULT, target, start[0], start[1], nullptr, &map->directWalkableList_);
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
