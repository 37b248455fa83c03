// The primitive steps: take-off and landing, boarding, the sub-steps of a
// frame by day and night, on foot and in the air, guarded walks and the
// start of a talk.
#include <gtest/gtest.h>

#include "game/people/Resident.h"
#include "tests/game/people/PeopleFixture.h"

namespace ardel::game::testing {
namespace {

using StepsTest = PeopleTest;
using ID = Walker::ID;

// Runs the head step until it finishes; the number of runs.
int32_t RunsUntilFinished(Psnger& p) {
  // A finished step shows up as a change in the size of bkScript_, so that is what the loop
  // watches. The limit of 1000 turns a step that never finishes into a wrong count instead of a
  // hang.
  const size_t before = p.bkScript_.size();
  int32_t runs = 0;
  while (p.bkScript_.size() == before && runs < 1000) {
    Walker::ExecuteScript(p);
    ++runs;
  }
  return runs;
}

// The hour is kept in the shared AppData, not in a walker, so it holds for all walkers until it is
// set again. A test that depends on day or night sets it before the step runs.
void SetHour(int32_t hour) { AppData::GetInstance().SetSaveI(AppData::SAVEI_HOUR, hour); }

TEST_F(StepsTest, TakingOffAndLandingTakeThirtyOneRunsEach) {
  auto map = StartMap(PeopleLayout(4, 4));
  auto p = Place(*map, 1, 1);
  p->AddScript(ID::TAKE_OFF, 0);
  // Both steps are queued together. Each count stops as soon as one step has finished, so the
  // height of 60 can be read before the landing begins to lower it.
  p->AddScript(ID::LANDING, 0);
  EXPECT_EQ(RunsUntilFinished(*p), 31);
  EXPECT_EQ(p->highY_, 60);
  EXPECT_TRUE(p->isFlying());
  EXPECT_EQ(RunsUntilFinished(*p), 31);
  EXPECT_EQ(p->highY_, 0);
}

TEST_F(StepsTest, BoardingRunsTheOffsetsUpAndDownInTenRuns) {
  auto map = StartMap(PeopleLayout(4, 4));
  auto p = Place(*map, 1, 1);
  p->productVehicleData_ = Product(pids::CAR);
  // Zeroed so that the 10 expected below comes from this one boarding alone.
  AppData::GetInstance().SetSaveI(AppData::SAVEI_USE_VEHICLE_COUNT, 0);
  p->AddScript(ID::GET_ON, 0);
  std::vector<int32_t> offsets;
  // The queue holds only GET_ON, so its size drops to 0 in the run that finishes the step. The
  // offset is stored after every run, which is why the closing 0 is recorded too: five values up
  // to 5, then five down to 0.
  while (p->script_.size() == 1 && offsets.size() < 20) {
    Walker::ExecuteScript(*p);
    offsets.push_back(p->vehiclePrefX_);
    EXPECT_EQ(p->vehiclePrefX_, p->vehiclePrefY_);
  }
  EXPECT_EQ(offsets, (std::vector<int32_t>{1, 2, 3, 4, 5, 4, 3, 2, 1, 0}));
  EXPECT_TRUE(p->isUseVehicle());
  EXPECT_EQ(p->vehiclePrefFrame_, 0);
  EXPECT_EQ(AppData::GetInstance().SaveI(AppData::SAVEI_USE_VEHICLE_COUNT), 10);
  p->AddScript(ID::GET_OFF, 0);
  EXPECT_EQ(RunsUntilFinished(*p), 10);
  EXPECT_FALSE(p->isUseVehicle());
}

TEST_F(StepsTest, SubStepsPerFrameBySpeedAndNight) {
  PeopleLayout l(12, 3);
  auto map = StartMap(l);
  struct Case {
    int32_t hour;
    bool fly;
    int32_t vehicle;  // product id, -1 on foot
    int32_t subSteps;
  };
  const Case cases[] = {
      {1, false, -1, 1},         {12, false, -1, 4},       {1, false, pids::CAR, 2},
      {12, true, pids::HELI, 6}, {1, true, pids::HELI, 2},
  };
  for (const auto& k : cases) {
    SetHour(k.hour);
    auto p = Place(*map, 0, 1);
    if (k.vehicle >= 0) {
      p->productVehicleData_ = Product(k.vehicle);
      // Boards at once, without the ten runs of a GET_ON step, so the single run measured below
      // belongs to the walk or flight.
      p->GetOn();
    }
    // A flight gets its goal from SetSkyGoal and a walk from Mover::SetGoal, which can fail and is
    // therefore asserted. No TAKE_OFF is needed first, as only the horizontal distance is
    // measured.
    if (k.fly) {
      Walker::SetSkyGoal(*p, 11, 1);
    } else {
      ASSERT_TRUE(Mover::SetGoal(*p, 11, 1, true));
    }
    p->AddScript(k.fly ? ID::FLY : ID::WALK, 0);
    const int32_t x0 = p->crntX_;
    // One run stands for one frame. With the helicopter at hour 12 its 6 sub-steps give 12 pixels;
    // on foot at hour 1 a single sub-step gives 2.
    Walker::ExecuteScript(*p);
    // Along +x every sub-step moves 2 pixels right.
    EXPECT_EQ(p->crntX_ - x0, 2 * k.subSteps) << k.hour << " " << k.fly << " " << k.vehicle;
  }
}

TEST_F(StepsTest, AGuardedWalkWithoutAGoalOrOverAWallChoosesAgain) {
  auto map = StartMap(PeopleLayout(8, 3));
  SetHour(1);
  auto p = Place(*map, 0, 1);
  ASSERT_TRUE(Mover::SetGoal(*p, 7, 1, true));
  p->AddScript(ID::WALK, 2);
  // Queued behind the walk to show that the whole queue is replaced: after one run GET_ACTION is
  // the only step left, and this one is gone.
  p->AddScript(ID::SET_DIR, 1);
  Walker::ExecuteScript(*p);
  ASSERT_EQ(p->script_.size(), 1u);
  EXPECT_EQ(p->script_[0]->id_, ID::GET_ACTION);
  // The path planned by SetGoal is dropped along with the queue, so the next choice doesn't start
  // on old moves.
  EXPECT_TRUE(p->move_.empty());
  // Mode 1 after the activity hours turns home.
  SetHour(11);
  auto q = Place(*map, 0, 1);
  ASSERT_TRUE(Mover::SetGoal(*q, 7, 1, true));
  // Unlike p above, q has a Goal, if an empty one, so here the hour decides and not the missing
  // goal.
  q->goal_ = std::make_shared<Psnger::Goal>();
  q->AddScript(ID::WALK, 1);
  Walker::ExecuteScript(*q);
  ASSERT_EQ(q->script_.size(), 1u);
  EXPECT_EQ(q->script_[0]->id_, ID::GO_TO_HOME);
}

TEST_F(StepsTest, ATalkStartsFifteenPixelsApartButNotTen) {
  SetHour(1);
  for (int32_t apart : {15, 10}) {
    auto map = StartMap(PeopleLayout(10, 3));
    auto a = Place(*map, 0, 1, CitizenData::TYPE::CITIZEN);
    auto b = Place(*map, 1, 1, CitizenData::TYPE::CITIZEN);
    // The ids tie walkers to residents: this one is r0, the man, and the r1 expected in
    // talkCitizenId_ below is the woman.
    a->citizenId_ = String(u"r0");
    // A man and a woman of two houses, friends.
    auto& people = *Service<MapServices>::Get();
    auto man = people.NewCitizen(0, CitizenData::AGE::ADULT, String(u"r0"), String());
    auto woman = people.NewCitizen(0, CitizenData::AGE::ADULT, String(u"r1"), String());
    // Both residents are made from kind 0. The gender is changed on a copy, as a change in place
    // would also reach whoever else holds that kind.
    auto womanKind = std::make_shared<CitizenData>(*woman->data_);
    womanKind->gender_ = 1;
    woman->data_ = womanKind;
    people.MakeFriends(*man, *woman);
    map->Build(POS(8, 0), 0, pids::HOUSE, false, 0, 0, false, true);
    map->Build(POS(8, 2), 0, pids::HOUSE, false, 0, 0, false, true);
    map->AddNewCitizen(*map->FindBuilding(8, 0), man);
    map->AddNewCitizen(*map->FindBuilding(8, 2), woman);
    ASSERT_TRUE(Mover::SetGoal(*a, 9, 1, true));
    a->goal_ = std::make_shared<Psnger::Goal>();
    a->AddScript(ID::WALK, 2);
    // Place puts b on a whole cell, so it is moved here by pixels, measured from a, to get a
    // distance of exactly 15 or 10.
    b->crntX_ = a->crntX_ + apart;
    b->crntY_ = a->crntY_;
    b->talk_ = Psnger::TALK::POSSIBLE;
    Walker::ExecuteScript(*a);
    if (apart == 15) {
      ASSERT_EQ(a->script_.size(), 1u);
      EXPECT_EQ(a->script_[0]->id_, ID::START_TALK);
      // The value tells the two sides apart: 0 for the walker that found the other, 1 for the one
      // that was found.
      EXPECT_EQ(a->script_[0]->Value(0), 0);
      ASSERT_EQ(b->script_.size(), 1u);
      EXPECT_EQ(b->script_[0]->Value(0), 1);
      EXPECT_EQ(a->talkCitizenId_.ToUtf8(), "r1");
      EXPECT_TRUE(a->viewNotice_ && b->viewNotice_);
      EXPECT_TRUE(a->move_.empty());
      // b stands further along +x, so a ends up facing its partner.
      EXPECT_EQ(a->dir_, Creature::DIR_FRONT_RIGHT);
    } else {
      EXPECT_EQ(a->script_[0]->id_, ID::WALK);
      EXPECT_TRUE(b->script_.empty());
      EXPECT_EQ(a->talk_, Psnger::TALK::POSSIBLE);
    }
  }
}

TEST_F(StepsTest, FadingStepsWaitOnlyWithTheirFlag) {
  auto map = StartMap(PeopleLayout(4, 4));
  auto p = Place(*map, 1, 1);
  ASSERT_EQ(p->render_, 255);
  p->AddScript(ID::VIEW, 1);
  int32_t runs = 0;
  while (!p->script_.empty() && runs < 10) {
    Walker::Update(*p);
    ++runs;
  }
  // The first run sees it still invisible; the fade then starts.
  EXPECT_EQ(runs, 2);
  EXPECT_FALSE(p->isHide_);
  p->AddScript(ID::HIDE, 1);
  runs = 0;
  // For hiding only the end state is checked; the number of runs is left open up to 20, while VIEW
  // has to take exactly 2.
  while (!p->script_.empty() && runs < 20) {
    Walker::Update(*p);
    ++runs;
  }
  EXPECT_FALSE(p->isView());
  EXPECT_TRUE(p->isHide_);
}

TEST_F(StepsTest, PlacingAndPixelMoves) {
  auto map = StartMap(PeopleLayout(6, 6));
  auto p = Place(*map, 1, 1);
  p->AddScript(ID::SET_POS, std::vector<int32_t>{3, 2});
  // SET_POS takes a cell, SET_MOVE a distance in pixels: {5, 0} shifts crntX_ by 5 and leaves the
  // walker on cell (3, 2).
  p->AddScript(ID::SET_MOVE, std::vector<int32_t>{5, 0});
  p->AddScript(ID::MOVE, 0);
  Walker::ExecuteScript(*p);
  EXPECT_TRUE(p->isCrntOn(3, 2));
  // Read before the second run, so the 5 pixels cover that run and the four counted after it.
  const int32_t x0 = p->crntX_;
  Walker::ExecuteScript(*p);
  EXPECT_EQ(RunsUntilFinished(*p), 4);
  EXPECT_EQ(p->crntX_, x0 + 5);
  EXPECT_TRUE(p->isCrntOn(3, 2));
}

// A resident's walk keeps the clock's activity hours, not its own (those
// are for home): a late riser up from 1 to 11 o'clock turns home at 10 on
// its way to a building, and at 0 walks on.
TEST_F(StepsTest, AResidentsWalkKeepsTheClocksHoursNotItsOwn) {
  auto map = StartMap(PeopleLayout(8, 3));
  struct Case {
    int32_t hour, head;
  };
  // Both hours lie where the two ranges disagree: 10 is inside the resident's own 1 to 11, and 0
  // is outside it. A walk that went by the resident's own hours would give the opposite head in
  // each case.
  const Case cases[] = {{10, ID::GO_TO_HOME}, {0, ID::WALK}};
  for (const Case& k : cases) {
    SetHour(k.hour);
    auto r = std::make_shared<Citizen>();
    Resident::Init(*r, Data::GetInstance().citizenData().Slots().at(0), CitizenData::AGE::ADULT, String(u"late"),
                   String(), nullptr, Array<String>(0));
    ASSERT_NE(r->citizenPersonalityData_, nullptr);
    // The personality is copied before its hours are changed, so other holders of the original
    // keep theirs.
    auto late = std::make_shared<CitizenPersonaliryData>(*r->citizenPersonalityData_);
    late->wakeUpTime_ = 1;
    late->bedtime_ = 11;
    r->citizenPersonalityData_ = late;
    auto p = Place(*map, 0, 1, CitizenData::TYPE::CITIZEN);
    p->citizen_ = r;
    p->goal_ = std::make_shared<Psnger::Goal>();
    ASSERT_TRUE(Mover::SetGoal(*p, 7, 1, true));
    p->AddScript(ID::WALK, 1);
    const int32_t x0 = p->crntX_;
    Walker::ExecuteScript(*p);
    ASSERT_FALSE(p->script_.empty());
    EXPECT_EQ(p->script_.front()->id_, k.head) << k.hour;
    // Turning home takes the place of the frame's movement, hence 0 pixels at hour 10. At hour 0
    // the walk makes one sub-step of 2 pixels.
    EXPECT_EQ(p->crntX_ - x0, k.head == ID::WALK ? 2 : 0) << k.hour;
  }
}

}  // namespace
}  // namespace ardel::game::testing
