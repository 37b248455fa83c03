// The carry-over to the next playthrough: what a finished town's save puts
// in the system save, and what a new game that carries over starts with.
#include <gtest/gtest.h>

#include "game/map/ChipModel.h"
#include "game/state/Item.h"
#include "game/state/Loop.h"
#include "game/state/Point.h"
#include "tests/game/state/GameRunFixture.h"

namespace ardel::game::testing {
namespace {

// Plays the end of one town and the start of the next through the real record store, then compares
// what the loop object holds with what the new game received. Each test prepares a finished town
// in slot 0, and CarryOver saves it, replaces the state, loads the system save and starts slot 1.
// The amount carried and the amount applied are checked separately because they can differ.
class LoopTest : public GameRunFixture {
 protected:
  // Ends the town and saves it, then starts a new game in a fresh state
  // from the stored system save, carrying over.
  AppData& CarryOver(AppData& finished, void (*beforeNewGame)() = nullptr) {
    finished.SetSaveI(AppData::SAVEI_ENDING, 1);
    finished.SaveGame(false, true);
    AppData& next = FreshState();
    // Runs after the state is replaced but before the new game is made, so changes to the data
    // tables are in place when starting values are read.
    if (beforeNewGame) beforeNewGame();
    EXPECT_TRUE(next.LoadSystem());
    next.NewGame(1, true);
    // NewGame sets up the plain starting values; Restore then adds the carried ones on top.
    next.loop_->Restore();
    return next;
  }
};

TEST_F(LoopTest, MoneyCarriesOnePercentRoundedBothWays) {
  // One percent goes to the nearest whole number: 123.45 becomes 123, 0.5 becomes 1 and 0.49
  // becomes 0. A debt carries too, so -500 lowers the next start by 5.
  const struct { int64_t held, carried; } cases[] = {{12345, 123}, {-500, -5}, {50, 1}, {49, 0}};
  for (const auto& c : cases) {
    AppData& app = NewGameOnBundledMap();
    app.SetMoney(c.held);
    AppData& next = CarryOver(app);
    EXPECT_EQ(next.loop_->money_, c.carried) << c.held;
    EXPECT_EQ(next.GetMoney(), AppData::NewGameSave().lngs[AppData::SAVEL_MONEY] + c.carried) << c.held;
  }
}

TEST_F(LoopTest, PointsCarryTheirStartPlusAFifthOfWhatWasHeld) {
  AppData& app = NewGameOnBundledMap();
  ASSERT_FALSE(app.pointList_.empty());
  auto startAtTen = [] { Data::GetInstance().pointData().Slots()[0]->bootValue_ = 10; };
  startAtTen();
  app.pointList_[0]->value_ = 100;
  AppData& next = CarryOver(app, startAtTen);
  ASSERT_FALSE(next.loop_->pointList_.empty());
  // 10 to start with plus a fifth of 100 gives 30 carried. The new game has its own 10 already, so
  // it ends at 40.
  EXPECT_EQ(next.loop_->pointList_[0]->value_, 30);
  EXPECT_EQ(next.pointList_[0]->value_, 40);
}

TEST_F(LoopTest, ItemsCarryTheirCountAndAddAtMostFive) {
  AppData& app = NewGameOnBundledMap();
  ASSERT_GE(app.itemList_.size(), 2u);
  // Read before the counts are changed, since the carried amount is added to this normal start.
  const int32_t start0 = app.itemList_[0]->haveNum_;
  const int32_t start1 = app.itemList_[1]->haveNum_;
  app.itemList_[0]->isFind_ = true;
  app.itemList_[0]->haveNum_ = 80;
  app.itemList_[1]->isFind_ = true;
  app.itemList_[1]->haveNum_ = 3;
  AppData& next = CarryOver(app);
  ASSERT_EQ(next.loop_->itemList_.size(), 2u);
  // The loop keeps the full 80; the limit of five applies only when the items are handed to the
  // new game.
  EXPECT_EQ(next.loop_->itemList_[0]->haveNum_, 80);
  EXPECT_EQ(next.itemList_[0]->haveNum_, start0 + 5);
  EXPECT_EQ(next.itemList_[1]->haveNum_, start1 + 3);

  // Never found: not carried.
  AppData& again = NewGameOnBundledMap();
  for (auto& i : again.itemList_) {
    i->isFind_ = false;
    i->haveNum_ = 40;
  }
  EXPECT_TRUE(CarryOver(again).loop_->itemList_.empty());
}

TEST_F(LoopTest, ABuildingTypeThatDoesNotCarryKeepsLevelAndRankWithItsNormalStock) {
  AppData& app = NewGameOnBundledMap();
  std::shared_ptr<ChipModel> kept;
  for (const auto& m : app.chipModelList_) {
    if (!m->data_ || !m->levelData_) continue;
    if (!m->data_->isPossibleLoop_ && !kept) kept = m;
  }
  ASSERT_TRUE(kept);
  const int32_t id = kept->data_->id_;
  const int32_t normalStock = kept->haveNum_;
  kept->Find();
  // Moves the stock away from its normal value, so a carried count could not pass for the normal
  // one.
  kept->haveNum_ = normalStock + 7;
  kept->targetIndex_ = 2;
  auto level = Data::GetInstance().buildingLevelData().Slots().back();
  kept->levelData_ = level;
  AppData& next = CarryOver(app);
  const auto restored = ChipModel::GetInstance(id);
  ASSERT_TRUE(restored);
  EXPECT_TRUE(restored->isVisible_);
  ASSERT_TRUE(restored->levelData_);
  EXPECT_EQ(restored->levelData_->id_, level->id_);
  EXPECT_EQ(restored->haveNum_, normalStock);
  // Targets carry only once every resident has lived in a town.
  EXPECT_EQ(restored->targetIndex_, 0);
  EXPECT_EQ(next.SaveI(AppData::SAVEI_GAME_LOOP_NUM), next.SysSaveI(AppData::SYSSAVEI_GAME_LOOP_NUM));
}

TEST_F(LoopTest, ANewGameWithoutCarryOverStartsFromAnEmptyLoop) {
  AppData& app = NewGameOnBundledMap();
  app.SetMoney(100000);
  app.SetSaveI(AppData::SAVEI_ENDING, 1);
  app.SaveGame(false, true);
  AppData& next = FreshState();
  ASSERT_TRUE(next.LoadSystem());
  next.NewGame(1, false);
  // Loading the system save brought the carry-over within reach, but a new game without it must
  // leave the loop empty.
  EXPECT_EQ(next.loop_->money_, 0);
  EXPECT_TRUE(next.loop_->itemList_.empty());
  // The stored carry-over reads back as it was written.
  next.SysSaveProc_Loop(1);
  // One percent of 100000: declining the carry-over did not erase it from the system save.
  EXPECT_EQ(next.loop_->money_, 1000);
}

}  // namespace
}  // namespace ardel::game::testing
