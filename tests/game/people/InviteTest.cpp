// Invited guests: looking around or hovering, the judgement, and the end of
// an invitation with or without its mission.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace ardel::game::testing
