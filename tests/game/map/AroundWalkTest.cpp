// The walk over the buildings around a place: each building once, in the
// order its first cell is met, the same as the list of the buildings around,
// also in a dense town, with a cell of another location left out, and with a
// second walk started from inside a visit.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/game/map/MapFixture.h"

namespace ardel::game::testing {
namespace {

class AroundWalkTest : public ::testing::Test {
 protected:
  void SetUp() override { LoadTypes(); }
  std::shared_ptr<RecordingMapServices> services_ = std::make_shared<RecordingMapServices>();
  ScopedService<MapServices> scope_{services_};
};

std::vector<const MapBuilding*> Walked(const Map& map, const POS& pos, int32_t size, int32_t range) {
  std::vector<const MapBuilding*> out;
  map.ForEachAroundBuilding(pos, size, range, [&](const MapBuilding& b) { out.push_back(&b); });
  return out;
}

std::vector<const MapBuilding*> Listed(const Map& map, const POS& pos, int32_t size, int32_t range) {
  std::vector<const MapBuilding*> out;
  for (const auto& b : map.GetAroundBuildingList(pos, size, range)) out.push_back(b.get());
  return out;
}

TEST_F(AroundWalkTest, EachBuildingOnceInTheOrderOfItsFirstCellAsTheListHasThem) {
  Layout layout(14, 14);
  // A cell of another location under a shop: that shop is not around.
  layout.Cell(1, 9, ids::GRASS, -1, 0, 0, 3);
  auto map = StartMap(layout);
  // Large buildings over several cells of the walk, shops packed between.
  map->Build(POS(4, 4), 2, ids::HUGE, false, 0, 0, false, true);
  map->Build(POS(8, 3), 1, ids::BIG, false, 0, 0, false, true);
  map->Build(POS(11, 8), 2, ids::HUGE, false, 0, 0, false, true);
  for (int32_t y = 6; y < 12; ++y) {
    for (int32_t x = 0; x < 8; ++x) {
      if ((x + y) % 2 == 0) map->Build(POS(x, y), 0, ids::SHOP, false, 0, 0, false, true);
    }
  }
  map->FinalSetTopModelId(false);
  ASSERT_GT(map->buildingList_.size(), 20u);
  struct Case {
    POS pos;
    int32_t size, range;
  };
  const Case cases[] = {
      {POS(6, 6), 0, 3}, {POS(4, 4), 2, 2}, {POS(9, 9), 1, 6}, {POS(0, 0), 0, 20}, {POS(13, 13), 0, 1}};
  for (const Case& c : cases) {
    const auto walked = Walked(*map, c.pos, c.size, c.range);
    EXPECT_EQ(walked, Listed(*map, c.pos, c.size, c.range)) << c.pos.X << "," << c.pos.Y << " range " << c.range;
    // The same walk again gives the same buildings.
    EXPECT_EQ(Walked(*map, c.pos, c.size, c.range), walked);
  }
  // The shop on the other location's cell is in no walk.
  const auto all = Walked(*map, POS(0, 0), 0, 20);
  const auto shopThere = map->GetBuildingAt(1, 9);
  ASSERT_TRUE(shopThere);
  EXPECT_EQ(std::count(all.begin(), all.end(), shopThere.get()), 0);
}

TEST_F(AroundWalkTest, AWalkStartedInsideAVisitLeavesTheOuterWalkWhole) {
  auto map = StartMap(Layout(10, 10));
  map->Build(POS(5, 5), 2, ids::HUGE, false, 0, 0, false, true);
  for (int32_t x = 0; x < 10; x += 2) map->Build(POS(x, 8), 0, ids::SHOP, false, 0, 0, false, true);
  map->FinalSetTopModelId(false);
  const auto want = Listed(*map, POS(4, 9), 0, 4);
  ASSERT_GE(want.size(), 3u);
  std::vector<const MapBuilding*> outer;
  map->ForEachAroundBuilding(POS(4, 9), 0, 4, [&](const MapBuilding& b) {
    outer.push_back(&b);
    // Around the same buildings again, from elsewhere: it meets them anew.
    EXPECT_EQ(Walked(*map, POS(5, 5), 2, 4), Listed(*map, POS(5, 5), 2, 4));
  });
  EXPECT_EQ(outer, want);
}

}  // namespace
}  // namespace ardel::game::testing
