// The action choice: vehicles for a trip, door cells on slopes, candidates
// for sick and healthy residents, routes and the GET_ACTION step.
#include <gtest/gtest.h>

#include <functional>

#include "game/map/ChipModel.h"
#include "game/people/Action.h"
#include "game/people/Friendship.h"
#include "game/people/Requests.h"
#include "game/people/Resident.h"
#include "tests/game/people/PeopleFixture.h"
#include "tests/game/people/RulesFixture.h"

namespace ardel::game::testing {
namespace {

using ActionTest = PeopleTest;
using A = ChipModelData::ACTION;

// Each call returns a separate adult built from the first citizen slot, but every one carries the
// id "r1". Give them distinct ids before putting two in one map or friendship.
std::shared_ptr<Citizen> Adult() {
  auto c = std::make_shared<Citizen>();
  Resident::Init(*c, Data::GetInstance().citizenData().Slots().at(0), CitizenData::AGE::ADULT, String(u"r1"), String(),
                 nullptr, Array<String>(0));
  return c;
}

// The distance passed in decides the answer. A road trip of 5 gives null even to an owner of a
// vehicle, and 6 is the first length that gives one. The upper end is inclusive too: the car is
// offered at 25 and refused at 26. Null means going on foot, so callers have to accept it.
TEST_F(ActionTest, AShortRoadTripTakesNoVehicleAndALongerOneMayFly) {
  auto map = StartMap(PeopleLayout(4, 4));
  auto p = Place(*map, 1, 1, CitizenData::TYPE::CITIZEN);
  auto c = Adult();
  Resident::AddProduct(*c, Product(pids::HELI), 1);
  EXPECT_EQ(Action::GetProductVehicleData(*p, c.get(), 5, VehicleData::CATEGORY::ROAD), nullptr);
  // The trip is asked for as ROAD, yet the flying vehicle is the answer, so the result's own
  // category can differ from the requested one.
  EXPECT_EQ(Action::GetProductVehicleData(*p, c.get(), 6, VehicleData::CATEGORY::ROAD), Product(pids::HELI));
  // A car does not fly, and no vehicle reaches beyond its range.
  auto d = Adult();
  Resident::AddProduct(*d, Product(pids::FAST), 1);
  EXPECT_EQ(Action::GetProductVehicleData(*p, d.get(), 10, VehicleData::CATEGORY::SKY), nullptr);
  EXPECT_EQ(Action::GetProductVehicleData(*p, d.get(), 25, VehicleData::CATEGORY::ROAD), Product(pids::FAST));
  EXPECT_EQ(Action::GetProductVehicleData(*p, d.get(), 26, VehicleData::CATEGORY::ROAD), nullptr);
  // Visitors walk.
  p->type_ = CitizenData::TYPE::TOURIST;
  EXPECT_EQ(Action::GetProductVehicleData(*p, c.get(), 30, VehicleData::CATEGORY::ROAD), nullptr);
}

// The three height differences are crossed with slope and no slope, giving six maps. Three are
// accepted: rise 0 with and without the slope, and rise 1 with it.
TEST_F(ActionTest, ADoorCellOneLayerAboveASlopeIsAcceptedAndTwoAreNot) {
  for (int32_t rise : {0, 1, 2}) {
    for (bool slope : {true, false}) {
      PeopleLayout l(6, 6);
      // This map is built from the untouched layout just to read which way the chip at (2, 2)
      // faces. The door cell depends on that direction, so it must be known before the cells are
      // changed, and the real map is built again afterwards.
      auto probe = StartMap(l);
      const int32_t dir = probe->GetChip(2, 2).GetDirect();
      // Offsets indexed by direction. Direction 0 puts the door at (3, 4), 1 at (2, 3), 2 at (3,
      // 2) and 3 at (4, 3), all neighbours of the cell (3, 3) that is passed in below.
      static constexpr int32_t kMove[4][2] = {{0, 1}, {-1, 0}, {0, -1}, {1, 0}};
      const int32_t doorX = 3 + kMove[dir][0], doorY = 3 + kMove[dir][1];
      l.Cell(3, 3, pids::GRASS, slope ? pids::SLOPE : -1, 0);
      l.Cell(doorX, doorY, pids::GRASS, -1, rise);
      auto map = StartMap(l);
      POS building(2, 2);
      const auto door = Action::GetBuildingPos(*map, &building, 3, 3, true);
      const bool accepted = rise == 0 || (slope && rise == 1);
      EXPECT_EQ(door.has_value(), accepted) << rise << " " << slope;
      // The position is compared only when there is one, because reading an empty optional is
      // undefined. The expectation above has already reported a wrong acceptance.
      if (door) {
        EXPECT_TRUE(door->Equals(doorX, doorY));
      }
    }
  }
  auto map = StartMap(PeopleLayout(4, 4));
  POS building(1, 1);
  // A cell off the map and a null building both give an empty result instead of an error.
  EXPECT_FALSE(Action::GetBuildingPos(*map, &building, -1, 2, true));
  EXPECT_FALSE(Action::GetBuildingPos(*map, nullptr, 1, 2, true));
}

TEST_F(ActionTest, ASickResidentIsOfferedOnlyPharmacies) {
  PeopleLayout l(8, 3);
  for (int32_t x = 0; x < 8; ++x) l.Cell(x, 1, pids::ROAD);
  l.Cell(1, 0, pids::GRASS, pids::SHOP).Cell(6, 0, pids::GRASS, pids::PHARMACY);
  auto map = StartMap(l);
  auto p = Place(*map, 0, 1, CitizenData::TYPE::CITIZEN);
  auto c = Adult();
  c->money_ = 10;
  p->citizen_ = c;
  // One visit is left in the outing, so an empty list further down comes from the lack of money
  // and not from a used-up chain.
  p->chainNum_ = 1;
  // The lambda holds the walker by reference and asks again on every call, so the changes to
  // condition and money made between calls show in the next list. Comparing whole vectors also
  // catches extra buildings and duplicates.
  auto ids = [&](int32_t distance) {
    std::vector<int32_t> out;
    for (const auto& b : Action::GetBuildingList(*p, A::VISIT, distance, nullptr, true))
      out.push_back(b->modelData_->id_);
    return out;
  };
  EXPECT_EQ(ids(-1), std::vector<int32_t>{pids::SHOP});
  Resident::SetBadCondition(*c->condition_);
  // The same call now leaves the shop out and brings the pharmacy in: the condition swaps the
  // candidates, it does not merely add to them.
  EXPECT_EQ(ids(-1), std::vector<int32_t>{pids::PHARMACY});
  // The pharmacy stands at x 6 and the walker at x 0, yet a distance of 1 still lists it. The
  // limit does not hold a sick resident back from a pharmacy.
  EXPECT_EQ(ids(1), std::vector<int32_t>{pids::PHARMACY});
  // Without money nothing is visited.
  c->money_ = 0;
  EXPECT_TRUE(ids(-1).empty());
}

TEST_F(ActionTest, AWalkerChoosesAReachableBuildingAndGoesThere) {
  PeopleLayout l(8, 3);
  for (int32_t x = 0; x < 8; ++x) l.Cell(x, 1, pids::ROAD);
  l.Cell(5, 0, pids::GRASS, pids::SHOP);
  auto map = StartMap(l);
  // The hour lives in the AppData singleton, not in the map, so it has to be set before the script
  // step that reads it.
  AppData::GetInstance().SetSaveI(AppData::SAVEI_HOUR, 1);
  auto p = Place(*map, 0, 1, CitizenData::TYPE::CITIZEN);
  auto c = Adult();
  c->money_ = 10;
  p->citizen_ = c;
  p->chainNum_ = 1;
  // GET_ACTION is the single queued step. Executing it sets the goal and leaves one following step
  // in its place, which is why the script's size is checked before its first entry is read.
  p->AddScript(Walker::ID::GET_ACTION, 0);
  Walker::ExecuteScript(*p);
  ASSERT_TRUE(p->goal_);
  EXPECT_EQ(p->goal_->GetBuilding(), map->FindBuilding(5, 0));
  // The goal's position is the building's own cell (5, 0), not the road cell in front of it where
  // the walk ends.
  EXPECT_TRUE(p->goal_->pos_->Equals(5, 0));
  EXPECT_EQ(p->goal_->buildingAction_, A::VISIT);
  EXPECT_EQ(p->goal_->buildingStayTime_, 40);
  ASSERT_EQ(p->script_.size(), 1u);
  EXPECT_EQ(p->script_[0]->id_, Walker::ID::GO_TO_BUILDING);
  // At night nobody goes out.
  AppData::GetInstance().SetSaveI(AppData::SAVEI_HOUR, 12);
  auto q = Place(*map, 0, 1, CitizenData::TYPE::CITIZEN);
  q->citizen_ = c;
  q->AddScript(Walker::ID::GET_ACTION, 0);
  Walker::ExecuteScript(*q);
  EXPECT_FALSE(q->goal_);
  EXPECT_EQ(q->script_[0]->id_, Walker::ID::GO_TO_HOME);
}

TEST_F(ActionTest, ARouteToABuildingFrontedByTheStartIsAcceptedWithDistanceZero) {
  PeopleLayout l(6, 3);
  for (int32_t x = 0; x < 6; ++x) l.Cell(x, 1, pids::ROAD);
  l.Cell(3, 0, pids::GRASS, pids::SHOP);
  auto map = StartMap(l);
  const StructPos front = map->GetFrontPos(3, 0, true);
  // A negative X is taken as no front found. Stopping here keeps the route calls below from
  // starting at a meaningless cell.
  ASSERT_GE(front.X, 0);
  // The start is already the front cell. A route comes back all the same, with length 0, so
  // callers must test whether there is a route and not whether its distance is above zero.
  auto here = Action::GetRoute(*map, front.X, front.Y, 3, 0, false, true);
  ASSERT_TRUE(here);
  EXPECT_EQ(here->distance_, 0);
  auto far = Action::GetRoute(*map, 0, 1, 3, 0, false, true);
  ASSERT_TRUE(far);
  // The road is straight and unbroken, so the route's length must equal the plain map distance to
  // the front cell; a detour would show as a larger number.
  EXPECT_EQ(far->distance_, MapBase::GetDistance(0, 1, front.X, front.Y));
  EXPECT_EQ(far->vehicleCategory_, VehicleData::CATEGORY::ROAD);
}

// Balloons by the size of the town: from 40 residents in the first map on,
// every balloon shows one time in twenty.
TEST_F(ActionTest, BalloonsThinOutToFivePercentFromFortyResidents) {
  auto map = StartMap(PeopleLayout(4, 4));
  auto fill = [&](int32_t n) {
    // The list is emptied first so that n is the exact number of residents and not a sum over the
    // earlier rounds.
    map->dictionaryCitizenList_.clear();
    for (int32_t i = 0; i < n; ++i) {
      auto c = std::make_shared<Citizen>();
      c->id_ = String::FromUtf8("r" + std::to_string(i));
      map->dictionaryCitizenList_.emplace_back(c->id_, c);
    }
  };
  // The parentheses matter: many(6, 5) is six entries of value 5, while braces would make a list
  // of the two numbers 6 and 5.
  const std::vector<int32_t> few = {90, 90, 80, 50, 100, 15}, many(6, 5);
  // 39 and 40 stand on either side of the limit, and 0 shows that an empty town uses the small
  // town's rates.
  for (int32_t n : {0, 39, 40, 41}) {
    fill(n);
    std::vector<int32_t> rates;
    for (int32_t i = 0; i < 6; ++i) rates.push_back(Action::GetFukidashiRate(i));
    EXPECT_EQ(rates, n >= 40 ? many : few) << n;
  }
  // Index 6 is one past the last balloon with a rate and gives 0 rather than reading beyond the
  // table.
  EXPECT_EQ(Action::GetFukidashiRate(6), 0);
}

// A street of a town: the road along y = 1 from the start at (0, 1), a shop
// at x 2, a second shop at x 5 (the resident's workplace where a case says
// so), a building of the second type at x 7 (a park or a station where a
// case says so) and a house at x 9; a box of walls at (0, 3) shuts in
// whoever starts there. A man "a" with money and one visit left stands at
// the start.
class ChoiceTest : public RulesTest {
 public:
  // Run this at the start of every case, before Employ(), OpenInterviews() or Reserve(). The cases
  // write to model data and to the AppData singleton, which outlive a single case, so the tables
  // are loaded again and the flags put back here. It also replaces the buildings, the man and the
  // walker, so pointers kept from an earlier call refer to the old town.
  void Street() {
    AppData::GetInstance().mapList_.clear();
    LoadPeopleTables();
    map_ = StartMap(PeopleLayout(4, 4));
    PeopleLayout l(10, 4);
    for (int32_t x = 0; x < 10; ++x) l.Cell(x, 1, pids::ROAD);
    l.Cell(2, 0, pids::GRASS, pids::SHOP).Cell(5, 0, pids::GRASS, pids::SHOP);
    l.Cell(7, 0, pids::GRASS, pids::PHARMACY).Cell(9, 0, pids::GRASS, pids::HOUSE);
    // Three walls are enough because (0, 3) is the bottom left corner of the 10 by 4 map: its
    // other sides are the map's edge. The wall at (1, 2) closes the diagonal.
    l.Cell(0, 2, pids::WALL).Cell(1, 2, pids::WALL).Cell(1, 3, pids::WALL);
    town_ = StartMap(l);
    shop_ = town_->FindBuilding(2, 0);
    work_ = town_->FindBuilding(5, 0);
    other_ = town_->FindBuilding(7, 0);
    house_ = town_->FindBuilding(9, 0);
    // Both shops are of one model and share its data, so a value set through shop_ holds for work_
    // too. The stay of 100 expected at the workplace comes from this line.
    shop_->modelData_->workTime_ = 100;
    shop_->modelData_->isPossibleWork_ = true;
    shop_->modelData_->workerMax_ = 2;
    AppData& app = AppData::GetInstance();
    app.SetSaveI(AppData::SAVEI_HOUR, 1);
    // These flags are cleared because an earlier case may have set them; a leftover holiday would
    // turn a working day into a day of visits.
    for (int32_t i : {AppData::SAVEI_HOLIDAY, AppData::SAVEI_UNLOCK_RECRUIT, AppData::SAVEI_UNLOCK_WORK_OUT}) {
      app.SetSaveI(i, 0);
    }
    c_ = Person(u"a", CitizenData::GENDER::MAN);
    c_->money_ = 10;
    p_ = Place(*town_, 0, 1, CitizenData::TYPE::CITIZEN);
    p_->citizenId_ = c_->id_;
    p_->citizen_ = c_;
    p_->chainNum_ = 1;
  }
  // Employment is recorded on both sides, the building's worker list by id and the resident's
  // pointer to the building. Keep the two in step. The assignment replaces any workers already
  // listed.
  void Employ() {
    work_->workerList_ = {c_->id_};
    c_->workBuilding_ = work_;
  }
  // Job interviews are open at the shops: the growth reward is in and the
  // man meets every condition.
  void OpenInterviews() {
    // Call this after Street(), which clears the recruit flag and makes the man whose parameters
    // are raised here. Both shops open together, since they share the model data.
    ChipModelData& m = *shop_->modelData_;
    m.weightParamList_ = Array<int32_t>{100, 100, 100, 100};
    m.buildingTargetList_ = Array<int32_t>{0};
    m.buildingTargetResultList_ = Array<int32_t>{ChipModel::TARGET_REWARD::UNLOCK_RECRUIT};
    auto type = shop_->GetChipModel();
    // The chip model may already be registered. One is created and added to the list only when the
    // lookup finds none, so that a second entry for the same model is avoided.
    if (!type) {
      type = std::make_shared<ChipModel>();
      type->Init(shop_->modelData_);
      AppData::GetInstance().chipModelList_.push_back(type);
    }
    // The target list has a single entry, at index 0, so an index of 1 stands past it and marks
    // its reward as reached.
    type->targetIndex_ = 1;
    // The personality is copied before it is changed, because the resident holds it through a
    // shared pointer and writing to it in place could alter other residents.
    auto personality = std::make_shared<CitizenPersonaliryData>(*c_->citizenPersonalityData_);
    personality->recruitAddSuccessRateList_ = Array<int32_t>{50, 50, 50, 50};
    c_->citizenPersonalityData_ = personality;
    for (int32_t i = 0; i < 4; ++i) {
      if (CitizenParam* param = c_->GetParam(i)) param->value_ = CitizenParam::VALUE_MAX;
    }
    AppData::GetInstance().SetSaveI(AppData::SAVEI_UNLOCK_RECRUIT, 1);
  }
  // Ids join the end of the queue in the order given, so {a, b} leaves "a" ahead of "b". Existing
  // reservations stay.
  void Reserve(MapBuilding& b, std::initializer_list<const char16_t*> ids) {
    for (const auto* id : ids) b.reserveQueueList_.push_back(std::make_shared<MapQueue>(String(id), 0, 0));
  }
  std::shared_ptr<Map> town_;
  std::shared_ptr<MapBuilding> shop_, work_, other_, house_;
  std::shared_ptr<Citizen> c_;
  std::shared_ptr<Psnger> p_;
};

// A job request offers the shops with a vacancy only: a shop whose posts
// are all filled drops out, and with every shop full there is no request.
TEST_F(ChoiceTest, AJobRequestOffersOnlyTheShopsWithAVacancy) {
  struct Case {
    const char* name;
    bool shopFull, workFull;
    std::vector<int32_t> offered;  // the shops' x
  };
  const Case cases[] = {
      {"both with room", false, false, {2, 5}},
      {"the first full", true, false, {5}},
      {"both full", true, true, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Street();
    OpenInterviews();
    // The posts are filled until the building itself reports that it is full, with made-up ids w0,
    // w1 and so on. The test thus follows the building's own rule for a vacancy instead of
    // repeating the limit.
    const auto fill = [](MapBuilding& b) {
      b.workerList_.clear();
      while (!b.IsWorkerFull()) b.workerList_.push_back(String::FromUtf8("w" + std::to_string(b.workerList_.size())));
    };
    if (k.shopFull) fill(*shop_);
    if (k.workFull) fill(*work_);
    std::vector<int32_t> offered;
    for (const auto& b : Requests::GetRecruitList(*c_)) offered.push_back(b->pos_->X);
    // The x values are sorted so that the order in which the shops are found does not matter.
    std::sort(offered.begin(), offered.end());
    EXPECT_EQ(offered, k.offered);
    bool asks = false;
    for (const CitizenRequest& r : Requests::GetRequestList(*c_))
      asks = asks || r.type_ == CitizenRequest::TYPE::RECRUIT;
    EXPECT_EQ(asks, !k.offered.empty());
  }
}

// What a resident decides at its door, by its day: the result, the goal's
// action, the building (x; -1 for either shop, -2 for any building) and the
// stay.
TEST_F(ChoiceTest, AResidentsDayDecidesWhereItGoes) {
  using R = Action::INIT_ACTION_RESULT;
  // Both markers are negative, so they cannot be mistaken for a real column of the street, which
  // runs from 0 to 9.
  constexpr int32_t kAnyShop = -1, kAnyBuilding = -2;
  struct Case {
    const char* name;
    // The steps get the fixture as a parameter and reach its members through a ChoiceTest
    // reference. This compiles because those members are public; protected ones could not be
    // reached that way from the class that TEST_F derives.
    std::function<void(ChoiceTest&)> setUp;
    int32_t result, action, x, stay;
    std::function<void(ChoiceTest&)> check = nullptr;
  };
  // clang-format off
  const Case cases[] = {
      {"a job not yet done today", [](ChoiceTest& t) { t.Employ(); }, R::SUCCESS, A::WORK, 5, 100},
      {"the day's work done", [](ChoiceTest& t) {
         t.Employ();
         // The worker's id in the building's history marks the day's work as done. The job itself
         // stays, and the man is free to visit.
         t.work_->workHistory_ = {t.c_->id_};
       }, R::SUCCESS, A::VISIT, kAnyShop, 40},
      {"a holiday", [](ChoiceTest& t) {
         t.Employ();
         AppData::GetInstance().SetSaveI(AppData::SAVEI_HOLIDAY, 1);
       }, R::SUCCESS, A::VISIT, kAnyShop, 40},
      {"money at its maximum", [](ChoiceTest& t) {
         t.Employ();
         t.c_->money_ = t.c_->GetMoneyMax();
       }, R::SUCCESS, A::VISIT, kAnyShop, 40},
      {"a child", [](ChoiceTest& t) {
         t.Employ();
         // The age is kept on the resident and on the walker, so both are changed to keep them in
         // agreement.
         t.c_->age_ = t.p_->age_ = CitizenData::AGE::CHILD;
       }, R::SUCCESS, A::VISIT, kAnyShop, 40},
      {"no visit left in the outing", [](ChoiceTest& t) {
         t.Employ();
         // The job is still open here, yet the result is FAILED: a used-up outing stops work as
         // well as visits.
         t.p_->chainNum_ = 0;
       }, R::FAILED, A::NONE, 0, 0},
      {"a rest place with no visit left", [](ChoiceTest& t) {
         t.p_->chainNum_ = 0;
         t.shop_->modelData_->classification_ = ChipModelData::CLASSIFICATION::REST;
       }, R::SUCCESS, A::VISIT, kAnyShop, 40},
      {"the workplace being built", [](ChoiceTest& t) {
         t.Employ();
         // A workplace under construction ends the decision with FAILED. The man does not fall
         // back to visiting the other shop, although it can be reached.
         t.town_->GetChip(5, 0).construct_ = std::make_shared<MapChipConstruct>();
       }, R::FAILED, A::NONE, 0, 0},
      {"no way to the workplace", [](ChoiceTest& t) {
         t.Employ();
         // Shut in the box, a man with a job gets WORK_FAILED, while the next case, the same place
         // without a job, gets plain FAILED. Callers can tell the two apart.
         Mover::SetPos(*t.p_, POS(0, 3));
       }, R::WORK_FAILED, A::NONE, 0, 0},
      {"no way anywhere without a job", [](ChoiceTest& t) { Mover::SetPos(*t.p_, POS(0, 3)); }, R::FAILED, A::NONE,
       0, 0},
      {"a date both have reserved", [](ChoiceTest& t) {
         // He has a job not yet done, and still the park wins: a date that both have reserved
         // comes before work.
         t.Employ();
         t.other_->modelData_->category_ = ChipModelData::CATEGORY::PARK;
         t.Reserve(*t.other_, {u"a", u"b"});
       }, R::SUCCESS, A::PARK, 7, 0},
      {"a date the partner has not reserved", [](ChoiceTest& t) {
         t.other_->modelData_->category_ = ChipModelData::CATEGORY::PARK;
         // With his name alone in the queue the date falls through, and the decision also removes
         // his reservation, which the check confirms. The park remains open to an ordinary visit,
         // hence any building is accepted.
         t.Reserve(*t.other_, {u"a"});
       }, R::SUCCESS, A::VISIT, kAnyBuilding, 40,
       [](ChoiceTest& t) { EXPECT_TRUE(t.other_->reserveQueueList_.empty()); }},
      {"a job interview", [](ChoiceTest& t) { t.OpenInterviews(); }, R::SUCCESS, A::RECRUIT, kAnyShop, 40},
      {"an interview already had today", [](ChoiceTest& t) {
         t.OpenInterviews();
         // This count belongs to the resident and rules out every interview, whereas the next case
         // uses the history of each building.
         t.c_->recruitNum_ = 1;
       }, R::SUCCESS, A::VISIT, kAnyShop, 40},
      {"interviews at both shops already had", [](ChoiceTest& t) {
         t.OpenInterviews();
         // Both histories need his id; with one left out, that shop could still offer an
         // interview.
         t.shop_->recuruitHistory_ = t.work_->recuruitHistory_ = {t.c_->id_};
       }, R::SUCCESS, A::VISIT, kAnyShop, 40},
      {"work outside the town", [](ChoiceTest& t) {
         t.other_->modelData_->type_ = ChipModelData::TYPE::PUBLIC_TRANSPORT;
         AppData::GetInstance().SetSaveI(AppData::SAVEI_UNLOCK_WORK_OUT, 1);
       }, R::SUCCESS, A::OUT, 7, Action::OUT_STAY_TIME},
      {"work outside already done today", [](ChoiceTest& t) {
         t.other_->modelData_->type_ = ChipModelData::TYPE::PUBLIC_TRANSPORT;
         AppData::GetInstance().SetSaveI(AppData::SAVEI_UNLOCK_WORK_OUT, 1);
         t.c_->workOutNum_ = 1;
       }, R::SUCCESS, A::VISIT, kAnyShop, 40},
  };
  // clang-format on
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Street();
    k.setUp(*this);
    // The position is read after the set-up, since some cases move the walker into the walled box.
    const POS at = p_->GetCrntPos();
    EXPECT_EQ(Action::InitAction(*p_, at.X, at.Y, nullptr), k.result);
    if (k.result == R::SUCCESS) {
      ASSERT_TRUE(p_->goal_);
      EXPECT_EQ(p_->goal_->buildingAction_, k.action);
      auto b = p_->goal_->GetBuilding();
      ASSERT_TRUE(b);
      if (k.x == kAnyBuilding) {
        EXPECT_TRUE(b == shop_ || b == work_ || b == other_);
      } else if (k.x == kAnyShop) {
        EXPECT_TRUE(b == shop_ || b == work_);
      } else {
        EXPECT_EQ(b->pos_->X, k.x);
      }
      EXPECT_EQ(p_->goal_->buildingStayTime_, k.stay);
    } else {
      // A failed decision must leave no goal behind, whichever of the two failure results it
      // returns.
      EXPECT_FALSE(p_->goal_);
    }
    if (k.check) k.check(*this);
  }
}

// A tourist with no visit left in its outing only goes to the hotel, from
// 8 o'clock on; with one left it also sees the shops.
TEST_F(ChoiceTest, ATouristWithNoVisitLeftOnlyGoesToTheHotel) {
  for (int32_t chain : {0, 1}) {
    SCOPED_TRACE(chain);
    Street();
    other_->modelData_->category_ = ChipModelData::CATEGORY::HOTEL;
    AppData::GetInstance().SetSaveI(AppData::SAVEI_HOUR, 9);
    auto t = Place(*town_, 0, 1, CitizenData::TYPE::TOURIST);
    t->chainNum_ = chain;
    t->startPos_ = nullptr;  // reaching the whole street
    std::vector<std::shared_ptr<MapBuilding>> chosen;
    // A fixed seed makes the 40 draws the same on every run.
    LibRandom::SetRandSeed(3);
    for (int32_t i = 0; i < 40; ++i) {
      // The old goal is dropped before each draw, so the building read afterwards is the new
      // choice.
      t->goal_ = nullptr;
      ASSERT_EQ(Action::InitAction(*t, 0, 1, nullptr), Action::INIT_ACTION_RESULT::SUCCESS);
      auto b = t->goal_->GetBuilding();
      if (b == other_) {
        EXPECT_EQ(t->goal_->buildingAction_, A::HOTEL);
      }
      if (std::find(chosen.begin(), chosen.end(), b) == chosen.end()) chosen.push_back(b);
    }
    if (chain == 0) {
      // The whole list is compared, so a single visit to a shop among the 40 draws would fail the
      // case. With one visit left, two different buildings are enough.
      EXPECT_EQ(chosen, std::vector<std::shared_ptr<MapBuilding>>{other_});
    } else {
      EXPECT_GT(chosen.size(), 1u);
    }
  }
}

// A visitor made in a building (as the station makes them) sets out from
// the building's front with its first goal chosen there; a tourist counts
// for the town's tourists (the game's total and the year's), a prospective
// resident does not; one with nowhere to go at that hour is gone at once,
// uncounted.
TEST_F(ChoiceTest, AVisitorStartsWithItsGoalAndOnlyATouristIsCounted) {
  struct Case {
    const char* name;
    int32_t category, hour;
    bool goes;
  };
  const Case cases[] = {
      {"tourist", CitizenData::CATEGORY::NONE, 1, true},
      {"prospective resident", CitizenData::CATEGORY::PRE_CITIZEN, 1, true},
      {"tourist after the hours", CitizenData::CATEGORY::NONE, 11, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Street();
    AppData& app = AppData::GetInstance();
    app.SetSaveI(AppData::SAVEI_HOUR, c.hour);
    // The counters start at 4 and 2, so a counted tourist gives 5 and 3. Setting them in every
    // case keeps the previous case's increase out.
    app.SetSaveI(AppData::SAVEI_TOURIST_NUM, 4);
    town_->yearlyTouristNum_ = 2;
    auto t = std::make_shared<Psnger>();
    Walker::Init(*t, CitizenData::TYPE::TOURIST, c.category, town_.get(), 0, String(u"t1"), CitizenData::AGE::ADULT,
                 POS(2, 0));
    // The chain and the start position are set between Init and InitScript because the first goal
    // is chosen during InitScript.
    t->chainNum_ = t->chainMax_ = 1;
    t->startPos_ = nullptr;
    Walker::InitScript(*t);
    const bool counted = c.goes && c.category != CitizenData::CATEGORY::PRE_CITIZEN;
    EXPECT_EQ(t->delete_, !c.goes);
    EXPECT_EQ(app.SaveI(AppData::SAVEI_TOURIST_NUM), counted ? 5 : 4);
    EXPECT_EQ(town_->yearlyTouristNum_, counted ? 3 : 2);
    // A deleted visitor has no goal or script to look at, so the remaining checks are left out.
    if (!c.goes) continue;
    ASSERT_TRUE(t->goal_) << "no first goal";
    EXPECT_NE(t->goal_->GetBuilding(), nullptr);
    ASSERT_FALSE(t->bkScript_.empty());
    EXPECT_EQ(t->bkScript_[0]->id_, Walker::ID::GO_OUT_HOUSE);
  }
}

// A single man with a letter writes now and then to a single woman friend
// in another house, never to a man or to a woman of his own house; the
// friend's entry marks the letter on its way and the walker carries it.
TEST_F(ChoiceTest, ALetterGoesToASingleFriendOfTheOtherSexInAnotherHouse) {
  struct Case {
    const char* name;
    int32_t gender;
    bool ownHouse;
    bool posts;
  };
  for (const Case& k : {Case{"a woman elsewhere", CitizenData::GENDER::WOMAN, false, true},
                        Case{"a man elsewhere", CitizenData::GENDER::MAN, false, false},
                        Case{"a woman at home", CitizenData::GENDER::WOMAN, true, false}}) {
    SCOPED_TRACE(k.name);
    Street();
    // The letter is made from a copy of another product with its id changed, which leaves the
    // shared product table as it was.
    auto letter = std::make_shared<ProductData>(*Product(pids::FOOD));
    letter->id_ = ProductData::ID::LETTER;
    auto held = std::make_shared<CitizenProduct>();
    held->data_ = letter;
    held->haveNum_ = 1;
    c_->productList_.push_back(held);
    auto friendB = Person(u"b", k.gender);
    Befriend(*c_, 50, *friendB, 50);
    house_->citizenList_.push_back(friendB);
    // Adding the man to the same house as the woman is the one difference from the first case, and
    // it alone must stop the letters.
    if (k.ownHouse) house_->citizenList_.push_back(c_);
    LibRandom::SetRandSeed(7);
    int32_t posted = 0;
    for (int32_t i = 0; i < 100; ++i) {
      // Everything a posted letter leaves behind is undone before the next try: the goal, the
      // walker's flag and the mark on the friend's entry. Otherwise one letter would influence the
      // tries after it.
      p_->goal_ = nullptr;
      p_->hasLetter_ = false;
      CitizenFriend* entry = Friendship::GetFriend(*c_, friendB->id_);
      entry->letter_ = CitizenFriend::LETTER::NONE;
      ASSERT_EQ(Action::InitAction(*p_, 0, 1, nullptr), Action::INIT_ACTION_RESULT::SUCCESS);
      if (p_->goal_->buildingAction_ != A::POST_LETTER) {
        // A decision for another goal must not touch the friend's entry, or the letter would count
        // as on its way with nobody carrying it.
        EXPECT_EQ(entry->letter_, CitizenFriend::LETTER::NONE);
        continue;
      }
      ++posted;
      EXPECT_EQ(p_->goal_->GetBuilding(), house_);
      EXPECT_EQ(entry->letter_, CitizenFriend::LETTER::POST);
      EXPECT_TRUE(p_->hasLetter_);
    }
    if (k.posts) {
      // Posting is a matter of chance, so the test accepts 16 to 44 letters in 100 tries rather
      // than an exact number. The cases that forbid a letter demand exactly 0.
      EXPECT_GT(posted, 15);
      EXPECT_LT(posted, 45);
    } else {
      EXPECT_EQ(posted, 0);
    }
  }
}

}  // namespace
}  // namespace ardel::game::testing
