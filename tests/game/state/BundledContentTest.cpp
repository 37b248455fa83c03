// The bundled content where the rules meet it: every mission's conditions
// are rows the event engine evaluates, its discovery follows the town, its
// deal hands over to its own owner and its completion pays; every owner
// event moves its owner's share price; the town ranks' conditions are
// reachable under their rank's resident limit; every combination has
// partners among the building types; every hidden tourist kind is found by
// its own unlock; every contest judges one or two parameters and shows its
// prize; every meeting topic grants a building type and can pass; a pet
// and a vehicle are on some building's counter once its targets are met;
// every rebuild can be met before the game ends.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "game/data/BuildingData.h"
#include "game/data/CitizenTables.h"
#include "game/data/Data.h"
#include "game/data/Define.h"
#include "game/data/EventTables.h"
#include "game/data/MotionTables.h"
#include "game/data/Script.h"
#include "game/data/TownData.h"
#include "game/map/ChipModel.h"
#include "game/state/Item.h"
#include "game/state/Menu.h"
#include "game/state/Mission.h"
#include "game/state/Owner.h"
#include "game/state/Point.h"
#include "game/state/TownRank.h"
#include "tests/game/state/EventFixture.h"

namespace ardel::game::testing {
namespace {

class BundledContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = &FreshState();
    app_->InitProgress();
    app_->popUpList_.clear();
  }
  const Data& D() const { return Data::GetInstance(); }
  EventServicesScope services_;
  AppData* app_ = nullptr;
};

std::string Where(const MissionData& m, const char* field, int32_t row) {
  return "mission " + std::to_string(m.id_) + " " + field + " row " + std::to_string(row);
}

TEST_F(BundledContentTest, EveryMissionConditionIsARowTheEngineEvaluates) {
  int32_t missions = 0;
  for (const auto& m : D().missionData()) {
    if (!m) continue;
    ++missions;
    // A mission that is not found from the start needs a discovery condition.
    if (!m->isFind_) {
      EXPECT_GT(m->termScript_.Length(), 0) << "mission " << m->id_;
    }
    for (const auto& [field, script] :
         {std::pair{"termScript_", m->termScript_}, {"viewTermScript_", m->viewTermScript_}}) {
      for (int32_t r = 0; r < script.Length(); ++r) {
        ScopedLogCapture log;
        app_->CheckTerm(script[r], false, 0);
        EXPECT_TRUE(log.capture->lines.empty()) << Where(*m, field, r) << ": " << log.capture->lines.front();
      }
    }
  }
  EXPECT_EQ(missions, 24);
}

TEST_F(BundledContentTest, MissionsAreFoundAsTheTownGrows) {
  struct Case {
    int32_t residents;
    int32_t mission;
    bool found;
  };
  // 8: a park at 3 residents, 14: five residents at 3, 9: a school at 6.
  const Case cases[] = {{1, 8, false}, {3, 8, true}, {3, 14, true}, {3, 9, false}, {6, 9, true}};
  for (const Case& c : cases) {
    app_->InitProgress();
    services_.town->citizenMoney.assign(static_cast<size_t>(c.residents), 0);
    Mission* m = Mission::Get(c.mission);
    ASSERT_NE(m, nullptr) << c.mission;
    for (int i = 0; i < 12; ++i) Mission::Update();
    EXPECT_EQ(m->isFind_, c.found) << "mission " << c.mission << " with " << c.residents << " residents";
  }
}

TEST_F(BundledContentTest, EachDealMissionHandsOverToItsOwnersDealAndIsGivenByTheOwner) {
  services_.town->adults = 1;
  std::set<int32_t> owners;
  for (const auto& m : D().missionData()) {
    if (!m || !m->IsType(MissionData::TYPE::DEAL)) continue;
    services_.screens->requested.clear();
    app_->ExecuteScript(m->startExecScript_);
    ASSERT_EQ(services_.screens->Names(),
              (std::vector<std::string>{"SubFormOwnerDealReadySub", "SubFormOwnerDealCitizenListSub"}))
        << "mission " << m->id_;
    const auto& args = services_.screens->requested[1].args;
    ASSERT_EQ(args.size(), 2u);
    EXPECT_EQ(args[1], m->id_) << "the deal completes its own mission";
    const OwnerData* owner = D().ownerData().TryAt(static_cast<int32_t>(args[0]));
    ASSERT_NE(owner, nullptr);
    // The mission list shows the owner whose portrait character gives it
    // (no building in its place: a building named by the mission replaces
    // the person, and the hotel's would stand for two missions).
    EXPECT_EQ(m->humanType_, MissionData::HUMAN_TYPE::CHARACTER);
    EXPECT_EQ(m->humanDataId_, owner->characterDataId_) << "mission " << m->id_;
    EXPECT_EQ(m->chipModelId_, -1) << "mission " << m->id_;
    owners.insert(owner->id_);
  }
  EXPECT_EQ(owners.size(), 6u) << "a deal for every owner";
}

TEST_F(BundledContentTest, EveryMissionsCompletionPaysSomething) {
  for (const auto& m : D().missionData()) {
    if (!m) continue;
    app_->InitProgress();
    // The point and item lists, one per record as a new game makes them.
    app_->pointList_.clear();
    for (const auto& d : D().pointData()) {
      auto point = std::make_shared<Point>();
      point->Init(d);
      app_->pointList_.push_back(point);
    }
    app_->itemList_.clear();
    for (const auto& d : D().itemData()) {
      auto item = std::make_shared<Item>();
      item->Init(d);
      app_->itemList_.push_back(item);
    }
    auto total = [&] {
      int64_t sum = 0;
      for (int32_t p = 0; p <= 4; ++p) sum += app_->GetProperty(p);
      for (const auto& item : app_->itemList_) sum += item ? item->haveNum_ : 0;
      return sum;
    };
    const int64_t before = total();
    app_->ExecuteScript(m->compExecScript_);
    EXPECT_GT(total(), before) << "mission " << m->id_;
  }
}

TEST_F(BundledContentTest, OwnersHaveTheirPortraitsBusinessesAndAPriceBandPerPartnershipLevel) {
  const int32_t levels = D().ownerPartnershipData().Length();
  std::set<int32_t> portraits, businesses;
  ASSERT_EQ(app_->ownerList_.size(), 6u);
  for (const auto& o : app_->ownerList_) {
    ASSERT_TRUE(o && o->data_);
    const OwnerData& d = *o->data_;
    const CharacterData* character = D().characterData().TryAt(d.characterDataId_);
    ASSERT_NE(character, nullptr) << "owner " << d.id_;
    EXPECT_TRUE(portraits.insert(character->imgId_).second) << "owner " << d.id_ << " shares a portrait";
    const ChipModelData* chip = ChipModelData::FindData(d.chipModelId_);
    ASSERT_NE(chip, nullptr) << "owner " << d.id_;
    EXPECT_TRUE(chip->type_ >= ChipModelData::TYPE::BUILDING_1x1 && chip->type_ <= ChipModelData::TYPE::BUILDING_4x4)
        << "owner " << d.id_ << " runs a business";
    EXPECT_TRUE(businesses.insert(d.chipModelId_).second) << "owner " << d.id_;
    ASSERT_EQ(d.baseStockPrice_.Length(), levels) << "owner " << d.id_;
    ASSERT_EQ(d.haveStockMax_.Length(), levels) << "owner " << d.id_;
    // A new owner's price starts in the middle of its first band.
    const auto& band = d.baseStockPrice_[0];
    EXPECT_EQ(o->stockPrice_->baseStockPrice_, (band[0] + band[1]) / 2) << "owner " << d.id_;
    EXPECT_LT(d.addSrockPriceRate_[0], d.addSrockPriceRate_[1]);
  }
}

// The partnership climbs through four levels, each asking a higher holding
// and giving every owner a higher price band and holding limit; a raise
// lands on the level's band and limit.
TEST_F(BundledContentTest, EachPartnershipLevelRaisesEveryOwnersBandAndHoldingLimit) {
  const auto& levels = D().ownerPartnershipData();
  ASSERT_GE(levels.Length(), 4);
  for (int32_t l = 2; l < levels.Length(); ++l) EXPECT_GT(levels[l].cond_, levels[l - 1].cond_) << "level " << l;
  for (const auto& o : app_->ownerList_) {
    ASSERT_TRUE(o && o->data_ && o->stockPrice_);
    const OwnerData& d = *o->data_;
    for (int32_t l = 1; l < levels.Length(); ++l) {
      SCOPED_TRACE("owner " + std::to_string(d.id_) + " level " + std::to_string(l));
      EXPECT_GT(d.baseStockPrice_[l][0], d.baseStockPrice_[l - 1][0]);
      EXPECT_GT(d.haveStockMax_[l], d.haveStockMax_[l - 1]);
      o->AddPartnership(1);
      EXPECT_EQ(o->partnership_, l);
      EXPECT_EQ(o->stockPrice_->haveStockMax_, d.haveStockMax_[l]);
      EXPECT_EQ(o->stockPrice_->baseStockPriceMin_, d.baseStockPrice_[l][0]);
      EXPECT_EQ(o->stockPrice_->baseStockPriceMax_, d.baseStockPrice_[l][1]);
    }
    EXPECT_TRUE(o->IsPartnershipMax());
  }
}

TEST_F(BundledContentTest, EveryOwnerEventMovesItsOwnersBasePrice) {
  std::set<int32_t> owners;
  for (const auto& e : D().ownerEventData()) {
    if (!e || e->rate_ == 0) continue;
    app_->InitProgress();
    const Owner* o = Owner::Get(e->ownerId_);
    ASSERT_TRUE(o && o->stockPrice_) << "owner event " << e->id_;
    const int32_t before = o->stockPrice_->baseStockPrice_;
    app_->ExecuteScript(e->execScript_);
    EXPECT_NE(o->stockPrice_->baseStockPrice_, before) << "owner event " << e->id_;
    owners.insert(e->ownerId_);
  }
  EXPECT_EQ(owners.size(), 6u) << "every owner has an event";
}

TEST_F(BundledContentTest, EveryRanksConditionsAreReachableUnderItsResidentLimit) {
  const auto& ranks = D().townRankData();
  ASSERT_EQ(ranks.Length(), 5);
  for (int32_t r = 0; r < ranks.Length(); ++r) {
    const TownRankData& rank = *ranks.TryAt(r);
    app_->townRank_->InitCondList(r);
    if (r == TownRank::GetTownRankMax()) {
      EXPECT_TRUE(app_->townRank_->condList_.empty());
      continue;
    }
    ASSERT_EQ(static_cast<int32_t>(app_->townRank_->condList_.size()), rank.condList_.Length()) << "rank " << r;
    EXPECT_GT(rank.condList_.Length(), 0) << "rank " << r;
    EXPECT_GE(ranks.TryAt(r + 1)->citizenMax_, rank.citizenMax_) << "rank " << r;
    for (int32_t id : rank.condList_) {
      const TownRankCondData& cond = *D().townRankCondData().TryAt(id);
      EXPECT_GE(cond.type_, 0);
      EXPECT_LE(cond.type_, 12);
      if (cond.type_ == 0) {
        EXPECT_LE(cond.value_, rank.citizenMax_) << "rank " << r << " condition " << id;
      }
    }
  }
}

// The build menu's tabs name what they hold: "交通" (tab 3) the bus stop
// and the harbour, the trees, ponds and decorations with the town's
// facilities under "設備" (tab 2), never under "交通".
TEST_F(BundledContentTest, EveryBuildingTypeStandsUnderTheTabThatNamesIt) {
  using TYPE = ChipModelData::TYPE;
  int32_t transport = 0, greenery = 0;
  for (const auto& chip : D().chipModelData()) {
    if (!chip) continue;
    const bool moves = chip->type_ == TYPE::PUBLIC_TRANSPORT || chip->IsModelCategory(ChipModelData::CATEGORY::HARBOR);
    const bool green = chip->type_ == TYPE::NATURE || chip->type_ == TYPE::DECORATION;
    if (moves) {
      ++transport;
      EXPECT_EQ(chip->tab_, 3) << chip->name_.ToUtf8() << " under \"交通\"";
    }
    if (green) {
      ++greenery;
      EXPECT_EQ(chip->tab_, 2) << chip->name_.ToUtf8() << " under \"設備\"";
    }
    if (!moves) {
      EXPECT_NE(chip->tab_, 3) << chip->name_.ToUtf8() << " is not a way of travel";
    }
  }
  EXPECT_EQ(transport, 2);
  EXPECT_GT(greenery, 10);
}

TEST_F(BundledContentTest, EveryCombinationIsTakenByATypeAndHasPartners) {
  ASSERT_EQ(D().combinationData().Length(), 12);
  for (const auto& c : D().combinationData()) {
    ASSERT_TRUE(c);
    std::set<int32_t> takers, partners;
    for (const auto& chip : D().chipModelData()) {
      if (!chip) continue;
      if (chip->combinationList_ != nullptr) {
        for (int32_t id : chip->combinationList_) {
          if (id == c->id_) takers.insert(chip->id_);
        }
      }
      if (chip->group_ == c->group_) partners.insert(chip->id_);
    }
    EXPECT_FALSE(takers.empty()) << "combination " << c->id_;
    for (int32_t t : takers) partners.erase(t);
    EXPECT_FALSE(partners.empty()) << "combination " << c->id_;
    ASSERT_EQ(c->values_.Length(), 3) << "combination " << c->id_;
    bool any = false;
    for (int32_t v : c->values_) {
      any = any || v != 0;
      // The balloon's colour tells the sign of the values.
      if (v != 0) {
        EXPECT_EQ(v > 0, c->value_ >= 0) << "combination " << c->id_;
      }
    }
    EXPECT_TRUE(any) << "combination " << c->id_;
  }
}

// A building sells the first of its products as its product targets are
// met (one each); with every target of every type met, the counters hold at
// least one pet and one vehicle a resident can take home.
TEST_F(BundledContentTest, APetAndAVehicleAreSoldOnceABuildingsTargetsAreMet) {
  std::set<int32_t> typesOnSale;
  for (const auto& chip : D().chipModelData()) {
    if (!chip || chip->productDataIdList_.IsNull()) continue;
    ChipModel model;
    model.Init(chip);
    model.targetIndex_ = -1;
    for (const ProductData* p : model.GetUnlockProductList()) {
      const bool drawn = !p->rate_.IsNull() && p->rate_.Length() == 2 && (p->rate_[0] > 0 || p->rate_[1] > 0);
      if (drawn) typesOnSale.insert(p->type_);
    }
  }
  EXPECT_TRUE(typesOnSale.count(ProductData::TYPE::PET)) << "no building sells a pet";
  EXPECT_TRUE(typesOnSale.count(ProductData::TYPE::VEHICLE)) << "no building sells a vehicle";
}

// A building's age counts its days (two a season); the ending comes with
// the tenth year, so a building put down on the first day is 72 days old
// then. Every rebuild must ask less.
TEST_F(BundledContentTest, EveryRebuildAsksAnAgeABuildingOfTheFirstYearReaches) {
  constexpr int32_t kDaysBeforeTheEnding = 9 * Define::TIME_MONTH_MAX * 2;
  ASSERT_GT(D().rebuildingData().Length(), 0);
  for (const auto& r : D().rebuildingData()) {
    ASSERT_TRUE(r);
    EXPECT_LE(r->period_, kDaysBeforeTheEnding) << "rebuild " << r->id_;
  }
}

TEST_F(BundledContentTest, EveryHiddenTouristKindIsFoundByItsOwnUnlockCondition) {
  int32_t hidden = 0;
  for (const auto& kind : D().citizenTypes()[CitizenData::TYPE::TOURIST]) {
    ASSERT_TRUE(kind);
    const int32_t id = kind->id_;
    if (kind->isFind_) continue;
    ++hidden;
    // An empty unlock condition would pass at once: a hidden kind waits for the town.
    ASSERT_GT(kind->termScript_.Length(), 0) << "tourist " << id;
    for (int32_t r = 0; r < kind->termScript_.Length(); ++r) {
      ScopedLogCapture log;
      app_->CheckTerm(kind->termScript_[r], false, 0);
      EXPECT_TRUE(log.capture->lines.empty()) << "tourist " << id << " row " << r;
    }
    // Its unlock finds the kind itself, so that it joins the tourists drawn.
    ASSERT_EQ(kind->execScript_.Length(), 1) << "tourist " << id;
    EXPECT_EQ(kind->execScript_[0][0], Script::Type::FindCitizen) << "tourist " << id;
    EXPECT_EQ(kind->execScript_[0][1], id) << "tourist " << id;
  }
  EXPECT_EQ(hidden, 5);
}

TEST_F(BundledContentTest, EveryContestJudgesWhatItsHobbyAsksAndItsWinPays) {
  ASSERT_EQ(D().contestData().Length(), 5);
  std::set<int32_t> hobbies;
  for (const auto& c : D().contestData()) {
    ASSERT_TRUE(c);
    EXPECT_TRUE(hobbies.insert(c->hobbyId_).second) << "contest " << c->id_ << ": one contest a hobby";
    ASSERT_NE(D().citizenLevelData().TryAt(c->citizenLevelId_), nullptr) << "contest " << c->id_;
    ASSERT_EQ(c->paramList_.Length(), 4) << "contest " << c->id_;
    int32_t judged = 0;
    for (int32_t v : c->paramList_) judged += v > 0 ? 1 : 0;
    // The entry screen shows at most two judged parameters.
    EXPECT_GE(judged, 1) << "contest " << c->id_;
    EXPECT_LE(judged, 2) << "contest " << c->id_;
    app_->InitProgress();
    services_.screens->requested.clear();
    app_->ExecuteScript(c->execScript_);
    EXPECT_FALSE(services_.screens->requested.empty()) << "contest " << c->id_ << ": the win shows its prize";
  }
}

TEST_F(BundledContentTest, EveryMeetingTopicGrantsABuildingAndCanPass) {
  ASSERT_EQ(D().townMeetingData().Length(), 6);
  for (const auto& m : D().townMeetingData()) {
    ASSERT_TRUE(m);
    ASSERT_NE(ChipModelData::FindData(m->modelId_), nullptr) << "topic " << m->id_;
    // The reward is one more in stock: the type is held in stock.
    ChipModel reward;
    reward.Init(std::make_shared<ChipModelData>(*ChipModelData::FindData(m->modelId_)));
    const int32_t held = reward.haveNum_;
    reward.AddHaveNum(1);
    EXPECT_EQ(reward.haveNum_, held + 1) << "topic " << m->id_ << "'s reward adds to the stock";
    EXPECT_LE(m->needAgreeNum_, m->needCitizenNum_) << "topic " << m->id_;
    EXPECT_GT(m->carryRate_, 0) << "topic " << m->id_;
    for (int32_t r = 0; r < m->termScript_.Length(); ++r) {
      ScopedLogCapture log;
      app_->CheckTerm(m->termScript_[r], false, 0);
      EXPECT_TRUE(log.capture->lines.empty()) << "topic " << m->id_ << " row " << r;
    }
  }
}

// Every personality offers the default confession motion and at least one
// to buy for a second try; every bought motion costs points and is offered.
TEST_F(BundledContentTest, EveryPersonalityOffersTheDefaultMotionAndOnesToBuy) {
  std::set<int32_t> offered;
  for (const auto& p : D().citizenPersonaliryData()) {
    ASSERT_TRUE(p);
    const auto& list = p->proposeMotionList_;
    ASSERT_GE(list.Length(), 2) << "personality " << p->id_;
    EXPECT_EQ(list[0], ProposeMotionData::ID::DEFAULT) << "personality " << p->id_;
    for (int32_t i = 0; i < list.Length(); ++i) {
      EXPECT_NE(D().proposeMotionData().Find(list[i]), nullptr) << "personality " << p->id_;
      offered.insert(list[i]);
    }
  }
  ASSERT_GE(D().proposeMotionData().Length(), 4);
  for (const auto& m : D().proposeMotionData()) {
    ASSERT_TRUE(m);
    EXPECT_TRUE(offered.count(m->id_)) << "motion " << m->id_ << " is offered by no personality";
    if (m->id_ != ProposeMotionData::ID::DEFAULT) {
      EXPECT_GT(m->costPointValue_, 0) << "motion " << m->id_;
    }
  }
}

// A notice's text names no more than the town gives it where it adds the
// notice (its tab-separated arguments), so no "<1>" is left on the screen;
// and the project's notice, added when it ends, says so.
TEST_F(BundledContentTest, EveryNoticesTextNamesOnlyWhatItIsGiven) {
  using ID = PopUpData::ID;
  // clang-format off
  const std::map<int32_t, int32_t> given = {
      {ID::LIVING_CITIZEN, 1},   {ID::PAY_BUILDING_COST, 1},   {ID::NEW_PROPOSE, 1},     {ID::LEAVE_CITIZEN, 1},
      {ID::PROPOSE_SUCCESS, 2},  {ID::TOWN_REVITALIZATION, 1}, {ID::CONDITION_BAD_HEALTH, 0},
      {ID::NEW_MISSION, 1},      {ID::NEW_PRE_CITIZEN, 0},     {ID::BUILDING_LEVEL_UP, 2}, {ID::GET_PLANT, 1},
      {ID::FIND_NEW_PRE_CITIZEN, 0}, {ID::ITEM_DEVELOP_FINISH, 1}, {ID::CITIZEN_GET_HOBBY, 2},
      {ID::GET_ITEM_POP, 1},     {ID::SHOP_REFLESH, 0},        {ID::START_WEDDING, 2}};
  // clang-format on
  ASSERT_EQ(static_cast<int32_t>(given.size()), ID::COUNT);
  for (const auto& [id, args] : given) {
    const auto record = D().popUpData().Find(id);
    ASSERT_TRUE(record) << "notice " << id;
    const std::u16string& text = record->text_.OrEmpty();
    for (int32_t k = args; k < 4; ++k) {
      const std::u16string mark = u"<" + std::u16string(1, static_cast<char16_t>(u'0' + k)) + u">";
      EXPECT_EQ(text.find(mark), std::u16string::npos) << "notice " << id << " names argument " << k;
    }
  }
  EXPECT_NE(D().popUpData().Find(ID::TOWN_REVITALIZATION)->text_.OrEmpty().find(u"終わりました"), std::u16string::npos);
  // The upkeep is paid in the money's unit, as every amount of money is shown.
  const std::u16string& upkeep = D().popUpData().Find(ID::PAY_BUILDING_COST)->text_.OrEmpty();
  EXPECT_NE(upkeep.find(u"<0>万"), std::u16string::npos) << String(upkeep).ToUtf8();
  EXPECT_EQ(upkeep.find(u"円"), std::u16string::npos) << String(upkeep).ToUtf8();
}

}  // namespace
}  // namespace ardel::game::testing
