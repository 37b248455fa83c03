// Residents meeting in the street: who may stop to talk, and what a talk
// gives by day and at night.
#include <gtest/gtest.h>

#include "game/people/Friendship.h"
#include "game/people/Resident.h"
#include "game/people/Talk.h"
#include "tests/game/people/PeopleFixture.h"

namespace ardel::game::testing {
namespace {

using ID = Walker::ID;
// These are hours of the game's clock, where 12 counts as night, not noon.
constexpr int32_t kNightHour = 12, kDayHour = 1;

class TalkTest : public PeopleTest {
 protected:
  void SetUp() override {
    PeopleTest::SetUp();
    // SetUp also runs again for each case of a test. WalkerOf returns the first walker with a
    // matching id, so one left from the previous case would be found instead of the new one.
    walkers_.clear();
    PeopleLayout l(6, 3);
    for (int32_t x = 0; x < 6; ++x) l.Cell(x, 1, pids::ROAD);
    l.Cell(1, 0, pids::GRASS, pids::HOUSE).Cell(4, 0, pids::GRASS, pids::HOUSE);
    map_ = StartMap(l);
    AppData::GetInstance().SetSaveI(AppData::SAVEI_HOUR, kDayHour);
    man_ = Resident(u"man", 0, 1, 0);
    woman_ = Resident(u"woman", 1, 4, 0);
    // Friendship is kept separately on each side, so both entries are added; a case can then
    // remove just one of them.
    Friendship::AddFriend(*man_, woman_->data_, woman_->id_);
    Friendship::AddFriend(*woman_, man_->data_, man_->id_);
  }
  // A resident of `gender` living at (x, y) with its walker on the road.
  std::shared_ptr<Citizen> Resident(const char16_t* id, int32_t gender, int32_t x, int32_t y) {
    auto kind = std::make_shared<CitizenData>(*Data::GetInstance().citizenData().Slots().at(0));
    kind->gender_ = gender;
    auto c = std::make_shared<Citizen>();
    // Inside this method, which has the same name, Resident:: still finds the class, because a
    // name before :: is looked up without regard to functions.
    Resident::Init(*c, kind, CitizenData::AGE::ADULT, String(id), String(), nullptr, Array<String>(0));
    map_->AddNewCitizen(*map_->FindBuilding(x, y), c);
    auto w = Place(*map_, x, 1, CitizenData::TYPE::CITIZEN);
    // WalkerOf searches by this id, so a walker without it would not be found.
    w->citizenId_ = c->id_;
    w->citizen_ = c;
    walkers_.push_back(w);
    return c;
  }
  Psnger& WalkerOf(const std::shared_ptr<Citizen>& c) {
    for (const auto& w : walkers_) {
      if (w->citizenId_ == c->id_) return *w;
    }
    // The method returns a reference and has no empty result to give; the exception makes the test
    // fail at once.
    throw std::logic_error("no walker");
  }
  // Both walkers start the talk (the man found the woman) and run `frames`.
  void Talk(int32_t frames) {
    Psnger& a = WalkerOf(man_);
    Psnger& b = WalkerOf(woman_);
    // The partners are set by hand, as no walk runs here in which the man could find the woman.
    a.talkCitizenId_ = woman_->id_;
    b.talkCitizenId_ = man_->id_;
    a.AddScript(ID::START_TALK, 0);
    b.AddScript(ID::START_TALK, 1);
    // The walkers take turns frame by frame, the man first, so neither side of the talk runs ahead
    // by more than one frame.
    for (int32_t f = 0; f < frames; ++f) {
      Walker::Update(a);
      Walker::Update(b);
    }
  }
  static bool Ran(const Psnger& p, int32_t id) {
    // Looks at finished steps only; one that is still queued or running does not count.
    return std::any_of(p.bkScript_.begin(), p.bkScript_.end(), [&](const auto& s) { return s->id_ == id; });
  }

  std::shared_ptr<Map> map_;
  std::vector<std::shared_ptr<Psnger>> walkers_;
  std::shared_ptr<Citizen> man_, woman_;
};

// The talked, dated and not-friends cases change only the man's lists, so an entry or a gap on one
// side is enough to rule out the talk.
TEST_F(TalkTest, FriendsOfTheOtherGenderTalkOnceADayAndNeverAfterADate) {
  struct Case {
    const char* what;
    std::function<void(Citizen& man, Citizen& woman)> arrange;
    bool possible;
  };
  // clang-format off
  const Case cases[] = {
      {"friends who have not met today", [](Citizen&, Citizen&) {}, true},
      {"talked today already", [](Citizen& man, Citizen& woman) { man.talkList_.push_back(woman.id_); }, false},
      {"dated today", [](Citizen& man, Citizen& woman) { man.communicationList_.push_back(woman.id_); }, false},
      {"not friends", [](Citizen& man, Citizen&) { man.friendList_.clear(); }, false},
      {"the same gender",
       [](Citizen&, Citizen& woman) {
         auto kind = std::make_shared<CitizenData>(*woman.data_);
         kind->gender_ = 0;
         woman.data_ = kind;
       },
       false},
      {"engaged to someone else",
       [](Citizen& man, Citizen& woman) {
         // No resident with this id exists in the town; the partner is only an entry in the man's
         // friend list.
         Friendship::AddFriend(man, woman.data_, String(u"fiancee"));
         Friendship::SetPartner(man, String(u"fiancee"));
       },
       false},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Starts each case with a new pair on a new map, so what the last case arranged does not carry
    // over.
    SetUp();
    c.arrange(*man_, *woman_);
    EXPECT_EQ(Talk::IsPossibleTalk(WalkerOf(man_), WalkerOf(woman_)), c.possible);
  }
}

TEST_F(TalkTest, ADaytimeTalkExchangesALineEachAndRaisesTheFriendship) {
  auto warm = std::make_shared<CitizenPersonaliryData>();
  // Gives the woman's personality a known base gain of 5. The test then asks only that the man's
  // friendship grows, not by how much.
  warm->friendshipBaseAddValue_ = 5;
  woman_->citizenPersonalityData_ = warm;
  const int32_t before = Friendship::GetFriend(*man_, woman_->id_)->friendship_;
  Talk(200);
  Psnger& a = WalkerOf(man_);
  Psnger& b = WalkerOf(woman_);
  EXPECT_TRUE(Ran(a, ID::FINISH_TALK));
  EXPECT_TRUE(Ran(b, ID::FINISH_TALK));
  EXPECT_GT(Friendship::GetFriend(*man_, woman_->id_)->friendship_, before);
  // Compares the whole list, so a talk noted twice would fail as well.
  EXPECT_EQ(man_->talkList_, std::vector<String>{woman_->id_});
  // The talk ends the day's chance to talk again.
  EXPECT_FALSE(Talk::IsPossibleTalk(a, b));
  EXPECT_TRUE(Ran(a, ID::FUKIDASHI));
  EXPECT_TRUE(Ran(b, ID::FUKIDASHI));
}

TEST_F(TalkTest, AtNightTheTalkIsCalledOffWithoutABalloonOrAGain) {
  // Replaces the day hour set in SetUp, and must come before the talk starts.
  AppData::GetInstance().SetSaveI(AppData::SAVEI_HOUR, kNightHour);
  const int32_t before = Friendship::GetFriend(*man_, woman_->id_)->friendship_;
  Talk(60);
  for (const auto& c : {man_, woman_}) {
    // FINISH_TALK runs even when the talk is called off, so the missing balloon, not the missing
    // end, marks such a talk.
    EXPECT_TRUE(Ran(WalkerOf(c), ID::FINISH_TALK));
    EXPECT_FALSE(Ran(WalkerOf(c), ID::FUKIDASHI));
  }
  EXPECT_EQ(Friendship::GetFriend(*man_, woman_->id_)->friendship_, before);
  EXPECT_TRUE(man_->talkList_.empty());
}

}  // namespace
}  // namespace ardel::game::testing
