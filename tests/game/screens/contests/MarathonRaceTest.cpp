// The marathon race on its own through the screen fixture (nothing in the
// game opens it): the scenes and their waits, the sweeper retiring a slow
// runner, the comeback tried once, every runner out making a loss, a fast
// resident winning first place; the result opened with the outcome.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/data/CitizenTables.h"
#include "game/data/Data.h"
#include "game/data/LibRandom.h"
#include "game/data/OwnerTables.h"
#include "game/map/services/Citizen.h"
#include "game/screens/contests/SubFormContestResult.h"
#include "game/screens/contests/SubFormMarathonExecuted.h"
#include "game/state/Records.h"
#include "tests/game/data/DataFixture.h"
#include "tests/game/screens/ScreenTestFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace marathon_race_test {

using SCENE = SubFormMarathonExecutedSub::SCENE;

class Race : public SubFormMarathonExecutedSub {
 public:
  using SubFormMarathonExecutedSub::SubFormMarathonExecutedSub;
  std::vector<std::shared_ptr<stage::form::FormBase>> opened;

 protected:
  void PushAbove(const std::shared_ptr<stage::form::FormBase>& form) override { opened.push_back(form); }
};

class MarathonRaceTest : public GameScreenTest {
 protected:
  std::shared_ptr<Contest> contest = std::make_shared<Contest>();
  void SetUp() override {
    GameScreenTest::SetUp();
    LoadBundled();
    contest->Init(Data::GetInstance().contestData().Slots()[0]);
  }
  std::shared_ptr<Citizen> Runner(int32_t stamina) {
    auto c = std::make_shared<Citizen>();
    for (const auto& p : Data::GetInstance().citizenData().Slots())
      if (p && !c->data_) c->data_ = p;
    c->age_ = CitizenData::AGE::ADULT;
    for (int32_t i = 0; i < 4; ++i) {
      c->param_[i] = std::make_shared<CitizenParam>();
      c->param_[i]->value_ = i == 1 ? stamina : 0;
    }
    return c;
  }
  void Run(Race& s, int frames = 2000) {
    for (int i = 0; i < frames && !Closing(s); ++i) Frame(s);
  }
};

// READY slides in, waits 30, GO waits 30, then the race starts with every
// runner running.
TEST_F(MarathonRaceTest, TheScenesLeadToTheStart) {
  auto s = Open<Race>(contest, Runner(500));
  EXPECT_EQ(s->scene_, SCENE::READY);
  EXPECT_TRUE(s->viewText_);
  int updates = 0;
  while (s->scene_ == SCENE::READY && updates < 200) Frame(*s), ++updates;
  EXPECT_EQ(s->textX_, 0);
  EXPECT_EQ(s->scene_, SCENE::GO);
  EXPECT_EQ(s->text_, String(u"GO"));
  while (s->scene_ == SCENE::GO && updates < 400) Frame(*s), ++updates;
  EXPECT_EQ(s->scene_, SCENE::START);
  EXPECT_FALSE(s->viewText_);
  for (const auto& p : s->playerList_) EXPECT_EQ(p.motionData_ ? p.motionData_->id_ : -1, MotionData::ID::RUN);
  // The rivals start with no stamina at 4 a frame; the runner list is hidden.
  EXPECT_FLOAT_EQ(s->playerList_[1].staminaMax_, 0.0f);
  EXPECT_FLOAT_EQ(s->playerList_[1].speed_, 4.0f);
  EXPECT_FALSE(s->viewCitizenList_);
}

// The two rivals run as the bundled rival runner (the record of the other
// walkers' kind, its own red-jersey pictures), adults with every parameter
// 0; the resident runs as itself.
TEST_F(MarathonRaceTest, TheRivalsAreTheRivalRunnerRecord) {
  auto me = Runner(500);
  auto s = Open<Race>(contest, me);
  ASSERT_EQ(s->playerList_.size(), 3u);
  EXPECT_EQ(s->playerList_[0].citizen_, me);
  for (size_t i = 1; i < s->playerList_.size(); ++i) {
    SCOPED_TRACE(i);
    const auto& rival = s->playerList_[i];
    EXPECT_EQ(rival.type_, SubFormMarathonExecutedSub::Player::TYPE::RIVAL);
    ASSERT_TRUE(rival.citizen_ && rival.citizen_->data_);
    EXPECT_EQ(rival.citizen_->data_->id_, 2000);
    EXPECT_EQ(rival.citizen_->data_->type_, CitizenData::TYPE::OTHER);
    EXPECT_EQ(rival.citizen_->age_, CitizenData::AGE::ADULT);
    EXPECT_EQ(rival.citizen_->data_->GetImgId(CitizenData::IMG_ID_PARTS::BODY, CitizenData::AGE::ADULT), 1146);
    for (int32_t k = 0; k < rival.citizen_->param_.Length(); ++k)
      if (rival.citizen_->param_[k]) {
        EXPECT_EQ(rival.citizen_->param_[k]->value_, 0);
      }
  }
}

// The outcome by the resident's stamina parameter: below 900 the sweeper
// takes everyone (a loss at once once all are out); 999 wins first place.
TEST_F(MarathonRaceTest, OnlyFirstPlaceWins) {
  struct Case {
    int32_t stamina;
    bool win;
  };
  for (const Case& c : {Case{0, false}, Case{500, false}, Case{999, true}}) {
    for (int32_t seed : {3, 4}) {
      SCOPED_TRACE(c.stamina * 10 + seed);
      LibRandom::Randomize(seed);
      auto s = Open<Race>(contest, Runner(c.stamina));
      Run(*s);
      EXPECT_TRUE(Closing(*s));
      ASSERT_EQ(s->opened.size(), 1u);
      auto result = std::dynamic_pointer_cast<SubFormContestResultSub>(s->opened[0]);
      ASSERT_TRUE(result);
      using RE = SubFormContestResult::TimeLineEventId;
      EXPECT_EQ(result->GetTimeLineEventId(), c.win ? RE::win : RE::lose);
      const auto& me = s->playerList_[0];
      EXPECT_EQ(me.isGoal_ && me.rank_ == 1, c.win);
      if (!c.win) {
        EXPECT_TRUE(me.isRetired_);
      }
      // The comeback is tried once at most by each runner.
      for (const auto& p : s->playerList_) EXPECT_LE(p.bkAura_.size(), 1u);
    }
  }
}

// The comeback: tried once; a second try in the same race fails.
TEST_F(MarathonRaceTest, TheComebackIsTriedOnce) {
  SubFormMarathonExecutedSub::Player p;
  using A = SubFormMarathonExecutedSub::Player::AURA;
  int first = 0;
  for (int32_t seed = 0; seed < 20; ++seed) {
    LibRandom::Randomize(seed);
    SubFormMarathonExecutedSub::Player q;
    first += q.CheckAura(A::KISHI_KAISEI) ? 1 : 0;
    EXPECT_FALSE(q.CheckAura(A::KISHI_KAISEI));
  }
  EXPECT_GT(first, 0);
  EXPECT_LT(first, 20);
  (void)p;
}

}  // namespace marathon_race_test
