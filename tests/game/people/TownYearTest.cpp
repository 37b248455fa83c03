// A headless game year of the bundled town with residents living in it: the
// people's walkers go through their days at home and out through the town
// driver, the year's handlers run, residents stay registered in their
// houses, and the same seed gives the same save bytes. The family year also
// plays the player's part as a script (the first mission started, the town
// rank raised as soon as its conditions are met) and finds the rank-up, the
// completed mission and an earned medal in the saved game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "game/data/LibRandom.h"
#include "game/map/MapTownServices.h"
#include "game/people/Friendship.h"
#include "game/people/PeopleMapServices.h"
#include "game/people/Requests.h"
#include "game/state/Event.h"
#include "game/state/Medal.h"
#include "game/state/Menu.h"
#include "game/state/Mission.h"
#include "game/state/TownDriver.h"
#include "game/state/TownRank.h"
#include "tests/game/people/PeopleRunFixture.h"

namespace ardel::game::testing {
namespace {

constexpr int32_t kYear = 8 * 13 * 200;
constexpr int32_t kHouseModel = 1001;
constexpr int32_t kEmptyHouseModel = 1000;
constexpr int32_t kParkModel = 3002;
constexpr int32_t kWeddingHallModel = 3003;

class TownYearTest : public PeopleRunFixture {
 protected:
  // A new game on the bundled map with two houses of two residents each,
  // their walkers starting at home; then a year from `seed`. Answers the
  // slot's record after the final save.
  std::vector<uint8_t> RunYear(int32_t seed) {
    LibRandom::SetRandSeed(seed);
    int32_t guid = 0;
    Map::GuidSource() = [&guid](String& id) { id = String::FromUtf8("resident-" + std::to_string(++guid)); };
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
                      << w->GetCrntPos().X << "," << w->GetCrntPos().Y << " queue " << q << " back " << bk << " rest "
                      << w->restFrame_ << " wait " << w->wait_ << " hour " << app.GetHour();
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

// The bundled town as the program runs it (every people service and save
// pass installed), grown to three households.
class FamilyYearTest : public PeopleServicesFixture {
 protected:
  void SetUp() override {
    PeopleServicesFixture::SetUp();
    saved_ = Map::GuidSource();
  }
  void TearDown() override {
    Map::GuidSource() = saved_;
    PeopleServicesFixture::TearDown();
  }

  // What a family year leaves in the town, read from the saved game where
  // it lands: the residents and their family records, and the save's
  // counters.
  struct FamilyYear {
    std::vector<uint8_t> save;
    // The loaded year saved again.
    std::vector<uint8_t> saveAgain;
    int32_t year = 0, yearlyRuns = 0, residents = 0, weddings = 0, births = 0, movedIn = 0;
    int32_t friendsWithFriendship = 0, newcomers = 0;
    bool coupleMarried = false, babyHasParents = false, parentsHaveChild = false;
    // The player's part: the rank the town reached, the day it first rose,
    // the first mission's completion, and the first medal.
    int32_t townRank = 0, rankUpDay = -1;
    bool missionComplete = false, medalEarned = false;
  };

  // The first free grass footprint of `size` near `near` with a road at its
  // front, built with the model.
  std::shared_ptr<MapBuilding> BuildNear(Map& map, int32_t modelId, int32_t size, POS near) {
    for (int32_t r = 0; r < 12; ++r) {
      for (int32_t y = near.Y - r; y <= near.Y + r; ++y) {
        for (int32_t x = near.X - r; x <= near.X + r; ++x) {
          if (std::max(std::abs(x - near.X), std::abs(y - near.Y)) != r || !FreeFootprint(map, x, y, size)) continue;
          map.Build(POS(x, y), size, modelId, false, 0, 0, false, true);
          auto b = map.FindBuilding(x, y);
          if (b && map.HasWay(*b)) return b;
          map.Destroy(POS(x, y), size, true);
        }
      }
    }
    ADD_FAILURE() << "no place for " << modelId;
    return nullptr;
  }

  static bool FreeFootprint(Map& map, int32_t x, int32_t y, int32_t size) {
    for (int32_t i = 0; i <= size; ++i) {
      for (int32_t j = 0; j <= size; ++j) {
        const int32_t cx = x - j, cy = y - i;
        if (!map.IsArea(cx, cy) || map.FindBuilding(cx, cy)) return false;
        const MapChip& chip = map.GetChip(cx, cy);
        if (chip.modelID_ != 0 || chip.topModelID_ != -1 || chip.layer_ != 0) return false;
      }
    }
    return true;
  }

  // Residents moved into `house` (a man and a woman), their walkers at home.
  std::vector<std::shared_ptr<Citizen>> MoveInPair(Map& map, MapBuilding& house) {
    auto& people = *Service<MapServices>::Get();
    std::vector<std::shared_ptr<Citizen>> pair;
    for (int32_t k = 0; k < 2; ++k) {
      const String id = Map::GetNewCitizenId();
      auto c = people.NewCitizen(k, CitizenData::AGE::ADULT, id, String());
      map.AddNewCitizen(house, c);
      map.AddPsnger(CitizenData::TYPE::CITIZEN, CitizenData::CATEGORY::NONE, k, id, CitizenData::AGE::ADULT,
                    *house.pos_, c, nullptr);
      pair.push_back(c);
    }
    return pair;
  }

  // The bundled town with a park, a wedding hall and an empty house, and
  // three households: an engaged couple, a married couple and two single
  // neighbours; then a year from `seed`.
  FamilyYear RunFamilyYear(int32_t seed) {
    LibRandom::SetRandSeed(seed);
    guid_ = 0;
    Map::GuidSource() = [this](String& id) { id = String::FromUtf8("resident-" + std::to_string(++guid_)); };
    AppData& app = NewGameOnBundledMap();
    Map& map = *app.mapList_.front();
    auto engagedHouse = BuildNear(map, kHouseModel, 2, POS(8, 16));
    auto marriedHouse = BuildNear(map, kHouseModel, 2, POS(8, 19));
    auto singlesHouse = BuildNear(map, kHouseModel, 2, POS(12, 16));
    BuildNear(map, kParkModel, 0, POS(10, 17));
    BuildNear(map, kWeddingHallModel, 0, POS(10, 20));
    BuildNear(map, kEmptyHouseModel, 2, POS(14, 20));
    FamilyYear out;
    if (!engagedHouse || !marriedHouse || !singlesHouse) return out;
    const auto engaged = MoveInPair(map, *engagedHouse);
    const auto married = MoveInPair(map, *marriedHouse);
    const auto singles = MoveInPair(map, *singlesHouse);
    // Couples as they move in together: friends at the full friendship,
    // partners, and (the second) married.
    Friendship::PairAsCouple(*engaged[0], *engaged[1]);
    Friendship::PairAsCouple(*married[0], *married[1]);
    Friendship::Married(*married[0], *married[1]);
    Friendship::Married(*married[1], *married[0]);
    // The player: the town-rank entry opened (as the town's event opens
    // it), the town hall's first mission started (it costs nothing), and
    // the rank raised from the town-rank screen once every condition holds.
    app.SetSaveI(AppData::SAVEI_MENU_UNLOCK_FLAG,
                 app.SaveI(AppData::SAVEI_MENU_UNLOCK_FLAG) | 1 << Menu::FLAG::TOWN_RANK);
    Mission::Update();
    Mission* first = Mission::Get(0);
    EXPECT_TRUE(first && first->isFind_) << "the first mission is on offer from the start";
    if (first) first->StartMission();
    TownDriver driver;
    for (int32_t i = 0; app.GetYear() < 2 && i < 2 * kYear; ++i) {
      driver.Pass(true);
      driver.Frame();
      if (const auto& rank = app.townRank_; rank && out.rankUpDay < 0 && rank->IsPossibleRankUp()) {
        rank->TownRankUp();
        out.rankUpDay = i / (13 * 200);
      }
    }
    EXPECT_EQ(app.GetYear(), 2);
    app.SaveGame(false, true);
    out.save = StoredRecord(AppData::RSSYS_SAVE1);
    // The year as the save keeps it.
    AppData& loaded = FreshState();
    EXPECT_TRUE(loaded.LoadGameOrBackup(0));
    out.year = loaded.GetYear();
    const Event* yearly = loaded.FindEvent(0);
    out.yearlyRuns = yearly ? yearly->execNum_ : 0;
    out.weddings = loaded.SaveI(AppData::SAVEI_WEDDING_NUM);
    out.births = loaded.SaveI(AppData::SAVEI_BORN_BABY_NUM);
    out.movedIn = loaded.SaveI(AppData::SAVEI_LIVING_COUNT);
    out.townRank = TownRank::GetTownRank();
    if (const Mission* m = Mission::Get(0)) out.missionComplete = m->isComplete_;
    if (const Medal* medal = Medal::Get(0)) out.medalEarned = medal->IsPossibleReceiveReward();
    const auto residents = Map::GetAllCitizenList();
    out.residents = static_cast<int32_t>(residents.size());
    const auto entry = [](const Citizen& c, int32_t type) -> const CitizenGeneration* {
      for (const auto& g : c.generationList_) {
        if (g && g->type_ == type) return g.get();
      }
      return nullptr;
    };
    std::vector<String> firstResidents;
    for (const auto* household : {&engaged, &married, &singles}) {
      for (const auto& c : *household) firstResidents.push_back(c->id_);
    }
    for (const auto& c : residents) {
      if (c->id_ == engaged[0]->id_) {
        const CitizenGeneration* spouse = entry(*c, CitizenGeneration::TYPE::PARTNER);
        out.coupleMarried = spouse && spouse->citizenId_ == engaged[1]->id_;
      }
      if (c->IsAge(CitizenData::AGE::BABY)) {
        const CitizenGeneration* father = entry(*c, CitizenGeneration::TYPE::FATHER);
        const CitizenGeneration* mother = entry(*c, CitizenGeneration::TYPE::MOTHER);
        out.babyHasParents = out.babyHasParents || (father && mother && father->citizenId_ == married[0]->id_ &&
                                                    mother->citizenId_ == married[1]->id_);
        for (const String& parentId : {married[0]->id_, married[1]->id_}) {
          auto parent = Map::GetCitizen(parentId);
          const CitizenGeneration* child = parent ? entry(*parent, CitizenGeneration::TYPE::CHILD) : nullptr;
          out.parentsHaveChild = child && child->citizenId_ == c->id_;
          if (!out.parentsHaveChild) break;
        }
      } else if (std::find(firstResidents.begin(), firstResidents.end(), c->id_) == firstResidents.end()) {
        ++out.newcomers;
      }
      if (c->id_ == singles[0]->id_ || c->id_ == singles[1]->id_) {
        for (const auto& f : c->friendList_) out.friendsWithFriendship += f && f->friendship_ > 0 ? 1 : 0;
      }
    }
    loaded.SaveGame(false, true);
    out.saveAgain = StoredRecord(AppData::RSSYS_SAVE1);
    return out;
  }

  int32_t guid_ = 0;

 private:
  std::function<void(String&)> saved_;
};

TEST_F(FamilyYearTest, AFamilyYearHasAWeddingABirthADateAndAMoveInAndRepeatsByteForByte) {
  const FamilyYear first = RunFamilyYear(2026);
  ASSERT_FALSE(first.save.empty());
  // The year ended and its handlers ran.
  EXPECT_EQ(first.year, 2);
  EXPECT_GE(first.yearlyRuns, 1);
  // The engaged couple wed at the hall and are married in the saved records.
  EXPECT_GE(first.weddings, 1);
  EXPECT_TRUE(first.coupleMarried);
  // The married couple's child is born at home, its parents and theirs
  // naming each other.
  EXPECT_GE(first.births, 1);
  EXPECT_TRUE(first.babyHasParents);
  EXPECT_TRUE(first.parentsHaveChild);
  // The singles met on a park date and hold a friendship.
  EXPECT_GE(first.friendsWithFriendship, 1);
  // A prospective resident moved into the empty house.
  EXPECT_GE(first.movedIn, 1);
  EXPECT_GE(first.newcomers, 1);
  EXPECT_EQ(first.residents, 6 + first.births + first.newcomers);
  // The town rose to its second rank within the year, and the saved game
  // holds it.
  EXPECT_GE(first.rankUpDay, 0);
  EXPECT_EQ(first.townRank, 1);
  // The first mission ran its time and completed, as the saved game holds.
  EXPECT_TRUE(first.missionComplete);
  // The first medal (the first resident) is earned and waits to be received.
  EXPECT_TRUE(first.medalEarned);
  // The save round-trips: the loaded year saved again gives the same bytes.
  EXPECT_TRUE(first.saveAgain == first.save)
      << "the loaded year saves " << first.saveAgain.size() << " bytes, not " << first.save.size();
  EXPECT_EQ(RunFamilyYear(2026).save, first.save);
}

// A job request from the bundled data alone: the bakery's third growth
// target (level 5) opens its hiring once the player takes the reward; the
// town's event then switches recruiting on, and a resident without work asks
// for a job at the bakery, whose interview costs a fee.
TEST_F(FamilyYearTest, ABakeryAtLevelFiveOpensItsHiringAndAResidentWithoutWorkAsksForAJobThere) {
  constexpr int32_t kBakeryModel = 3004;
  guid_ = 0;
  Map::GuidSource() = [this](String& id) { id = String::FromUtf8("resident-" + std::to_string(++guid_)); };
  AppData& app = NewGameOnBundledMap();
  Map& map = *app.mapList_.front();
  auto house = BuildNear(map, kHouseModel, 2, POS(8, 16));
  auto bakery = BuildNear(map, kBakeryModel, 0, POS(10, 17));
  ASSERT_TRUE(house && bakery);
  const auto pair = MoveInPair(map, *house);
  const auto asksForAJob = [](const Citizen& c) {
    for (const CitizenRequest& r : Requests::GetRequestList(c)) {
      if (r.type_ == CitizenRequest::TYPE::RECRUIT) return r.buildingList_;
    }
    return std::vector<std::shared_ptr<MapBuilding>>{};
  };
  const auto pollEvents = [&app] {
    for (int32_t i = 0; i < 40; ++i) app.ExecEvent();
  };
  pollEvents();
  EXPECT_EQ(app.SaveI(AppData::SAVEI_UNLOCK_RECRUIT), 0) << "no type hires before its target is met";
  EXPECT_TRUE(asksForAJob(*pair[0]).empty());

  auto model = bakery->GetChipModel();
  ASSERT_TRUE(model && model->rankData_);
  model->AddExp(1000000);
  ASSERT_GE(model->GetLevel(), 5);
  ASSERT_TRUE(bakery->ExecuteReceiveTarget(map)) << "the player takes the targets' rewards";
  EXPECT_TRUE(model->IsReceivedTargetReward(ChipModel::TARGET_REWARD::UNLOCK_RECRUIT));
  pollEvents();
  EXPECT_EQ(app.SaveI(AppData::SAVEI_UNLOCK_RECRUIT), 1) << "the hiring event switched recruiting on";
  const Event* hiring = app.FindEvent(33);
  ASSERT_TRUE(hiring);
  EXPECT_EQ(hiring->execNum_, 1);
  for (const auto& c : pair) {
    Requests::OnRequestChange(*c);
    const auto shops = asksForAJob(*c);
    ASSERT_EQ(shops.size(), 1u) << "a resident without work asks for a job";
    EXPECT_EQ(shops.front(), bakery);
  }
  EXPECT_GT(model->rankData_->recruitPoint_, 0) << "the interview has a fee";
}

TEST_F(TownYearTest, ResidentsLiveAYearHeadlessAndTheSameSeedGivesTheSameSaveBytes) {
  const auto first = RunYear(2026);
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(RunYear(2026), first);
}

}  // namespace
}  // namespace ardel::game::testing
