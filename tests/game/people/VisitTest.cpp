// The visit steps: paying with big purchases and the aura, a date's wait in
// a park, and a whole visit from the choice to the way out.
#include <gtest/gtest.h>

#include "game/forms/MyFormBase.h"
#include "game/people/Action.h"
#include "game/people/Resident.h"
#include "game/people/Visit.h"
#include "tests/game/people/PeopleFixture.h"
#include "tests/support/CountedNew.h"

namespace ardel::game::testing {
namespace {

using VisitTest = PeopleTest;
using ID = Walker::ID;
using A = ChipModelData::ACTION;

std::shared_ptr<Citizen> Adult(int32_t money) {
  auto c = std::make_shared<Citizen>();
  Resident::Init(*c, Data::GetInstance().citizenData().Slots().at(0), CitizenData::AGE::ADULT, String(u"r1"), String(),
                 nullptr, Array<String>(0));
  c->money_ = money;
  return c;
}

// A road along y = 1 with a shop above it at (4, 0).
PeopleLayout Street() {
  PeopleLayout l(8, 3);
  for (int32_t x = 0; x < 8; ++x) l.Cell(x, 1, pids::ROAD);
  l.Cell(4, 0, pids::GRASS, pids::SHOP).Cell(6, 0, pids::GRASS, pids::PHARMACY);
  return l;
}

TEST_F(VisitTest, AnAuraAlwaysMakesABigPurchaseAndThePriceIsPaidInFull) {
  auto map = StartMap(Street());
  auto shop = map->FindBuilding(4, 0);
  ASSERT_EQ(Visit::GetBigPurchaseRate(*shop), 1);
  auto p = Place(*map, 4, 1, CitizenData::TYPE::CITIZEN);
  auto c = Adult(50);
  c->aura_ = Citizen::AURA::_1;
  p->citizen_ = c;
  Action::InitGoal(*p, shop, 4, 0, A::VISIT, 10);
  AppData& ad = AppData::GetInstance();
  for (int32_t i = 0; i < 20; ++i) {
    const int64_t before = ad.GetMoney();
    c->money_ = 50;
    Visit::Script_Pay(*p, 0, 100);
    // 100 and the chemistry's 1 %, four times over for the resident's level.
    EXPECT_EQ(ad.GetMoney() - before, 404) << i;
    EXPECT_EQ(c->money_, 0);
  }
  EXPECT_EQ(p->wait_, 60);
  // A product's price (kind 1) is never a big purchase.
  const int64_t before = ad.GetMoney();
  Visit::Script_Pay(*p, 1, 100);
  EXPECT_EQ(ad.GetMoney() - before, 100);
  EXPECT_EQ(p->wait_, 40);
  // A building without the chance: nobody makes one, aura or not.
  Action::InitGoal(*p, map->FindBuilding(6, 0), 6, 0, A::VISIT, 10);
  const int64_t plain = ad.GetMoney();
  Visit::Script_Pay(*p, 0, 100);
  EXPECT_EQ(ad.GetMoney() - plain, 101);
}

// What a visitor pays lands on the building it paid at (its day's, month's
// and year's sales), on the town's total sales and on its type's sales, each
// by the amount the town's money rose; a free visit books nothing.
TEST_F(VisitTest, APaymentIsBookedOnTheBuildingTheTownsTotalAndTheType) {
  auto map = StartMap(Street());
  auto shop = map->FindBuilding(4, 0);
  auto type = ChipModel::GetInstance(pids::SHOP);
  ASSERT_NE(type, nullptr);
  auto p = Place(*map, 4, 1, CitizenData::TYPE::CITIZEN);
  auto c = Adult(500);
  p->citizen_ = c;
  Action::InitGoal(*p, shop, 4, 0, A::VISIT, 10);
  AppData& ad = AppData::GetInstance();
  struct Case {
    int32_t kind, price;
  };
  for (const Case k : {Case{0, 100}, Case{1, 30}, Case{0, 0}}) {
    const int64_t money = ad.GetMoney();
    const int32_t daily = shop->dailySales_, monthly = shop->monthlySales_, yearly = shop->yearlySales_;
    const int32_t total = ad.SaveI(AppData::SAVEI_TOTAL_SALES), ofType = type->totalSales_;
    Visit::Script_Pay(*p, k.kind, k.price);
    const int64_t paid = ad.GetMoney() - money;
    EXPECT_EQ(paid == 0, k.price == 0) << k.kind << " " << k.price;
    EXPECT_EQ(shop->dailySales_ - daily, paid) << k.kind << " " << k.price;
    EXPECT_EQ(shop->monthlySales_ - monthly, paid) << k.kind << " " << k.price;
    EXPECT_EQ(shop->yearlySales_ - yearly, paid) << k.kind << " " << k.price;
    EXPECT_EQ(ad.SaveI(AppData::SAVEI_TOTAL_SALES) - total, paid) << k.kind << " " << k.price;
    EXPECT_EQ(type->totalSales_ - ofType, paid) << k.kind << " " << k.price;
  }
}

TEST_F(VisitTest, AFreeVisitPaysNothingButStillCountsForTheDiary) {
  auto map = StartMap(Street());
  auto p = Place(*map, 4, 1, CitizenData::TYPE::CITIZEN);
  auto c = Adult(50);
  p->citizen_ = c;
  Action::InitGoal(*p, map->FindBuilding(4, 0), 4, 0, A::VISIT, 10);
  const int64_t before = AppData::GetInstance().GetMoney();
  Visit::Script_Pay(*p, 0, 0);
  EXPECT_EQ(AppData::GetInstance().GetMoney(), before);
  EXPECT_TRUE(p->popUpList_.empty());
  ASSERT_EQ(c->diaryList_.size(), 1u);
  EXPECT_EQ(c->money_, 50);
}

TEST_F(VisitTest, TheFirstOfADateWaitsEightHundredTurnsAndLeaves) {
  auto map = StartMap(Street());
  AppData::GetInstance().SetSaveI(AppData::SAVEI_HOUR, 1);
  auto park = map->FindBuilding(4, 0);
  park->modelData_->category_ = ChipModelData::CATEGORY::PARK;
  // Both places of the date are reserved; the partner never comes.
  park->reserveQueueList_.push_back(std::make_shared<MapQueue>());
  park->reserveQueueList_.push_back(std::make_shared<MapQueue>());
  auto p = Place(*map, 4, 1, CitizenData::TYPE::CITIZEN);
  p->citizen_ = Adult(50);
  Action::InitGoal(*p, park, 4, 0, A::PARK, 0);
  Visit::AddVisitHistory(*p, *park);
  ASSERT_EQ(park->visitQueueList_.size(), 1u);
  EXPECT_EQ(park->visitQueueList_[0]->wait_, 800);
  p->script_.clear();
  p->AddScript(ID::ARRIVE_BUILDING, 0);
  int32_t runs = 0;
  while (p->script_.size() == 1 && p->script_[0]->id_ == ID::ARRIVE_BUILDING && runs < 2000) {
    Walker::ExecuteScript(*p);
    ++runs;
  }
  EXPECT_EQ(runs, 801);
  std::vector<int32_t> ids;
  for (const auto& s : p->script_) ids.push_back(s->id_);
  EXPECT_EQ(ids, (std::vector<int32_t>{ID::FUKIDASHI, ID::WAIT, ID::HIDE, ID::GO_OUT_BUILDING}));
  EXPECT_EQ(p->script_[0]->Value(0), FukidashiData::ID::MatchingFailed);
  park->modelData_->category_ = -1;
}

TEST_F(VisitTest, AWalkerGivingUpItsGoalLeavesTheQueuesOfItsActionAndOnlyItsOwnEntries) {
  auto map = StartMap(Street());
  AppData::GetInstance().SetSaveI(AppData::SAVEI_HOUR, 1);
  auto shop = map->FindBuilding(4, 0);
  const auto ids = [](const ArenaList<std::shared_ptr<MapQueue>>& q) {
    std::vector<String> out;
    for (const auto& e : q) out.push_back(e->citizenId_);
    return out;
  };
  using L = std::vector<String>;
  struct Case {
    int32_t action;
    bool visit, work, recruit, reserve, waiting;  // whether r1 stays there
  } cases[] = {
      {A::WORK, true, false, true, true, true},       {A::WEDDING, false, true, true, true, true},
      {A::RECRUIT, true, true, false, true, true},    {A::VISIT, false, true, true, false, false},
      {A::PARK, false, true, true, false, false},     {A::OUT, true, true, true, true, true},
      {A::POST_LETTER, true, true, true, true, true},
  };
  for (const Case& k : cases) {
    for (auto* q :
         {&shop->visitQueueList_, &shop->workQueueList_, &shop->recruitQueueList_, &shop->reserveQueueList_}) {
      q->clear();
      for (const char16_t* id : {u"r2", u"r1", u"r3"}) q->push_back(std::make_shared<MapQueue>(String(id), 0, 0));
    }
    shop->waitingList_ = {u"r2", u"r1"};
    auto p = Place(*map, 4, 1, CitizenData::TYPE::CITIZEN);
    Action::InitGoal(*p, shop, 4, 0, k.action, 0);
    Walker::ResetGoal(*p);
    const L stays{u"r2", u"r1", u"r3"}, left{u"r2", u"r3"};
    EXPECT_EQ(ids(shop->visitQueueList_), k.visit ? stays : left) << k.action;
    EXPECT_EQ(ids(shop->workQueueList_), k.work ? stays : left) << k.action;
    EXPECT_EQ(ids(shop->recruitQueueList_), k.recruit ? stays : left) << k.action;
    EXPECT_EQ(ids(shop->reserveQueueList_), k.reserve ? stays : left) << k.action;
    EXPECT_EQ(shop->waitingList_, k.waiting ? (L{u"r2", u"r1"}) : (L{u"r2"})) << k.action;
    EXPECT_FALSE(p->goal_);
    ASSERT_EQ(p->goalHistoryList_.size(), 1u);
    EXPECT_EQ(p->goalHistoryList_[0]->buildingAction_, k.action);
  }
}

TEST_F(VisitTest, AResidentVisitsAShopAndComesOutAgain) {
  auto map = StartMap(Street());
  AppData::GetInstance().SetSaveI(AppData::SAVEI_HOUR, 1);
  auto shop = map->FindBuilding(4, 0);
  auto p = Place(*map, 0, 1, CitizenData::TYPE::CITIZEN);
  auto c = Adult(50);
  p->citizen_ = c;
  const int64_t townMoney = AppData::GetInstance().GetMoney();
  Action::InitGoal(*p, shop, 4, 0, A::VISIT, 10);
  p->AddScript(ID::GO_TO_BUILDING, 0);
  std::vector<int32_t> seen;
  for (int32_t f = 0; f < 400 && seen.size() < 40; ++f) {
    const int32_t head = p->script_.empty() ? -1 : p->script_[0]->id_;
    Walker::Update(*p);
    if (head != -1 && (seen.empty() || seen.back() != head)) seen.push_back(head);
    if (head == ID::OUT_OF_BUILDING) break;
  }
  auto has = [&](int32_t id) { return std::find(seen.begin(), seen.end(), id) != seen.end(); };
  for (int32_t id : {ID::GO_TO_BUILDING, ID::WALK, ID::INTO_BUILDING, ID::ARRIVE_BUILDING, ID::STAY_BUILDING, ID::PAY,
                     ID::FINISH_BUILDING, ID::EXIT_BUILDING, ID::GO_OUT_BUILDING, ID::OUT_OF_BUILDING}) {
    EXPECT_TRUE(has(id)) << id;
  }
  EXPECT_FALSE(p->goal_);
  ASSERT_EQ(p->goalHistoryList_.size(), 1u);
  EXPECT_TRUE(p->goalHistoryList_[0]->isSuccess_);
  // Out again, the resident holds no seat of the shop.
  EXPECT_TRUE(shop->visitQueueList_.empty());
  EXPECT_EQ(c->visitHistoryList_.size(), 1u);
  EXPECT_LT(c->money_, 50);
  // The town got what the resident paid.
  EXPECT_GT(AppData::GetInstance().GetMoney(), townMoney);
  EXPECT_GE(AppData::GetInstance().GetMoney() - townMoney, 50 - c->money_);
  // Five coins, or ten after a big purchase, jump off the shop's cell, half
  // to each side, and are gone once they have landed.
  MapChip& till = map->GetChip(4, 0);
  const size_t coins = till.coinList_.size();
  EXPECT_TRUE(coins == 5u || coins == 10u) << coins;
  int32_t left = 0;
  for (const auto& coin : till.coinList_) {
    ASSERT_NE(coin->parabola_, nullptr);
    EXPECT_EQ(coin->parabola_->offset.x, static_cast<float>(till.GetCenterX()));
    left += coin->parabola_->flip_ == Parabola::FLIP_LEFT ? 1 : 0;
  }
  EXPECT_EQ(left, static_cast<int32_t>((coins + 1) / 2));
  for (int32_t f = 0; f < 20; ++f) till.Update2();
  EXPECT_TRUE(till.coinList_.empty());
  const StructPos front = map->GetFrontPos(4, 0, false);
  EXPECT_TRUE(p->isCrntOn(front.X, front.Y));
}

// In a town readied as it opens, a resident's first visits to kinds of
// building it never went into take records and room made then: noting
// them allocates nothing, and each is noted once with its kind.
TEST_F(VisitTest, AResidentsFirstVisitsInAReadiedTownAreNotedWithoutAllocating) {
  PeopleLayout l = Street();
  l.Cell(2, 0, pids::GRASS, pids::HOUSE);
  auto map = StartMap(l);
  AppData::GetInstance().SetSaveI(AppData::SAVEI_HOUR, 1);
  auto house = map->FindBuilding(2, 0);
  std::shared_ptr<MapBuilding> shops[] = {map->FindBuilding(4, 0), map->FindBuilding(6, 0)};
  ASSERT_TRUE(house && shops[0] && shops[1]);
  auto c = Adult(50);
  map->AddNewCitizen(*house, c);
  auto p = Place(*map, 0, 1, CitizenData::TYPE::CITIZEN);
  p->citizen_ = c;
  // Each shop has had a visitor before (its queue's entries are kept).

  for (const auto& shop : shops) {
    shop->AddVisitQueue(u"00000000-0000-0000-0000-00000000000f", 0);
    shop->LeaveQueue(shop->visitQueueList_, u"00000000-0000-0000-0000-00000000000f");
  }
  map->ReadyPeopleRoom();
  Walker::InitScript(*p);
  const uint64_t counted = ardel::testing::NewCount();
  for (const auto& shop : shops) Visit::AddVisitHistory(*p, *shop);
  const uint64_t made = ardel::testing::NewCount() - counted;
  ASSERT_EQ(c->visitHistoryList_.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    ASSERT_TRUE(c->visitHistoryList_[i]->data_);
    EXPECT_EQ(c->visitHistoryList_[i]->data_->id_, shops[i]->modelData_->id_);
    EXPECT_EQ(c->visitHistoryList_[i]->value_, 1);
  }
  if (ardel::testing::NewCounted()) {
    EXPECT_EQ(made, 0u);
  }
}

// Leaving a building: its wait starts again every time; a wedding's couple
// gives up its places in the hall (the partner's stays until it leaves
// too); a visit counts off the outing's chain, a stay at a hotel does not.
TEST_F(VisitTest, LeavingABuildingRestartsItsWaitAndAWeddingFreesTheLeaversPlaces) {
  struct Case {
    const char* name;
    int32_t action;
    size_t placesLeft;
    int32_t chainLeft;
  };
  const Case cases[] = {
      {"visit", A::VISIT, 2, 1},
      {"wedding", A::WEDDING, 1, 1},
      {"hotel", A::HOTEL, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto map = StartMap(Street());
    auto shop = map->FindBuilding(4, 0);
    shop->wait_ = 0;
    shop->reserveQueueList_ = {std::make_shared<MapQueue>(String(u"r1"), 0),
                               std::make_shared<MapQueue>(String(u"r2"), 0)};
    auto p = Place(*map, 4, 1, CitizenData::TYPE::CITIZEN);
    p->chainNum_ = 2;
    Action::InitGoal(*p, shop, 4, 0, c.action, 10);
    p->isStayingBuilding_ = true;
    p->AddScript(ID::EXIT_BUILDING, 0);
    Walker::ExecuteScript(*p);
    EXPECT_FALSE(p->isStayingBuilding_);
    EXPECT_EQ(shop->wait_, 600);
    ASSERT_EQ(shop->reserveQueueList_.size(), c.placesLeft);
    EXPECT_EQ(shop->reserveQueueList_.back()->citizenId_, String(u"r2"));
    EXPECT_EQ(p->chainNum_, c.chainLeft);
  }
}

// A resident's diary as its page shows it: a visit paid for names the
// building's type in blue and the price taken, a friend's letter names the
// friend, work shows the pay, an interview its verdict; a row past the
// known kinds stands as written.
TEST_F(VisitTest, TheDiaryShowsEachEntryWithItsNameAndWhatItBrought) {
  LoadPeopleTables([](MemoryTables& t) {
    std::string rows;
    const char16_t* texts[] = {u"<0>で働いた",
                               u"<0>で外で働いた",
                               u"<0>に行った",
                               u"<0>の面接",
                               u"",
                               u"",
                               u"",
                               u"",
                               u"",
                               u"",
                               u"",
                               u"<0>から手紙",
                               u"",
                               u"",
                               u"",
                               u"特別な日"};
    for (int32_t id = 0; id < 16; ++id) {
      CitizenDiaryData d;
      d.id_ = id;
      d.text_ = String(texts[id]);
      rows += ToLine(d) + "\n";
    }
    t.Set("CitizenDiary.txt", rows);
  });
  ChipModelData::FindData(pids::SHOP)->name_ = String(u"カフェ");
  auto map = StartMap(Street());
  auto p = Place(*map, 4, 1, CitizenData::TYPE::CITIZEN);
  auto c = Adult(50);
  p->citizen_ = c;
  Action::InitGoal(*p, map->FindBuilding(4, 0), 4, 0, A::VISIT, 10);
  Visit::Script_Pay(*p, 1, 30);
  Visit::Script_Pay(*p, 0, 0);
  using D = CitizenDiaryData::ID;
  Resident::AddDiary(*c, D::RCV_LETTER, 1, c->data_, CitizenData::AGE::ADULT, String(u"山田 太郎"));
  Resident::AddDiary(*c, D::WORK, 0, map->FindBuilding(4, 0)->modelData_, 1200);
  Resident::AddDiary(*c, D::RECRUIT, 0, map->FindBuilding(4, 0)->modelData_, 1);
  Resident::AddDiary(*c, D::RECRUIT, 0, map->FindBuilding(4, 0)->modelData_, 0);
  Resident::AddDiary(*c, 15, 0, String(u"x"));
  struct Line {
    std::string text, effect;
  };
  // clang-format off
  const std::vector<Line> expected = {
      {"<co=0,0,255>カフェ</co>に行った", " "},
      {"<co=0,0,255>山田 太郎</co>から手紙", " "},
      {"<co=0,0,255>カフェ</co>で働いた", "+" + MyFormBase::YEN(1200).ToUtf8()},
      {"<co=0,0,255>カフェ</co>の面接", "不採用"},
      {"<co=0,0,255>カフェ</co>の面接", "採用"},
      {"特別な日", " "},
  };
  // clang-format on
  ASSERT_EQ(c->diaryList_.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(Resident::GetDiaryText(*c->diaryList_[i]).ToUtf8(), expected[i].text) << i;
    EXPECT_EQ(Resident::GetDiaryEffectText(*c->diaryList_[i]).ToUtf8(), expected[i].effect) << i;
  }
  // A visit with a price: the amount taken.
  Visit::Script_Pay(*p, 0, 30);
  ASSERT_EQ(c->diaryList_.back()->data_->id_, D::VISIT);
  EXPECT_EQ(Resident::GetDiaryEffectText(*c->diaryList_.back()).ToUtf8(),
            "-" + MyFormBase::YEN(c->diaryList_.back()->value_).ToUtf8());
  EXPECT_NE(c->diaryList_.back()->value_, 0);
}

}  // namespace
}  // namespace ardel::game::testing
