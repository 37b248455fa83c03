// Placing and removing buildings: clearing what a footprint touches, the
// removal pass with stock return and backup households, construction and
// completion with its first-of-type rewards, ground painting and harbours.
#include <gtest/gtest.h>

#include "tests/game/map/MapFixture.h"

namespace ardel::game::testing {
namespace {

// services_ must stay declared before scope_, which is built from it. Both exist before SetUp
// runs, so types load with the recording services in place. GoogleTest makes a new fixture for
// each test, so the counters start at zero.
class PlacementTest : public ::testing::Test {
 protected:
  void SetUp() override { LoadTypes(); }
  std::shared_ptr<RecordingMapServices> services_ = std::make_shared<RecordingMapServices>();
  ScopedService<MapServices> scope_{services_};
};

// A position names the footprint's highest cell, and the size says how far it reaches back. The
// 3x3 at (4, 4) with size 2 covers 2..4 both ways; the 2x2 at (5, 5) with size 1 covers 4..5.
TEST_F(PlacementTest, TwoByTwoOverACornerOfAThreeByThreeClearsAllNineCellsAndReturnsOneStock) {
  auto map = StartMap(Layout(8, 8));
  map->Build(POS(4, 4), 2, ids::HUGE, false, 0, 0, false, true);
  auto huge = map->FindBuilding(4, 4);
  ASSERT_TRUE(huge);
  // Read after the 3x3 is placed, so the later difference is the return alone.
  const int32_t stock = TypeRecord(ids::HUGE)->haveNum_;
  // The 2x2's footprint (4..5, 4..5) touches only the corner (4, 4).
  map->SetTopModelId(Map::MODE::BUILD, POS(5, 5), 1, ids::BIG, false, 0, 0, nullptr);
  EXPECT_TRUE(huge->delete_);
  for (int32_t y = 2; y <= 4; ++y) {
    for (int32_t x = 2; x <= 4; ++x) {
      const MapChip& c = map->GetChip(x, y);
      // The shared corner belongs to the new building by now, so it is checked separately below:
      // its base X is 5, no longer 4.
      if (x == 4 && y == 4) continue;
      EXPECT_FALSE(c.basePos_) << x << "," << y;
      EXPECT_EQ(c.effect_, MapChip::EFFECT::B_0);
    }
  }
  EXPECT_EQ(map->GetChip(4, 4).basePos_->X, 5);
  // The removal pass. Until here the old building is checked for its delete mark; after it, the
  // stock is up by one for the whole building, not one per cleared cell, and the list holds just
  // the 2x2.
  map->FinalSetTopModelId(true);
  EXPECT_EQ(TypeRecord(ids::HUGE)->haveNum_, stock + 1);
  ASSERT_EQ(map->buildingList_.size(), 1u);
  EXPECT_EQ(map->buildingList_[0]->modelData_->id_, ids::BIG);
}

TEST_F(PlacementTest, BackupHouseholdsKeepTheNewestFortyNine) {
  auto map = StartMap(Layout(8, 8));
  // Fills the list to its limit, so that the next household must push one out.
  for (int32_t i = 0; i < 49; ++i) {
    auto b = std::make_shared<BackupHouse>();
    b->citizenList_.push_back(std::make_shared<Citizen>());
    map->backupHouseList_.push_back(b);
  }
  auto oldest = map->backupHouseList_.front();
  map->Build(POS(3, 3), 2, ids::HOUSE, false, 0, 0, false, true);
  auto house = map->FindBuilding(3, 3);
  // Gives the house someone to keep, and a pointer by which the new entry can be recognised.
  auto resident = std::make_shared<Citizen>();
  resident->id_ = u"c1";
  house->citizenList_.push_back(resident);
  map->Destroy(POS(3, 3), 2, true);
  // 49 entries plus the new one make 50, so one goes. It must be the front one: the oldest is
  // dropped there and the newest is added at the back, with its residents and its house type.
  ASSERT_EQ(map->backupHouseList_.size(), 49u);
  EXPECT_NE(map->backupHouseList_.front(), oldest);
  EXPECT_EQ(map->backupHouseList_.back()->citizenList_.front(), resident);
  EXPECT_EQ(map->backupHouseList_.back()->modelData_->id_, ids::HOUSE);
  EXPECT_TRUE(map->buildingList_.empty());
}

// Three stages of 5 + 1 ticks make 18 for an interval of 5. Build's fourth argument turns
// construction on.
TEST_F(PlacementTest, ConstructionLastsThreeStagesOfIntervalPlusOneTicks) {
  auto map = StartMap(Layout(8, 8));
  // Interval 0: finished in the placing step.
  map->Build(POS(1, 1), 0, ids::SHOP, true, 0, 0, false, true);
  EXPECT_FALSE(map->GetChip(1, 1).isConstructing());
  EXPECT_EQ(map->GetChip(1, 1).effect_, MapChip::EFFECT::A_00_KANSEI);
  // Interval 5: the 18th tick finishes it.
  map->Build(POS(5, 5), 1, ids::BIG, true, 0, 0, false, true);
  auto big = map->FindBuilding(5, 5);
  // The building must still be under construction after each of the first 17 ticks, which catches
  // a stage that is one tick short.
  for (int32_t t = 1; t <= 17; ++t) {
    map->UpdateChips();
    ASSERT_TRUE(map->IsConstructing(*big)) << t;
  }
  map->UpdateChips();
  EXPECT_FALSE(map->IsConstructing(*big));
  // Looks at the far corner of the footprint (4..5, 4..5), not the base, so the completion effect
  // must reach beyond the base cell.
  EXPECT_EQ(map->GetChip(4, 4).effect_, MapChip::EFFECT::A_00_KANSEI);
}

TEST_F(PlacementTest, BuilderFramesOfZeroOrLessCountAsOne) {
  // With a count of one, a single update already wraps the frame to 0 and moves the construction
  // time on by 1. The service and the argument get the same value, so neither source can hide a
  // wrong count.
  for (int32_t frames : {0, -1}) {
    services_->frames = frames;
    MapChipConstruct c;
    c.Init(2);
    c.Update(frames);
    EXPECT_EQ(c.frame_, 0);
    EXPECT_EQ(c.constructTime_, 1);
  }
}

// The type keeps its parameter id of -1, which is why no new-building screen is expected here.
TEST_F(PlacementTest, FirstOfATypeWithoutParameterRunsScriptAndTouristLevelsOnly) {
  auto scripted = Type(ids::SHOP, ChipModelData::TYPE::BUILDING_1x1, 0);
  // The script's reward: 250 in money.
  scripted->newBuildingExecScript_ = Array<Array<int32_t>>{Array<int32_t>{5, 250}};
  // A tourist entry that lists the shop: its level goes to 1 when the first shop is completed.
  TouristData tourist;
  tourist.id_ = 0;
  tourist.modelIdList_ = Array<int32_t>{ids::SHOP};
  tourist.value_ = Array<Array<int32_t>>(0);
  // Replaces the table loaded by SetUp, and must run before StartMap and SetMoney because it also
  // sets up the AppData they use.
  LoadTypes({scripted}, "", ToLine(tourist) + "\n");
  auto map = StartMap(Layout(6, 6));
  AppData& app = AppData::GetInstance();
  // A known balance makes the reward readable: 1000 + 250 = 1250, and it has to stay there after
  // the second shop.
  app.SetMoney(1000);
  map->Build(POS(1, 1), 0, ids::SHOP, true, 0, 0, false, true);
  EXPECT_EQ(app.GetMoney(), 1250) << "the first of the type pays its script's reward";
  EXPECT_EQ(services_->GetTouristLevel(0), 1);
  EXPECT_EQ(services_->touristScreens, 1);
  EXPECT_EQ(services_->newBuildingScreens, 0);
  map->Build(POS(3, 3), 0, ids::SHOP, true, 0, 0, false, true);
  EXPECT_EQ(app.GetMoney(), 1250) << "the second pays nothing";
  EXPECT_EQ(services_->GetTouristLevel(0), 1);
  EXPECT_EQ(services_->touristScreens, 1) << "the guide opens for the first of the type only";
}

TEST_F(PlacementTest, FirstOfATypeWithParameterShowsTheNewBuildingScreen) {
  auto withParam = Type(ids::SHOP, ChipModelData::TYPE::BUILDING_1x1, 0);
  // Any id other than the default -1 marks the type as having a parameter; that is the one
  // difference here that leads to the screen.
  withParam->newBuildingParamId_ = 2;
  withParam->newBuildingParamValue_ = 5;
  LoadTypes({withParam});
  auto map = StartMap(Layout(6, 6));
  map->Build(POS(1, 1), 0, ids::SHOP, true, 0, 0, false, true);
  EXPECT_EQ(services_->newBuildingScreens, 1);
}

TEST_F(PlacementTest, PaintingUnderAFloorLockedBuildingChangesNothing) {
  auto map = StartMap(Layout(6, 6));
  map->Build(POS(3, 3), 1, ids::FLOOR_LOCKED, false, 0, 0, false, true);
  // (2, 2) is the far corner of the size 1 footprint based at (3, 3). The building has laid its
  // own floor there, so the ground is ROAD although the layout was grass.
  MapChip& under = map->GetChip(2, 2);
  EXPECT_EQ(under.modelID_, ids::ROAD);
  // Clears whatever effect placing left, so that an effect set by the refused painting would show.
  under.effect_ = -1;
  map->SetModelId(under, ChipModelData::GetData(ids::PLAIN));
  EXPECT_EQ(under.modelID_, ids::ROAD);
  EXPECT_EQ(under.effect_, -1);
  // The counterpart: an uncovered cell takes the same ground and shows the effect, so the refusal
  // above comes from the building and not from the ground type.
  MapChip& free = map->GetChip(0, 0);
  map->SetModelId(free, ChipModelData::GetData(ids::PLAIN));
  EXPECT_EQ(free.modelID_, ids::PLAIN);
  EXPECT_EQ(free.effect_, MapChip::EFFECT::A_00_SECCHI);
}

TEST_F(PlacementTest, HarbourGroundFollowsItsDirection) {
  // The layout is all ROAD, so both expected grounds, sea and 0 (grass), can only come from
  // placing the harbour.
  auto map = StartMap(Layout(6, 6, ids::ROAD));
  const auto ft = MapChipBase::GetFlipTurn(MapChipBase::DIRECT::FRONT_LEFT);
  map->Build(POS(3, 3), 1, ids::HARBOR, false, ft[0], ft[1], false, true);
  // Facing front left, the row of the base (y = 3) becomes sea and the row behind it (y = 2)
  // becomes grass. Another direction would divide the four cells differently.
  EXPECT_EQ(map->GetChip(3, 3).modelID_, ids::SEA);
  EXPECT_EQ(map->GetChip(2, 3).modelID_, ids::SEA);
  EXPECT_EQ(map->GetChip(3, 2).modelID_, 0);
  EXPECT_EQ(map->GetChip(2, 2).modelID_, 0);
}

TEST_F(PlacementTest, FootprintLeavingTheGridIsRefused) {
  auto map = StartMap(Layout(4, 4));
  // Size 2 at (1, 1) would reach from -1 to 1. Cell (0, 0) lies inside the grid and inside that
  // footprint, so its missing base shows that a refused placement leaves nothing half done.
  EXPECT_THROW(map->Build(POS(1, 1), 2, ids::HUGE, false, 0, 0, false, true), ArgumentOutOfRangeException);
  EXPECT_TRUE(map->buildingList_.empty());
  EXPECT_FALSE(map->GetChip(0, 0).basePos_);
}

TEST_F(PlacementTest, ReplaceMovesTheRecordKeepingItsName) {
  auto map = StartMap(Layout(8, 8));
  map->Build(POS(2, 2), 1, ids::BIG, false, 0, 0, false, true);
  auto b = map->FindBuilding(2, 2);
  // A mark that a newly made record would not carry; finding it after the move shows that the
  // state travelled along.
  b->monthlySales_ = 77;
  map->Replace(POS(6, 6), 1, ids::BIG, 0, 0, POS(2, 2), 1, false);
  ASSERT_EQ(map->buildingList_.size(), 1u);
  EXPECT_EQ(map->buildingList_[0], b);
  EXPECT_TRUE(b->pos_->Equals(6, 6));
  // The old place is cleared, but the record must not be marked deleted, or the removal pass would
  // treat the moved building as gone.
  EXPECT_FALSE(b->delete_);
  EXPECT_EQ(b->monthlySales_, 77);
  EXPECT_FALSE(map->GetChip(2, 2).basePos_);
  EXPECT_EQ(map->GetChip(6, 6).topModelID_, ids::BIG);
}

}  // namespace
}  // namespace ardel::game::testing

namespace ardel::game::testing {
namespace {

// Of three buildings placed, two count: the one under construction and the finished one. The third
// has its base on the locked cell (7, 7) and is left out.
TEST(ChipModelOnMapTest, AllHaveNumCountsStockAndOpenAreaBuildings) {
  LoadTypes();
  ScopedService<MapServices> services;
  Layout l(8, 8);
  l.Cell(7, 7, ids::GRASS, -1, 0, 0, 1);  // locked
  auto map = StartMap(l);
  map->Build(POS(2, 2), 1, ids::BIG, true, 0, 0, false, true);  // under construction
  map->Build(POS(5, 5), 1, ids::BIG, false, 0, 0, false, true);
  map->Build(POS(7, 7), 1, ids::BIG, false, 0, 0, false, true);
  auto type = TypeRecord(ids::BIG);
  // The stock is set after all placing, so the sums start from a known number. 98 + 2 would be 100
  // but the total stops at 99, while 3 + 2 gives 5 unchanged.
  type->SetHaveNum(98);
  EXPECT_EQ(type->GetAllHaveNum(), 99);
  type->SetHaveNum(3);
  EXPECT_EQ(type->GetAllHaveNum(), 5);
}

}  // namespace
}  // namespace ardel::game::testing
