// Walkability and routes: waypoints on an open grid, slope connections, the
// tie rule of the search, the exclusion cell, entrances and opening hours.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <utility>
#include <vector>

#include "game/state/Fever.h"
#include "tests/game/map/MapFixture.h"

namespace ardel::game::testing {
namespace {

class RouteTest : public ::testing::Test {
 protected:
  void SetUp() override { LoadTypes(); }
  // The route between two cells over the map's own direction grid.
  MapBase::ROUTE Route(Map& map, int32_t fx, int32_t fy, int32_t tx, int32_t ty, const POS* exclude = nullptr) {
    const auto start = map.GetCellCenter(fx, fy);
    return map.GetRoute(MapBase::ROUTE_TYPE::DEFAULT, map.GetChip(tx, ty), start[0], start[1], exclude,
                        &map.directWalkableList_);
  }
  ScopedService<MapServices> services_;
};

TEST_F(RouteTest, OpenFlatGridRouteHasHalfStepsAndEndsAtTheTargetCentre) {
  auto map = StartMap(Layout(5, 5));
  const auto r = Route(*map, 0, 0, 2, 1);
  EXPECT_EQ(r.distance_, 3);
  ASSERT_EQ(r.moveList_.size(), 6u);
  EXPECT_EQ(r.moveList_.back()[0], 48);
  EXPECT_EQ(r.moveList_.back()[1], 48);
  EXPECT_EQ(r.moveList_.back()[2], 2);
  EXPECT_EQ(r.moveList_.back()[3], 1);
  // Each half step lies between the centres around it.
  for (size_t k = 0; k < 6; k += 2) {
    const auto& h = r.moveList_[k];
    const auto& c = r.moveList_[k + 1];
    EXPECT_EQ(std::abs(h[0] - c[0]), 12);
    EXPECT_EQ(std::abs(h[1] - c[1]), 6);
  }
  EXPECT_EQ(
      map->GetRoute(MapBase::ROUTE_TYPE::ONLY_DISTANCE, map->GetChip(2, 1), 24, 12, nullptr, &map->directWalkableList_)
          .distance_,
      3);
  // Start inside the target: no route.
  EXPECT_TRUE(Route(*map, 2, 1, 2, 1).moveList_.empty());
}

TEST_F(RouteTest, EqualLengthTieKeepsTheLaterPredecessor) {
  auto map = StartMap(Layout(3, 3));
  // (0,0) to (1,1) through (1,0) or (0,1): (1,0) is settled first and
  // reaches (1,1); (0,1), settled after it, reaches (1,1) at the same cost
  // and becomes its predecessor.
  const auto r = Route(*map, 0, 0, 1, 1);
  ASSERT_EQ(r.distance_, 2);
  const auto& mid = r.moveList_[1];
  EXPECT_EQ(mid[2], 0);
  EXPECT_EQ(mid[3], 1);
}

TEST_F(RouteTest, WallsBlockAndTheExclusionCellLeavesTheMapsGridAlone) {
  Layout l(3, 3);
  l.Cell(1, 0, ids::WALL).Cell(1, 1, ids::WALL).Cell(1, 2, ids::WALL);
  auto map = StartMap(l);
  EXPECT_EQ(Route(*map, 0, 1, 2, 1).distance_, 0);
  const POS exclude(1, 1);
  EXPECT_EQ(Route(*map, 0, 1, 2, 1, &exclude).distance_, 2);
  // The wall is a wall again for the next search.
  EXPECT_FALSE(map->directWalkableList_[1][1]->CENTER);
  EXPECT_EQ(Route(*map, 0, 1, 2, 1).distance_, 0);
}

// Searches read the direction grid they are handed: a grid made again after
// a change, or another grid, is read afresh, and the map's grid again after it.
TEST_F(RouteTest, ASearchFollowsTheGridItIsHandedAfterARebuildAndBetweenGrids) {
  auto map = StartMap(Layout(5, 3));
  EXPECT_EQ(Route(*map, 0, 1, 4, 1).distance_, 4);
  map->GetChip(2, 1).modelID_ = ids::WALL;
  map->InitDirectWalkableMap();
  EXPECT_EQ(Route(*map, 0, 1, 4, 1).distance_, 6);
  const WalkableGrid open = map->GetDirectWalkableList(false);
  const auto start = map->GetCellCenter(0, 1);
  EXPECT_EQ(
      map->GetRoute(MapBase::ROUTE_TYPE::DEFAULT, map->GetChip(4, 1), start[0], start[1], nullptr, &open).distance_, 4);
  EXPECT_EQ(Route(*map, 0, 1, 4, 1).distance_, 6);
  map->GetChip(2, 1).modelID_ = ids::GRASS;
  map->InitDirectWalkableMap();
  EXPECT_EQ(Route(*map, 0, 1, 4, 1).distance_, 4);
}

// The search written out plainly: every node reset, a heap that compares the
// nodes' own costs and swaps, the whole grid flooded, the exclusion cell opened
// in a copy of the grid (the map's own grid unless another is given; none
// opens every step). The cells of the path from the start to the target.
std::vector<std::pair<int32_t, int32_t>> PlainPath(const Map& map, int32_t fx, int32_t fy, int32_t tx, int32_t ty,
                                                   const POS* exclude, const WalkableGrid* grid = nullptr,
                                                   bool noGrid = false) {
  const WalkableGrid& walk = grid ? *grid : map.directWalkableList_;
  const int32_t w = map.GetWidthNum(), h = map.GetHeightNum();
  struct N {
    int32_t cost = MapBase::COST_NONE;
    int32_t from = -1;
    bool fix = false;
  };
  std::vector<N> nodes(static_cast<size_t>(w * h));
  if (noGrid) exclude = nullptr;
  auto open = [&](int32_t x, int32_t y, int32_t d) {
    if (noGrid || (exclude && exclude->X == x && exclude->Y == y)) return true;
    const auto& r = *walk[y][x];
    return d < 0 ? r.CENTER : r.Get(d);
  };
  std::vector<int32_t> heap;
  auto less = [&](int32_t a, int32_t b) {
    return nodes[static_cast<size_t>(a)].cost < nodes[static_cast<size_t>(b)].cost;
  };
  auto push = [&](int32_t n) {
    heap.push_back(n);
    for (size_t i = heap.size() - 1; i > 0 && less(heap[i], heap[(i - 1) / 2]); i = (i - 1) / 2) {
      std::swap(heap[i], heap[(i - 1) / 2]);
    }
  };
  auto pop = [&] {
    const int32_t root = heap[0];
    heap[0] = heap.back();
    heap.pop_back();
    for (size_t i = 0;;) {
      size_t c = 2 * i + 1;
      if (c >= heap.size()) break;
      if (c + 1 < heap.size() && less(heap[c + 1], heap[c])) ++c;
      if (!less(heap[c], heap[i])) break;
      std::swap(heap[c], heap[i]);
      i = c;
    }
    return root;
  };
  nodes[static_cast<size_t>(fy * w + fx)].cost = 0;
  push(fy * w + fx);
  while (!heap.empty()) {
    const int32_t u = pop();
    N& nu = nodes[static_cast<size_t>(u)];
    if (nu.fix) continue;
    nu.fix = true;
    const int32_t ux = u % w, uy = u / w;
    for (int32_t d = 0; d < 4; ++d) {
      const int32_t vx = ux + MapBase::DIRECT[static_cast<size_t>(d)][0];
      const int32_t vy = uy + MapBase::DIRECT[static_cast<size_t>(d)][1];
      if (vx < 0 || vy < 0 || vx >= w || vy >= h) continue;
      const bool vExcluded = exclude && exclude->X == vx && exclude->Y == vy;
      if (!vExcluded && !open(ux, uy, d)) continue;
      if (!open(vx, vy, -1)) continue;
      const int32_t v = vy * w + vx;
      if (nu.from == v) continue;
      N& nv = nodes[static_cast<size_t>(v)];
      if (nu.cost + 1 <= nv.cost) {
        nv.from = u;
        nv.cost = nu.cost + 1;
        push(v);
      }
    }
  }
  std::vector<std::pair<int32_t, int32_t>> path;
  const int32_t start = fy * w + fx;
  int32_t c = ty * w + tx;
  if (nodes[static_cast<size_t>(c)].cost == MapBase::COST_NONE) return path;
  for (; c != start; c = nodes[static_cast<size_t>(c)].from) path.insert(path.begin(), {c % w, c / w});
  return path;
}

TEST_F(RouteTest, RoutesMatchThePlainSearchOnRandomGridsSearchAfterSearch) {
  std::mt19937 rng(1234);
  for (int32_t grid = 0; grid < 6; ++grid) {
    const int32_t w = 6 + grid * 3, h = 5 + grid * 2;
    Layout l(w, h);
    for (int32_t y = 0; y < h; ++y) {
      for (int32_t x = 0; x < w; ++x) {
        if (rng() % 4 == 0) l.Cell(x, y, ids::WALL);
      }
    }
    auto map = StartMap(l);
    // Many searches on one map: each must forget what the one before reached.
    for (int32_t k = 0; k < 60; ++k) {
      const int32_t fx = static_cast<int32_t>(rng() % w), fy = static_cast<int32_t>(rng() % h);
      const int32_t tx = static_cast<int32_t>(rng() % w), ty = static_cast<int32_t>(rng() % h);
      const POS ex(static_cast<int32_t>(rng() % w), static_cast<int32_t>(rng() % h));
      const POS* exclude = k % 3 == 0 ? &ex : nullptr;
      if (fx == tx && fy == ty) continue;
      const auto want = PlainPath(*map, fx, fy, tx, ty, exclude);
      const auto r = Route(*map, fx, fy, tx, ty, exclude);
      ASSERT_EQ(r.distance_, static_cast<int32_t>(want.size())) << grid << ":" << k;
      for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(r.moveList_[2 * i + 1][2], want[i].first) << grid << ":" << k << " step " << i;
        EXPECT_EQ(r.moveList_[2 * i + 1][3], want[i].second) << grid << ":" << k << " step " << i;
      }
    }
  }
}

// Road networks as the town has them (lines every fourth cell, a few cut),
// large enough that many equal costs wait in the queue at once: the ties
// fall as the plain search lets them, with and without an exclusion cell.
TEST_F(RouteTest, RoutesMatchThePlainSearchOnLargeRoadNetworks) {
  std::mt19937 rng(4141);
  for (const int32_t n : {32, 48, 64}) {
    Layout l(n, n);
    for (int32_t y = 0; y < n; ++y) {
      for (int32_t x = 0; x < n; ++x) {
        const bool road = (x % 4 == 0 || y % 4 == 0) && rng() % 12 != 0;
        if (!road) l.Cell(x, y, ids::WALL);
      }
    }
    auto map = StartMap(l);
    for (int32_t k = 0; k < 40; ++k) {
      const int32_t fx = static_cast<int32_t>(rng() % n / 4 * 4), fy = static_cast<int32_t>(rng() % n);
      const int32_t tx = static_cast<int32_t>(rng() % n), ty = static_cast<int32_t>(rng() % n / 4 * 4);
      const POS ex(static_cast<int32_t>(rng() % n), static_cast<int32_t>(rng() % n));
      const POS* exclude = k % 4 == 0 ? &ex : nullptr;
      if (fx == tx && fy == ty) continue;
      const auto want = PlainPath(*map, fx, fy, tx, ty, exclude);
      const auto r = Route(*map, fx, fy, tx, ty, exclude);
      ASSERT_EQ(r.distance_, static_cast<int32_t>(want.size())) << n << ":" << k;
      for (size_t i = 0; i < want.size(); ++i) {
        ASSERT_EQ(r.moveList_[2 * i + 1][2], want[i].first) << n << ":" << k << " step " << i;
        ASSERT_EQ(r.moveList_[2 * i + 1][3], want[i].second) << n << ":" << k << " step " << i;
      }
    }
  }
}

// The same over many seeds, sizes, shapes and direction grids: strips one
// cell wide, open fields (wide costs, many cells reached twice), scattered
// walls of several densities, road networks of several spacings, and besides
// the map's own grid a grid of random one-way directions and no grid at all;
// targets on walls, exclusion cells and searches one after another on a map.
TEST_F(RouteTest, RoutesMatchThePlainSearchOverManySeedsShapesAndGrids) {
  std::mt19937 rng(77);
  int32_t compared = 0, reachedCount = 0;
  for (int32_t seed = 0; seed < 90; ++seed) {
    const int32_t shape = seed % 6;
    int32_t w = 1 + static_cast<int32_t>(rng() % 40), h = 1 + static_cast<int32_t>(rng() % 40);
    if (shape == 0) (rng() % 2 ? w : h) = 1;
    if (shape == 1) w = h = 50 + static_cast<int32_t>(rng() % 51);
    const uint32_t density = shape == 2 ? 10 + static_cast<uint32_t>(rng() % 50) : shape == 3 ? 5 : 0;
    const int32_t spacing = shape == 4 ? 2 + static_cast<int32_t>(rng() % 5) : 0;
    Layout l(w, h);
    for (int32_t y = 0; y < h; ++y) {
      for (int32_t x = 0; x < w; ++x) {
        bool wall = density > 0 && rng() % 100 < density;
        if (spacing > 0) wall = (x % spacing != 0 && y % spacing != 0) || rng() % 10 == 0;
        if (wall) l.Cell(x, y, ids::WALL);
      }
    }
    auto map = StartMap(l);
    // A grid of random directions, most of them open, and some cells one may
    // not stand on.
    WalkableGrid oneWay(h);
    for (int32_t y = 0; y < h; ++y) {
      oneWay[y] = Array<std::shared_ptr<DirectWalkable>>(w);
      for (int32_t x = 0; x < w; ++x) {
        auto r = std::make_shared<DirectWalkable>();
        for (int32_t d = 0; d < 4; ++d) r->Set(d, rng() % 5 != 0);
        r->CENTER = rng() % 8 != 0;
        oneWay[y][x] = std::move(r);
      }
    }
    const int32_t searches = shape == 1 ? 8 : 30;
    for (int32_t k = 0; k < searches; ++k) {
      const int32_t fx = static_cast<int32_t>(rng() % w), fy = static_cast<int32_t>(rng() % h);
      const int32_t tx = static_cast<int32_t>(rng() % w), ty = static_cast<int32_t>(rng() % h);
      if (fx == tx && fy == ty) continue;
      const POS ex(static_cast<int32_t>(rng() % w), static_cast<int32_t>(rng() % h));
      const POS* exclude = k % 5 == 0 ? &ex : nullptr;
      const int32_t gridKind = static_cast<int32_t>(rng() % 3);  // the map's, the one-way one, none
      const WalkableGrid* grid = gridKind == 0 ? &map->directWalkableList_ : gridKind == 1 ? &oneWay : nullptr;
      const auto want = PlainPath(*map, fx, fy, tx, ty, exclude, grid, gridKind == 2);
      const auto start = map->GetCellCenter(fx, fy);
      const auto r =
          map->GetRoute(MapBase::ROUTE_TYPE::DEFAULT, map->GetChip(tx, ty), start[0], start[1], exclude, grid);
      ASSERT_EQ(r.distance_, static_cast<int32_t>(want.size())) << seed << ":" << k << " grid " << gridKind;
      ASSERT_EQ(r.moveList_.size(), 2 * want.size()) << seed << ":" << k;
      for (size_t i = 0; i < want.size(); ++i) {
        ASSERT_EQ(r.moveList_[2 * i + 1][2], want[i].first) << seed << ":" << k << " step " << i;
        ASSERT_EQ(r.moveList_[2 * i + 1][3], want[i].second) << seed << ":" << k << " step " << i;
      }
      ++compared;
      if (!want.empty()) ++reachedCount;
    }
  }
  // Most searches find a route, and some do not.
  EXPECT_GT(reachedCount, compared / 2);
  EXPECT_LT(reachedCount, compared);
}

// A map whose search state can be set forward: the search's keys, which grow
// from search to search, come to their end and start again from 0.
class KeyEndMap : public Map {
 public:
  void SetKeyBase(uint32_t base) { keyBase_ = base; }
  uint32_t KeyBase() const { return keyBase_; }
};

TEST_F(RouteTest, RoutesStayTheSameWhenTheSearchKeysStartAgain) {
  Layout l(30, 30);
  std::mt19937 rng(5);
  for (int32_t i = 0; i < 120; ++i)
    l.Cell(static_cast<int32_t>(rng() % 30), static_cast<int32_t>(rng() % 30), ids::WALL);
  l.Cell(0, 0, ids::GRASS).Cell(28, 29, ids::GRASS).Cell(29, 29, ids::GRASS).Cell(15, 15, ids::WALL);
  auto map = std::make_shared<KeyEndMap>();
  AppData::GetInstance().mapList_.push_back(map);
  map->Init(nullptr, l.Text());
  // A first search reaches every cell it can (its target is a wall), with
  // the first keys; the keys are then set just below their end, and short
  // searches in a corner take them past it (a search takes the cells' count
  // and one keys). Had the keys only run over, the next search would take the
  // first one's keys again, and read its cells as reached.
  EXPECT_EQ(Route(*map, 0, 0, 15, 15).distance_, 0);
  const uint32_t keys = 30 * 30 + 1;
  map->SetKeyBase(static_cast<uint32_t>(0x100000000ull - 3 * keys + map->KeyBase() - keys));
  for (int32_t k = 0; k < 3; ++k) EXPECT_EQ(Route(*map, 28, 29, 29, 29).distance_, 1);
  EXPECT_LT(map->KeyBase(), 0x80000000u);  // started again
  for (int32_t k = 0; k < 20; ++k) {
    const int32_t fx = static_cast<int32_t>(rng() % 30), fy = static_cast<int32_t>(rng() % 30);
    const int32_t tx = static_cast<int32_t>(rng() % 30), ty = static_cast<int32_t>(rng() % 30);
    if (fx == tx && fy == ty) continue;
    const auto want = PlainPath(*map, fx, fy, tx, ty, nullptr);
    const auto r = Route(*map, fx, fy, tx, ty);
    ASSERT_EQ(r.distance_, static_cast<int32_t>(want.size())) << k;
    for (size_t i = 0; i < want.size(); ++i) ASSERT_EQ(r.moveList_[2 * i + 1][2], want[i].first) << k << " step " << i;
  }
}

struct SlopeCase {
  const char* name;
  int32_t neighbourLayer;
  bool neighbourIsSlope;
  int32_t slopeDirect;
  bool connected;
};

// A flat cell at (1, 1) on layer 0 and its neighbour (2, 1), which lies in
// direction FRONT_RIGHT.
TEST_F(RouteTest, SlopeConnectivity) {
  const int32_t toward = MapChipBase::DIRECT::BACK_LEFT;  // faces the flat cell
  const int32_t away = MapChipBase::DIRECT::FRONT_RIGHT;  // faces away from it
  // clang-format off
  const std::vector<SlopeCase> cases = {
      {"slope on layer 0 facing it", 0, true, toward, true},
      {"slope on layer 1 facing away", 1, true, away, true},
      {"flat cell on layer 1", 1, false, 0, false},
      {"flat cell on layer 0", 0, false, 0, true},
  };
  // clang-format on
  for (const auto& c : cases) {
    Layout l(4, 3);
    const auto ft = MapChipBase::GetFlipTurn(c.slopeDirect);
    if (c.neighbourIsSlope) {
      l.Cell(2, 1, ids::GRASS, ids::SLOPE, ft[0], ft[1], -1, c.neighbourLayer);
    } else {
      l.Cell(2, 1, ids::GRASS, -1, 0, 0, -1, c.neighbourLayer);
    }
    auto map = StartMap(l);
    EXPECT_EQ(map->IsDirectWalkable(1, 1).FRONT_RIGHT, c.connected) << c.name;
  }
}

TEST_F(RouteTest, BaseCellOnLayerOneMeetsASlopeBelowButNotFlatGround) {
  Layout l(4, 3);
  const auto ft = MapChipBase::GetFlipTurn(MapChipBase::DIRECT::FRONT_RIGHT);
  l.Cell(1, 1, ids::GRASS, ids::SHOP, 0, 0, -1, 1);
  l.Cell(2, 1, ids::GRASS, ids::SLOPE, ft[0], ft[1], -1, 0);
  auto map = StartMap(l);
  EXPECT_TRUE(map->IsDirectWalkable(1, 1).FRONT_RIGHT);
  EXPECT_FALSE(map->IsDirectWalkable(1, 1).FRONT_LEFT);  // (1, 2) is flat on layer 0
}

TEST_F(RouteTest, EmptyHouseFacingFrontLeftIsEnteredFromTheMiddleOfItsFront) {
  Layout l(8, 8);
  const auto ft = MapChipBase::GetFlipTurn(MapChipBase::DIRECT::FRONT_LEFT);
  l.Cell(4, 4, ids::GRASS, ids::EMPTY_HOUSE, ft[0], ft[1]);
  auto map = StartMap(l);
  const auto& front = map->GetChip(4, 4).frontPosList_;
  ASSERT_EQ(front.size(), 3u);
  EXPECT_EQ(front[0], (StructPos{4, 5}));
  EXPECT_EQ(map->GetFrontPos(4, 4, true), (StructPos{3, 5}));
}

// The front cells of a model on a cell, made as they are walked: along the
// side it faces, a harbour along the other side, the cells failing the front
// check passed over when asked; the list is the same walk written down.
TEST_F(RouteTest, FrontCellsRunAlongTheFacedSideAndSkipUnwalkableOnesWhenAsked) {
  using D = MapChipBase::DIRECT;
  struct Case {
    const char* what;
    int32_t model, direct;
    bool check;
    std::vector<StructPos> cells;
  } cases[] = {
      {"back left", ids::HOUSE, D::BACK_LEFT, false, {{1, 4}, {1, 3}, {1, 2}}},
      {"front right", ids::HOUSE, D::FRONT_RIGHT, false, {{5, 4}, {5, 3}, {5, 2}}},
      {"back right", ids::HOUSE, D::BACK_RIGHT, false, {{4, 1}, {3, 1}, {2, 1}}},
      {"front left", ids::HOUSE, D::FRONT_LEFT, false, {{4, 5}, {3, 5}, {2, 5}}},
      {"front left, the wall passed over", ids::HOUSE, D::FRONT_LEFT, true, {{4, 5}, {2, 5}}},
      {"a harbour facing front left is entered from behind", ids::HARBOR, D::FRONT_LEFT, false, {{4, 2}, {3, 2}}},
      {"a harbour, the wall passed over", ids::HARBOR, D::FRONT_LEFT, true, {{4, 2}}},
  };
  Layout l(8, 8);
  l.Cell(3, 5, ids::WALL).Cell(3, 2, ids::WALL);
  auto map = StartMap(l);
  const MapChip& chip = map->GetChip(4, 4);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ChipModelData& model = ChipModelData::GetData(c.model);
    std::vector<StructPos> walked;
    for (const StructPos& p : map->EnumerateFrontPos(chip, model, c.direct, c.check)) walked.push_back(p);
    EXPECT_EQ(walked, c.cells);
    EXPECT_EQ(map->GetFrontPosList(chip, model, c.direct, c.check), c.cells);
  }
}

// A harbour may face the sea at a front cell of sea ground, not a slope, on
// its own layer.
TEST_F(RouteTest, AHarboursFrontCellMustBeLevelSea) {
  Layout l(6, 3);
  l.Cell(1, 1, ids::SEA).Cell(2, 1, ids::SEA, -1, 0, 0, -1, 1).Cell(3, 1, ids::SEA, ids::SLOPE);
  l.Cell(4, 1, ids::GRASS);
  auto map = StartMap(l);
  const MapChip& base = map->GetChip(0, 1);
  struct Case {
    const char* what;
    int32_t x, y;
    bool harbour;
  } cases[] = {
      {"level sea", 1, 1, true}, {"sea a layer up", 2, 1, false},   {"a slope on the sea", 3, 1, false},
      {"grass", 4, 1, false},    {"outside the grid", 6, 1, false}, {"outside, negative", -1, 1, false},
  };
  for (const Case& c : cases) EXPECT_EQ(map->CheckFrontPosHarbor(base, c.x, c.y), c.harbour) << c.what;
}

// After a search that could not reach its target, the target moves to the
// nearest cell the search reached, ring by ring, each ring row by row from
// the top; a reached target stays; with no search to go by nothing moves.
TEST_F(RouteTest, AnUnreachedTargetMovesToTheNearestReachedCell) {
  Layout l(5, 3);
  l.Cell(2, 0, ids::WALL).Cell(2, 1, ids::WALL).Cell(2, 2, ids::WALL);
  auto map = StartMap(l);
  int32_t x = 4, y = 1;
  EXPECT_FALSE(map->ChkAround(x, y)) << "no search yet";
  EXPECT_EQ(x, 4);
  ASSERT_EQ(map->GetNode(0, 1, 4, 1, nullptr, &map->directWalkableList_), nullptr);
  struct Case {
    const char* what;
    int32_t x, y, toX, toY;
  } cases[] = {
      {"behind the wall", 4, 1, 1, 0},
      {"on the wall", 2, 2, 1, 1},
      {"beyond the grid's right", 10, 1, 1, 0},
      {"a reached cell stays", 0, 2, 0, 2},
  };
  for (const Case& c : cases) {
    int32_t cx = c.x, cy = c.y;
    EXPECT_TRUE(map->ChkAround(cx, cy)) << c.what;
    EXPECT_EQ((StructPos{cx, cy}), (StructPos{c.toX, c.toY})) << c.what;
  }
  // The search that found its target leaves it where it is.
  ASSERT_NE(map->GetNode(4, 0, 4, 2, nullptr, &map->directWalkableList_), nullptr);
  x = 4;
  y = 2;
  EXPECT_TRUE(map->ChkAround(x, y));
  EXPECT_EQ((StructPos{x, y}), (StructPos{4, 2}));
  // A search that could not start reached nothing.
  EXPECT_EQ(map->GetNode(-1, 0, 4, 2, nullptr, &map->directWalkableList_), nullptr);
  x = 4;
  EXPECT_FALSE(map->ChkAround(x, y));
  EXPECT_EQ(x, 4);
}

TEST_F(RouteTest, OpeningFollowsDaysFeverAndHours) {
  auto map = StartMap(Layout(6, 6));
  map->Build(POS(1, 1), 0, ids::WEEKDAY_SHOP, false, 0, 0, false, true);
  map->Build(POS(4, 4), 0, ids::HOTEL, false, 0, 0, false, true);
  auto shop = map->FindBuilding(1, 1);
  auto hotel = map->FindBuilding(4, 4);
  AppData& app = AppData::GetInstance();
  app.fever_ = std::make_shared<Fever>();
  app.SetSaveI(AppData::SAVEI_HOUR, 2);
  ASSERT_TRUE(app.IsActivityTime());
  app.SetSaveI(AppData::SAVEI_HOLIDAY, 0);
  EXPECT_TRUE(map->IsOpen(*shop));
  app.SetSaveI(AppData::SAVEI_HOLIDAY, 1);
  EXPECT_FALSE(map->IsOpen(*shop));
  app.fever_->isActive_ = true;
  EXPECT_TRUE(map->IsOpen(*shop));
  // Night: only the hotel.
  app.SetSaveI(AppData::SAVEI_HOUR, AppData::GetHourMax() - 1);
  ASSERT_FALSE(app.IsActivityTime());
  EXPECT_FALSE(map->IsOpen(*shop));
  EXPECT_TRUE(map->IsOpen(*hotel));
}

}  // namespace
}  // namespace ardel::game::testing
