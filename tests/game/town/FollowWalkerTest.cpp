// Following a resident: the town marks the buildings it may go to and the
// cells of its reach, and forgets both once the following stops.
#include <gtest/gtest.h>

#include "game/town/GameForm.h"
#include "tests/game/map/MapFixture.h"

namespace ardel::game::testing {
namespace {

class FollowWalkerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadTypes();
    // A 3 x 3 house based at (3, 3), its front on the road along y = 4;
    // shops at (6, 3) near it and (15, 3) beyond a four-cell reach.
    Layout l(20, 8);
    for (int32_t x = 0; x < 20; ++x) l.Cell(x, 4, ids::ROAD);
    l.Cell(3, 3, ids::GRASS, ids::HOUSE).Cell(6, 3, ids::GRASS, ids::SHOP).Cell(15, 3, ids::GRASS, ids::SHOP);
    map_ = StartMap(l);
    AppData::GetInstance().mapList_ = {map_};
    form_.ChangeState(GameForm::STATE_MAIN);
    form_.map_ = map_;
    house_ = map_->FindBuilding(3, 3);
    resident_ = std::make_shared<Citizen>();
    resident_->id_ = String(u"r1");
    auto level = std::make_shared<CitizenLevelData>();
    level->disatance_ = 4;
    resident_->levelData_ = level;
    house_->citizenList_.push_back(resident_);
    walker_ = std::make_shared<Psnger>();
    walker_->type_ = CitizenData::TYPE::CITIZEN;
    walker_->citizenId_ = resident_->id_;
    walker_->citizen_ = resident_;
    walker_->myHouse_ = house_;
    walker_->map_ = map_.get();
    walker_->crntPos_ = std::make_shared<POS>(3, 4);
  }
  std::shared_ptr<RecordingMapServices> services_ = std::make_shared<RecordingMapServices>();
  ScopedService<MapServices> scope_{services_};
  std::shared_ptr<Map> map_;
  std::shared_ptr<MapBuilding> house_;
  std::shared_ptr<Citizen> resident_;
  std::shared_ptr<Psnger> walker_;
  GameForm form_;
};

TEST_F(FollowWalkerTest, AFollowedResidentsDestinationsAndReachAreMarkedUntilTheFollowingStops) {
  form_.StartFocusPsnger(walker_);
  EXPECT_TRUE(form_.isFocusPsnger_);
  ASSERT_TRUE(form_.hasFocusBuildingList_);
  std::vector<int32_t> shops;
  for (const auto& b : form_.focusBuildingList_) {
    if (b->modelData_->id_ == ids::SHOP) shops.push_back(b->pos_->X);
  }
  EXPECT_EQ(shops, std::vector<int32_t>{6});
  // The reach: four cells around the house's 3 x 3, the house included, on
  // an 8-row map: x and y 0..7.
  ASSERT_NE(form_.focusChipList_, nullptr);
  EXPECT_EQ(form_.focusChipList_->size(), 8u * 8u);

  form_.FocusReset();
  EXPECT_FALSE(form_.hasFocusBuildingList_);
  EXPECT_TRUE(form_.focusBuildingList_.empty());
  EXPECT_EQ(form_.focusChipList_, nullptr);

  // Following a visitor marks nothing; a state change forgets the marks too.
  form_.StartFocusPsnger(walker_);
  form_.ChangeState(GameForm::STATE_MAIN);
  EXPECT_TRUE(form_.focusBuildingList_.empty());
  walker_->type_ = CitizenData::TYPE::TOURIST;
  form_.StartFocusPsnger(walker_);
  EXPECT_TRUE(form_.isFocusPsnger_);
  EXPECT_FALSE(form_.hasFocusBuildingList_);
  EXPECT_TRUE(form_.focusBuildingList_.empty());
  EXPECT_EQ(form_.focusChipList_, nullptr);
}

}  // namespace
}  // namespace ardel::game::testing
