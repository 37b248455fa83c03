// The town hall, the mission list and the mission screen: the tabs' counts,
// NEW marks, the limit's remark and the residents; the list's order
// (running first, then by weight, ties in the game's order), its fields
// (red costs, progress, the building replacing the person, an owner
// deal's heart), NEW cleared once listed, a running row doing nothing and
// a full town hall refusing; the mission screen's start as a table of
// cases (affordable, short of money or points, a deal without fanfare, a
// running mission, the limit, one invitation at a time), leafing, and the
// list rebuilt or closed after a start; the maker by the name the menu and
// a town hall's tap ask for.
#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>
#include <vector>

#include "game/data/Data.h"
#include "game/screens/missions/MissionScreens.h"
#include "game/screens/missions/SubFormMission.h"
#include "game/screens/missions/SubFormMissionList.h"
#include "game/screens/missions/SubFormMissionTop.h"
#include "game/state/Mission.h"
#include "game/state/Point.h"
#include "game/state/Toast.h"
#include "tests/game/screens/reports/ReportsFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace mission_screens_test {

// Lets a test set the mission limit by writing `halls`. With one mission running, 2 leaves room
// for one more, while 1 and 0 both count as full.
class HallTown : public YearlyTown {
 public:
  int32_t halls = 1;
  int32_t TownHallCount() override { return halls; }
};

// The screens keep what they open (the fixture has no form manager).
class Top : public SubFormMissionTopSub {
 public:
  // Holding the shared pointer keeps an opened screen alive after the call that made it, so a test
  // can check its type or go on to drive it.
  std::vector<std::shared_ptr<stage::form::FormBase>> opened;

 protected:
  void Present(const std::shared_ptr<FormBase>& f) override { opened.push_back(f); }
};
// The base constructors are inherited because a list is made from a tab and the missions to pick
// from, whereas Top takes no arguments.
class List : public SubFormMissionListSub {
 public:
  using SubFormMissionListSub::SubFormMissionListSub;
  std::vector<std::shared_ptr<stage::form::FormBase>> opened;

 protected:
  void Present(const std::shared_ptr<FormBase>& f) override { opened.push_back(f); }
};

// One row of a mission table. The cases use designated initializers, which C++ wants in
// declaration order, so moving a field here can stop them compiling. A costType of 0 is paid in
// money, 2 from pointList_[1]. isNew starts true, so a mission that should count as seen has to
// say so.
struct MissionCase {
  int32_t tab = 0, weight = 0, type = MissionData::TYPE::OTHER, costType = 0, cost = 0;
  bool running = false, isNew = true;
  int32_t chipModelId = -1, humanType = MissionData::HUMAN_TYPE::CHARACTER;
};

class MissionScreensTest : public ReportScreenTest {
 protected:
  // Must stay above hallScope, which is built from it: members are initialised in declaration
  // order, and the other way round the scope would read a pointer not yet constructed.
  std::shared_ptr<HallTown> town = std::make_shared<HallTown>();
  ScopedService<TownServices> hallScope{town};

  void SetUp() override {
    ReportScreenTest::SetUp();
    app().InitProgress();
    while (app().pointList_.size() < 4) app().pointList_.push_back(std::make_shared<Point>());
    // The messages are static and outlive a test, so one left over from an earlier test could
    // otherwise pass for this one's toast.
    Toast::Clear();
  }
  static AppData& app() { return AppData::GetInstance(); }
  // The game's missions: mission i named "m<i>", introduced "intro <i>".
  static void Missions(const std::vector<MissionCase>& cases) {
    // Replaces the whole list, so a pointer taken from M() before this call must not be used after
    // it: the list may have been the mission's only owner.
    app().missionList_.clear();
    int32_t id = 0;
    for (const auto& c : cases) {
      auto d = std::make_shared<MissionData>();
      // The id equals the index in missionList_, which lets a test use the numbers from Ids()
      // directly with M().
      d->id_ = id;
      // The <0> is filled from arg_, so mission 1 is shown as "m1".
      d->name_ = String(u"m<0>");
      d->arg_ = String::FromUtf8(std::to_string(id));
      d->intro_ = String::FromUtf8("intro " + std::to_string(id));
      d->tab_ = c.tab, d->weight_ = c.weight, d->type_ = c.type, d->costType_ = c.costType, d->cost_ = c.cost;
      d->period_ = 10;
      d->chipModelId_ = c.chipModelId;
      d->humanType_ = c.humanType;
      d->humanDataId_ = 0;
      auto m = std::make_shared<Mission>();
      // Init comes before the flags and the state, so that nothing it sets can overwrite what the
      // case asks for.
      m->Init(d);
      m->isFind_ = true;
      m->isNew_ = c.isNew;
      // A time other than 0 gives the gauge something to show and lets a test tell a mission left
      // alone (still 500) from one started afresh (0).
      if (c.running) m->state_ = Mission::STAT::RUNNING, m->time_ = 500;
      app().missionList_.push_back(m);
      ++id;
    }
  }
  // The list keeps ownership. An index past its end throws instead of reading beyond it.
  static Mission* M(int32_t i) { return app().missionList_.at(static_cast<size_t>(i)).get(); }
  static std::vector<int32_t> Ids(const std::vector<Mission*>& rows) {
    std::vector<int32_t> out;
    for (const Mission* m : rows) out.push_back(m->data_->id_);
    return out;
  }
  static std::string LastToast() {
    // No message gives an empty string, so "" in a case table means that no toast was shown.
    return Toast::Messages().empty() ? std::string() : Toast::Messages().back().Message.ToUtf8();
  }
  static const MissionTabData& Tab(int32_t i) { return *Data::GetInstance().missionTabData().TryAt(i); }
  template <class T>
  std::shared_ptr<T> Start(std::shared_ptr<T> s) {
    // The screen is made the host's top before Init, then framed and drawn until its loop counter
    // passes 8 or it finishes, so that the test meets it already open.
    host->top = s;
    s->Init();
    while (s->LoopCounterEx() <= 8 && !s->IsFinished()) Frame(*s), DrawList(*s);
    // Sounds made while opening are dropped here, so the counts and jingles a test reads come only
    // from what it does afterwards.
    reportSound->se.clear();
    reportSound->jingles.clear();
    return s;
  }
  // Whether a text holding `t` was drawn in one frame of `s`.
  bool Drew(LayoutScreen& s, const std::string& t) {
    // Matches part of a drawn text, so a short word such as "NEW" is found inside a longer call
    // too.
    for (const auto& c : DrawCalls(s))
      if (c.find(t) != std::string::npos) return true;
    return false;
  }
  // Counts from the latest Start, which empties the sound record.
  int32_t Warnings() const { return reportSound->Count(AppData::SeWarn); }
};

TEST_F(MissionScreensTest, TheTownHallCountsTheTabsMarksAndTheLimit) {
  // `count` and `isNew` describe tab 0 only. `isMax` holds once the running missions are at least
  // the halls: 1 running against 1 hall is full, and so is 0 against 0.
  struct Case {
    const char* name;
    std::vector<MissionCase> missions;
    int32_t halls;
    int32_t count;
    bool isNew, isMax;
  } cases[] = {
      {"nothing on offer", {}, 1, 0, false, false},
      {"two, one unseen", {{.isNew = false}, {.isNew = true}}, 1, 2, true, false},
      {"a running mission still counts", {{.running = true, .isNew = false}}, 1, 1, false, true},
      {"another tab's mission", {{.tab = 1}}, 1, 0, false, false},
      {"no town hall", {{.isNew = false}}, 0, 1, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Missions(c.missions);
    town->halls = c.halls;
    auto s = Start(SubForm::Create<Top>());
    // An assertion rather than an expectation, because the lines below index cell 0 and would be
    // meaningless without it.
    ASSERT_EQ(s->missionNumList_.Length(), Data::GetInstance().missionTabData().Length()) << "one cell a tab";
    EXPECT_EQ(s->missionNumList_[0], c.count);
    EXPECT_EQ(s->isMissionNumZeroList_[0], c.count == 0);
    EXPECT_EQ(s->isNewList_[0], c.isNew);
    EXPECT_EQ(s->missionTabIconList_[0], 0);
    EXPECT_EQ(s->isMissionMax_, c.isMax);
    const auto shown = Shown(*s);
    EXPECT_EQ(Has(shown, SubFormMissionTop::kBusy), c.isMax);
    EXPECT_EQ(Has(shown, SubFormMissionTop::kReady), !c.isMax);
    // The NEW mark of any tab's cell: another tab's unseen mission marks its own cell.
    const int32_t tabs = Data::GetInstance().missionTabData().Length();
    // Looks at more than tab 0: in the case with a mission in tab 1, isNewList_[0] is false and
    // yet NEW is drawn. Missions whose tab lies outside the table have no cell and are left out.
    const bool anyNew = std::any_of(c.missions.begin(), c.missions.end(),
                                    [tabs](const MissionCase& m) { return m.isNew && m.tab < tabs; });
    EXPECT_EQ(Drew(*s, "NEW"), anyNew);
    EXPECT_EQ(s->Elem(SubFormMissionTop::kResidents).shown.ToUtf8(), "住民　男性 0人　女性 0人");
    // Choosing the tab: its list in the town hall's place, or toast 31.
    s->OnSelectedScrollList(0);
    // The sound is expected even for an empty tab, where only the toast follows and the town hall
    // stays open.
    EXPECT_EQ(reportSound->Count(AppData::SeClickAndOpen), 1);
    EXPECT_EQ(s->opened.size(), c.count > 0 ? 1u : 0u);
    EXPECT_EQ(Closing(*s), c.count > 0);
    if (c.count == 0) {
      EXPECT_EQ(LastToast(), "実施できる施策はありません");
    }
    if (c.count > 0) {
      EXPECT_NE(std::dynamic_pointer_cast<SubFormMissionListSub>(s->opened.at(0)), nullptr);
    }
    // Two cases expect the same toast. Without this, the one for another tab's mission could pass
    // on the message left by the first case.
    Toast::Clear();
  }
}

TEST_F(MissionScreensTest, TheListOrdersRunningFirstThenByWeightAndFillsItsRows) {
  // Gives the order 2, 1, 3, 5, 0: mission 2 leads despite its weight of 9 because it runs, then
  // come the weights 1, 1, 3 and 5. Mission 4 belongs to another tab and is absent.
  Missions({{.weight = 5, .cost = 100},                                      // 0
            {.weight = 1, .cost = 101},                                      // 1 one more than held: red
            {.weight = 9, .running = true},                                  // 2 running
            {.weight = 1, .cost = 100},                                      // 3 same weight as 1: after it
            {.tab = 1, .weight = 0},                                         // 4 another tab
            {.weight = 3, .costType = 2, .cost = 5, .chipModelId = 8000}});  // 5 points, a building
  // Puts the prices on both sides of the edge: with 100 held, 100 is payable and 101 is red.
  // Below, 4 points against a cost of 5 make the building's row red as well.
  app().SetMoney(100);
  app().pointList_.at(1)->value_ = 4;
  town->halls = 2;
  auto s = Start(std::make_shared<List>(Tab(0), Mission::GetMissionList()));
  EXPECT_EQ(Ids(s->Rows()), (std::vector<int32_t>{2, 1, 3, 5, 0}));
  // Two halls less the one running mission.
  EXPECT_EQ(s->missionRemain_, 1);
  EXPECT_FALSE(s->isMissionMax_);
  struct Row {
    int32_t color;
    bool running, building, person;
    const char* intro;
  } rows[] = {{0x000000, true, false, true, "intro 2"},
              {0xFF0000, false, false, true, "intro 1"},
              {0x000000, false, false, true, "intro 3"},
              {0xFF0000, false, true, false, "intro 5"},
              {0x000000, false, false, true, "intro 0"}};
  for (int32_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(s->missionCostColorList_[i], rows[i].color);
    EXPECT_EQ(s->isMissionExecuteList_[i], rows[i].running);
    EXPECT_EQ(s->viewBuildingList_[i], rows[i].building);
    EXPECT_EQ(s->viewBuildingNumList_[i], rows[i].building);
    EXPECT_EQ(s->viewCharacterList_[i], rows[i].person) << "the building replaces the person";
    EXPECT_EQ(s->missionIntroList_[i].ToUtf8(), rows[i].intro);
    EXPECT_FALSE(s->isGrayOutList_[i]);
    // The rows keep the NEW marks as they stood before the build, while the missions' own flags
    // are cleared by it, as checked further down. Reading the flag after clearing it would hide
    // every mark on the first view.
    EXPECT_TRUE(s->isNewList_[i]) << "as it was before the build";
  }
  // Multiplied before dividing, since integer division the other way round would lose the
  // fraction.
  EXPECT_EQ(s->missionGaugeList_[0], 500 * SubFormMissionList::kGaugeScale / M(2)->GetTimeMax());
  EXPECT_EQ(s->missionCostList_[3].ToUtf8(), "<pic=pts2> 5");
  EXPECT_EQ(s->buildingNumList_[3], 0);
  EXPECT_EQ(s->title_.ToUtf8(), "依頼 1 / " + std::to_string(Data::GetInstance().missionTabData().Length()));
  for (int32_t i : {0, 1, 2, 3, 5}) EXPECT_FALSE(M(i)->isNew_) << "a listed mission is seen";
  EXPECT_TRUE(M(4)->isNew_) << "another tab's is not";
  const auto shown = Shown(*s);
  EXPECT_TRUE(Has(shown, SubFormMissionList::kRemain));
  EXPECT_FALSE(Has(shown, SubFormMissionList::kBusy));
  EXPECT_TRUE(Drew(*s, "準備中"));
  // Seen again: no NEW.
  auto again = Start(std::make_shared<List>(Tab(0), Mission::GetMissionList()));
  for (int32_t i = 0; i < 5; ++i) EXPECT_FALSE(again->isNewList_[i]);
}

TEST_F(MissionScreensTest, ARunningRowDoesNothingAndAFullTownHallRefuses) {
  // Built once for all the cases: choosing a row at most opens the mission screen, and nothing
  // here presses its start button, so mission 0 remains the only one running.
  Missions({{.running = true}, {.weight = 1}});
  // The last case has 1 running against 0 halls, so the limit has to be tested as "at least" and
  // not as "equal".
  struct Case {
    const char* name;
    int32_t halls, row;
    bool opens;
    int32_t warnings;
    const char* toast;
  } cases[] = {{"a running row", 2, 0, false, 0, ""},
               {"room left", 2, 1, true, 0, ""},
               {"the limit", 1, 1, false, 1, "ただいま手がいっぱいです"},
               {"more running than town halls", 0, 1, false, 1, "ただいま手がいっぱいです"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    town->halls = c.halls;
    Toast::Clear();
    auto s = Start(std::make_shared<List>(Tab(0), Mission::GetMissionList()));
    EXPECT_EQ(s->isMissionMax_, c.halls <= 1);
    EXPECT_EQ(s->isGrayOutList_[1], c.halls <= 1) << "veiled at the limit";
    EXPECT_FALSE(s->isGrayOutList_[0]) << "a running row is never veiled";
    s->OnSelectedScrollList(c.row);
    EXPECT_EQ(s->opened.size(), c.opens ? 1u : 0u);
    EXPECT_EQ(Warnings(), c.warnings);
    EXPECT_EQ(LastToast(), c.toast);
    if (c.halls <= 1) {
      EXPECT_TRUE(Has(Shown(*s), SubFormMissionList::kBusy));
    }
  }
}

TEST_F(MissionScreensTest, StartingAMissionPaysItsCostOnlyWhenTheRulesAllow) {
  struct Case {
    const char* name;
    MissionCase mission;
    int64_t money;
    int32_t points;
    bool otherInviteRuns;
    int32_t halls;
    bool started;
    int64_t moneyAfter;
    int32_t pointsAfter;
    int32_t warnings;
    const char* toast;
    bool fanfare;
  } cases[] = {
      {"money equal to the cost", {.cost = 300}, 300, 0, false, 2, true, 0, 0, 0, "", true},
      {"money short", {.cost = 301}, 300, 0, false, 2, false, 300, 0, 1, "お金が足りません", false},
      {"points of the second kind", {.costType = 2, .cost = 5}, 0, 7, false, 2, true, 0, 2, 0, "", true},
      {"points short", {.costType = 2, .cost = 8}, 0, 7, false, 2, false, 0, 7, 1, "ポイントが足りません", false},
      {"a deal, without fanfare", {.type = MissionData::TYPE::DEAL}, 0, 0, false, 2, true, 0, 0, 0, "", false},
      {"already running", {.cost = 10, .running = true}, 50, 0, false, 2, false, 50, 0, 0, "", false},
      {"the limit reached", {.cost = 10}, 50, 0, false, 1, false, 50, 0, 1, "ただいま手がいっぱいです", false},
      {"an invitation while another runs",
       {.type = MissionData::TYPE::INVITE, .cost = 10},
       50,
       0,
       true,
       3,
       false,
       50,
       0,
       1,
       "招待は同時に1件しか実施できません",
       false},
      {"an invitation alone",
       {.type = MissionData::TYPE::INVITE, .cost = 10},
       50,
       0,
       false,
       3,
       true,
       40,
       0,
       0,
       "",
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The second mission always runs and takes one hall, so 2 halls leave one free and 1 hall is
    // full. In the "already running" case both run and the 2 halls are full too, yet no warning is
    // expected: the running state has to be checked before the limit. The invitation cases have 3
    // halls, so the limit cannot be what refuses them.
    std::vector<MissionCase> ms{c.mission, {.weight = 1, .running = true}};
    if (c.otherInviteRuns) ms[1].type = MissionData::TYPE::INVITE;
    Missions(ms);
    app().SetMoney(c.money);
    app().pointList_.at(1)->value_ = c.points;
    town->halls = c.halls;
    Toast::Clear();
    int32_t told = 0;
    auto s = Start(SubForm::Create<SubFormMissionSub>(std::vector<Mission*>{M(0), M(1)}, M(0), [&] { ++told; }));
    // The colour depends on the price alone. A mission refused for the limit or for another
    // invitation stays black when 50 is held against a cost of 10.
    const int64_t held = c.mission.costType == 0 ? c.money : c.points;
    EXPECT_EQ(s->missionCostColor_, held < c.mission.cost ? 0xFF0000 : 0x000000) << "red only when short";
    // Read before the click, so that a refusal can be checked to leave the progress alone: an
    // already running mission must keep its 500.
    const int32_t timeBefore = M(0)->time_;
    s->OnClick(SubFormEx::KeyID::_1);
    EXPECT_EQ(M(0)->state_ == Mission::STAT::RUNNING, c.started || c.mission.running);
    if (c.started) {
      EXPECT_EQ(M(0)->time_, 0);
    }
    if (!c.started) {
      EXPECT_EQ(M(0)->time_, timeBefore) << "not restarted";
    }
    // The cost is taken only by a start: 300 - 300 leaves 0, 50 - 10 leaves 40, and 7 points less
    // 5 leave 2. A refusal leaves both balances as they were.
    EXPECT_EQ(app().GetMoney(), c.moneyAfter);
    EXPECT_EQ(app().pointList_.at(1)->value_, c.pointsAfter);
    EXPECT_EQ(Warnings(), c.warnings);
    EXPECT_EQ(LastToast(), c.toast);
    // The opener's callback runs once for a start and not at all for a refusal, where the screen
    // also stays open.
    EXPECT_EQ(told, c.started ? 1 : 0);
    EXPECT_EQ(Closing(*s), c.started);
    // The emptiness test has to come first, as it guards the index into the record.
    const bool fanfare = !reportSound->jingles.empty() && reportSound->jingles[0][0] == AppData::JingleMissionStart;
    EXPECT_EQ(fanfare, c.fanfare);
  }
}

TEST_F(MissionScreensTest, TheMissionScreenShowsAndLeafsThroughTheTabsMissions) {
  Missions({{.cost = 50}, {.weight = 1, .cost = 10, .chipModelId = 8000}, {.weight = 2}});
  // With 20 held, only mission 0 at 50 is too dear, so the title turning to 1 / 3 must also turn
  // the cost red, and leafing away must turn it black again.
  app().SetMoney(20);
  auto s = Start(SubForm::Create<SubFormMissionSub>(std::vector<Mission*>{M(0), M(1), M(2)}, M(1), nullptr));
  EXPECT_EQ(s->title_.ToUtf8(), "役場 2 / 3");
  EXPECT_EQ(s->missionName_.ToUtf8(), "m1");
  EXPECT_EQ(s->missionCostColor_, 0x000000);
  EXPECT_TRUE(s->viewBuilding_);
  EXPECT_TRUE(s->viewCharacter_) << "a building does not hide the person here";
  struct Step {
    int32_t key;
    const char* title;
    int32_t color;
  } steps[] = {{Mask(SubFormEx::KeyID::_9), "役場 3 / 3", 0x000000},
               {Mask(SubFormEx::KeyID::_9), "役場 1 / 3", 0xFF0000},
               {Mask(SubFormEx::KeyID::_8), "役場 3 / 3", 0x000000}};
  for (const auto& st : steps) {
    SCOPED_TRACE(st.title);
    Frame(*s, st.key);
    // A frame without a key separates the presses, as the first two steps use the same one.
    Frame(*s);
    EXPECT_EQ(s->title_.ToUtf8(), st.title);
    EXPECT_EQ(s->missionCostColor_, st.color);
  }
  // 戻る closes it without a cost, a start or a word to the opener.
  Frame(*s, Mask(SubFormEx::KeyID::SOFT2));
  EXPECT_TRUE(Closing(*s));
  EXPECT_EQ(app().GetMoney(), 20);
  for (int32_t i = 0; i < 3; ++i) EXPECT_NE(M(i)->state_, Mission::STAT::RUNNING);
}

TEST_F(MissionScreensTest, AfterAStartTheListRebuildsOrClosesAtTheLimit) {
  struct Case {
    const char* name;
    int32_t halls;
    bool closes;
  } cases[] = {{"room for more", 2, false}, {"the last that fits", 1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Missions({{.weight = 0}, {.weight = 1}});
    town->halls = c.halls;
    auto list = Start(std::make_shared<List>(Tab(0), Mission::GetMissionList()));
    list->OnSelectedScrollList(1);
    ASSERT_EQ(list->opened.size(), 1u);
    auto screen = std::dynamic_pointer_cast<SubFormMissionSub>(list->opened[0]);
    ASSERT_NE(screen, nullptr);
    // Start makes the opened screen the host's top. The list gets no frame of its own between this
    // click and the checks, so its rebuild or closing has to come out of the click.
    Start(screen)->OnClick(SubFormEx::KeyID::_1);
    EXPECT_EQ(M(1)->state_, Mission::STAT::RUNNING);
    // With 1 hall the new mission fills the limit and the list closes. With 2 halls one place is
    // left, so it stays and puts mission 1 before mission 0 despite the greater weight.
    EXPECT_EQ(Closing(*list), c.closes);
    if (!c.closes) {
      EXPECT_EQ(Ids(list->Rows()), (std::vector<int32_t>{1, 0})) << "the started mission runs first";
      EXPECT_TRUE(list->isMissionExecuteList_[0]);
      EXPECT_EQ(list->missionRemain_, 1);
    }
  }
}

TEST_F(MissionScreensTest, AnEmptyTabShowsItsTextAndLeafingWraps) {
  Missions({{.tab = 0}});
  auto s = Start(std::make_shared<List>(Tab(0), Mission::GetMissionList()));
  const int32_t tabs = Data::GetInstance().missionTabData().Length();
  EXPECT_EQ(s->maxPage_, tabs);
  Frame(*s, Mask(SubFormEx::KeyID::_9));
  Frame(*s);
  // pageNum_ counts from 0, while the title's page counts from 1.
  EXPECT_EQ(s->pageNum_, tabs > 1 ? 1 : 0) << "leafing from the last tab wraps to the first";
  if (tabs > 1) {
    EXPECT_TRUE(s->isListZero_);
    DrawList(*s);
    EXPECT_TRUE(Has(Shown(*s), SubFormMissionList::kEmpty));
  }
}

TEST_F(MissionScreensTest, TheTownHallIsMadeByTheNameTheMenuAsksFor) {
  // Has to precede the lookup, which finds makers by their registered name.
  RegisterMissionScreens();
  const auto maker = ScreenRegistry::Find(String(u"SubFormMissionTopSub"));
  ASSERT_TRUE(maker);
  EXPECT_NE(std::dynamic_pointer_cast<SubFormMissionTopSub>(
                maker(ScreenRequest{String(u"SubFormMissionTopSub"), {}, String()})),
            nullptr);
}

// Left and right turn the mission screen's missions and the list's tabs,
// wrapping, as the page arrows do: outside the editor a keyboard player has
// no page keys.
TEST_F(MissionScreensTest, LeftAndRightTurnTheMissionsAndTheTabsWrapping) {
  // Tab 2 is left empty on purpose for the third page. Mission 2 sits in the last tab, so LEFT
  // from the first page wraps onto a NEW mark, while the first tab's mission was already listed
  // when the screen opened.
  Missions({{.tab = 0}, {.tab = 1, .weight = 1}, {.tab = 3, .weight = 2}});
  constexpr int32_t kName = 5;  // the mission screen's name box
  // The expected titles spell out "/ 4", so a table of another length would make the steps below
  // meaningless.
  ASSERT_EQ(Data::GetInstance().missionTabData().Length(), 4);
  struct Case {
    const char* name;
    std::shared_ptr<LayoutScreen> screen;
    std::vector<ArrowStep> steps;
  } cases[] = {
      {"the mission screen",
       SubForm::Create<SubFormMissionSub>(std::vector<Mission*>{M(0), M(1), M(2)}, M(0), nullptr),
       {{KeyID::RIGHT, {"役場 2 / 3"}, {{kName, "m1"}}},
        {KeyID::RIGHT, {"役場 3 / 3"}, {{kName, "m2"}}},
        {KeyID::RIGHT, {"役場 1 / 3"}, {{kName, "m0"}}},
        {KeyID::LEFT, {"役場 3 / 3"}, {{kName, "m2"}}},
        {KeyID::LEFT, {"役場 2 / 3"}, {{kName, "m1"}}}}},
      {"the mission list",
       std::make_shared<List>(Tab(0), Mission::GetMissionList()),
       {{KeyID::LEFT, {"町 4 / 4", "NEW"}},
        {KeyID::RIGHT, {"依頼 1 / 4"}},
        {KeyID::RIGHT, {"建物 2 / 4", "NEW"}},
        {KeyID::RIGHT, {"住民 3 / 4"}}}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Start lets the opening run through before the first arrow is pressed. The steps build on one
    // another: three RIGHTs take the mission screen through 2, 3 and back to 1, and the two LEFTs
    // then lead to 3 and 2.
    ExpectArrowsTurnThePages(*Start(c.screen), c.steps);
  }
}

}  // namespace mission_screens_test
