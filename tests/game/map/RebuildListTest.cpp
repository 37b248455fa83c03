// A new game's rebuild records: one per position of the recipe table, an
// empty position giving one without a recipe, in table order.
#include <gtest/gtest.h>

#include "game/map/Rebuilding.h"
#include "tests/game/map/MapFixture.h"

namespace ardel::game::testing {
namespace {

std::string Recipe(int32_t id) {
  RebuildingData r;
  r.id_ = id;
  r.beforeModelId_ = ids::SHOP;
  r.afterModelId_ = ids::BIG;
  r.cost_ = Array<int32_t>{10};
  r.cond_ = Array<int32_t>{0, 0, 0, 0, 0};
  r.condModelId_ = -1;
  r.condModelIdList_ = Array<int32_t>(0);
  r.hintTownRank_ = -1;
  r.hintCost_ = Array<int32_t>(0);
  return ToLine(r) + "\n";
}

TEST(RebuildListTest, ANewGameHasOneRecordPerTablePositionAndNoneForAnEmptyOne) {
  // Recipes 0 and 2: position 1 is empty.
  LoadTypes({}, "", "", 500, 1, {{"Rebuilding.txt", Recipe(0) + Recipe(2)}});
  ASSERT_EQ(Data::GetInstance().rebuildingData().Length(), 3);
  Rebuilding::InitList();
  const auto& list = AppData::GetInstance().rebuildingList_;
  ASSERT_EQ(list.size(), 3u);
  ASSERT_TRUE(list[0] && list[0]->data_);
  EXPECT_EQ(list[0]->data_->id_, 0);
  ASSERT_TRUE(list[1]);
  EXPECT_EQ(list[1]->data_, nullptr) << "the empty position's record has no recipe";
  ASSERT_TRUE(list[2] && list[2]->data_);
  EXPECT_EQ(list[2]->data_->id_, 2);
  // The record without a recipe is offered from no type.
  EXPECT_EQ(Rebuilding::GetRebuildingList(ChipModelData::GetData(ids::SHOP)).size(), 2u);
}

}  // namespace
}  // namespace ardel::game::testing
