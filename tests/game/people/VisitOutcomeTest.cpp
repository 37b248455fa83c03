// What a stay brings as the walker leaves: a visitor's satisfaction, pay,
// the chance of points, a date's friendship and the wedding.
#include "game/people/VisitOutcome.h"

#include <gtest/gtest.h>

#include "game/map/ChipModel.h"
#include "game/people/Action.h"
#include "game/people/PeopleRecords.h"
#include "game/people/Visit.h"
#include "game/people/services/PeopleServices.h"
#include "tests/game/people/RulesFixture.h"

namespace ardel::game::testing {
namespace {

using VisitOutcomeTest = RulesTest;
using ID = Walker::ID;
using A = ChipModelData::ACTION;
using GENDER = CitizenData::GENDER;

// A road along y = 1 with a shop above it at (4, 0) whose level satisfies 30.
PeopleLayout ShopStreet() {
  PeopleLayout l(8, 3);
  for (int32_t x = 0; x < 8; ++x) l.Cell(x, 1, pids::ROAD);
  l.Cell(4, 0, pids::GRASS, pids::SHOP);
  return l;
}

// Swaps in an altered copy of the level data instead of writing through the shared pointer, so a
// holder of the old object keeps its value. The change applies to the type's model, not to one
// building.
void SatisfyBy(int32_t typeId, int32_t s) {
  auto model = ChipModel::GetInstance(typeId);
  auto level = std::make_shared<BuildingLevelData>(*model->levelData_);
  level->satisfaction_ = s;
  model->levelData_ = level;
}

// Finds the step anywhere in the script, so a true result says nothing about its position; tests
// that care about the order look at script_[0] themselves.
bool Queued(const Psnger& p, int32_t id) {
  for (const auto& s : p.script_) {
    if (s->id_ == id) return true;
  }
  return false;
}

// Each repeat halves the value with the fraction dropped: 30, 15, 7. It does not fall to nothing:
// a 3 on the fifth visit would halve down to 0, yet 1 is still given.
TEST_F(VisitOutcomeTest, AVisitorsRepeatVisitsHalveTheSatisfactionButAGuestAlwaysGetsItAll) {
  EXPECT_EQ(VisitOutcome::GetVisitSatisfaction(30, 1), 30);
  EXPECT_EQ(VisitOutcome::GetVisitSatisfaction(30, 2), 15);
  EXPECT_EQ(VisitOutcome::GetVisitSatisfaction(30, 3), 7);
  EXPECT_EQ(VisitOutcome::GetVisitSatisfaction(3, 5), 1);
  auto map = StartMap(ShopStreet());
  PeopleRecords::NewGame();
  auto pre = PreCitizen::Get(0);
  ASSERT_NE(pre, nullptr);
  auto shop = map->FindBuilding(4, 0);
  SatisfyBy(pids::SHOP, 30);
  // Each call stands for one stay by a new walker of the given category, and returns the
  // satisfaction it took away.
  auto visit = [&](int32_t category) {
    auto p = Place(*map, 4, 1, CitizenData::TYPE::TOURIST);
    p->category_ = category;
    p->id_ = 0;
    p->citizenId_ = String(u"v") + String::FromUtf8(std::to_string(map->psnger_.size()));
    Action::InitGoal(*p, shop, 4, 0, A::VISIT, 10);
    // The visit is noted before the outcome is worked out, so the count already includes the
    // present stay: the first one is visit 1 and brings the full 30.
    Visit::AddVisitHistory(*p, *shop);
    EXPECT_FALSE(VisitOutcome::Script_FinishBuilding(*p));
    // Noting the visit also put an entry in the shop's queue; it is dropped so that the next
    // walker starts with an empty one.
    shop->visitQueueList_.clear();
    EXPECT_EQ(p->satisfactionId_, Psnger::SATISFACTION_ID::GOOD);
    EXPECT_TRUE(Queued(*p, ID::GO_OUT_BUILDING));
    return p->tmpSatisfaction_;
  };
  const int32_t PRE = CitizenData::CATEGORY::PRE_CITIZEN, GUEST = CitizenData::CATEGORY::INVITE;
  EXPECT_EQ(visit(PRE), 30);
  EXPECT_EQ(visit(PRE), 15);
  // The guest comes between the second and third counted visits. It gets the full 30 and does not
  // move the count on: the next visit brings 7, and the total ends at 3, not 4.
  EXPECT_EQ(visit(GUEST), 30);
  EXPECT_EQ(visit(PRE), 7);
  EXPECT_EQ(pre->GetVisitCount(pids::SHOP), 3);
}

TEST_F(VisitOutcomeTest, AnOutsideJobPaysNineAndTheAuraDoublesIt) {
  auto map = StartMap(ShopStreet());
  auto shop = map->FindBuilding(4, 0);
  auto c = Person(u"r1", GENDER::MAN);
  // Both rounds send the same resident with a fresh walker, so what is checked after the loop is
  // the state left by the two jobs together.
  for (bool aura : {false, true}) {
    c->aura_ = aura ? Citizen::AURA::_1 : Citizen::AURA::NONE;
    auto p = Place(*map, 4, 1, CitizenData::TYPE::CITIZEN);
    p->citizen_ = c;
    Action::InitGoal(*p, shop, 4, 0, A::OUT, 10);
    VisitOutcome::Script_FinishBuilding(*p);
    EXPECT_EQ(p->salary_, aura ? 18 : 9);
  }
  EXPECT_EQ(c->workOutNum_, 1);
  EXPECT_EQ(c->condition_->value_, 30);
  RunRevitalization(EnumData::TownRevitalizationGroup::Salary, 50);
  // The aura is cleared so that only the town's 50 percent is left to act: 9 * 1.5 = 13.5, which
  // is rounded up to 14.
  c->aura_ = Citizen::AURA::NONE;
  EXPECT_EQ(VisitOutcome::GetSalary(9, *c), 14);
}

TEST_F(VisitOutcomeTest, ThePointChanceRunsFromFortyToSixtyFiveWithTheFirstParameter) {
  auto c = Person(u"r1", GENDER::MAN);
  struct Case {
    int32_t value, rate;
  };
  // The value 5000 lies past the top of the range and shows the clamp: it gives the same 65 as
  // 999.
  for (const Case& k : {Case{0, 40}, Case{999, 65}, Case{5000, 65}}) {
    c->param_[0]->value_ = k.value;
    EXPECT_EQ(VisitOutcome::GetPointRate(c.get()), k.rate) << k.value;
  }
  EXPECT_EQ(VisitOutcome::GetPointRate(nullptr), 0);
  // The town's bonus is added to the rate, not multiplied. The parameter is still 5000 from the
  // last round, so 65 + 50 is capped at 100, while no resident at all gives 0 + 50.
  RunRevitalization(EnumData::TownRevitalizationGroup::Point, 50);
  EXPECT_EQ(VisitOutcome::GetPointRate(c.get()), 100);
  EXPECT_EQ(VisitOutcome::GetPointRate(nullptr), 50);
}

TEST_F(VisitOutcomeTest, ADateRaisesTheFriendshipAndAMissingDateChangesNothing) {
  auto map = StartMap(ShopStreet());
  auto shop = map->FindBuilding(4, 0);
  auto man = Person(u"m", GENDER::MAN);
  auto woman = Person(u"w", GENDER::WOMAN);
  Befriend(*man, 10, *woman, 10);
  auto p = Place(*map, 4, 1, CitizenData::TYPE::CITIZEN);
  p->citizen_ = man;
  p->citizenId_ = man->id_;
  Action::InitGoal(*p, shop, 4, 0, A::PARK, 10);
  // The walker's own place in the queue; with no second entry beside it, the first run finds no
  // date.
  auto mine = shop->AddVisitQueue(man->id_, CitizenData::TYPE::CITIZEN);
  ASSERT_NE(mine, nullptr);
  // Alone in the park: no friendship, the rest of the outcome applies.
  VisitOutcome::Script_FinishBuilding(*p);
  EXPECT_EQ(Friendship::GetFriend(*man, woman->id_)->friendship_, 10);
  EXPECT_TRUE(man->communicationList_.empty());
  EXPECT_TRUE(Queued(*p, ID::EXIT_BUILDING));
  // Empties the script so that script_[0] below belongs to the second outcome and not to the
  // first.
  p->script_.clear();
  // The woman needs no walker of her own here: her entry in the building's queue is enough for the
  // man's outcome to find her.
  shop->AddVisitQueue(woman->id_, CitizenData::TYPE::CITIZEN);
  VisitOutcome::Script_FinishBuilding(*p);
  EXPECT_EQ(Friendship::GetFriend(*man, woman->id_)->friendship_, 10 + Friendship::GetAddFriendship(*woman));
  ASSERT_EQ(man->communicationList_.size(), 1u);
  EXPECT_EQ(p->script_[0]->id_, ID::VIEW_POP_UP);
}

TEST_F(VisitOutcomeTest, OnlyThePartnerWithPlaceZeroCountsTheWeddingAndPushesTheScreens) {
  auto map = StartMap(ShopStreet());
  auto hall = map->FindBuilding(4, 0);
  auto man = Person(u"m", GENDER::MAN);
  auto woman = Person(u"w", GENDER::WOMAN);
  Befriend(*man, 50, *woman, 50);
  Friendship::SetPartner(*man, woman->id_);
  Friendship::SetPartner(*woman, man->id_);
  // The order of these two calls gives the places: the man gets 0, the woman 1.
  hall->AddVisitQueue(man->id_, CitizenData::TYPE::CITIZEN);
  hall->AddVisitQueue(woman->id_, CitizenData::TYPE::CITIZEN);
  AppData& app = AppData::GetInstance();
  const int32_t before = app.SaveI(AppData::SAVEI_WEDDING_NUM);
  // The woman leaves first although she holds place 1. Each partner is married and happy after its
  // own run, but over both runs the wedding count and each screen go up only once.
  for (const auto& c : {woman, man}) {
    auto p = Place(*map, 4, 1, CitizenData::TYPE::CITIZEN);
    p->citizen_ = c;
    p->citizenId_ = c->id_;
    Action::InitGoal(*p, hall, 4, 0, A::WEDDING, 10);
    VisitOutcome::Script_FinishBuilding(*p);
    EXPECT_TRUE(Friendship::IsMarried(*c));
    EXPECT_EQ(c->tmpHappiness_, std::min(100, Resident::GetHappinessMax(*c)));
  }
  EXPECT_EQ(app.SaveI(AppData::SAVEI_WEDDING_NUM), before + 1);
  EXPECT_EQ(screens_->Count(u"SubFormMarryEventSub"), 1);
  EXPECT_EQ(screens_->Count(u"SubFormMarrySub"), 1);
  // The marriage screen's answer gives both the chosen family name.
  ASSERT_TRUE(screens_->marryCallback);
  // Only the man is handed over, yet the woman's name changes as well.
  screens_->marryCallback(String(u"鈴木"), *man);
  EXPECT_EQ(man->familyName_, String(u"鈴木"));
  EXPECT_EQ(woman->familyName_, String(u"鈴木"));
}

// Records the sounds asked for.
class HeardSounds : public PeopleServices {
 public:
  std::vector<int32_t> heard;
  // Keeps the sound's id alone, so the test can tell which sounds were asked for and how often,
  // but not where or how loud.
  void PlaySeInScreen(int32_t x, int32_t y, int32_t se, int32_t volumeScale, int32_t delay) override {
    (void)x, (void)y, (void)volumeScale, (void)delay;
    heard.push_back(se);
  }
};

// A stay's experience point goes to the building's type: short of the next
// level only the experience grows; the point that completes it raises the
// level, sounds the level-up and shows "Lv.2" over the building, marked as
// the last level.
TEST_F(VisitOutcomeTest, TheExperienceStepRaisesTheTypesLevelAndAnnouncesIt) {
  // With these tables the type has two levels and needs two points for the second: the first step
  // leaves exp_ at 1, the next reaches level 2.
  LoadPeopleTables([](MemoryTables& t) { SetBuildingLevels(t, 2, 2); });
  auto sounds = std::make_shared<HeardSounds>();
  Service<PeopleServices>::Install(sounds);
  auto map = StartMap(ShopStreet());
  auto shop = map->FindBuilding(4, 0);
  auto type = shop->GetChipModel();
  ASSERT_TRUE(type);
  ASSERT_EQ(type->GetLevel(), 1);
  auto p = Place(*map, 4, 1, CitizenData::TYPE::CITIZEN);
  Action::InitGoal(*p, shop, 4, 0, A::VISIT, 0);
  // Runs the experience step by itself: clearing the script first puts it at the head, whatever
  // the step before left behind.
  auto step = [&] {
    p->script_.clear();
    p->AddScript(ID::ADD_BUILDING_EXP, 0);
    Walker::ExecuteScript(*p);
  };
  step();
  EXPECT_EQ(type->GetLevel(), 1);
  EXPECT_EQ(type->exp_, 1);
  EXPECT_TRUE(shop->effectPopUpList_.empty());
  EXPECT_TRUE(sounds->heard.empty());
  step();
  EXPECT_EQ(type->GetLevel(), 2);
  ASSERT_EQ(shop->effectPopUpList_.size(), 1u);
  const EffectPopUp& shown = *shop->effectPopUpList_.front();
  EXPECT_EQ(shown.type_, EffectPopUp::TYPE::LEVEL_UP);
  EXPECT_EQ(shown.text_, String(u"Lv.2"));
  EXPECT_TRUE(shown.isMax_);
  EXPECT_EQ(shown.effect_, MapChip::EFFECT::A_04_LV_UP);
  EXPECT_EQ(sounds->heard, std::vector<int32_t>{VisitOutcome::LEVEL_UP_SE});
  // At the last level nothing more is gained or shown; without a goal
  // nothing happens at all.
  step();
  EXPECT_EQ(shop->effectPopUpList_.size(), 1u);
  // The sound count checked after this step covers the one at the last level too: four steps in
  // all, one sound.
  p->goal_ = nullptr;
  step();
  EXPECT_EQ(sounds->heard.size(), 1u);
  // Takes the recorder out again, so that later tests do not send their sounds to it.
  Service<PeopleServices>::Install(nullptr);
}

}  // namespace
}  // namespace ardel::game::testing
