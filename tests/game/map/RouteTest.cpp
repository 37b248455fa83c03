// Walkability and routes: waypoints on an open grid, slope connections, the
// tie rule of the search, the exclusion cell, entrances and opening hours.
#include <gtest/gtest.h>

#include <cstdlib>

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
  EXPECT_EQ(map->GetRoute(MapBase::ROUTE_TYPE::ONLY_DISTANCE, map->GetChip(2, 1), 24, 12, nullptr,
                          &map->directWalkableList_)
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
  const int32_t toward = MapChipBase::DIRECT::BACK_LEFT;   // faces the flat cell
  const int32_t away = MapChipBase::DIRECT::FRONT_RIGHT;    // faces away from it
  const std::vector<SlopeCase> cases = {
      {"slope on layer 0 facing it", 0, true, toward, true},
      {"slope on layer 1 facing away", 1, true, away, true},
      {"flat cell on layer 1", 1, false, 0, false},
      {"flat cell on layer 0", 0, false, 0, true},
  };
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
