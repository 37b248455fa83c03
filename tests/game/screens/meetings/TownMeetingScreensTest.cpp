// The town meeting's screens on the bundled tables: the hall's seats and
// their distances, the votes decided at construction (sure agreements,
// dissenters reconsidering only when those fall short, a re-vote that turns
// the result, a tie that passes), thirty seats with fewer or more
// residents, the pages and their taps, the outcome applied when the closing
// page is left (held flag, reward in stock, momentum carried), the result
// screen's gauge, report and endings, and the proposal's refusals and its
// holding (money paid, counter raised).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/data/Data.h"
#include "game/data/LibRandom.h"
#include "game/data/OwnerTables.h"
#include "game/forms/layout/Res.h"
#include "game/map/ChipModel.h"
#include "game/people/Requests.h"
#include "game/screens/meetings/SubFormTownMeetingCitizenList.h"
#include "game/screens/meetings/SubFormTownMeetingExecute.h"
#include "game/screens/meetings/SubFormTownMeetingInfo.h"
#include "game/screens/meetings/SubFormTownMeetingResult.h"
#include "game/state/AppData.h"
#include "game/state/Toast.h"
#include "game/state/TownMeeting.h"
#include "game/state/services/ScriptScreenServices.h"
#include "tests/game/data/DataFixture.h"
#include "tests/game/map/MapFixture.h"
#include "tests/game/screens/ScreenTestFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace town_meeting_screens_test {

using E = SubFormTownMeetingExecute::TimeLineEventId;
using RESULT = SubFormTownMeetingResultSub::RESULT;

class JingleSound : public FakeSound {
 public:
  std::vector<int32_t> jingles;
  std::vector<int32_t> bgm;
  int stops = 0;
  void PlayJingle(int32_t j, int32_t volume, int32_t wait) override { (void)volume, (void)wait, jingles.push_back(j); }
  void StopJingle() override { ++stops; }
  void PlayBgm(int32_t b, bool loop) override { (void)loop, bgm.push_back(b); }
};

class TownMeetingScreensTest : public GameScreenTest {
 protected:
  std::shared_ptr<JingleSound> jingle = std::make_shared<JingleSound>();
  ScopedService<GameSoundServices> jingleScope{jingle};
  std::shared_ptr<Map> map;
  std::shared_ptr<TownMeeting> topic;
  std::shared_ptr<TownMeetingData> data;

  void SetUp() override {
    GameScreenTest::SetUp();
    LoadBundled();
    AppData& app = AppData::Create();
    for (const auto& p : Data::GetInstance().chipModelData().Slots()) {
      if (!p) continue;
      auto m = std::make_shared<ChipModel>();
      m->Init(p);
      app.chipModelList_.push_back(m);
    }
    map = StartMap(Layout(10, 10));
    // The bundled topic: 3 participants, 2 agreements, strength and charm 30.
    data = std::make_shared<TownMeetingData>(*Data::GetInstance().townMeetingData().TryAt(0));
    topic = std::make_shared<TownMeeting>();
    topic->Init(data);
    app.townMeetingList_ = {topic};
    LibRandom::Randomize(1234);
    Toast::Clear();
  }
  // A resident whose four abilities are `param`; `proposer` holds the topic.
  std::shared_ptr<Citizen> Resident(int32_t param, bool proposer = false) {
    std::shared_ptr<CitizenData> type;
    for (const auto& p : Data::GetInstance().citizenData().Slots())
      if (p && !type) type = p;
    auto c = std::make_shared<Citizen>();
    c->id_ = String(u"r") + String(std::u16string(1, static_cast<char16_t>(u'a' + map->dictionaryCitizenList_.size())));
    c->age_ = CitizenData::AGE::ADULT;
    c->data_ = type;
    for (int32_t i = 0; i < 4; ++i) {
      c->param_[i] = std::make_shared<CitizenParam>();
      c->param_[i]->value_ = param;
    }
    if (proposer) c->townMeetingData_ = data;
    map->dictionaryCitizenList_.emplace_back(c->id_, c);
    return c;
  }
  std::vector<std::shared_ptr<Citizen>> Residents(int32_t sure, int32_t unsure) {
    std::vector<std::shared_ptr<Citizen>> list;
    for (int32_t i = 0; i < sure; ++i) list.push_back(Resident(30));
    for (int32_t i = 0; i < unsure; ++i) list.push_back(Resident(0));
    return list;
  }
  static int32_t Seated(const SubFormTownMeetingExecute& s) {
    int32_t n = 0;
    for (int32_t i = 0; i < SubFormTownMeetingExecute::SEATS; ++i) n += s.viewCitizenList_[i] ? 1 : 0;
    return n;
  }
  // Taps the hall (key 1) until it stands on `event`, at most `frames` frames.
  void TapTo(SubFormTownMeetingExecuteSub& s, int32_t event, int frames = 400) {
    for (int i = 0; i < frames && s.GetTimeLineEventId() != event && !Closing(s); ++i)
      Frame(s, i % 2 == 0 ? Mask(KeyID::_1) : 0);
  }
};

// The distance part of the seat keys, as the hall's rows lay them out.
TEST_F(TownMeetingScreensTest, SeatDistancesFillTheTopRowsMiddleFirst) {
  const int32_t rows[3][10] = {{46, 36, 26, 18, 11, 11, 18, 26, 36, 46},
                               {49, 40, 32, 25, 20, 20, 25, 32, 40, 49},
                               {54, 46, 39, 33, 30, 30, 33, 39, 46, 54}};
  for (int32_t s = 0; s < 30; ++s) EXPECT_EQ(SubFormTownMeetingExecuteSub::SeatDistance(s), rows[s / 10][s % 10]) << s;
}

// Who agrees, whether anybody reconsiders, and how long the vote lasts.
TEST_F(TownMeetingScreensTest, VotesAreDecidedWhenTheHallIsMade) {
  struct Case {
    const char* name;
    int32_t sure, unsure, need, momentum;
    int32_t agree;  // -1: drawn
    bool extended;
  };
  // clang-format off
  const Case cases[] = {
      {"sure agreements reach the need: no re-vote", 3, 4, 2, 0, 3, false},
      {"a tie with the need passes", 2, 0, 2, 0, 2, false},
      {"ratio 0 never agrees on reconsidering", 1, 3, 3, 0, 1, true},
      {"a re-vote at ratio 100 turns the result", 1, 3, 3, 120, 4, true},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    map->dictionaryCitizenList_.clear();
    data->needAgreeNum_ = c.need;
    topic->momentum_ = c.momentum;
    auto voters = Residents(c.sure, c.unsure);
    auto s = Open<SubFormTownMeetingExecuteSub>(topic, voters, nullptr);
    EXPECT_EQ(s->agreeNum_, c.agree);
    EXPECT_EQ(s->IsMeetingSuccess(), c.agree >= c.need);
    EXPECT_EQ(s->voteSpan_, c.extended ? 80 : 40);
    for (const auto& v : s->voteList_) {
      EXPECT_GE(v.delay_, 10);
      EXPECT_LE(v.delay_, 25);
      if (c.extended && v.delayExtend_ >= 0) {
        EXPECT_GE(v.delayExtend_, 45);
        EXPECT_LE(v.delayExtend_, 65);
      }
      EXPECT_EQ(v.delayExtend_ >= 0, c.extended && !Requests::IsTownMeetingAgree(*v.citizen_, *topic));
    }
  }
}

// Thirty seats: fewer residents leave empty chairs (drawn by the rows'
// hooks), more are cut to the thirty most agreeable.
TEST_F(TownMeetingScreensTest, ThirtySeatsWithFewerOrMoreResidents) {
  struct Case {
    int32_t sure, unsure, seated;
  };
  for (const Case& c : {Case{3, 0, 3}, Case{0, 0, 0}, Case{5, 30, 30}}) {
    SCOPED_TRACE(c.sure + c.unsure);
    map->dictionaryCitizenList_.clear();
    auto s = Open<SubFormTownMeetingExecuteSub>(topic, Residents(c.sure, c.unsure), nullptr);
    EXPECT_EQ(Seated(*s), c.seated);
    EXPECT_EQ(s->citizenNum_, c.seated);
    // Every sure voter is among the thirty.
    EXPECT_EQ(std::count_if(s->voteList_.begin(), s->voteList_.end(),
                            [&](const auto& v) { return Requests::IsTownMeetingAgree(*v.citizen_, *topic); }),
              c.sure);
    DrawList(*s);
    EXPECT_EQ(resources->Count("EVENT " + std::to_string(Res::RESEVENT_IMG::CHAIR)),
              30 - c.seated + c.seated);  // empty chairs plus chair fronts
  }
}

// The pages: a tap completes a line, the next advances; the vote runs
// 40 frames with its markers, then the result screen is made.
TEST_F(TownMeetingScreensTest, ThePagesLeadToTheVoteAndItsResult) {
  bool reported = false, success = false;
  auto s = Open<SubFormTownMeetingExecuteSub>(topic, Residents(3, 0), [&](bool ok) { reported = true, success = ok; });
  EXPECT_EQ(s->GetTimeLineEventId(), E::p1);
  TapTo(*s, E::p3);
  EXPECT_EQ(jingle->jingles, std::vector<int32_t>{25});
  TapTo(*s, E::vote);
  ASSERT_EQ(s->GetTimeLineEventId(), E::vote);
  EXPECT_EQ(jingle->stops, 1);
  // Taps do nothing during the vote.
  for (int i = 0; i < 41 && !s->resultScreen_; ++i) Frame(*s, Mask(KeyID::_1));
  ASSERT_NE(s->resultScreen_, nullptr);
  EXPECT_EQ(s->GetTimeLineEventId(), E::vote);
  int agreeMarks = 0;
  for (int32_t i = 0; i < 30; ++i) agreeMarks += s->viewAgreeList_[i] ? 1 : 0;
  EXPECT_EQ(agreeMarks, 3);
  EXPECT_EQ(sound->Count(AppData::SeTownMeetingAgree) + jingle->Count(AppData::SeTownMeetingAgree), 3);
  // The result screen reports at the end of its tally; the hall answers.
  auto result = std::static_pointer_cast<SubFormTownMeetingResultSub>(s->resultScreen_);
  host->top = result;
  for (int i = 0; i < 80 && s->GetTimeLineEventId() == E::vote; ++i) Frame(*result);
  EXPECT_EQ(s->GetTimeLineEventId(), E::agree);
  EXPECT_EQ(s->soft2LockCount_, 10);
  host->top = s;
  TapTo(*s, E::end);
  EXPECT_FALSE(reported);
  auto requests = ScriptScreenServices::Get();
  requests->requested.clear();
  for (int i = 0; i < 200 && !Closing(*s); ++i) Frame(*s, i % 2 == 0 ? Mask(KeyID::_1) : 0);
  EXPECT_TRUE(Closing(*s));
  EXPECT_TRUE(reported);
  EXPECT_TRUE(success);
  EXPECT_TRUE(topic->isExecuted_);
  // The reward notice of one building of the topic's type (off the program
  // the request is recorded; the program's test sees the stock).
  ASSERT_FALSE(requests->requested.empty());
  EXPECT_EQ(requests->requested.front().name, String(u"SubFormGetChipModelSub"));
  EXPECT_EQ(requests->requested.front().args, (std::vector<int64_t>{data->modelId_, 1}));
}

// A failed vote carries ceil(a x c / n) into the momentum, never lowering it.
TEST_F(TownMeetingScreensTest, AFailedVoteCarriesMomentum) {
  struct Case {
    int32_t sure, need, carry, before, after;
  };
  for (const Case& c : {Case{3, 10, 20, 0, 6}, Case{0, 10, 20, 4, 4}, Case{3, 10, 20, 9, 9}, Case{1, 3, 10, 0, 4}}) {
    SCOPED_TRACE(c.sure * 100 + c.before);
    map->dictionaryCitizenList_.clear();
    data->needAgreeNum_ = c.need;
    data->carryRate_ = c.carry;
    topic->momentum_ = c.before;
    topic->isExecuted_ = false;
    bool success = true;
    auto s = Open<SubFormTownMeetingExecuteSub>(topic, Residents(c.sure, 0), [&](bool ok) { success = ok; });
    ASSERT_FALSE(s->IsMeetingSuccess());
    s->GotoTimeLineFrame(E::end, false);
    s->NextFrame();
    EXPECT_FALSE(success);
    EXPECT_FALSE(topic->isExecuted_);
    EXPECT_EQ(topic->momentum_, c.after);
  }
}

// The result screen: the gauge settles at agree / need (full at or above
// it), the report comes once at the tally's end before the jingle, and the
// passed-in result picks the ending, which closes the screen by itself.
TEST_F(TownMeetingScreensTest, TheResultTalliesReportsAndEnds) {
  struct Case {
    RESULT result;
    int32_t agree, need;
    float gauge;
    int32_t jingle;
  };
  for (const Case& c : {Case{RESULT::SUCCESS, 12, 10, 1.0f, 23}, Case{RESULT::FAILED, 4, 10, 0.4f, 27},
                        Case{RESULT::SUCCESS, 2, 0, 1.0f, 23}}) {
    SCOPED_TRACE(c.agree);
    jingle->jingles.clear();
    int reports = 0;
    size_t jinglesAtReport = 99;
    auto s = Open<SubFormTownMeetingResultSub>(ChipModel::GetInstance(data->modelId_), c.result, c.agree, c.need,
                                               [&] { ++reports, jinglesAtReport = jingle->jingles.size(); });
    for (int i = 0; i < 30; ++i) Frame(*s);
    EXPECT_NEAR(s->gaugeValue_, c.gauge, 1e-4);
    // The bundled reward (a flower bed of size 0) at full size.
    EXPECT_FLOAT_EQ(s->buildingScale_, 1.0f);
    int frames = 0;
    while (!Closing(*s) && frames < 300) Frame(*s), ++frames;
    EXPECT_TRUE(Closing(*s));
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(jinglesAtReport, 0u);
    EXPECT_EQ(jingle->jingles, std::vector<int32_t>{c.jingle});
    EXPECT_EQ(s->groundFadeFrame_ > 0, c.result == RESULT::SUCCESS);
  }
}

// The proposal refuses too few participants before too little money, and
// holds with money equal to the cost.
TEST_F(TownMeetingScreensTest, TheProposalRefusesOrHolds) {
  struct Case {
    const char* name;
    int32_t residents;
    int64_t money;
    bool held;
    int32_t toast;
  };
  const Case cases[] = {
      {"one participant short, money short too", 2, 0, false, 28},
      {"money short", 3, 49, false, 2},
      {"money equal to the cost", 3, 50, true, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    map->dictionaryCitizenList_.clear();
    Toast::Clear();
    AppData& app = AppData::GetInstance();
    app.save_.lngs[AppData::SAVEL_MONEY] = c.money;
    app.SetSaveI(AppData::SAVEI_TOWN_MEETING_COUNT, 998);
    std::vector<std::shared_ptr<Citizen>> list;
    list.push_back(Resident(0, true));
    for (int32_t i = 1; i < c.residents; ++i) list.push_back(Resident(0));
    auto s = Open<SubFormTownMeetingInfoSub>(topic, std::vector<std::shared_ptr<TownMeeting>>{topic}, list, nullptr);
    EXPECT_FALSE(s->isDispPageNumber_);
    EXPECT_EQ(s->needCitizenNumColor_[0], c.residents < 3 ? 255 : 0);
    EXPECT_EQ(s->isTownMeetingCostNG_, c.money < 50);
    EXPECT_EQ(s->citizenNum_, c.residents);
    EXPECT_FALSE(s->resultText_.IsNullOrEmpty());
    jingle->se.clear();
    s->OnClick(SubFormEx::KeyID::_1);
    EXPECT_EQ(s->isExecuted_, c.held);
    EXPECT_EQ(app.GetMoney(), c.held ? 0 : c.money);
    EXPECT_EQ(app.SaveI(AppData::SAVEI_TOWN_MEETING_COUNT), c.held ? 999 : 998);
    EXPECT_EQ(jingle->Count(AppData::SeWarn), c.held ? 0 : 1);
    ASSERT_EQ(Toast::Messages().size(), c.held ? 0u : 1u);
    if (!c.held) {
      EXPECT_EQ(Toast::Messages()[0].Message, Data::GetInstance().toastData().TryAt(c.toast)->text_);
    }
    EXPECT_EQ(Closing(*s), c.held);
  }
}

// The participant list: one row per participant, placeholder rows up to the
// needed count with the line on the last, each needed ability met (a mark)
// or short (its value), the proposer's tag instead of the columns, and an
// absent resident (a baby) with face and name only, not counted.
TEST_F(TownMeetingScreensTest, TheParticipantsShowTheirAbilitiesAgainstTheNeeds) {
  data->needCitizenNum_ = 5;
  data->paramList_ = Array<int32_t>{0, 50, 30, 0};
  auto proposer = Resident(0, true);
  auto shortOne = Resident(30);  // ability 2 at 30 of 50, ability 3 exactly met
  auto baby = Resident(99);
  baby->age_ = CitizenData::AGE::BABY;
  auto s =
      Open<SubFormTownMeetingCitizenListSub>(topic, std::vector<std::shared_ptr<Citizen>>{proposer, shortOne, baby});
  ASSERT_EQ(s->isExistList_.Length(), 5);
  const bool exist[] = {true, true, true, false, false};
  const bool border[] = {false, false, false, false, true};
  for (int32_t i = 0; i < 5; ++i) {
    EXPECT_EQ(s->isExistList_[i], exist[i]) << i;
    EXPECT_EQ(s->isBorderLineList_[i], border[i]) << i;
  }
  EXPECT_TRUE(s->isCitizenLeaderList_[0]);
  EXPECT_TRUE(s->isCitizenAgreeList_[0]);
  for (int32_t k = 0; k < 4; ++k) EXPECT_FALSE(s->citizenParamAgreeList_[k][0] || s->viewParamValueList_[k][0]);
  EXPECT_FALSE(s->isCitizenAgreeList_[1]);
  EXPECT_TRUE(s->viewParamValueList_[1][1]);
  EXPECT_EQ(s->paramValueList_[1][1], 30);
  EXPECT_TRUE(s->citizenParamAgreeList_[2][1]) << "exactly at the requirement";
  EXPECT_FALSE(s->citizenParamAgreeList_[0][1] || s->viewParamValueList_[0][1]) << "not needed";
  EXPECT_TRUE(s->isCitizenAbsenceList_[2]);
  EXPECT_FALSE(s->isCitizenAgreeList_[2]);
  EXPECT_EQ(s->agreeNum_, 1);
  EXPECT_EQ(s->isParamActiveList_[1], true);
  EXPECT_EQ(s->isParamActiveList_[0], false);
  // The rows draw: the placeholder text on the empty rows, the blinking tag
  // on the last.
  const auto shown = DrawList(*s);
  EXPECT_EQ(s->Elem(89).rows.size() >= 2, true);
  // Enough participants: no line.
  map->dictionaryCitizenList_.clear();
  std::vector<std::shared_ptr<Citizen>> five;
  for (int i = 0; i < 5; ++i) five.push_back(Resident(60));
  auto full = Open<SubFormTownMeetingCitizenListSub>(topic, five);
  for (int32_t i = 0; i < full->isBorderLineList_.Length(); ++i) EXPECT_FALSE(full->isBorderLineList_[i]);
  EXPECT_EQ(full->agreeNum_, 5);
  // Nobody and nothing needed: no rows.
  data->needCitizenNum_ = 0;
  auto none = Open<SubFormTownMeetingCitizenListSub>(topic, std::vector<std::shared_ptr<Citizen>>{});
  EXPECT_EQ(none->isExistList_.Length(), 0);
  DrawList(*none);
}

}  // namespace town_meeting_screens_test
