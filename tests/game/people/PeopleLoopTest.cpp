// The people's and the rebuild recipes' share of the carry-over, with the
// services installed as the program's start-up installs them: a finished
// town's save, then a new game that carries over in a fresh state.
#include <gtest/gtest.h>

#include "game/map/Rebuilding.h"
#include "game/map/services/MapServices.h"
#include "game/people/PeopleRecords.h"
#include "game/people/PeopleSetup.h"
#include "game/state/Loop.h"
#include "game/state/services/TownServices.h"
#include "tests/game/people/PeopleRunFixture.h"

namespace ardel::game::testing {
namespace {

class PeopleLoopTest : public PeopleServicesFixture {
 protected:
  AppData& CarryOver(AppData& finished) {
    finished.SetSaveI(AppData::SAVEI_ENDING, 1);
    finished.SaveGame(false, true);
    AppData& next = FreshState();
    EXPECT_TRUE(next.LoadSystem());
    next.NewGame(1, true);
    next.loop_->Restore();
    return next;
  }
  static std::shared_ptr<CitizenLevelData> Level(int32_t id) {
    for (const auto& l : Data::GetInstance().citizenLevelData().Slots()) {
      if (l && l->id_ == id) return l;
    }
    return nullptr;
  }
  static std::shared_ptr<PreCitizen> Kind(AppData& app, int32_t id) {
    for (const auto& p : app.preCitizenList_) {
      if (p->data_->id_ == id) return p;
    }
    return nullptr;
  }
};

TEST_F(PeopleLoopTest, KindsComeBackWithTheirLevelsOneLowerFromTheTopAndTheirMarks) {
  AppData& app = NewGameOnBundledMap(0);
  const int32_t top = Data::GetInstance().citizenLevelData().Length() - 1;
  ASSERT_GE(top, 1);
  std::vector<std::shared_ptr<PreCitizen>> kinds;
  for (const auto& p : app.preCitizenList_) {
    if (p->data_->IsType(CitizenData::TYPE::CITIZEN)) kinds.push_back(p);
  }
  ASSERT_GE(kinds.size(), 2u);
  const struct {
    int32_t level, carried;
    bool found, living, happinessMax;
  } cases[] = {
      {top, top - 1, true, true, true},
      {0, 0, false, false, true},
  };
  auto trophy = Data::GetInstance().trophyData().Slots().back();
  for (size_t i = 0; i < std::size(cases); ++i) {
    kinds[i]->levelData_ = Level(cases[i].level);
    kinds[i]->isFind_ = cases[i].found;
    kinds[i]->isLiving_ = cases[i].living;
    kinds[i]->isHappinessMax_ = cases[i].happinessMax;
    kinds[i]->trophyData_ = i == 0 ? trophy : nullptr;
  }
  std::vector<int32_t> ids;
  for (size_t i = 0; i < std::size(cases); ++i) ids.push_back(kinds[i]->data_->id_);

  AppData& next = CarryOver(app);
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto p = Kind(next, ids[i]);
    ASSERT_TRUE(p) << i;
    ASSERT_TRUE(p->levelData_) << i;
    EXPECT_EQ(p->levelData_->id_, cases[i].carried) << i;
    EXPECT_EQ(p->isVisible_, cases[i].found) << i;
    EXPECT_EQ(p->isHappinessMax_, cases[i].happinessMax) << i;
    EXPECT_FALSE(p->isLiving_) << i;
  }
  ASSERT_TRUE(Kind(next, ids[0])->trophyData_);
  EXPECT_EQ(Kind(next, ids[0])->trophyData_->id_, trophy->id_);
  // Only the kind that lived in the town joins the carried resident records.
  ASSERT_EQ(next.loop_->citizenDataList_.size(), 1u);
  EXPECT_EQ(next.loop_->citizenDataList_[0]->id_, ids[0]);
}

TEST_F(PeopleLoopTest, FoundMarksAndRebuildHintsOutliveASecondPlaythrough) {
  AppData& app = NewGameOnBundledMap(0);
  ASSERT_FALSE(app.rebuildingList_.empty());
  app.rebuildingList_[0]->isPossibleViewCond_ = true;
  app.rebuildingList_[0]->rebuildCount_ = 4;
  const int32_t recipe = app.rebuildingList_[0]->data_->id_;
  auto kind = app.preCitizenList_[0];
  const int32_t id = kind->data_->id_;
  kind->isFind_ = true;
  kind->isLiving_ = true;

  AppData& second = CarryOver(app);
  ASSERT_FALSE(second.rebuildingList_.empty());
  EXPECT_EQ(second.rebuildingList_[0]->data_->id_, recipe);
  EXPECT_TRUE(second.rebuildingList_[0]->isPossibleViewCond_);
  // The count of rebuilds done is the finished town's own.
  EXPECT_EQ(second.rebuildingList_[0]->rebuildCount_, 0);
  // In the second town the kind is never found and the hint never seen: the
  // found mark and the resident record still come from the first.
  Kind(second, id)->isFind_ = false;
  second.rebuildingList_[0]->isPossibleViewCond_ = false;
  AppData& third = CarryOver(second);
  EXPECT_TRUE(Kind(third, id)->isVisible_);
  EXPECT_FALSE(third.rebuildingList_[0]->isPossibleViewCond_);
  ASSERT_EQ(third.loop_->citizenDataList_.size(), 1u);
  EXPECT_EQ(third.loop_->citizenDataList_[0]->id_, id);
}

}  // namespace
}  // namespace ardel::game::testing
