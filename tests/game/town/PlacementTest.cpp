// The town screen's decide in the build state: trees planted from stock up
// to the shortage, a road charged only for the cells it changes, the money
// check against the whole cost, the refusals and their toasts.
#include <gtest/gtest.h>

#include "game/map/ChipModel.h"
#include "game/state/Toast.h"
#include "game/town/GameForm.h"
#include "tests/game/map/MapFixture.h"

namespace ardel::game::testing {
namespace {

// Runs the decide step of GameForm's build state on a 12 x 12 map with five small chip types.
// SetUp loads the types, starts the map and hands it to the form. A test then picks a type with
// StartBuild, names the cells through Range or a POS of its own, and calls TouchEvent_Build or
// asks IsOut. Results are read back from the map's cells, the type's stock, the AppData money and
// the Toast list. AppData and Toast outlive a single test, so toasts are cleared first and money
// is set from its current value.
constexpr int32_t TREE = 7000;

class TownPlacementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto grass = Type(ids::GRASS, ChipModelData::TYPE::ROAD, 0);
    grass->isWalkable_ = true;
    grass->isPossibleReplace_ = true;
    auto road = Type(ids::ROAD, ChipModelData::TYPE::ROAD, 0);
    road->isWalkable_ = true;
    road->isPossibleReplace_ = true;
    road->buildCost_ = Array<int32_t>{5, 5, 0};
    auto tree = Type(TREE, ChipModelData::TYPE::NATURE, 0);
    tree->shape_ = ChipModelData::SHAPE::SOLID;
    tree->isStocked_ = true;
    auto shop = Type(ids::SHOP, ChipModelData::TYPE::BUILDING_1x1, 0);
    shop->shape_ = ChipModelData::SHAPE::SOLID;
    shop->buildCost_ = Array<int32_t>{300, 300, 0};
    auto big = Type(ids::BIG, ChipModelData::TYPE::BUILDING_2x2, 1);
    big->shape_ = ChipModelData::SHAPE::SOLID;
    LoadTypes({grass, road, tree, shop, big});
    map_ = StartMap(Layout(12, 12));
    form_.map_ = map_;
    form_.state_ = GameForm::STATE_BUILD;
    // The tests count messages exactly, so one left by an earlier test would break them.
    Toast::Clear();
  }
  // The two ends travel differently: the start is a cell held by the form, the far end is the
  // saved cursor, stored as the cell's centre in map coordinates, not as cell indices.
  void Range(POS from, POS to) {
    form_.buildStartPos_ = std::make_shared<POS>(from);
    const MapChip& c = map_->GetChip(to);
    AppData::GetInstance().SetSaveI(AppData::SAVEI_CURSOR_X, c.GetCenterX());
    AppData::GetInstance().SetSaveI(AppData::SAVEI_CURSOR_Y, c.GetCenterY());
  }
  int32_t TreesOnMap() const {
    int32_t n = 0;
    for (const auto& b : map_->buildingList_) n += b->modelData_->id_ == TREE && !b->delete_ ? 1 : 0;
    return n;
  }
  std::shared_ptr<RecordingMapServices> services_ = std::make_shared<RecordingMapServices>();
  // Members initialise in declaration order, so services_ must stay above this line.
  ScopedService<MapServices> scope_{services_};
  std::shared_ptr<Map> map_;
  GameForm form_;
};

TEST_F(TownPlacementTest, ThreeTreesInStockOverFivePlantableCellsPlantThreeAndShowTheShortage) {
  form_.StartBuild(TypeRecord(TREE));
  TypeRecord(TREE)->haveNum_ = 3;
  Range(POS(2, 3), POS(6, 3));
  EXPECT_EQ(form_.GetBuildPosList().size(), 5u);
  form_.TouchEvent_Build(&form_.curCelPos_);
  EXPECT_EQ(TreesOnMap(), 3);
  EXPECT_EQ(TypeRecord(TREE)->haveNum_, 0);
  EXPECT_EQ(Toast::Messages().size(), 1u);
  // The decide consumes the start cell, so another range needs a new Range call.
  EXPECT_EQ(form_.buildStartPos_, nullptr);
  // The planted cells are the first three of the range.
  EXPECT_NE(map_->GetChip(2, 3).topModelID_, -1);
  EXPECT_NE(map_->GetChip(4, 3).topModelID_, -1);
  EXPECT_EQ(map_->GetChip(5, 3).topModelID_, -1);
}

TEST_F(TownPlacementTest, ARoadOverMixedCellsChargesAndChangesOnlyTheCellsThatAreNotRoad) {
  map_->SetModelId(map_->GetChip(4, 5), ChipModelData::GetData(ids::ROAD));
  form_.StartBuild(TypeRecord(ids::ROAD));
  AppData& app = AppData::GetInstance();
  // AddMoney takes a difference: with 30 in hand it adds 70, giving 100 whatever was there before.
  app.AddMoney(100 - app.GetMoney(), false);
  Range(POS(3, 5), POS(5, 5));
  form_.TouchEvent_Build(&form_.curCelPos_);
  // Of x = 3, 4, 5 the middle cell is already road, so two cells at 5 each leave 90.
  EXPECT_EQ(app.GetMoney(), 100 - 2 * 5);
  for (int32_t x = 3; x <= 5; ++x) EXPECT_EQ(map_->GetChip(x, 5).modelID_, ids::ROAD) << x;
  EXPECT_EQ(map_->GetChip(6, 5).modelID_, ids::GRASS);
  // Only road cells: nothing changes and nothing is charged.
  Range(POS(3, 5), POS(5, 5));
  form_.TouchEvent_Build(&form_.curCelPos_);
  EXPECT_EQ(app.GetMoney(), 90);
  EXPECT_TRUE(Toast::Messages().empty());
}

TEST_F(TownPlacementTest, ExactlyEnoughMoneyBuildsAndLeavesNothingOneLessIsRefused) {
  form_.StartBuild(TypeRecord(ids::SHOP));
  AppData& app = AppData::GetInstance();
  app.AddMoney(299 - app.GetMoney(), false);
  const POS at(5, 5);
  form_.TouchEvent_Build(&at);
  EXPECT_EQ(map_->FindBuilding(5, 5), nullptr);
  EXPECT_EQ(Toast::Messages().size(), 1u);
  EXPECT_EQ(app.GetMoney(), 299);
  app.AddMoney(1, false);
  form_.TouchEvent_Build(&at);
  ASSERT_NE(map_->FindBuilding(5, 5), nullptr);
  EXPECT_EQ(app.GetMoney(), 0);
  EXPECT_FALSE(TypeRecord(ids::SHOP)->isNew_);
}

TEST_F(TownPlacementTest, AFootprintOnUnlevelGroundDoesNotFit) {
  form_.StartBuild(TypeRecord(ids::BIG));
  EXPECT_FALSE(form_.IsOut(map_->GetChip(5, 5)));
  // The footprint of (5, 5) runs back to (4, 4), so raising that far corner alone is enough to
  // refuse it.
  map_->GetChip(4, 4).AddLayer(1);
  EXPECT_TRUE(form_.IsOut(map_->GetChip(5, 5)));
  // The grid's edge: the footprint would leave it.
  EXPECT_TRUE(form_.IsOut(map_->GetChip(0, 5)));
}

}  // namespace
}  // namespace ardel::game::testing
