// Invited guests: looking around or hovering, the judgement, and the end of
// an invitation with or without its mission.
#include <gtest/gtest.h>

#include "game/forms/services/GameSoundServices.h"
#include "game/map/ChipModel.h"
#include "game/people/PeopleRecords.h"
#include "tests/game/people/PeopleFixture.h"

namespace ardel::game::testing {
namespace {

using ID = Walker::ID;

class InviteTest : public PeopleTest {
 protected:
  void SetUp() override {
    PeopleTest::SetUp();
    PeopleLayout l(6, 3);
    for (int32_t x = 0; x < 6; ++x) l.Cell(x, 1, pids::ROAD);
    map_ = StartMap(l);
    map_->invite_ = std::make_shared<MapInvite>();
    map_->invite_->pos_ = std::make_shared<POS>(2, 1);
    Data::GetInstance().citizenData().Slots().at(0)->satisfactionMax_ = 30;
    pre_ = std::make_shared<PreCitizen>();
    pre_->Init(Data::GetInstance().citizenData().Slots().at(0));
    AppData::GetInstance().preCitizenList_ = {pre_};
    guest_ = Place(*map_, 2, 1, CitizenData::TYPE::TOURIST);
    guest_->category_ = CitizenData::CATEGORY::INVITE;
    guest_->id_ = 0;
  }
  // Runs the guest until its queue is empty or it is gone.
  void RunGuest(int32_t frames = 2000) {
    for (int32_t f = 0; f < frames && !guest_->script_.empty() && !guest_->delete_; ++f) Walker::Update(*guest_);
  }
  bool Ran(int32_t id) const {
    return std::any_of(guest_->bkScript_.begin(), guest_->bkScript_.end(), [&](const auto& s) { return s->id_ == id; });
  }

  std::shared_ptr<Map> map_;
  std::shared_ptr<PreCitizen> pre_;
  std::shared_ptr<Psnger> guest_;
};

// With nothing in range no ball carries points; a guest already at its
// maximum succeeds all the same, and the invitation ends though no
// invitation mission runs.
TEST_F(InviteTest, AGuestAtItsMaximumSucceedsWithoutPointsAndEndsWithoutAMission) {
  pre_->AddSatisfaction(pre_->GetSatisfactionMax());
  guest_->AddScript(ID::INVITE_START, 0);
  RunGuest();
  EXPECT_TRUE(Ran(ID::PRE_CITIZEN_FOUND));
  EXPECT_TRUE(Ran(ID::INVITE_FINISH));
  EXPECT_TRUE(pre_->isFind_);
  EXPECT_TRUE(pre_->IsSatisfactionMax());
  EXPECT_FALSE(map_->invite_);
  EXPECT_TRUE(guest_->delete_);
}

TEST_F(InviteTest, AFailedGuestLosesItsSatisfactionAndIsNotFound) {
  pre_->AddSatisfaction(1);
  guest_->AddScript(ID::INVITE_START, 0);
  RunGuest();
  EXPECT_FALSE(Ran(ID::PRE_CITIZEN_FOUND));
  EXPECT_TRUE(Ran(ID::INVITE_FINISH));
  EXPECT_EQ(pre_->satisfaction_, 0);
  EXPECT_FALSE(pre_->isFind_);
  EXPECT_FALSE(map_->invite_);
}

TEST_F(InviteTest, AGuestHoveringOverABuildingJudgesWithoutLookingAround) {
  struct Case {
    bool riding;
    bool looks;
  };
  for (const Case& c : {Case{false, true}, Case{true, false}}) {
    SCOPED_TRACE(c.riding);
    guest_->script_.clear();
    guest_->bkScript_.clear();
    guest_->productVehicleData_ = Product(pids::HELI);
    guest_->isUseVehicle_ = c.riding;
    guest_->AddScript(ID::INVITE_START, 0);
    Walker::Update(*guest_);
    int32_t turns = 0;
    for (const auto& s : guest_->script_) turns += s->id_ == ID::SET_DIR ? 1 : 0;
    EXPECT_EQ(turns, c.looks ? 4 : 0);
    EXPECT_EQ(map_->invite_->stat_, MapInvite::STAT::ARRIVE);
    EXPECT_EQ(guest_->script_.back()->id_, ID::INVITE_JDG_START);
  }
}

class BallSounds : public GameSoundServices {
 public:
  void PlaySe(int32_t se, int32_t, int32_t) override { effects.push_back(se); }
  std::vector<int32_t> effects;
};

// A shop two cells from the guest throws one ball. Accepted, it carries the
// shop level's satisfaction and lands with sound 62; refused, it still
// flies, lands with sound 55 and adds nothing. Either way the guest waits
// for the ball to land before the result, and the ball lands on the step
// its arc passes the guest.
TEST_F(InviteTest, ABallFliesToTheGuestAndAddsOnlyWhatTheGuestAccepts) {
  struct Case {
    const char* name;
    int32_t classification;  // the kind of building the guest asks for; -1 any
    int32_t gain;
    int32_t sound;
  };
  PeopleLayout l(6, 3);
  for (int32_t x = 0; x < 6; ++x) l.Cell(x, 1, pids::ROAD);
  l.Cell(4, 0, pids::GRASS, pids::SHOP);
  for (const Case& c : {Case{"accepted", -1, 7, 62}, Case{"refused", 99, 0, 55}}) {
    SCOPED_TRACE(c.name);
    map_ = StartMap(l);
    map_->invite_ = std::make_shared<MapInvite>();
    map_->invite_->pos_ = std::make_shared<POS>(2, 1);
    auto data = Data::GetInstance().citizenData().Slots().at(0);
    data->inviteRange_ = 3;
    data->jdgModelClassfication_ = c.classification;
    auto level = std::make_shared<BuildingLevelData>();
    level->satisfaction_ = 7;
    ChipModel::GetInstance(pids::SHOP)->SetLevel(level);
    pre_ = std::make_shared<PreCitizen>();
    pre_->Init(data);
    AppData::GetInstance().preCitizenList_ = {pre_};
    guest_ = Place(*map_, 2, 1, CitizenData::TYPE::TOURIST);
    guest_->category_ = CitizenData::CATEGORY::INVITE;
    guest_->id_ = 0;
    auto sounds = std::make_shared<BallSounds>();
    Service<GameSoundServices>::Install(sounds);

    guest_->AddScript(ID::INVITE_JDG_START, 0);
    Walker::Update(*guest_);
    ASSERT_EQ(guest_->ballList_.size(), 1u);
    const auto ball = guest_->ballList_[0];
    ASSERT_NE(ball->parabola_, nullptr);
    const Parabola& arc = *ball->parabola_;
    const MapChip& shop = map_->GetChip(POS(4, 0));
    EXPECT_EQ(arc.offset.x, static_cast<float>(shop.GetCenterX()));
    EXPECT_EQ(arc.offset.y, static_cast<float>(shop.GetCenterY()));
    EXPECT_EQ(arc.offset.x + arc.target.x, static_cast<float>(guest_->crntX_));
    EXPECT_EQ(arc.deg_, 60.0f);
    EXPECT_EQ(arc.speed_, 6.0f);
    EXPECT_EQ(ball->pts_, c.gain);

    // The flight: one step of 6 px across per update until it passes the
    // guest; the arc starts upwards.
    const int32_t steps = static_cast<int32_t>(std::abs(arc.target.x) / 6.0f) + 2;
    bool rose = false;
    int32_t updates = 0;
    while (!guest_->ballList_.empty() && updates < 1000) {
      Walker::Update(*guest_);
      ++updates;
      if (!guest_->ballList_.empty() && arc.crntPos.y < arc.offset.y) rose = true;
      if (!guest_->ballList_.empty()) {
        EXPECT_EQ(pre_->satisfaction_, 0) << "before landing, update " << updates;
      }
    }
    EXPECT_TRUE(rose);
    EXPECT_EQ(updates, steps);
    EXPECT_TRUE(ball->isArrived());
    EXPECT_EQ(pre_->satisfaction_, c.gain);
    EXPECT_EQ(std::count(sounds->effects.begin(), sounds->effects.end(), c.sound), 1);
    EXPECT_EQ(std::count(sounds->effects.begin(), sounds->effects.end(), c.sound == 62 ? 55 : 62), 0);
    Service<GameSoundServices>::Install(nullptr);
    ChipModel::GetInstance(pids::SHOP)->SetLevel(nullptr);
    AppData::GetInstance().mapList_.clear();
  }
}

}  // namespace
}  // namespace ardel::game::testing
