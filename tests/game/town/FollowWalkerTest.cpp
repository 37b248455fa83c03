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

// The camera glides to the followed walker's head, then keeps with it frame
// by frame as it walks; a held key makes it wait, the back key stops it once
// the camera is with the walker, and a walker that leaves the town ends it.
TEST_F(FollowWalkerTest, TheCameraKeepsWithAFollowedWalkerUntilTheBackKeyOrItsLeaving) {
  map_->viewX_ = -5000, map_->viewY_ = -5000, map_->viewW_ = 10000, map_->viewH_ = 10000;
  form_.viewW_ = 400, form_.viewH_ = 300;
  form_.scale_ = 100;
  AppData& app = AppData::GetInstance();
  const auto cursor = [&app] {
    return std::array<int32_t, 2>{app.SaveI(AppData::SAVEI_CURSOR_X), app.SaveI(AppData::SAVEI_CURSOR_Y)};
  };
  map_->psnger_.push_back(walker_);
  walker_->crntX_ = 900, walker_->crntY_ = 700, walker_->highY_ = 20;
  form_.StartFocusPsnger(walker_);
  form_.SetCursor(100, 100);
  ASSERT_TRUE(form_.isFocus_);
  // During the glide the back key is the framework's.
  EXPECT_FALSE(form_.ProcessBackKey());
  int32_t frames = 0;
  for (; form_.isFocus_ && frames < 200; ++frames) form_.UpdateFollowing();
  EXPECT_GT(frames, 5) << "a glide, not a jump";
  EXPECT_LT(frames, 100);
  EXPECT_EQ(cursor(), (std::array<int32_t, 2>{900, 680})) << "at the walker's head";
  // The walker walks on; the camera keeps with it every frame.
  for (int32_t i = 0; i < 10; ++i) {
    walker_->crntX_ += 3, walker_->crntY_ += 1;
    form_.UpdateFollowing();
    EXPECT_EQ(cursor(), (std::array<int32_t, 2>{walker_->crntX_, walker_->crntY_ - 20})) << "frame " << i;
    EXPECT_FALSE(form_.isFocus_) << "the clock runs while following";
  }
  // A held key made the walker wait: the camera stays until the wait is over.
  form_.focusWait_ = 3;
  const auto before = cursor();
  walker_->crntX_ += 10;
  form_.UpdateFollowing();
  form_.UpdateFollowing();
  EXPECT_EQ(cursor(), before);
  form_.UpdateFollowing();
  EXPECT_EQ(cursor()[0], walker_->crntX_);
  // The back key stops the following, with its marks.
  EXPECT_TRUE(form_.ProcessBackKey());
  EXPECT_FALSE(form_.isFocusPsnger_);
  EXPECT_EQ(form_.focusPsnger_, nullptr);
  EXPECT_EQ(form_.focusChipList_, nullptr);
  EXPECT_TRUE(form_.focusBuildingList_.empty());
  EXPECT_FALSE(form_.ProcessBackKey()) << "nothing followed: the framework's";
  // A walker that leaves the town's walkers ends the following.
  form_.StartFocusPsnger(walker_);
  form_.UpdateFollowing();
  EXPECT_TRUE(form_.isFocusPsnger_);
  map_->psnger_.clear();
  form_.UpdateFollowing();
  EXPECT_FALSE(form_.isFocusPsnger_);
  EXPECT_FALSE(form_.isFocus_);
}

}  // namespace
}  // namespace ardel::game::testing
