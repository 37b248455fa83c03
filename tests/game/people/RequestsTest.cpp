// Interviews, the town-meeting opinion, the aura, the wedding cost and the
// all-resident items.
#include "game/people/Requests.h"

#include <gtest/gtest.h>

#include "game/people/MeetingCitizens.h"
#include "game/state/Event.h"
#include "game/state/Item.h"
#include "game/state/Records.h"
#include "game/state/TownMeeting.h"
#include "tests/game/people/RulesFixture.h"
#include "tests/support/CountedNew.h"

namespace ardel::game::testing {
namespace {

using RequestsTest = RulesTest;
using GENDER = CitizenData::GENDER;

// A workplace whose type pays 40 and 30 of the hiring chance for the first
// two parameters, each needing 1.
std::shared_ptr<MapBuilding> Workplace() {
  // Slots can be empty, hence the null check in the loop. The table must hold a SHOP entry,
  // because the copy made after the loop dereferences it.
  std::shared_ptr<ChipModelData> shop;
  for (const auto& d : Data::GetInstance().chipModelData().Slots()) {
    if (d && d->id_ == pids::SHOP) shop = d;
  }
  // The type is copied before its weights change, so the entry in the data table, which outlives
  // this workplace, stays as it was. It also lets a test set fields such as workerMax_ through
  // modelData_.
  auto type = std::make_shared<ChipModelData>(*shop);
  type->weightParamList_ = Array<int32_t>{1, 1, 1, 1};
  auto b = std::make_shared<MapBuilding>();
  b->modelData_ = type;
  return b;
}

// Gives one resident its own hiring points, one per parameter. The personality is held by shared
// pointer, so the list goes into a copy that is then swapped in; other holders of the old record
// keep their rates. The resident must already have a personality, since it is dereferenced.
void HiringBonuses(Citizen& c, const Array<int32_t>& adds) {
  auto pers = std::make_shared<CitizenPersonaliryData>(*c.citizenPersonalityData_);
  pers->recruitAddSuccessRateList_ = adds;
  c.citizenPersonalityData_ = pers;
}

TEST_F(RequestsTest, TheInterviewChanceAddsTheManualAndAuraBonusesCappedAtAHundred) {
  auto c = Person(u"r", GENDER::MAN);
  // All four points together would make 80. Just the first two parameters are raised to 1 here, so
  // the expected 70 is 40 + 30 and the two fives stay out.
  HiringBonuses(*c, Array<int32_t>{40, 30, 5, 5});
  c->param_[0]->value_ = 1;
  c->param_[1]->value_ = 1;
  auto b = Workplace();
  using RT = Citizen::RECRUIT_TYPE;
  EXPECT_EQ(Requests::GetRecruitSuccessRate(*c, RT::AUTO, *b), 70);
  EXPECT_EQ(Requests::GetRecruitSuccessRate(*c, RT::MANUAL, *b), 100);  // 70 + 35, capped
  c->aura_ = Citizen::AURA::_1;
  // The aura is worth ten points: 70 + 10.
  EXPECT_EQ(Requests::GetRecruitSuccessRate(*c, RT::AUTO, *b), 80);
  // The manual interview would come to 70 + 35 + 10 = 115 with the aura, so the cap still holds it
  // at 100.
  EXPECT_EQ(Requests::GetRecruitSuccessRate(*c, RT::MANUAL, *b), 100);
}

TEST_F(RequestsTest, AnAutomaticInterviewQueuesANoticeUnlessTheScreenIsAskedForOnce) {
  auto c = Person(u"r", GENDER::MAN);
  // A single parameter worth the full 100 makes the hiring certain, so the test does not hang on a
  // random draw.
  HiringBonuses(*c, Array<int32_t>{100, 0, 0, 0});
  c->param_[0]->value_ = 1;
  auto b = Workplace();
  // Room for two, because both residents of this test are hired into the same workplace.
  b->modelData_->workerMax_ = 2;
  AppData& app = AppData::GetInstance();
  app.SetSaveI(AppData::SAVEI_RECRUIT_FORM, 0);
  int32_t answers = 0;
  // The callback counts successes alone, so answers would stay 0 if it were told of a failed
  // interview.
  Requests::StartRecruit(nullptr, *c, Citizen::RECRUIT_TYPE::AUTO, b, true, [&](bool ok) { answers += ok ? 1 : 0; });
  EXPECT_EQ(answers, 1);
  ASSERT_EQ(app.recruitList_.size(), 1u);
  EXPECT_EQ(b->workerList_.size(), 1u);
  EXPECT_EQ(c->workBuilding_.lock(), b);
  EXPECT_EQ(c->tmpHappiness_, 15);
  EXPECT_EQ(b->recuruitHistory_.size(), 1u);
  // With the screen asked for, the next one opens it and clears the ask.
  ScopedService<PeopleScreenServices> plain(std::make_shared<PeopleScreenServices>());
  // Installed before the second interview, so the requested list read below holds what that
  // interview asks for and nothing from the first.
  ScopedService<ScriptScreenServices> recorded(std::make_shared<ScriptScreenServices>());
  app.SetSaveI(AppData::SAVEI_RECRUIT_FORM, 1);
  auto d = Person(u"s", GENDER::WOMAN);
  HiringBonuses(*d, Array<int32_t>{100, 0, 0, 0});
  d->param_[0]->value_ = 1;
  Requests::StartRecruit(nullptr, *d, Citizen::RECRUIT_TYPE::AUTO, b, true, nullptr);
  EXPECT_EQ(app.SaveI(AppData::SAVEI_RECRUIT_FORM), 0);
  // Still the one notice of the first interview: the way through the screen queues none of its
  // own.
  EXPECT_EQ(app.recruitList_.size(), 1u);
  ASSERT_EQ(ScriptScreenServices::Get()->requested.size(), 1u);
  EXPECT_EQ(ScriptScreenServices::Get()->requested[0].name, String(u"SubFormCitizenRecruitSub"));
  // The interview behind the screen is carried through as well, and it accepts a null callback.
  EXPECT_EQ(d->workBuilding_.lock(), b);
}

TEST_F(RequestsTest, TheAgreeRateAndTheChanceOfAYesFollowTheRequirements) {
  auto c = Person(u"r", GENDER::MAN);
  auto data = std::make_shared<TownMeetingData>();
  data->id_ = 3;
  data->paramList_ = Array<int32_t>{0, 200, 0, 100};
  TownMeeting meeting;
  meeting.Init(data);
  // Each parameter counts up to its requirement, and one with a requirement of 0 adds nothing: 150
  // of 200 and 100 of 100 make 250 of 300, which is 83 percent rounded down. The 5 and the 10 are
  // there to show that they are left out.
  for (int32_t i = 0; i < 4; ++i) c->param_[i]->value_ = std::array<int32_t, 4>{5, 150, 10, 100}[i];
  EXPECT_EQ(Requests::GetTownMeetingAgreeRate(*c, *data), 83);
  EXPECT_EQ(Requests::GetTownMeetingAgreeRatio(*c, meeting), 31);
  c->aura_ = Citizen::AURA::_1;
  EXPECT_EQ(Requests::GetTownMeetingAgreeRatio(*c, meeting), 47);
  meeting.momentum_ = 10;
  // Momentum is added in points on top of the aura's effect: 47 + 10.
  EXPECT_EQ(Requests::GetTownMeetingAgreeRatio(*c, meeting), 57);
  // A rate of 10 gives a negative base, so no chance at all.
  c->aura_ = Citizen::AURA::NONE;
  // Momentum goes back to 0, as its points would otherwise be part of the chance measured next.
  // The new parameters meet 30 of 300, a rate of 10.
  meeting.momentum_ = 0;
  for (int32_t i = 0; i < 4; ++i) c->param_[i]->value_ = std::array<int32_t, 4>{0, 30, 0, 0}[i];
  EXPECT_EQ(Requests::GetTownMeetingAgreeRate(*c, *data), 10);
  EXPECT_EQ(Requests::GetTownMeetingAgreeRatio(*c, meeting), 0);
  // The one who brought the subject up always agrees.
  c->townMeetingData_ = data;
  // The parameters are still those that gave 10, so the 200 comes from the resident's own topic
  // and not from what it can do.
  EXPECT_EQ(Requests::GetTownMeetingAgreeRate(*c, *data), 200);
  EXPECT_EQ(Requests::GetTownMeetingAgreeRatio(*c, meeting), 100);
}

TEST_F(RequestsTest, TheMeetingsSeeTheTownsResidentsNowThroughViewsMadeOverForTheNextCall) {
  auto a = Person(u"a", GENDER::MAN), b = Person(u"b", GENDER::WOMAN), c = Person(u"c", GENDER::MAN);
  auto topic = std::make_shared<TownMeetingData>();
  MeetingCitizens meetings;
  // A copy, not a reference: the next Refresh makes the list over, and the old view pointers are
  // needed afterwards for comparison.
  const std::vector<TownMeetingCitizen*> first = meetings.Refresh();
  ASSERT_EQ(first.size(), 3u);
  first[1]->SetTownMeetingData(topic);
  EXPECT_EQ(b->townMeetingData_, topic);
  // The first resident leaves the town: the next call lists the others in
  // the town's order, in the views the first call made.
  map_->dictionaryCitizenList_.erase(map_->dictionaryCitizenList_.begin());
  const std::vector<TownMeetingCitizen*>& next = meetings.Refresh();
  ASSERT_EQ(next.size(), 2u);
  EXPECT_EQ(next[0], first[0]);
  // The view that stood for the first resident now reads the second one's topic, so a view keeps
  // no topic of its own.
  EXPECT_EQ(next[0]->GetTownMeetingData(), topic.get());
  EXPECT_EQ(next[1]->GetTownMeetingData(), nullptr);
  next[1]->SetTownMeetingData(topic);
  EXPECT_EQ(c->townMeetingData_, topic);
  EXPECT_EQ(a->townMeetingData_, nullptr);
  // The view past the residents holds none of them: the one gone is kept
  // by no view.
  const std::weak_ptr<Citizen> gone = a;
  // The town's list let go of this resident above and this was the test's own pointer, so a strong
  // reference still left could only sit in a view.
  a.reset();
  EXPECT_TRUE(gone.expired());
}

// A town grown by many residents at once (a loaded town, or one built up
// before the hour turns) has them seen through views made in one block: the
// hour after they came allocates a few times, not once a resident, and the
// next hour not at all; each view is its own resident's.
TEST_F(RequestsTest, TheMeetingsSeeManyNewResidentsThroughViewsMadeInOneBlock) {
  if (!ardel::testing::NewCounted()) GTEST_SKIP() << "operator new is not counted here";
  std::vector<std::shared_ptr<Citizen>> town{Person(u"first", GENDER::MAN)};
  MeetingCitizens meetings;
  // One call with a single resident comes first, so the count below measures growth from a list
  // already in use.
  ASSERT_EQ(meetings.Refresh().size(), 1u);
  std::vector<std::u16string> ids;
  // The ids are all stored before a pointer to one is taken, since growing the vector could move
  // the strings. Adding i to 'A' stays within one UTF-16 unit (65 to 184), so the 120 ids differ.
  for (int32_t i = 0; i < 120; ++i) ids.push_back(u"new" + std::u16string(1, static_cast<char16_t>(u'A' + i)));
  for (const auto& id : ids) town.push_back(Person(id.c_str(), town.size() % 2 == 0 ? GENDER::MAN : GENDER::WOMAN));
  // Read after the residents are made, so that their own allocations stay out of the count.
  uint64_t before = ardel::testing::NewCount();
  const std::vector<TownMeetingCitizen*>& seen = meetings.Refresh();
  EXPECT_LE(ardel::testing::NewCount() - before, 2u) << "the views' block and the list's";
  ASSERT_EQ(seen.size(), town.size());
  before = ardel::testing::NewCount();
  meetings.Refresh();
  EXPECT_EQ(ardel::testing::NewCount() - before, 0u) << "the next hour";
  std::vector<std::shared_ptr<TownMeetingData>> topics;
  for (size_t i = 0; i < seen.size(); ++i) {
    topics.push_back(std::make_shared<TownMeetingData>());
    seen[i]->SetTownMeetingData(topics.back());
  }
  // Checked once all topics are written: if two views led to one resident, the later topic would
  // have replaced the earlier and an index would fail here.
  for (size_t i = 0; i < town.size(); ++i) EXPECT_EQ(town[i]->townMeetingData_, topics[i]) << i;
}

TEST_F(RequestsTest, TheAuraChanceFollowsTheFourthParameterOrTheRevitalization) {
  auto c = Person(u"r", GENDER::MAN);
  struct Case {
    int32_t value, rate;
  };
  // The cases lie on one line through zero: 555 * 90 / 999 = 50, and the full 999 gives 90, so the
  // parameter alone stops short of certainty.
  for (const Case& k : {Case{0, 0}, Case{555, 50}, Case{999, 90}}) {
    c->param_[3]->value_ = k.value;
    EXPECT_EQ(Requests::GetAuraRate(*c), k.rate) << k.value;
  }
  RunRevitalization(EnumData::TownRevitalizationGroup::Aura, 1);
  // The parameter is still 999 from the last case, worth 90, so the rise to 100 is due to the
  // revitalization.
  EXPECT_EQ(Requests::GetAuraRate(*c), 100);
  Requests::SetAura(*c, Citizen::AURA::_1);
  EXPECT_TRUE(c->HasAura());
  EXPECT_EQ(AppData::GetInstance().SaveI(AppData::SAVEI_AURA_COUNT), 1);
}

// The cost a wedding is charged: 20 for the first, 30 for the second, ten
// more for each wedding held, never more than 3000.
TEST_F(RequestsTest, TheWeddingCostRisesByTenAWeddingUpToThreeThousand) {
  struct Case {
    int32_t weddings, cost;
  };
  // The cases close in on the cap: 20 + 297 * 10 = 2990, and 298 weddings reach exactly 3000. From
  // there on the sum, 4020 for 400 weddings, is cut.
  for (const Case& k :
       {Case{0, 20}, Case{1, 30}, Case{5, 70}, Case{297, 2990}, Case{298, 3000}, Case{400, 3000}, Case{999, 3000}}) {
    AppData::GetInstance().SetSaveI(AppData::SAVEI_WEDDING_NUM, k.weddings);
    EXPECT_EQ(Requests::GetMarriedCost(), k.cost) << k.weddings;
  }
}

TEST_F(RequestsTest, AnAllResidentItemWithOnlyBabiesIsRefusedAndOtherwiseRaisesEveryone) {
  auto data = std::make_shared<ItemData>();
  data->id_ = 1;
  // Category names count parameters from 1 and param_ counts from 0, so this item raises
  // param_[2].
  data->category_ = ItemData::CATEGORY::ALL_CITIZEN_PARAM_3;
  data->value_ = 4;
  auto item = std::make_shared<Item>();
  item->Init(data);
  item->SetHaveNum(5);
  auto baby = Person(u"b", GENDER::MAN, CitizenData::AGE::BABY);
  int32_t closed = 0;
  // With a baby as the one resident, the use is refused before any stock is taken, and the
  // callback is not run.
  Requests::UsePublicItem(nullptr, item, 2, [&] { ++closed; });
  EXPECT_EQ(closed, 0);
  EXPECT_EQ(item->haveNum_, 5);
  EXPECT_EQ(baby->param_[2]->value_, 0);
  auto child = Person(u"c", GENDER::WOMAN, CitizenData::AGE::CHILD);
  auto adult = Person(u"a", GENDER::MAN);
  ScopedService<PeopleScreenServices> plain(std::make_shared<PeopleScreenServices>());
  Requests::UsePublicItem(nullptr, item, 2, [&] { ++closed; });
  EXPECT_EQ(closed, 1);
  // Two items leave the stock, 5 - 2, however many residents they raise.
  EXPECT_EQ(item->haveNum_, 3);
  EXPECT_EQ(baby->param_[2]->value_, 0);
  EXPECT_GT(child->param_[2]->value_, 0);
  EXPECT_EQ(child->param_[2]->value_, adult->param_[2]->value_);
}

TEST_F(RequestsTest, AResidentWithAPartnerMakesNoProposalRequest) {
  auto man = Person(u"m", GENDER::MAN);
  auto woman = Person(u"w", GENDER::WOMAN);
  auto other = Person(u"o", GENDER::WOMAN);
  Befriend(*man, 30, *woman, 20);
  // An ASSERT, because the next line reads element 0 and must not run on an empty list.
  ASSERT_EQ(Requests::GetRequestList(*man).size(), 1u);
  EXPECT_EQ(Requests::GetRequestList(*man)[0].GetText(), String(u"告白したい"));
  Befriend(*man, 30, *other, 30);
  // Partnership is set from both sides, as each resident keeps its own friend records.
  Friendship::SetPartner(*man, other->id_);
  Friendship::SetPartner(*other, man->id_);
  // The friendship that brought the request above is still in place, so the list is empty because
  // of the partner.
  EXPECT_TRUE(Requests::GetRequestList(*man).empty());
  EXPECT_FALSE(Requests::OnRequestChange(*man));
}

TEST_F(RequestsTest, ASickContestantIsRefusedWithTheEventAndNoCallback) {
  auto c = Person(u"r", GENDER::MAN);
  c->condition_->sickPeriod_ = 1;
  auto data = std::make_shared<EventData>();
  data->id_ = EventData::ID::CONTEST_SICK;
  auto sick = std::make_shared<Event>();
  sick->Init(data);
  // The event has to be in the town's list for the refusal to run it; execNum_ then shows that it
  // ran.
  AppData::GetInstance().eventList_.push_back(sick);
  CitizenRequest request;
  request.type_ = CitizenRequest::TYPE::CONTEST;
  request.contest_ = std::make_shared<Contest>();
  int32_t called = 0;
  Requests::ExecuteRequest(*c, request, nullptr, [&] { ++called; });
  EXPECT_EQ(called, 0);
  EXPECT_EQ(sick->execNum_, 1);
  // Healthy, the contest screen opens and answers.
  c->condition_->sickPeriod_ = 0;
  ScopedService<PeopleScreenServices> plain(std::make_shared<PeopleScreenServices>());
  Requests::ExecuteRequest(*c, request, nullptr, [&] { ++called; });
  EXPECT_EQ(called, 1);
  // The count stays at 1: a healthy contestant goes to the contest without running the event.
  EXPECT_EQ(sick->execNum_, 1);
}

}  // namespace
}  // namespace ardel::game::testing
