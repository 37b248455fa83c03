// A headless game year of the bundled town with residents living in it: the
// people's walkers go through their days at home and out through the town
// driver, the year's handlers run, residents stay registered in their
// houses, and the same seed gives the same save bytes.
#include <gtest/gtest.h>

#include "game/data/LibRandom.h"
#include "game/map/MapTownServices.h"
#include "game/people/PeopleMapServices.h"
#include "game/state/Event.h"
#include "game/state/TownDriver.h"
#include "tests/game/people/PeopleRunFixture.h"

namespace ardel::game::testing {
namespace {

constexpr int32_t kYear = 8 * 13 * 200;
constexpr int32_t kHouseModel = 1001;

class TownYearTest : public PeopleRunFixture {
 protected:
  // A new game on the bundled map with two houses of two residents each,
  // their walkers starting at home; then a year from `seed`. Answers the
  // slot's record after the final save.
  std::vector<uint8_t> RunYear(int32_t seed) {
    LibRandom::SetRandSeed(seed);
    int32_t guid = 0;
    Map::GuidSource() = [&guid] { return String::FromUtf8("resident-" + std::to_string(++guid)); };
    AppData& app = NewGameOnBundledMap();
    Map& map = *app.mapList_.front();
    auto& people = *Service<MapServices>::Get();
    // Two houses beside the road loop.
    const POS houses[] = {POS(8, 16), POS(8, 19)};
    for (const POS& at : houses) {
      map.Build(at, 2, kHouseModel, false, 0, 0, false, true);
      auto house = map.FindBuilding(at.X, at.Y);
      EXPECT_TRUE(house);
      if (!house) continue;
      for (int32_t k = 0; k < 2; ++k) {
        const String id = Map::GetNewCitizenId();
        auto c = people.NewCitizen(k, CitizenData::AGE::ADULT, id, String());
        map.AddNewCitizen(*house, c);
        map.AddPsnger(CitizenData::TYPE::CITIZEN, CitizenData::CATEGORY::NONE, k, id, CitizenData::AGE::ADULT, at, c,
                      nullptr);
      }
    }
    EXPECT_EQ(TownServices::Get()->CitizenCount(), 4);
    const auto walkers = map.psnger_;
    TownDriver driver;
    int32_t atHomeSeen = 0;
    // The night's clock waits for the residents to fall asleep, so a year
    // takes some passes more than its frames.
    for (int32_t i = 0; app.GetYear() < 2 && i < 2 * kYear; ++i) {
      driver.Pass(true);
      driver.Frame();
      if (i % 200 == 0) {
        for (const auto& b : map.buildingList_) atHomeSeen += static_cast<int32_t>(b->stayCitizenIdList_.size());
      }
    }
    if (app.GetYear() != 2) {
      for (const auto& w : map.psnger_) {
        std::string q;
        for (const auto& sc : w->script_) q += std::to_string(sc->id_) + " ";
        std::string bk;
        for (const auto& sc : w->bkScript_) bk += std::to_string(sc->id_) + " ";
        ADD_FAILURE() << "type " << w->type_ << " motion " << (w->motionData_ ? w->motionData_->id_ : -1) << " at "
                      << w->GetCrntPos().X << "," << w->GetCrntPos().Y << " queue " << q << " back " << bk
                      << " rest " << w->restFrame_ << " wait " << w->wait_ << " hour " << app.GetHour();
      }
    }
    EXPECT_EQ(app.GetYear(), 2);
    const Event* yearly = app.FindEvent(0);
    EXPECT_TRUE(yearly && yearly->execNum_ >= 1);
    // The residents live on in their houses and come home.
    EXPECT_EQ(TownServices::Get()->CitizenCount(), 4);
    EXPECT_GT(atHomeSeen, 0);
    int32_t residentWalkers = 0;
    for (const auto& w : map.psnger_) residentWalkers += w->type_ == CitizenData::TYPE::CITIZEN ? 1 : 0;
    EXPECT_EQ(residentWalkers, 4);
    for (const auto& w : walkers) {
      if (!w->delete_) continue;
      std::string bk;
      for (const auto& sc : w->bkScript_) bk += std::to_string(sc->id_) + ":" + std::to_string(sc->Value(0)) + " ";
      ADD_FAILURE() << "gone at " << w->GetCrntPos().X << "," << w->GetCrntPos().Y << " back " << bk;
    }
    app.SaveGame(false, true);
    return StoredRecord(AppData::RSSYS_SAVE1);
  }

};

TEST_F(TownYearTest, ResidentsLiveAYearHeadlessAndTheSameSeedGivesTheSameSaveBytes) {
  const auto first = RunYear(2026);
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(RunYear(2026), first);
}

}  // namespace
}  // namespace ardel::game::testing
