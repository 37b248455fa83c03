// Road cells that give: a resident walking over a money or condition road
// picks the effect up once per cell, plays its animation and then receives
// the value; a failed chance gives nothing, and a walker that is not a
// resident picks nothing up.
#include <gtest/gtest.h>

#include "game/people/Action.h"
#include "game/people/Resident.h"
#include "game/people/services/PeopleServices.h"
#include "tests/game/people/PeopleFixture.h"

namespace ardel::game::testing {
namespace {

using ID = Walker::ID;
using EFFECT = ChipModelData::ROAD_EFFECT_TYPE;

// The effect animations run three frames.
class ThreeFrameEffects : public PeopleServices {
 public:
  int32_t GetGameSebMaxFrame(int32_t) override { return 3; }
};

class RoadEffectTest : public PeopleTest {
 protected:
  void TearDown() override {
    for (int32_t id : {kMoneyRoad, kCareRoad}) {
      ChipModelData* d = ChipModelData::FindData(id);
      d->roadEffectType_ = -1, d->roadEffectValue_ = 0, d->roadEffectRate_ = 0;
    }
    PeopleTest::TearDown();
  }
  static constexpr int32_t kMoneyRoad = 4, kCareRoad = 5;
  ScopedService<PeopleServices> effects_{std::make_shared<ThreeFrameEffects>()};
};

TEST_F(RoadEffectTest, AResidentReceivesWhatTheRoadsItWalksGiveOncePerCell) {
  struct Case {
    const char* name;
    int32_t type, value, rate, walkerType;
    int32_t money, condition;  // gained after the walk
  };
  // clang-format off
  const Case cases[] = {
      {"money", EFFECT::CITIZEN_MONEY, 30, 100, CitizenData::TYPE::CITIZEN, 60,
       0},
      {"condition", EFFECT::CITIZEN_CONDITION, 7, 100,
       CitizenData::TYPE::CITIZEN, 0, 14},
      {"chance failed", EFFECT::CITIZEN_MONEY, 30, 0,
       CitizenData::TYPE::CITIZEN, 0, 0},
      {"a visitor", EFFECT::CITIZEN_MONEY, 30, 100, CitizenData::TYPE::OTHER, 0,
       0},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChipModelData* d = ChipModelData::FindData(kMoneyRoad);
    d->roadEffectType_ = c.type, d->roadEffectValue_ = c.value, d->roadEffectRate_ = c.rate;
    // Two giving cells among plain road; walked there and back over one of
    // them.
    PeopleLayout l(8, 3);
    for (int32_t x = 0; x < 8; ++x) l.Cell(x, 1, pids::ROAD);
    l.Cell(2, 1, kMoneyRoad).Cell(4, 1, kMoneyRoad).Cell(7, 0, pids::GRASS, pids::SHOP);
    auto map = StartMap(l);
    AppData::GetInstance().SetSaveI(AppData::SAVEI_HOUR, 1);
    auto r = std::make_shared<Citizen>();
    Resident::Init(*r, Data::GetInstance().citizenData().Slots().at(0), CitizenData::AGE::ADULT, String(u"r1"),
                   String(), nullptr, Array<String>(0));
    r->money_ = 10;
    ASSERT_NE(r->condition_, nullptr);
    r->condition_->max_ = 100;
    r->condition_->value_ = 50;
    auto p = Place(*map, 0, 1, c.walkerType);
    p->citizenId_ = r->id_;
    p->citizen_ = r;
    p->category_ = CitizenData::CATEGORY::DEBUG;
    Action::InitGoal(*p, map->FindBuilding(7, 0), 7, 0, ChipModelData::ACTION::VISIT, 10);
    p->AddScript(ID::SET_GOAL, std::vector<int32_t>{7, 1, 0});
    p->AddScript(ID::WALK, 1);
    for (int32_t f = 0; f < 400 && !p->script_.empty(); ++f) Walker::Update(*p);
    ASSERT_TRUE(p->script_.empty());
    EXPECT_TRUE(p->GetCrntPos().Equals(7, 1));
    // The effects play out after the walk and are then cleared.
    for (int32_t f = 0; f < 20; ++f) Walker::Update(*p);
    EXPECT_EQ(r->money_, 10 + c.money);
    EXPECT_EQ(r->condition_->value_, 50 + c.condition);
    EXPECT_TRUE(p->roadEffectList_.empty());
    AppData::GetInstance().mapList_.clear();
  }
}

// A speed road changes the sub-steps of a guarded walk from the cell the
// walker stands on, for any walker: -1 stops one on foot by day for the
// frame, +2 makes three sub-steps, and at night -1 still leaves three of
// the four; a plain walk takes no road effect.
TEST_F(RoadEffectTest, ASpeedRoadChangesTheSubStepsOfAGuardedWalk) {
  struct Case {
    const char* name;
    int32_t value, hour, mode, subSteps;
  };
  // clang-format off
  const Case cases[] = {
      {"slow by day", -1, 1, 2, 0},
      {"fast by day", 2, 1, 2, 3},
      {"slow at night", -1, 12, 2, 3},
      {"a plain walk", 2, 1, 0, 1},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChipModelData* d = ChipModelData::FindData(kMoneyRoad);
    d->roadEffectType_ = EFFECT::CITIZEN_SPEED, d->roadEffectValue_ = c.value, d->roadEffectRate_ = 0;
    PeopleLayout l(8, 3);
    for (int32_t x = 0; x < 8; ++x) l.Cell(x, 1, pids::ROAD);
    l.Cell(0, 1, kMoneyRoad).Cell(7, 0, pids::GRASS, pids::SHOP);
    auto map = StartMap(l);
    AppData::GetInstance().SetSaveI(AppData::SAVEI_HOUR, c.hour);
    auto p = Place(*map, 0, 1);
    Action::InitGoal(*p, map->FindBuilding(7, 0), 7, 0, ChipModelData::ACTION::VISIT, 10);
    ASSERT_TRUE(Mover::SetGoal(*p, 7, 1, true));
    p->AddScript(ID::WALK, c.mode);
    const int32_t x0 = p->crntX_;
    Walker::ExecuteScript(*p);
    ASSERT_EQ(p->script_.size(), 1u);
    EXPECT_EQ(p->script_.front()->id_, ID::WALK);
    // Along +x every sub-step moves 2 pixels right.
    EXPECT_EQ(p->crntX_ - x0, 2 * c.subSteps);
    EXPECT_TRUE(p->roadEffectList_.empty());
    AppData::GetInstance().mapList_.clear();
  }
}

}  // namespace
}  // namespace ardel::game::testing
