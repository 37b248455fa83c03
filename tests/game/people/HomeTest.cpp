// A resident's life at home: the pay credited on arrival and shown after the
// rest, the day's happiness booked once at the night's sleep, the exit line
// and the pet that goes along, a pet new to the town announced once, and the
// way home through the door.
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/text/Language.h"
#include "game/data/LibRandom.h"
#include "game/people/Friendship.h"
#include "game/people/Home.h"
#include "game/people/Resident.h"
#include "game/people/WalkerDraw.h"
#include "game/people/services/PeopleScreenServices.h"
#include "game/state/Records.h"
#include "game/state/TownRevitalization.h"
#include "game/state/services/ScriptScreenServices.h"
#include "tests/game/people/PeopleFixture.h"
#include "tests/support/CountedNew.h"

namespace ardel::game::testing {
namespace {

using ID = Walker::ID;

class HomeTest : public PeopleTest {
 protected:
  void SetUp() override {
    PeopleTest::SetUp();
    PeopleLayout layout(8, 8);
    for (int32_t x = 0; x < 8; ++x) layout.Cell(x, 4, pids::ROAD);
    // The corner (7, 0) is walled in.
    layout.Cell(6, 0, pids::WALL).Cell(6, 1, pids::WALL).Cell(7, 1, pids::WALL);
    map_ = StartMap(layout);
    map_->Build(POS(3, 3), 0, pids::HOUSE, false, 0, 0, false, true);
    house_ = map_->FindBuilding(3, 3);
    citizen_ = Service<MapServices>::Get()->NewCitizen(0, CitizenData::AGE::ADULT, String(u"r1"), String());
    map_->AddNewCitizen(*house_, citizen_);
    walker_ = Place(*map_, 3, 3, CitizenData::TYPE::CITIZEN);
    AppData::GetInstance().SetSaveI(AppData::SAVEI_HOUR, 1);
  }
  // Runs the head step once (as the step machine does when the walker does
  // not wait).
  void Step() { Walker::ExecuteScript(*walker_); }
  int32_t Head() const { return walker_->script_.empty() ? -1 : walker_->script_.front()->id_; }
  void Queue(int32_t id) {
    walker_->script_.clear();
    walker_->AddScript(id, 0);
  }

  std::shared_ptr<Map> map_;
  std::shared_ptr<MapBuilding> house_;
  std::shared_ptr<Citizen> citizen_;
  std::shared_ptr<Psnger> walker_;
};

TEST_F(HomeTest, PayIsCreditedOnArrivalButItsBalloonShowsOnlyAfterTheRest) {
  walker_->salary_ = 7;
  citizen_->money_ = 10;
  Queue(ID::ARRIVE_HOUSE);
  Step();
  EXPECT_EQ(citizen_->money_, 17);
  EXPECT_EQ(Head(), ID::STAY_HOME);
  EXPECT_EQ(walker_->restFrame_, 20);
  EXPECT_TRUE(house_->stayCitizenIdList_ == ArenaList<String>{String(u"r1")});
  // The rest, then the pay motion's length, then the balloon.
  int32_t runs = 0;
  while (walker_->fuki_.ToUtf8() != "給料7万GET" && runs < 200) {
    EXPECT_EQ(walker_->salary_, 7);
    Step();
    ++runs;
  }
  EXPECT_EQ(runs, 21 + MotionData::ID::GET_MONEY + 1);
  EXPECT_EQ(walker_->salary_, 0);
  EXPECT_EQ(citizen_->money_, 17);
  EXPECT_EQ(Head(), ID::STAY_HOME);
}

// The next pay day of the same pay, its stay at home, rest, pay motion and
// balloon, takes no new room: the balloon's text (translated once) goes into
// the storage of the last one.
TEST_F(HomeTest, ASecondPayDaysStayAndBalloonAllocateNothing) {
  if (!ardel::testing::NewCounted()) GTEST_SKIP() << "operator new is not counted here";
  for (const int32_t day : {1, 2}) {
    SCOPED_TRACE(day);
    walker_->salary_ = 7;
    Queue(ID::ARRIVE_HOUSE);
    Step();
    const uint64_t before = ardel::testing::NewCount();
    int32_t runs = 0;
    while (walker_->salary_ != 0 && runs < 200) {
      Step();
      ++runs;
    }
    const uint64_t made = ardel::testing::NewCount() - before;
    if (day == 2) {
      EXPECT_EQ(made, 0u);
    }
    EXPECT_EQ(walker_->fuki_.ToUtf8(), "給料7万GET");
  }
}

TEST_F(HomeTest, TheDaysHappinessIsBookedOnceWhenTheResidentSleepsAtNight) {
  AppData& app = AppData::GetInstance();
  app.SetSaveI(AppData::SAVEI_HOUR, 12);
  ASSERT_TRUE(app.IsTimeZone(AppData::TIME_ZONE::NIGHT));
  app.SetSaveI(AppData::SAVEI_TMP_HAPPINESS, 0);
  citizen_->happiness_ = 10;
  citizen_->tmpHappiness_ = 6;
  Queue(ID::STAY_HOME);
  Step();
  EXPECT_TRUE(walker_->IsMotion(MotionData::ID::SLEEP));
  EXPECT_EQ(citizen_->happiness_, 16);
  EXPECT_EQ(citizen_->tmpHappiness_, 0);
  EXPECT_TRUE(citizen_->isChargeHappiness_);
  EXPECT_EQ(app.SaveI(AppData::SAVEI_TMP_HAPPINESS), 6);
  ASSERT_EQ(walker_->popUpList_.size(), 1u);
  EXPECT_EQ(walker_->popUpList_[0]->type_, 7);
  EXPECT_EQ(walker_->popUpList_[0]->value1_, 10.0f);
  EXPECT_EQ(walker_->popUpList_[0]->value3_, 6.0f);
  // The pop-up counts the shown happiness up from 10 to the new 16 as the
  // walker's frames pass, and is gone after its 90 frames.
  const std::shared_ptr<Psnger::PopUp> shown = walker_->popUpList_[0];
  std::vector<float> counted;
  for (int32_t f = 0; f < 91 && !walker_->popUpList_.empty(); ++f) {
    WalkerPopUp::UpdateList(*walker_);
    if (counted.empty() || counted.back() != shown->value1_) counted.push_back(shown->value1_);
  }
  EXPECT_EQ(counted.front(), 10.0f);
  EXPECT_EQ(counted.back(), 16.0f) << "the shown happiness did not count up";
  EXPECT_GE(counted.size(), 6u);
  // Later in the same night nothing more is booked.
  walker_->popUpList_.clear();
  citizen_->tmpHappiness_ = 4;
  for (int32_t i = 0; i < 100; ++i) Step();
  EXPECT_EQ(citizen_->happiness_, 16);
  EXPECT_EQ(citizen_->tmpHappiness_, 4);
  EXPECT_EQ(Head(), ID::STAY_HOME);
}

TEST_F(HomeTest, ALetterWaitingAtHomeIsReadAndOnlyAFriendsLetterBringsItsGains) {
  map_->Build(POS(6, 3), 0, pids::HOUSE, false, 0, 0, false, true);
  auto other = map_->FindBuilding(6, 3);
  auto friendOf = Service<MapServices>::Get()->NewCitizen(0, CitizenData::AGE::ADULT, String(u"f1"), String());
  auto stranger = Service<MapServices>::Get()->NewCitizen(0, CitizenData::AGE::ADULT, String(u"s1"), String());
  map_->AddNewCitizen(*other, friendOf);
  map_->AddNewCitizen(*other, stranger);
  Friendship::AddFriend(*citizen_, friendOf->data_, friendOf->id_);
  Friendship::GetFriend(*citizen_, friendOf->id_)->friendship_ = 10;
  // The sender's sociability at its top: a letter brings 50.
  ASSERT_TRUE(friendOf->GetParam(2));
  const_cast<CitizenParam*>(friendOf->GetParam(2))->value_ = 999;
  const auto letter = [](const char16_t* from, const char16_t* to) {
    auto l = std::make_shared<CitizenLetter>();
    l->fromCitizenId_ = String(from);
    l->toCitizenId_ = String(to);
    return l;
  };
  AppData::GetInstance().SetSaveI(AppData::SAVEI_HOUR, 12);
  const struct {
    const char16_t* from;
    int32_t friendshipGain, happinessGain;
    size_t popUps;
  } cases[] = {{u"f1", 50, 1, 2}, {u"s1", 0, 0, 0}, {u"gone", 0, 0, 0}};
  for (const auto& c : cases) {
    const std::string from = String(c.from).ToUtf8();
    house_->letterList_ = {letter(c.from, u"r1"), letter(u"f1", u"x9")};
    walker_->popUpList_.clear();
    walker_->restFrame_ = 0;
    const int32_t friendship = Friendship::GetFriend(*citizen_, friendOf->id_)->friendship_;
    const int32_t happiness = citizen_->tmpHappiness_;
    const size_t diaries = citizen_->diaryList_.size();
    Queue(ID::STAY_HOME);
    Step();
    EXPECT_TRUE(walker_->IsMotion(MotionData::ID::READ_LETTER)) << from;
    for (int32_t i = 0; i < 200 && house_->letterList_.size() == 2; ++i) Step();
    // The letter to someone else stays in the box.
    ASSERT_EQ(house_->letterList_.size(), 1u) << from;
    EXPECT_EQ(house_->letterList_[0]->toCitizenId_, String(u"x9"));
    EXPECT_EQ(Friendship::GetFriend(*citizen_, friendOf->id_)->friendship_ - friendship, c.friendshipGain) << from;
    EXPECT_EQ(citizen_->tmpHappiness_ - happiness, c.happinessGain) << from;
    EXPECT_EQ(walker_->popUpList_.size(), c.popUps) << from;
    EXPECT_EQ(citizen_->diaryList_.size() - diaries, c.popUps / 2) << from;
    EXPECT_EQ(Head(), ID::STAY_HOME) << from;
  }
  // With no letter of its own the resident does not read.
  Queue(ID::STAY_HOME);
  for (int32_t i = 0; i < 100; ++i) Step();
  EXPECT_FALSE(walker_->IsMotion(MotionData::ID::READ_LETTER));
  EXPECT_EQ(house_->letterList_.size(), 1u);
}

TEST_F(HomeTest, AReservationThatCannotBeReachedIsSaidWithTheBuildingsName) {
  // An open shop on the road, out of the resident's reach, where it holds a
  // reservation.
  map_->Build(POS(7, 3), 0, pids::SHOP, false, 0, 0, false, true);
  auto shop = map_->FindBuilding(7, 3);
  ASSERT_TRUE(shop);
  auto level = std::make_shared<CitizenLevelData>(*citizen_->levelData_);
  level->disatance_ = 1;
  citizen_->levelData_ = level;
  AppData& app = AppData::GetInstance();
  app.SetSaveI(AppData::SAVEI_HOUR, 5);
  ASSERT_TRUE(app.IsTimeZone(AppData::TIME_ZONE::AFTERNOON));
  ASSERT_TRUE(map_->IsOpen(*shop));
  const std::string unreachable = stage::util::Language::LT(String(u"<0>に行けない"), shop->GetBaseName()).ToUtf8();
  for (const bool reserved : {true, false}) {
    shop->reserveQueueList_.clear();
    if (reserved) shop->reserveQueueList_.push_back(std::make_shared<MapQueue>(String(u"r1"), 0));
    walker_->ResetFukidashi();
    walker_->isRouteFailed_ = false;
    walker_->restFrame_ = 0;
    walker_->delay_ = 0;
    Queue(ID::STAY_HOME);
    Step();
    EXPECT_EQ(walker_->fuki_.ToUtf8() == unreachable, reserved) << reserved;
    EXPECT_EQ(walker_->isRouteFailed_, reserved) << reserved;
    EXPECT_EQ(Head(), ID::STAY_HOME) << reserved;
  }
}

TEST_F(HomeTest, APetNewToTheTownIsMarkedFoundAndAnnouncedOnce) {
  auto pet = Product(pids::PET);
  ASSERT_NE(pet, nullptr);
  ScopedService<PeopleScreenServices> plain(std::make_shared<PeopleScreenServices>());
  ScopedService<ScriptScreenServices> recorded(std::make_shared<ScriptScreenServices>());
  auto record = std::make_shared<ardel::game::Product>();
  record->Init(pet);
  AppData::GetInstance().productList_ = {record};
  auto& requested = ScriptScreenServices::Get()->requested;
  requested.clear();
  for (int32_t round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    walker_->motionProduct_ = pet;
    walker_->restFrame_ = 0;
    Queue(ID::STAY_HOME);
    Step();
    ASSERT_NE(house_->pet_, nullptr);
    EXPECT_TRUE(record->isFind_);
    // Only the first pet of the kind is announced, with the resident's id.
    ASSERT_EQ(requested.size(), 1u);
    EXPECT_EQ(requested[0].name, String(u"SubFormGetPetSub"));
    EXPECT_EQ(requested[0].args, std::vector<int64_t>{pids::PET});
    EXPECT_EQ(requested[0].text, citizen_->id_);
  }
}

TEST_F(HomeTest, MembersLeaveThroughTheExitLineAndThePetGoesAlongSixTimesInTen) {
  house_->pet_ = std::make_shared<Pet>();
  walker_->script_.clear();
  walker_->AddScript(ID::EXIT_HOUSE, 0);
  walker_->AddScript(ID::GO_OUT_HOUSE, 0);
  house_->stayCitizenIdList_ = {String(u"r1")};
  Step();
  ASSERT_EQ(house_->exitQueueList_.size(), 1u);
  // Waiting its turn: the house lets it out once the entry counted down.
  Step();
  EXPECT_EQ(Head(), ID::GO_OUT_HOUSE);
  while (!house_->exitQueueList_.empty()) house_->UpdateHouse(*map_);
  Step();
  EXPECT_TRUE(house_->stayCitizenIdList_.empty());
  EXPECT_EQ(citizen_->goOutNum_, 1);
  std::vector<int32_t> queued;
  for (const auto& s : walker_->script_) queued.push_back(s->id_);
  EXPECT_EQ(queued,
            (std::vector<int32_t>{ID::HIDE, ID::SET_POS, ID::SET_GOAL, ID::VIEW, ID::WALK, ID::GO_TO_BUILDING}));
  // The pet's chance over many outings.
  LibRandom::SetRandSeed(7);
  const int32_t counted = AppData::GetInstance().SaveI(AppData::SAVEI_WITH_PET_COUNT);
  int32_t withPet = 0;
  const int32_t outings = 2000;
  for (int32_t i = 0; i < outings; ++i) {
    walker_->pet_ = nullptr;
    Queue(ID::GO_OUT_HOUSE);
    Step();
    withPet += walker_->pet_ ? 1 : 0;
  }
  EXPECT_NEAR(withPet, outings * 6 / 10, outings / 20);
  EXPECT_EQ(AppData::GetInstance().SaveI(AppData::SAVEI_WITH_PET_COUNT), counted + withPet);
}

TEST_F(HomeTest, AResidentWithoutAWayHomeIsLostAndPutBackInItsHouse) {
  // Walled in, with no vehicle: no route.
  Mover::SetPos(*walker_, POS(7, 0));
  Queue(ID::GO_TO_HOME);
  Step();
  EXPECT_EQ(Head(), ID::LOST);
  for (int32_t i = 0; i < 40 && Head() != ID::STAY_HOME; ++i) {
    walker_->wait_ = 0;
    Step();
  }
  EXPECT_EQ(Head(), ID::STAY_HOME);
  EXPECT_TRUE(walker_->GetCrntPos().Equals(3, 3));
}

// A resident that stays in by day with nowhere to go shows its state over
// its head: a request first, else one of its icons (with nothing left to
// see in the town, boredom; without money, also the empty purse; sick, also
// its bad health, and in bed no balloon).
TEST_F(HomeTest, AResidentStayingInByDayShowsItsStatusIcon) {
  constexpr int32_t kHouseMotion = 23;
  using I = Human::ICON;
  struct Case {
    const char* name;
    bool request, sick;
    int32_t money;
    std::vector<int32_t> icons;
  };
  for (const Case& k : {Case{"a request", true, false, 10, {I::INFORM}}, Case{"bored", false, false, 10, {I::BORING}},
                        Case{"bored and broke", false, false, 0, {I::NO_MONEY, I::BORING}},
                        Case{"sick", false, true, 10, {I::BORING, I::BAD_CONDITION}}}) {
    SCOPED_TRACE(k.name);
    MotionData::GetData(kHouseMotion).isHouseMotion_ = true;
    citizen_->hasRequest_ = k.request;
    citizen_->money_ = k.money;
    if (k.sick) Resident::SetBadCondition(*citizen_->condition_);
    std::vector<int32_t> seen;
    for (int32_t seed = 0; seed < 20; ++seed) {
      LibRandom::SetRandSeed(seed);
      Queue(ID::STAY_HOME);
      walker_->restFrame_ = 0;
      walker_->ClearFukiText();
      Step();
      EXPECT_EQ(Head(), ID::STAY_HOME);
      EXPECT_TRUE(walker_->IsMotion(k.sick ? MotionData::ID::SICK : kHouseMotion));
      if (std::find(seen.begin(), seen.end(), walker_->icon_) == seen.end()) seen.push_back(walker_->icon_);
      if (k.sick) {
        EXPECT_TRUE(walker_->fuki_.IsNull() || walker_->fuki_.Length() == 0);
      }
    }
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, k.icons);
    if (k.sick) Resident::ResetBadCondition(*citizen_->condition_);
  }
}

// Setting out while the Aura revitalization works, the resident gets the
// aura and raises its hands with the aura balloon before it leaves.
TEST_F(HomeTest, AResidentSetsOutWithTheAuraWhileItsRevitalizationWorks) {
  map_->Build(POS(5, 3), 0, pids::SHOP, false, 0, 0, false, true);
  auto data = std::make_shared<TownRevitalizationData>();
  data->group_ = EnumData::TownRevitalizationGroup::Aura;
  auto running = std::make_shared<TownRevitalization>();
  running->data_ = data;
  running->period_ = 5;
  AppData& app = AppData::GetInstance();
  app.townRevitalizationList_.push_back(running);
  const int32_t auras = app.SaveI(AppData::SAVEI_AURA_COUNT);
  citizen_->money_ = 10;
  Queue(ID::STAY_HOME);
  Step();
  std::vector<int32_t> queued;
  for (const auto& s : walker_->script_) queued.push_back(s->id_);
  EXPECT_EQ(queued, (std::vector<int32_t>{ID::START_MOTION, ID::START_MOTION, ID::FUKIDASHI, ID::WAIT, ID::EXIT_HOUSE,
                                          ID::GO_OUT_HOUSE}));
  ASSERT_EQ(walker_->script_.size(), 6u);
  EXPECT_EQ(walker_->script_[0]->Value(0), MotionData::ID::HANDS_UP);
  EXPECT_EQ(walker_->script_[2]->Value(0), FukidashiData::ID::Aura);
  EXPECT_EQ(citizen_->aura_, Citizen::AURA::_1);
  EXPECT_EQ(app.SaveI(AppData::SAVEI_AURA_COUNT), auras + 1);
  ASSERT_TRUE(walker_->goal_);
  EXPECT_EQ(walker_->goal_->GetBuilding(), map_->FindBuilding(5, 3));
}

// A resident leaving the town from its house: a grown child (kind 1) and an
// old resident (kind 2) at the end of their stage go quietly, the child
// growing up and kept, as the newest of at most 300, for a later return; a
// walker that leaves any other way (kind 0) is announced. Each is gone
// from its house and from the town's residents once its step has run.
TEST_F(HomeTest, AResidentLeavingIsGoneFromItsHouseAndTheTownAndAGrownChildIsKeptForLater) {
  struct Case {
    const char* name;
    int32_t age;
    bool viaHome;  // leaves at the end of its stage at home, else by a plain DISAPPEAR
    bool notice, kept;
  };
  const Case cases[] = {
      {"grown child", CitizenData::AGE::CHILD, true, false, true},
      {"old resident", CitizenData::AGE::AGED, true, false, false},
      {"any other departure", CitizenData::AGE::ADULT, false, true, false},
  };
  AppData& app = AppData::GetInstance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    map_->nextPreCitizenList_.clear();
    for (int32_t i = 0; i < Map::NEXT_PRE_CITIZEN_MAX; ++i) {
      map_->nextPreCitizenList_.push_back(
          Service<MapServices>::Get()->NewCitizen(0, CitizenData::AGE::ADULT, String(u"old"), String()));
    }
    const auto oldest = map_->nextPreCitizenList_.front();
    app.popUpList_.clear();
    if (!house_->GetCitizen(u"r1")) {
      citizen_ = Service<MapServices>::Get()->NewCitizen(0, c.age, String(u"r1"), String());
      map_->AddNewCitizen(*house_, citizen_);
    }
    citizen_->age_ = c.age;
    citizen_->isLeave_ = true;
    citizen_->life_ = citizen_->data_->GetAgePeriod(c.age);
    walker_->age_ = c.age;
    walker_->delete_ = false;
    walker_->myHouse_.reset();
    walker_->script_.clear();
    if (c.viaHome) {
      walker_->AddScript(ID::STAY_HOME, 0);
    } else {
      walker_->AddScript(ID::DISAPPEAR, 0);
    }
    for (int32_t i = 0; i < 10 && !walker_->delete_; ++i) Step();
    ASSERT_TRUE(walker_->delete_);
    EXPECT_EQ(house_->GetCitizen(u"r1"), nullptr) << "still in its house";
    EXPECT_EQ(Map::GetCitizen(u"r1"), nullptr) << "still among the town's residents";
    const auto all = Map::GetAllCitizenList();
    EXPECT_TRUE(std::none_of(all.begin(), all.end(), [](const auto& r) { return r->id_ == u"r1"; }));
    EXPECT_EQ(app.popUpList_.size(), c.notice ? 1u : 0u) << "the leaving notice";
    EXPECT_EQ(static_cast<int32_t>(map_->nextPreCitizenList_.size()), Map::NEXT_PRE_CITIZEN_MAX);
    if (c.kept) {
      EXPECT_EQ(map_->nextPreCitizenList_.back(), citizen_) << "kept for a later return";
      EXPECT_NE(map_->nextPreCitizenList_.front(), oldest) << "the oldest made room";
      EXPECT_EQ(citizen_->age_, CitizenData::AGE::ADULT) << "grown up";
    } else {
      EXPECT_EQ(map_->nextPreCitizenList_.front(), oldest);
      EXPECT_NE(map_->nextPreCitizenList_.back(), citizen_);
    }
  }
}

// Removing an occupied house takes its resident out of the town's
// registers: its call, its place among a shop's workers and its workplace,
// its friend's list and the town's residents.
TEST_F(HomeTest, RemovingAnOccupiedHouseTakesItsResidentOutOfTheTownsRegisters) {
  map_->Build(POS(6, 3), 0, pids::HOUSE, false, 0, 0, false, true);
  map_->Build(POS(1, 3), 0, pids::SHOP, false, 0, 0, false, true);
  auto other = map_->FindBuilding(6, 3);
  auto shop = map_->FindBuilding(1, 3);
  ASSERT_TRUE(other && shop && shop->IsFacility());
  auto friendOf = Service<MapServices>::Get()->NewCitizen(0, CitizenData::AGE::ADULT, String(u"f1"), String());
  map_->AddNewCitizen(*other, friendOf);
  Service<MapServices>::Get()->MakeFriends(*citizen_, *friendOf);
  ASSERT_TRUE(Friendship::IsFriend(*friendOf, u"r1"));
  shop->workerList_ = {String(u"r1")};
  citizen_->workBuilding_ = shop;
  map_->phoneList_.push_back(Service<MapServices>::Get()->NewPhone(*citizen_, *friendOf));
  map_->Destroy(POS(3, 3), 0, true);
  EXPECT_EQ(map_->FindBuilding(3, 3), nullptr);
  EXPECT_EQ(Map::GetCitizen(u"r1"), nullptr) << "still among the town's residents";
  EXPECT_NE(Map::GetCitizen(u"f1"), nullptr);
  EXPECT_FALSE(Friendship::IsFriend(*friendOf, u"r1")) << "still in the friend's list";
  EXPECT_TRUE(shop->workerList_.empty()) << "still among the shop's workers";
  EXPECT_EQ(citizen_->workBuilding_.lock(), nullptr);
  EXPECT_TRUE(map_->phoneList_.empty()) << "its call goes on";
  EXPECT_TRUE(walker_->delete_);
}

// A visitor going home heads for the public transport the fewest road steps
// away: of a station two cells off across a wall (six steps round it) and
// one three cells off along the road, the second.
TEST(HomeTransportTest, AVisitorGoesHomeToTheStationFewestRoadStepsAway) {
  LoadPeopleTables();
  ScopedService<MapServices> people(std::make_shared<PeopleMapServices>());
  ChipModelData* station = ChipModelData::FindData(pids::PHARMACY);
  ASSERT_TRUE(station);
  station->type_ = ChipModelData::TYPE::PUBLIC_TRANSPORT;
  PeopleLayout l(10, 5);
  for (int32_t y = 1; y < 5; ++y) {
    for (int32_t x = 0; x < 10; ++x) l.Cell(x, y, pids::WALL);
  }
  for (int32_t x : {0, 1, 2, 3, 5, 6, 7, 8, 9}) l.Cell(x, 1, pids::ROAD);
  for (const auto& [x, y] : std::vector<std::pair<int32_t, int32_t>>{{3, 2}, {3, 3}, {4, 3}, {5, 3}, {5, 2}}) {
    l.Cell(x, y, pids::ROAD);
  }
  l.Cell(0, 0, pids::GRASS, pids::PHARMACY).Cell(5, 0, pids::GRASS, pids::PHARMACY);
  auto map = std::make_shared<Map>();
  AppData::GetInstance().mapList_.push_back(map);
  map->Init(nullptr, l.Text());
  ASSERT_EQ(map->GetFrontPos(0, 0, false).X, 0);
  ASSERT_EQ(map->GetFrontPos(5, 0, false).X, 5);
  auto p = std::make_shared<Psnger>();
  Walker::Init(*p, CitizenData::TYPE::TOURIST, CitizenData::CATEGORY::NONE, map.get(), 0, String(u"t1"),
               CitizenData::AGE::ADULT, POS(3, 1));
  map->psnger_.push_back(p);
  p->AddScript(ID::GO_TO_HOME, 0);
  Walker::ExecuteScript(*p);
  ASSERT_FALSE(p->move_.empty()) << "no way to a station";
  EXPECT_EQ(p->move_.back()[2], 0);
  EXPECT_EQ(p->move_.back()[3], 1);
  AppData::GetInstance().mapList_.clear();
  station->type_ = ChipModelData::TYPE::BUILDING_1x1;
}

}  // namespace
}  // namespace ardel::game::testing
