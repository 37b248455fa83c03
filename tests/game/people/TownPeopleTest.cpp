// The town's questions answered by its real residents, through the services
// the program's start-up installs: who takes up a meeting topic (with its
// talk) and who may vote; who retires and what the retirement leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/people/PeopleRecords.h"
#include "game/people/PeopleSetup.h"
#include "game/people/Requests.h"
#include "game/people/Resident.h"
#include "game/people/services/PeopleScreenServices.h"
#include "game/state/TownMeeting.h"
#include "game/state/services/SavePassServices.h"
#include "game/state/services/ScriptScreenServices.h"
#include "game/state/services/StateServices.h"
#include "game/state/services/TownServices.h"
#include "tests/game/people/PeopleFixture.h"

namespace ardel::game::testing {
namespace {

// Records the talks with the name and the line.
class Talks : public PeopleScreenServices {
 public:
  // Name and line go into one string, such as "elder: park", so a test can check with two searches
  // of the same entry that the right resident said the right line.
  void PushTalk(std::shared_ptr<CitizenData>, int32_t, const String& name, const String& text, bool, int32_t) override {
    said.push_back(name.ToUtf8() + ": " + text.ToUtf8());
  }
  // Entries stand in call order, and the tests rely on that when they index them.
  std::vector<std::string> said;
};

// Records the screens the town pushes by name.
class Pushed : public ScriptScreenServices {
 public:
  // Stores a copy of the request, so it can still be read after the call, and opens no form: the
  // caller gets a null reference back.
  FormRef Push(const ScreenRequest& request) override {
    requested.push_back(request);
    return nullptr;
  }
  std::vector<ScreenRequest> requested;
};

// Residents and topics are built by hand on a 4 by 4 map, while the rules under test come from the
// installed services. Only the two screen services are replaced, by recorders that the tests read
// afterwards.
class TownPeopleTest : public PeopleTest {
 protected:
  void SetUp() override {
    PeopleTest::SetUp();
    InstallPeopleServices();
    // The recorders go in after the start-up services, so they are the ones in place when a test
    // begins.
    Service<PeopleScreenServices>::Install(talks_);
    Service<ScriptScreenServices>::Install(pushed_);
    map_ = StartMap(PeopleLayout(4, 4));
    // The list belongs to the AppData singleton and outlives a test, so it is emptied here and
    // again in TearDown; a leftover topic could otherwise be handed to this test's residents.
    AppData::GetInstance().townMeetingList_.clear();
  }
  void TearDown() override {
    Service<PeopleScreenServices>::Install(nullptr);
    Service<ScriptScreenServices>::Install(nullptr);
    Service<TownServices>::Install(nullptr);
    Service<SavePassServices>::Install(nullptr);
    Service<StateServices>::Install(nullptr);
    AppData::GetInstance().townMeetingList_.clear();
    PeopleTest::TearDown();
  }
  // Each resident is of the kind in slot 0, so a change to that kind's data reaches all of them.
  // They are appended to the map's list, which makes the order of the Person calls the order in
  // which "first resident" is meant.
  std::shared_ptr<Citizen> Person(const char16_t* id, const char16_t* name, int32_t age, int32_t days) {
    auto c = std::make_shared<Citizen>();
    Resident::Init(*c, Data::GetInstance().citizenData().Slots().at(0), age, String(id), String(), nullptr,
                   Array<String>(0));
    // Names and days are set after Init, so they hold whatever Init wrote there.
    c->familyName_ = String();
    c->lastName_ = String(name);
    c->period_ = days;
    map_->dictionaryCitizenList_.emplace_back(c->id_, c);
    return c;
  }
  // Returns the data rather than the TownMeeting, because the data is what a resident holds in
  // townMeetingData_ and the tests compare those pointers.
  std::shared_ptr<TownMeetingData> Topic(int32_t id, int32_t days, const char16_t* talk) {
    auto d = std::make_shared<TownMeetingData>();
    d->id_ = id;
    d->citizenPeriod_ = days;
    d->talk_ = String(talk);
    d->word_ = String();
    auto t = std::make_shared<TownMeeting>();
    t->Init(d);
    AppData::GetInstance().townMeetingList_.push_back(t);
    return d;
  }
  std::shared_ptr<Talks> talks_ = std::make_shared<Talks>();
  std::shared_ptr<Pushed> pushed_ = std::make_shared<Pushed>();
  std::shared_ptr<Map> map_;
};

TEST_F(TownPeopleTest, AtAMeetingHourEachTopicGoesToTheFirstResidentWhoMayTakeItWithItsTalk) {
  // The topics need 10 and 1 days of residence. For the park the child is passed over, the
  // newcomer has 2 days, and the elder with 30 takes it. For the road the newcomer's 2 days are
  // enough. The adult qualifies for both but stands last and gets neither.
  auto child = Person(u"c", u"child", CitizenData::AGE::CHILD, 50);
  auto newcomer = Person(u"n", u"newcomer", CitizenData::AGE::ADULT, 2);
  auto elder = Person(u"e", u"elder", CitizenData::AGE::AGED, 30);
  auto adult = Person(u"a", u"adult", CitizenData::AGE::ADULT, 30);
  auto parks = Topic(1, 10, u"park");
  auto roads = Topic(2, 1, u"road");
  AppData& app = AppData::GetInstance();
  app.SetSaveI(AppData::SAVEI_HOUR, 4);
  TownMeeting::ExecuteHourlyEvent();
  // The child may not, the newcomer is too new for the first topic.
  EXPECT_EQ(elder->townMeetingData_, parks);
  EXPECT_EQ(newcomer->townMeetingData_, roads);
  EXPECT_FALSE(child->townMeetingData_ || adult->townMeetingData_);
  ASSERT_EQ(talks_->said.size(), 2u);
  EXPECT_NE(talks_->said[0].find("elder"), std::string::npos);
  EXPECT_NE(talks_->said[0].find("park"), std::string::npos);
  EXPECT_NE(talks_->said[1].find("newcomer"), std::string::npos);
  // A held topic is not handed out again; outside the meeting hours nothing is.
  talks_->said.clear();
  // Still hour 4 and the adult is still free, so only the topics being held can keep this run
  // silent.
  TownMeeting::ExecuteHourlyEvent();
  app.SetSaveI(AppData::SAVEI_HOUR, 10);
  // Asks for 0 days, so length of residence can't be what keeps the adult from it; only the hour
  // differs.
  Topic(3, 0, u"port");
  TownMeeting::ExecuteHourlyEvent();
  EXPECT_TRUE(talks_->said.empty());
  EXPECT_FALSE(adult->townMeetingData_);
}

TEST_F(TownPeopleTest, BabiesAndTheSickDoNotVote) {
  auto baby = Person(u"b", u"baby", CitizenData::AGE::BABY, 5);
  auto sick = Person(u"s", u"sick", CitizenData::AGE::ADULT, 5);
  auto well = Person(u"w", u"well", CitizenData::AGE::ADULT, 5);
  ASSERT_TRUE(sick->condition_);
  sick->condition_->sickPeriod_ = 3;
  const auto voters = TownMeeting::GetCitienList();
  ASSERT_EQ(voters.size(), 1u);
  auto data = Topic(4, 0, u"x");
  // The resident's own answer must match the rule in Requests, asked here for the one person
  // expected to vote.
  EXPECT_EQ(voters[0]->GetTownMeetingAgreeRate(*data), Requests::GetTownMeetingAgreeRate(*well, *data));
  (void)baby;
}

TEST_F(TownPeopleTest, RetirementsLeaveTheirBestOnTheKindAndHandTheirIdsToTheDepartureScreens) {
  const auto& levels = Data::GetInstance().citizenLevelData();
  const auto top = levels.Slots().back();
  const auto kind = Data::GetInstance().citizenData().Slots().at(0);
  // Set before GetAgePeriod is read, so that the limit below is taken from the changed kind.
  kind->agedPeriod_ = 10;
  const int32_t period = kind->GetAgePeriod(CitizenData::AGE::AGED);
  auto happy = Person(u"h", u"happy", CitizenData::AGE::AGED, 99);
  auto lonely = Person(u"l", u"lonely", CitizenData::AGE::AGED, 99);
  auto fit = Person(u"f", u"fit", CitizenData::AGE::AGED, 99);
  // Both sides of the limit: a life equal to the period retires, one short of it stays.
  happy->life_ = lonely->life_ = period;
  fit->life_ = period - 1;
  // Top level with full happiness aims at the last result row, and zero happiness at the first;
  // the reward check below adds up exactly these two rows.
  happy->levelData_ = top;
  happy->happiness_ = top->happinessMax_;
  lonely->happiness_ = 0;
  AppData& app = AppData::GetInstance();
  auto pre = std::make_shared<PreCitizen>();
  pre->Init(kind);
  app.preCitizenList_ = {pre};
  ASSERT_TRUE(pre->levelData_);
  // The kind must start below the top level and without a trophy, or the later checks would pass
  // even if the retirement changed nothing.
  ASSERT_LT(pre->levelData_->id_, top->id_);
  ASSERT_FALSE(pre->trophyData_);

  const TownServices::Retirement retired = TownServices::Get()->RetireAgedCitizens();
  EXPECT_EQ(retired.count, 2);
  const auto& results = Data::GetInstance().citizenResultData();
  EXPECT_EQ(retired.reward, results.Last().reward_ + results[0].reward_);
  EXPECT_TRUE(happy->isLeave_ && lonely->isLeave_);
  EXPECT_FALSE(fit->isLeave_);
  // The kind keeps the happiness mark, the verdict's trophy and the top level.
  EXPECT_TRUE(pre->isHappinessMax_);
  ASSERT_TRUE(pre->trophyData_);
  EXPECT_EQ(pre->trophyData_->id_, results.Last().trophyId_);
  EXPECT_EQ(pre->levelData_, top);
  // A later, poorer life takes none of it away.
  auto poorer = Person(u"p", u"poorer", CitizenData::AGE::AGED, 99);
  // Retires at the same limit, but without the level and happiness that were given to the first
  // resident.
  poorer->life_ = period;
  TownServices::Get()->RetireAgedCitizens();
  EXPECT_TRUE(pre->isHappinessMax_);
  EXPECT_EQ(pre->trophyData_->id_, results.Last().trophyId_);
  EXPECT_EQ(pre->levelData_, top);

  // The departure and the retired list take the residents' ids in order.
  ASSERT_GE(pushed_->requested.size(), 2u);
  // Entries 0 and 1 belong to the first retirement, since the second call could only append behind
  // them.
  EXPECT_EQ(pushed_->requested[0].name.ToUtf8(), "SubFormLeaveCitizenEventSub");
  // The ids are joined by a tab in the order the residents were added; "f" is absent because that
  // resident stayed.
  EXPECT_EQ(pushed_->requested[0].text.ToUtf8(), "h\tl");
  EXPECT_EQ(pushed_->requested[1].name.ToUtf8(), "SubFormCitizenRetireListSub");
  EXPECT_EQ(pushed_->requested[1].text.ToUtf8(), "h\tl");
}

}  // namespace
}  // namespace ardel::game::testing
