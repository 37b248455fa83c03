// Town meeting topics: the hand-out at the meeting hours and the vote
// outlook with its replayed draws.
#include <gtest/gtest.h>

#include "game/data/Data.h"
#include "game/data/LibRandom.h"
#include "game/state/TownMeeting.h"
#include "tests/game/state/EventFixture.h"

namespace ardel::game::testing {
namespace {

class Resident : public TownMeetingCitizen {
 public:
  explicit Resident(int32_t rate = 50, bool adult = true) : rate_(rate), adult_(adult) {}
  bool IsPossibleJoinTownMeeting() const override { return true; }
  // A resident who holds a topic refuses another, as does one who is not adult; the hand-out test
  // relies on the second case for residents[0].
  bool IsPossibleHaveTownMeeting(int32_t) const override { return adult_ && !topic_; }
  const TownMeetingData* GetTownMeetingData() const override { return topic_.get(); }
  void SetTownMeetingData(std::shared_ptr<TownMeetingData> d) override { topic_ = std::move(d); }
  int32_t GetTownMeetingAgreeRate(const TownMeetingData&) const override { return rate_; }
  bool HasAura() const override { return aura_; }
  void PushTalk(const String& text) override { talks.push_back(text.ToUtf8()); }
  int32_t rate_;
  bool adult_;
  bool aura_ = false;
  std::shared_ptr<TownMeetingData> topic_;
  std::vector<std::string> talks;
};

class MeetingTown : public FakeTown {
 public:
  // The list is rebuilt on each call and points into residents, so assigning or growing residents
  // leaves the pointers of an earlier call dangling.
  const std::vector<TownMeetingCitizen*>& GetMeetingCitizens() override {
    listed.clear();
    for (auto& r : residents) listed.push_back(&r);
    return listed;
  }
  std::vector<Resident> residents;
  std::vector<TownMeetingCitizen*> listed;
};

class TownMeetingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = &FreshState();
    Service<TownServices>::Install(town_);
    app_->InitProgress();
    ASSERT_FALSE(app_->townMeetingList_.empty());
  }
  TownMeeting& First() { return *app_->townMeetingList_[0]; }
  EventServicesScope services_;
  std::shared_ptr<MeetingTown> town_ = std::make_shared<MeetingTown>();
  AppData* app_ = nullptr;
};

TEST_F(TownMeetingTest, TopicsAreHandedOutOnlyAtTheMeetingHours) {
  town_->residents = {Resident(50, false), Resident(50), Resident(50)};
  for (int32_t hour : {0, 3, 10, 12}) {
    app_->SetSaveI(AppData::SAVEI_HOUR, hour);
    TownMeeting::ExecuteHourlyEvent();
  }
  EXPECT_EQ(town_->residents[1].topic_, nullptr);
  app_->SetSaveI(AppData::SAVEI_HOUR, 4);
  TownMeeting::ExecuteHourlyEvent();
  // The first who may bring it up takes it, once.
  EXPECT_EQ(town_->residents[0].topic_, nullptr);
  // Compares pointers: the resident must hold the topic's own record, not a copy with equal
  // contents.
  EXPECT_EQ(town_->residents[1].topic_.get(), First().data_.get());
  EXPECT_EQ(town_->residents[1].talks.size(), 1u);
  // Resident 2 is adult and empty-handed, so its own answer would let it take a topic; it still
  // has none after both hours.
  app_->SetSaveI(AppData::SAVEI_HOUR, 5);
  TownMeeting::ExecuteHourlyEvent();
  EXPECT_EQ(town_->residents[2].topic_, nullptr);
  // A held topic is closed.
  First().isExecuted_ = true;
  EXPECT_TRUE(TownMeeting::GetTownMeetingList().empty());
  EXPECT_TRUE(app_->CheckTerm(Rows({{79, 0}}), false));
}

TEST_F(TownMeetingTest, CertainVotersGiveTheBestOutlook) {
  // Three voters are enough for a real vote, while two in the next test are not. The seated
  // pointers refer into this vector, so it must not grow after they are taken.
  std::vector<Resident> voters(3, Resident(100));
  std::vector<TownMeetingCitizen*> seated;
  for (auto& v : voters) seated.push_back(&v);
  String debug;
  EXPECT_EQ(First().GetResultText(&seated, debug, true).ToUtf8(), "成功する見通し");
  EXPECT_NE(debug.ToUtf8().find("100/100"), std::string::npos);
}

TEST_F(TownMeetingTest, TooFewResidentsGiveTheToastAndDrawOnlyTheSeed) {
  std::vector<Resident> voters(2, Resident(60));
  std::vector<TownMeetingCitizen*> seated;
  for (auto& v : voters) seated.push_back(&v);
  const ToastData* toast = Data::GetInstance().toastData().TryAt(TownMeeting::TOAST_FEW_CITIZENS);
  ASSERT_NE(toast, nullptr);
  LibRandom::SetRandSeed(1234);
  String debug;
  const String text = First().GetResultText(&seated, debug, true);
  const int32_t after = LibRandom::Random(1000000);
  EXPECT_EQ(text.ToUtf8(), toast->text_.ToUtf8());
  EXPECT_TRUE(debug.IsNullOrEmpty());
  // The main sequence goes on as after one draw: the seed.
  LibRandom::SetRandSeed(1234);
  // Taking a seed and setting it at once puts the generator where GetResultText must have left it.
  // Had the call made a further draw from the main sequence, the next Random(1000000) would no
  // longer match.
  LibRandom::SetRandSeed(LibRandom::GetRandSeed());
  EXPECT_EQ(LibRandom::Random(1000000), after);
  // Not in a balloon: red.
  EXPECT_NE(First().GetResultText(&seated, debug, false).ToUtf8().find("<co=ff4040>"), std::string::npos);
}

TEST_F(TownMeetingTest, TheOutlookIsTheSameEveryTimeItIsShown) {
  town_->residents = {Resident(40), Resident(60), Resident(70), Resident(30)};
  String d1, d2;
  const String a = First().GetResultText(nullptr, d1, true);
  LibRandom::Random(7);  // the shared sequence moves on meanwhile
  const String b = First().GetResultText(nullptr, d2, true);
  EXPECT_EQ(a.ToUtf8(), b.ToUtf8());
  EXPECT_EQ(d1.ToUtf8(), d2.ToUtf8());
  // A non-zero value means the topic has stored its seed. The second call replays the draws from
  // it, which is why the Random(7) in between changes neither the text nor the debug string.
  EXPECT_NE(First().randSeed_, 0);
}

TEST_F(TownMeetingTest, TheAgreeRatioFollowsRateAuraAndMomentum) {
  Resident r(60);
  EXPECT_EQ(First().GetAgreeRatio(r), 20);
  r.aura_ = true;
  EXPECT_EQ(First().GetAgreeRatio(r), 30);
  // The aura took the ratio from 20 to 30; 30 and a momentum of 80 would sum to 110, yet the
  // result stops at 100.
  First().momentum_ = 80;
  EXPECT_EQ(First().GetAgreeRatio(r), 100);
  Resident low(0);
  // Momentum belongs to the topic, not the citizen, so the 80 set above has to be cleared before
  // the lower end is tried.
  First().momentum_ = 0;
  EXPECT_EQ(First().GetAgreeRatio(low), 0);
}

}  // namespace
}  // namespace ardel::game::testing
