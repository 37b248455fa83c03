// Phone calls: the call's own timers (ringing out unanswered, the four talk
// turns) and a whole call between two residents at home.
#include <gtest/gtest.h>

#include "game/people/Friendship.h"
#include "game/people/PhoneCall.h"
#include "game/people/Resident.h"
#include "tests/game/people/PeopleFixture.h"

namespace ardel::game::testing {
namespace {

using S = Phone::STATE;
using T = Phone::RTP_ID;
constexpr int32_t kEveningHour = 10;

std::shared_ptr<Citizen> Adult(const char16_t* id, int32_t gender) {
  auto kind = std::make_shared<CitizenData>(*Data::GetInstance().citizenData().Slots().at(0));
  kind->gender_ = gender;
  auto c = std::make_shared<Citizen>();
  Resident::Init(*c, kind, CitizenData::AGE::ADULT, String(id), String(), nullptr, Array<String>(0));
  return c;
}

using PhoneCallTest = PeopleTest;

TEST_F(PhoneCallTest, AnUnansweredCallRingsAHundredUpdatesAfterTheInvitationAndEndsWithoutTalk) {
  Phone phone;
  PhoneCall::Init(phone, *Adult(u"a", 0), *Adult(u"b", 1));
  // Nothing happens until the caller dials.
  for (int32_t i = 0; i < 50; ++i) PhoneCall::Update(phone);
  EXPECT_TRUE(phone.IsState(S::NONE));
  phone.state_ = S::INVITE;
  int32_t n = 0;
  while (phone.IsState(S::INVITE) && n < 1000) PhoneCall::Update(phone), ++n;
  EXPECT_EQ(n, 21);  // the 20 frames of the invitation, then the ring
  ASSERT_TRUE(phone.IsState(S::RINGING));
  n = 0;
  while (phone.IsState(S::RINGING) && n < 1000) PhoneCall::Update(phone), ++n;
  EXPECT_EQ(n, 101);  // 100 frames of ringing, then the call is over
  EXPECT_TRUE(PhoneCall::IsOver(phone));
  EXPECT_EQ(phone.rtpId_, T::NONE);
  for (const auto& side : phone.callerList_) EXPECT_FALSE(side->bye_);
}

TEST_F(PhoneCallTest, TheTalkRunsEightTurnsOfTwentyFiveFramesAndThenSaysBye) {
  Phone phone;
  PhoneCall::Init(phone, *Adult(u"a", 0), *Adult(u"b", 1));
  phone.state_ = S::RTP;
  phone.frame_ = 0;
  std::vector<int32_t> turnLengths;
  int32_t turn = phone.rtpId_, length = 0;
  for (int32_t i = 0; i < 1000 && phone.IsState(S::RTP); ++i) {
    PhoneCall::Update(phone);
    ++length;
    if (phone.rtpId_ != turn) {
      turnLengths.push_back(length);
      turn = phone.rtpId_;
      length = 0;
    }
  }
  EXPECT_TRUE(phone.IsState(S::BYE));
  EXPECT_EQ(turn, T::B_2_E);
  // The first update starts turn A_1_S; each turn then counts its 25 frames
  // down before the next begins, the last one before the goodbye.
  ASSERT_EQ(turnLengths.size(), 8u);
  EXPECT_EQ(turnLengths[0], 1);
  for (size_t i = 1; i < turnLengths.size(); ++i) EXPECT_EQ(turnLengths[i], 26) << i;
  EXPECT_EQ(length, 26);
}

// Two friends at home in the evening, in two houses: the caller dials, the
// receiver answers, they talk, hang up and each grows fonder of the other.
TEST_F(PhoneCallTest, TwoFriendsAtHomeCallTalkAndHangUpWithAGain) {
  PeopleLayout l(6, 3);
  for (int32_t x = 0; x < 6; ++x) l.Cell(x, 1, pids::ROAD);
  l.Cell(1, 0, pids::GRASS, pids::HOUSE).Cell(4, 0, pids::GRASS, pids::HOUSE);
  auto map = StartMap(l);
  AppData::GetInstance().SetSaveI(AppData::SAVEI_HOUR, kEveningHour);
  auto a = Adult(u"a", 0);
  auto b = Adult(u"b", 1);
  auto warm = std::make_shared<CitizenPersonaliryData>();
  warm->friendshipBaseAddValue_ = 5;
  // Awake through the evening: asleep, nobody dials or answers.
  warm->wakeUpTime_ = 0;
  warm->bedtime_ = kEveningHour + 2;
  a->citizenPersonalityData_ = b->citizenPersonalityData_ = warm;
  std::vector<std::shared_ptr<Psnger>> walkers;
  for (const auto& [c, x] : {std::pair{a, 1}, std::pair{b, 4}}) {
    map->AddNewCitizen(*map->FindBuilding(x, 0), c);
    auto w = Place(*map, x, 0, CitizenData::TYPE::CITIZEN);
    w->citizenId_ = c->id_;
    w->citizen_ = c;
    w->AddScript(Walker::ID::STAY_HOME, 0);
    walkers.push_back(w);
  }
  Friendship::AddFriend(*a, b->data_, b->id_);
  Friendship::AddFriend(*b, a->data_, a->id_);
  auto phone = Service<MapServices>::Get()->NewPhone(*a, *b);
  map->phoneList_.push_back(phone);
  bool rang = false, talked = false;
  for (int32_t f = 0; f < 600 && !PhoneCall::IsOver(*phone); ++f) {
    for (const auto& w : walkers) Walker::Update(*w);
    Service<MapServices>::Get()->UpdatePhone(*phone);
    rang |= phone->IsState(S::RINGING);
    talked |= phone->IsState(S::RTP) && !walkers[0]->fuki_.IsNullOrEmpty();
  }
  EXPECT_TRUE(rang);
  EXPECT_TRUE(talked);
  ASSERT_TRUE(PhoneCall::IsOver(*phone));
  for (const auto& side : phone->callerList_) EXPECT_TRUE(side->bye_);
  EXPECT_GT(Friendship::GetFriend(*a, b->id_)->friendship_, 0);
  EXPECT_GT(Friendship::GetFriend(*b, a->id_)->friendship_, 0);
  // Each diary tells of the other caller.
  for (const auto& [c, other] : {std::pair{a, b}, std::pair{b, a}}) {
    ASSERT_FALSE(c->diaryList_.empty());
    EXPECT_EQ(c->diaryList_.back()->citizenData_, other->data_);
  }
}

}  // namespace
}  // namespace ardel::game::testing
