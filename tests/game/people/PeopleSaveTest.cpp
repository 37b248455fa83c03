// The people's records through a save and a load of the bundled game, with
// the services installed as the program's start-up installs them.
#include <gtest/gtest.h>

#include "game/map/services/MapServices.h"
#include "game/people/PeopleRecords.h"
#include "game/people/PeopleSetup.h"
#include "game/state/services/TownServices.h"
#include "tests/game/people/PeopleRunFixture.h"

namespace ardel::game::testing {
namespace {

class PeopleSaveTest : public PeopleServicesFixture {};

TEST_F(PeopleSaveTest, KindsHobbiesTouristLevelsAndNoticesComeBackFromTheSave) {
  AppData& app = NewGameOnBundledMap(0);
  ASSERT_FALSE(app.preCitizenList_.empty());
  // A new game makes one record for each hobby in the data, but a single tourist record that holds
  // the levels of all tourist kinds.
  ASSERT_EQ(app.hobbyList_.size(), static_cast<size_t>(Data::GetInstance().hobbyData().Length()));
  ASSERT_EQ(app.touristList_.size(), 1u);
  // Taken as a number now, because the state is replaced before the loaded list is compared with
  // it.
  const size_t kinds = app.preCitizenList_.size();
  app.preCitizenList_[0]->satisfaction_ = 12;
  app.preCitizenList_[0]->AddVisitHistory(Data::GetInstance().chipModelData().Slots().at(0));
  app.hobbyList_[0]->isFind_ = true;
  // The argument picks which level to raise, not by how much: entry 2 goes from 0 to 1, as checked
  // after the load.
  app.touristList_[0]->AddLevel(2);
  auto notice = std::make_shared<Recruit>();
  notice->Init(app.preCitizenList_[0]->data_, 2, String(u"山田 太郎"), nullptr, String(u"喫茶店"), true);
  app.recruitList_.push_back(notice);
  app.SaveGame(false, true);

  AppData& loaded = FreshState();
  ASSERT_TRUE(loaded.LoadGameOrBackup(0));
  ASSERT_EQ(loaded.preCitizenList_.size(), kinds);
  EXPECT_EQ(loaded.preCitizenList_[0]->satisfaction_, 12);
  ASSERT_EQ(loaded.preCitizenList_[0]->visitHistoryList_.size(), 1u);
  // One visit was added before the save, so the single entry has a count of 1.
  EXPECT_EQ(loaded.preCitizenList_[0]->visitHistoryList_[0]->count_, 1);
  EXPECT_TRUE(loaded.hobbyList_[0]->isFind_);
  ASSERT_EQ(loaded.touristList_.size(), 1u);
  EXPECT_EQ(loaded.touristList_[0]->GetLevel(2), 1);
  ASSERT_EQ(loaded.recruitList_.size(), 1u);
  EXPECT_EQ(loaded.recruitList_[0]->citizenName_, String(u"山田 太郎"));
  EXPECT_EQ(loaded.recruitList_[0]->frame_, Recruit::FRAME_MAX);
  // The map reads the tourist levels from the record.
  EXPECT_EQ(Service<MapServices>::Get()->GetTouristLevel(2), 1);
}

TEST_F(PeopleSaveTest, ADamagedTouristBlobFallsBackToLevelZero) {
  AppData& app = NewGameOnBundledMap(0);
  // Raised before the save so that a level of 0 at the end can't be just the untouched starting
  // value.
  app.touristList_[0]->AddLevel(1);
  app.SaveGame(false, true);
  AppData& loaded = FreshState();
  ASSERT_TRUE(loaded.LoadGameOrBackup(0));
  // A blob whose record holds the wrong number of levels.
  loaded.touristList_[0]->levelList_ = Array<int32_t>{1, 2};
  // This writes the two-entry list over the tourist blob only; the rest of the loaded state stays
  // as it was.
  loaded.Serialize(AppData::SAVEB_TOURIST, loaded.touristList_);
  SavePassServices::Get()->SaveProc_Tourist(1);
  ASSERT_EQ(loaded.touristList_.size(), 1u);
  // The list has its full four entries again, so the short one from the blob was not kept.
  EXPECT_EQ(loaded.touristList_[0]->levelList_.Length(), 4);
  // Entry 1 was 1 in the save and 2 in the damaged blob. A 0 here shows that neither value
  // survives.
  EXPECT_EQ(loaded.touristList_[0]->GetLevel(1), 0);
}

}  // namespace
}  // namespace ardel::game::testing
