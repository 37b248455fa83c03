// The town's answers to the event rows, as the program installs them (the
// people's town services over the map's), on the bundled map with a house of
// two residents beside its café: the condition rows read the residents, the
// buildings and the building-type records; the action rows change them; the
// medal and achievement rates and the yearly ranking notice read the counts.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/data/Script.h"
#include "game/map/ChipModel.h"
#include "game/map/Matching.h"
#include "game/people/Friendship.h"
#include "game/state/Event.h"
#include "game/state/Medal.h"
#include "game/state/Owner.h"
#include "game/state/TownDriver.h"
#include "tests/game/map/FreeGrass.h"
#include "tests/game/people/PeopleRunFixture.h"
#include "tests/game/state/EventFixture.h"

namespace ardel::game::testing {
namespace {

using T = Script::Type;
constexpr int32_t kHouse = 1001, kCafe = 3000, kTree = 7000;
constexpr int32_t kOver = 1, kEqual = 4;

class TownAnswersTest : public PeopleServicesFixture {
 protected:
  void SetUp() override {
    PeopleServicesFixture::SetUp();
    saved_ = Map::GuidSource();
    int32_t n = 0;
    Map::GuidSource() = [n](String& id) mutable { id = String::FromUtf8("resident-" + std::to_string(++n)); };
    app_ = &NewGameOnBundledMap();
    map_ = app_->mapList_.front().get();
    auto& people = *Service<MapServices>::Get();
    map_->Build(POS(8, 16), 2, kHouse, false, 0, 0, false, true);
    house_ = map_->FindBuilding(8, 16);
    ASSERT_TRUE(house_);
    for (int32_t type : {0, 1}) {
      auto c = people.NewCitizen(type, CitizenData::AGE::ADULT, Map::GetNewCitizenId(), String());
      map_->AddNewCitizen(*house_, c);
      residents_.push_back(c);
    }
    // The bundled town's one café.
    for (const auto& b : map_->buildingList_) {
      if (b->modelData_ && b->modelData_->id_ == kCafe) cafes_.push_back(b);
    }
    ASSERT_EQ(cafes_.size(), 1u);
    cafe_ = cafes_.front();
  }
  void TearDown() override {
    Map::GuidSource() = saved_;
    PeopleServicesFixture::TearDown();
  }
  bool Term(std::vector<int32_t> row) const { return app_->CheckTerm(Rows({row}), false); }
  void Run(std::vector<int32_t> row) { app_->ExecuteScript(Rows({row})); }
  std::shared_ptr<ChipModel> Model(int32_t id) const { return ChipModel::GetInstance(id); }

  AppData* app_ = nullptr;
  Map* map_ = nullptr;
  std::shared_ptr<Map::Building> house_, cafe_;
  std::vector<std::shared_ptr<Citizen>> residents_;
  std::vector<std::shared_ptr<Map::Building>> cafes_;

 private:
  std::function<void(String&)> saved_;
};

TEST_F(TownAnswersTest, ConditionRowsReadTheTownAndTheBuildingTypeRecords) {
  auto cafe = Model(kCafe);
  ASSERT_TRUE(cafe);
  cafe->visitNum_ = 7;
  cafe->buildCount_ = 3;
  cafe->totalSales_ = 1200;
  // A single man and a single woman; the woman's partner entry makes her taken.
  struct Case {
    std::vector<int32_t> row;
    bool passes;
  };
  // clang-format off
  const Case before[] = {
      {{T::LonelyManNum, 1, kEqual}, true},
      {{T::LonelyWomanNum, 1, kEqual}, true},
      {{T::TheBuildingNum, kCafe, 1, kEqual}, true},
      {{T::TheBuildingNum, 9999, 0, kEqual}, false},  // no such type: the row fails
      {{T::BuildingVisitNum, kCafe, 7, kEqual}, true},
      {{T::BuildCount, kCafe, 3, kEqual}, true},
      {{T::Sales, kCafe, 1200, kEqual}, true},
      {{T::Sales, kCafe, 1201, kOver}, false},
      {{T::BuildingLv, kCafe, 1}, true},
      {{T::BuildingLv, kCafe, 2}, false},
      {{T::AllBuildingLvMax}, false},  // the house and the café are at level 1
      {{T::RecruitBuildingNum, 0, kEqual}, true},
      {{T::MatchingCompleteNum, 0, kEqual}, true},
  };
  // clang-format on
  for (const Case& c : before) EXPECT_EQ(Term(c.row), c.passes) << "row type " << c.row[0];

  auto partner = std::make_shared<CitizenFriend>();
  partner->citizenId_ = residents_[0]->id_;
  partner->isPartner_ = true;
  residents_[1]->friendList_.push_back(partner);
  // The café's growth target for recruiting paid out (its own copy of the record).
  auto record = std::make_shared<ChipModelData>(*cafe->data_);
  record->buildingTargetResultList_ = Array<int32_t>{ChipModel::TARGET_REWARD::UNLOCK_RECRUIT};
  cafe->data_ = record;
  cafe->targetIndex_ = 1;
  ASSERT_FALSE(app_->matchingList_.empty());
  app_->matchingList_.front()->isComplete_ = true;
  cafe->SetLevel(Data::GetInstance().buildingLevelData().Slots().back());
  // clang-format off
  const Case after[] = {
      {{T::LonelyWomanNum, 0, kEqual}, true},
      {{T::LonelyManNum, 1, kEqual}, true},
      {{T::BuildingLv, kCafe, 2}, true},
      {{T::RecruitBuildingNum, 1, kEqual}, true},
      {{T::MatchingCompleteNum, 1, kEqual}, true},
  };
  // clang-format on
  for (const Case& c : after) EXPECT_EQ(Term(c.row), c.passes) << "row type " << c.row[0];
  // Every type with levels at its top: the house too.
  EXPECT_FALSE(Term({T::AllBuildingLvMax}));
  Model(kHouse)->SetLevel(Data::GetInstance().buildingLevelData().Slots().back());
  // The other types with levels, one at a time: each held below its top
  // keeps the row from passing.
  for (const auto& m : AppData::GetInstance().chipModelList_) {
    if (!m || !m->data_ || !m->data_->hasLevel_ || m->IsLevelMax()) continue;
    EXPECT_FALSE(Term({T::AllBuildingLvMax})) << "type " << m->data_->id_ << " is below its top";
    m->SetLevel(Data::GetInstance().buildingLevelData().Slots().back());
  }
  EXPECT_TRUE(Term({T::AllBuildingLvMax}));
}

// The building counts hold only the buildings of the open area that are
// built: a second café counts while it stands finished in the open area,
// and not while its cell lies outside it or while it is being built.
TEST_F(TownAnswersTest, BuildingCountsLeaveOutACafeUnderConstructionOrOutsideTheOpenArea) {
  auto cafeType = Model(kCafe);
  ASSERT_TRUE(cafeType);
  // The café type's growth target for recruiting paid out, so that every
  // café counts among the recruiting buildings.
  auto record = std::make_shared<ChipModelData>(*cafeType->data_);
  record->buildingTargetResultList_ = Array<int32_t>{ChipModel::TARGET_REWARD::UNLOCK_RECRUIT};
  cafeType->data_ = record;
  cafeType->targetIndex_ = 1;
  std::shared_ptr<Map::Building> second;
  for (int32_t y = 0; y < map_->GetHeightNum() && !second; ++y) {
    for (int32_t x = 0; x < map_->GetWidthNum() && !second; ++x) {
      if (!IsFreeGrass(*map_, x, y)) continue;
      map_->Build(POS(x, y), 0, kCafe, false, 0, 0, false, true);
      second = map_->FindBuilding(x, y);
    }
  }
  ASSERT_TRUE(second && second->pos_);
  MapChip& base = map_->GetChip(*second->pos_);
  const auto counted = [&](int32_t n) {
    return Term({T::TheBuildingNum, kCafe, n, kEqual}) && Term({T::RecruitBuildingNum, n, kEqual});
  };
  EXPECT_TRUE(counted(2)) << "both cafes finished in the open area";
  const int32_t location = base.location_;
  base.location_ = 0;
  EXPECT_TRUE(counted(1)) << "the second cafe outside the open area";
  base.location_ = location;
  base.StartConstruct(10);
  EXPECT_TRUE(counted(1)) << "the second cafe being built";
  base.StopConstruct();
  EXPECT_TRUE(counted(2));
}

TEST_F(TownAnswersTest, ActionRowsChangeTheResidentsWhereTheyLive) {
  Citizen& man = *residents_[0];
  Citizen& woman = *residents_[1];
  man.money_ = 0;
  woman.money_ = 0;
  man.happiness_ = woman.happiness_ = 0;
  for (const auto& p : man.param_) p->value_ = 0;
  for (const auto& p : woman.param_) p->value_ = 0;
  Friendship::AddFriend(man, woman.data_, woman.id_);
  Friendship::AddFriend(woman, man.data_, man.id_);

  Run({T::CitizenMoney, 30});
  EXPECT_EQ(man.money_, std::min(30, man.GetMoneyMax()));
  EXPECT_EQ(woman.money_, std::min(30, woman.GetMoneyMax()));
  Run({T::CitizenHappiness, 5});
  EXPECT_EQ(man.happiness_, 5);
  EXPECT_EQ(woman.happiness_, 5);
  Run({T::CitizenParam, 2, 4});
  EXPECT_EQ(man.param_[2]->value_, 4);
  EXPECT_EQ(man.param_[0]->value_, 0);
  Run({T::CitizenAllParam, 1});
  for (int32_t i = 0; i < man.param_.Length(); ++i) EXPECT_EQ(man.param_[i]->value_, i == 2 ? 5 : 1) << i;
  Run({T::CitizenFriendship, 12});
  EXPECT_EQ(Friendship::GetFriend(man, woman.id_)->friendship_, 12);
  EXPECT_EQ(Friendship::GetFriend(woman, man.id_)->friendship_, 12);
}

TEST_F(TownAnswersTest, ActionRowsChangeTheBuildingTypeRecords) {
  auto cafe = Model(kCafe);
  auto tree = Model(kTree);
  ASSERT_TRUE(cafe && tree);
  auto house = Model(kHouse);
  EXPECT_FALSE(house->IsPossibleBuildCost());
  Run({T::UnlockBuildCost, kHouse});
  EXPECT_TRUE(house->IsPossibleBuildCost());
  const int32_t stock = tree->haveNum_;
  Run({T::ChipModel, kTree, 2});
  EXPECT_EQ(tree->haveNum_, stock + 2);
  // The land-price raise lands on the café's type once per café; the
  // house's type has no land price of its own to raise.
  const int32_t landPrice = cafe->GetBonus(ChipModel::BONUS::LAND_PRICE);
  ASSERT_LT(landPrice + 5, cafe->GetBonusMax(ChipModel::BONUS::LAND_PRICE));
  map_->Build(POS(12, 16), 0, kCafe, false, 0, 0, false, true);
  ASSERT_TRUE(map_->FindBuilding(12, 16));
  Run({T::LandPriceUP, 2});
  EXPECT_EQ(cafe->GetBonus(ChipModel::BONUS::LAND_PRICE), landPrice + 4);
  Run({T::PopularUP, 1});
  EXPECT_EQ(cafe->GetBonus(ChipModel::BONUS::LAND_PRICE), landPrice + 4);
}

TEST_F(TownAnswersTest, TheRatesAndTheDividendReadTheCounts) {
  auto town = TownServices::Get();
  // Types found among the types that are not dummies.
  int64_t found = 0, types = 0;
  for (const auto& m : app_->chipModelList_) {
    if (!m->data_->isDummy_) ++types, found += m->isFind_ ? 1 : 0;
  }
  ASSERT_GT(found, 0);
  EXPECT_EQ(town->ChipModelFindCounts(), (std::array<int64_t, 2>{found, types}));
  EXPECT_EQ(Achievement::GetRate(AchievementData::ID::BUILDING),
            static_cast<int32_t>(static_cast<float>(found) / static_cast<float>(types) * 100.0f));
  // Opened cells of the town map.
  int64_t open = 0, cells = 0;
  map_->ForEachChip([&](const MapChip& c, int32_t, int32_t) { ++cells, open += c.GetLocation() == -1 ? 1 : 0; });
  ASSERT_GT(open, 0);
  EXPECT_EQ(town->OpenCellCounts(), (std::array<int64_t, 2>{open, cells}));
  EXPECT_GT(Achievement::GetRate(AchievementData::ID::AREA), 0);
  EXPECT_EQ(town->BuildingTargetCounts()[1], ChipModel::allBuildingTargetNum_);
  // The café's season sales make its owner's dividend.
  cafe_->monthlySales_ = 1000;
  EXPECT_EQ(town->ChipModelMonthlySales(kCafe), 1000);
  int32_t owners = 0;
  for (const auto& o : app_->ownerList_) {
    if (!o->data_ || o->data_->chipModelId_ != kCafe) continue;
    ++owners;
    EXPECT_EQ(o->stockPrice_->GetMonthlyDividend(10), 300);  // 10 shares of a tenth of 30 % of 1000
  }
  EXPECT_GT(owners, 0);
  // The café enters the land-price ranking.
  EXPECT_TRUE(town->HasRankingBuildings());
  map_->Destroy(*cafe_->pos_, 0, true);
  EXPECT_FALSE(town->HasRankingBuildings());
  EXPECT_EQ(town->ChipModelMonthlySales(kCafe), 0);
}

// The land-price ranking's yearly notice, at hour 1 of a weekday of season
// 2 once the ranking is unlocked: the announcement (event 1) while some
// building enters the ranking, else the notice that there is none (event 4).
TEST_F(TownAnswersTest, TheYearlyRankingNoticeFollowsTheRankingBuildings) {
  app_->SetSaveI(AppData::SAVEI_UNLOCK_RANKING, 1);
  app_->SetSaveI(AppData::SAVEI_MONTH, 2);
  app_->SetSaveI(AppData::SAVEI_HOUR, 1);
  app_->SetSaveI(AppData::SAVEI_HOLIDAY, 0);
  struct Driver : TownDriver {
    using TownDriver::ExecuteHourlyEvent;
  } driver;
  auto runs = [&](int32_t id) { return app_->FindEvent(id)->execNum_; };
  ASSERT_TRUE(app_->FindEvent(1) && app_->FindEvent(4));
  driver.ExecuteHourlyEvent();
  EXPECT_EQ(runs(1), 1) << "the café enters the ranking";
  EXPECT_EQ(runs(4), 0);
  map_->Destroy(*cafe_->pos_, 0, true);
  driver.ExecuteHourlyEvent();
  EXPECT_EQ(runs(1), 1);
  EXPECT_EQ(runs(4), 1) << "no building enters the ranking";
}

}  // namespace
}  // namespace ardel::game::testing
