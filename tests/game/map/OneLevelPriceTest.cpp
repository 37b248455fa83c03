// With a level table of one level, that level is the top one: the price a
// building charges and the type's price detail both take the pair's value
// for the highest level, and so do the salary and the level bonuses.
#include <gtest/gtest.h>

#include "tests/game/map/MapFixture.h"

namespace ardel::game::testing {
namespace {

TEST(OneLevelPriceTest, TheBuildingAndItsTypeAnswerTheHighestLevelsValue) {
  auto shop = Type(ids::SHOP, ChipModelData::TYPE::BUILDING_1x1, 0);
  shop->buildingRankDataId_ = 0;
  shop->visitPrice_ = Array<int32_t>{10, 50};
  shop->salary_ = Array<int32_t>{100, 500};
  LoadTypes({shop});  // one level
  ASSERT_EQ(BuildingLevelData::GetLevelMax(), 1);
  auto map = StartMap(Layout(6, 6));
  map->Build(POS(2, 2), 0, ids::SHOP, false, 0, 0, false, true);
  auto b = map->FindBuilding(2, 2);
  ASSERT_TRUE(b);
  EXPECT_EQ(b->GetVisitPrice(), 50) << "the price charged";
  EXPECT_EQ(TypeRecord(ids::SHOP)->GetVisitPriceDetail().BasePrice, 50) << "the price shown";
  EXPECT_EQ(b->GetSalary(), 500);
  EXPECT_EQ(b->GetLevelBonusValue(3, 9), 9);
  EXPECT_EQ(b->GetLevelBonusValue(0, 9), 0);
}

}  // namespace
}  // namespace ardel::game::testing
