// The contest's rules on the bundled tables: the win chance's curve, the
// judgement at the boundaries (always won at 100 and 100, never below an
// average of 65, the condition's bonus), the fit marks, the entry's page
// (the one judged parameter of the bundled contest, the second cell
// cleared, the aura's bonus, the balloon, the fee's colour), the fee
// refused and paid, and the outcome applied at the performance's end: the
// win (the level raised with its celebration, the maxima, the counter), the
// win at the top level, the loss (only the fee gone). An item used from
// the entry that tips the judgement (the entry reads the resident again). The performance's
// staging: the points and fillers, the gauge full only for a win.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/data/CitizenTables.h"
#include "game/data/Data.h"
#include "game/data/EventTables.h"
#include "game/data/LibRandom.h"
#include "game/data/OwnerTables.h"
#include "game/map/Map.h"
#include "game/map/services/Citizen.h"
#include "game/people/Resident.h"
#include "game/screens/contests/ContestScreens.h"
#include "game/screens/contests/SubFormContestExecuted.h"
#include "game/screens/contests/SubFormContestResult.h"
#include "game/screens/contests/SubFormContestTop.h"
#include "game/screens/contests/SubFormMarathonExecuted.h"
#include "game/screens/items/SubFormItemList.h"
#include "game/screens/items/SubFormUseItemCitizen.h"
#include "game/state/AppData.h"
#include "game/state/Item.h"
#include "game/state/Point.h"
#include "game/state/Records.h"
#include "game/state/services/ScreenRegistry.h"
#include "tests/game/data/DataFixture.h"
#include "tests/game/map/MapFixture.h"
#include "tests/game/screens/ScreenTestFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace contest_rules_test {

using Top = SubFormContestTopSub;
using R = SubFormContestTopSub::RESULT;

// The entry, keeping what it opens (the fixture has no form manager).
class Entry : public SubFormContestTopSub {
 public:
  using SubFormContestTopSub::SubFormContestTopSub;
  std::vector<std::shared_ptr<stage::form::FormBase>> opened;
  // The entries that opened something: a show's callback holds its entry,
  // so the fixture lets go of what each opened when a test ends.
  static std::vector<std::weak_ptr<stage::form::FormBase>>& Opening() {
    static std::vector<std::weak_ptr<stage::form::FormBase>> entries;
    return entries;
  }
  static void ForgetOpened() {
    for (const auto& e : Opening())
      if (auto entry = std::dynamic_pointer_cast<Entry>(e.lock())) entry->opened.clear();
    Opening().clear();
  }

 protected:
  void PushAbove(stage::form::FormBase& position, const std::shared_ptr<stage::form::FormBase>& form) override {
    (void)position, opened.push_back(form);
    Opening().push_back(weak_from_this());
  }
};

class ContestRulesTest : public GameScreenTest {
 protected:
  std::shared_ptr<Map> map;
  std::shared_ptr<Contest> contest;
  std::shared_ptr<Citizen> citizen;

  void SetUp() override {
    GameScreenTest::SetUp();
    LoadBundled();
    AppData& app = AppData::Create();
    map = StartMap(Layout(10, 10));
    contest = std::make_shared<Contest>();
    contest->Init(Data::GetInstance().contestData().Slots()[0]);
    app.contestList_ = {contest};
    for (const auto& p : Data::GetInstance().pointData().Slots()) {
      if (!p) continue;
      auto point = std::make_shared<Point>();
      point->Init(p);
      app.pointList_.push_back(point);
    }
    citizen = Resident(u"ra");
    LibRandom::Randomize(1234);
  }
  void TearDown() override {
    Entry::ForgetOpened();
    ScreenRegistry::Clear();
    GameScreenTest::TearDown();
  }
  // A resident of the bundled contest's hobby at its level, its hobby
  // experience full (so it asks to enter), every parameter at `param`.
  std::shared_ptr<Citizen> Resident(const char16_t* id, int32_t param = 40) {
    auto c = std::make_shared<Citizen>();
    c->id_ = id;
    for (const auto& p : Data::GetInstance().citizenData().Slots())
      if (p && !c->data_) c->data_ = p;
    c->age_ = CitizenData::AGE::ADULT;
    c->hobbyData_ = std::make_shared<HobbyData>(HobbyData::GetData(contest->data_->hobbyId_));
    c->levelData_ = std::make_shared<CitizenLevelData>(*Data::GetInstance().citizenLevelData().TryAt(0));
    c->hobbyExp_ = Resident::GetHobbyExpMax(*c);
    for (int32_t i = 0; i < 4; ++i) {
      c->param_[i] = std::make_shared<CitizenParam>();
      c->param_[i]->value_ = param;
      c->param_[i]->valueMax_ = 100;
    }
    map->dictionaryCitizenList_.emplace_back(c->id_, c);
    return c;
  }
  Point& Fee() { return *AppData::GetInstance().pointList_[static_cast<size_t>(contest->data_->costPointId_)]; }
  // Runs the performance to its end, held (four times as fast).
  void Perform(SubFormContestExecutedSub& show) {
    host->top = show.shared_from_this();
    for (int i = 0; i < 2000 && !Closing(show); ++i) Frame(show);
  }
};

// The win chance by average score: 0 below 65, then the curve to 100.
TEST_F(ContestRulesTest, TheWinChanceFollowsItsCurve) {
  const int32_t curve[] = {1,  2,  3,  4,  5,  6,  8,  9,  11, 12, 14, 16, 18, 20, 22, 24, 27, 30,
                           33, 36, 39, 42, 45, 49, 53, 56, 60, 64, 69, 73, 77, 82, 86, 90, 95, 100};
  EXPECT_EQ(Top::GetWinRatio(64), 0);
  EXPECT_EQ(Top::GetWinRatio(0), 0);
  for (int32_t s = 65; s <= 100; ++s) EXPECT_EQ(Top::GetWinRatio(s), curve[s - 65]) << s;
  EXPECT_EQ(Top::GetWinRatio(130), 100);
}

// At the boundaries the draw cannot change the outcome; the condition's
// bonus draws only when its rate allows, each score on its own.
TEST_F(ContestRulesTest, TheJudgementAtItsBoundaries) {
  struct Case {
    int32_t condition, level0, level1, count;
    int32_t minScore0, maxScore0;
    bool alwaysWin, alwaysLose;
  };
  for (const Case& c : {Case{CitizenCondition::ID::TIRED, 100, 120, 2, 100, 100, true, false},
                        Case{CitizenCondition::ID::TIRED, 64, 65, 2, 64, 64, false, true},
                        Case{CitizenCondition::ID::SICK, 60, 60, 2, 60, 60, false, true},
                        Case{CitizenCondition::ID::NORMAL, 50, 50, 2, 50, 52, false, true},
                        Case{CitizenCondition::ID::FINE, 50, 50, 2, 50, 54, false, true},
                        Case{CitizenCondition::ID::FINE, 96, 96, 2, 96, 100, false, false},
                        // One judged parameter: judged on that one alone.
                        Case{CitizenCondition::ID::TIRED, 100, 0, 1, 100, 100, true, false},
                        Case{CitizenCondition::ID::TIRED, 64, 0, 1, 64, 64, false, true},
                        // None: nothing to win with.
                        Case{CitizenCondition::ID::TIRED, 100, 100, 0, 0, 0, false, true}}) {
    SCOPED_TRACE(c.level0 * 1000 + c.condition * 10 + c.count);
    int wins = 0;
    for (int32_t seed = 0; seed < 40; ++seed) {
      LibRandom::Randomize(seed);
      const int32_t levels[2] = {c.level0, c.level1};
      int32_t scores[2] = {-1, -1};
      wins += Top::GetContestResult(c.condition, levels, scores, c.count) == R::SUCCESS ? 1 : 0;
      EXPECT_GE(scores[0], c.minScore0);
      EXPECT_LE(scores[0], c.maxScore0);
      if (c.count < 2) {
        EXPECT_EQ(scores[1], 0);
      }
    }
    if (c.alwaysWin) {
      EXPECT_EQ(wins, 40);
    }
    if (c.alwaysLose) {
      EXPECT_EQ(wins, 0);
    }
  }
}

// The fit marks by level, and the unknown mark of a contest never entered
// in the first playthrough.
TEST_F(ContestRulesTest, TheFitMarks) {
  AppData& app = AppData::GetInstance();
  app.SetSaveI(AppData::SAVEI_GAME_LOOP_NUM, 1);
  struct Case {
    int32_t level, mark;
  };
  for (const Case& c : {Case{250, 0}, Case{100, 0}, Case{99, 1}, Case{70, 1}, Case{69, 2}, Case{35, 2}, Case{34, 3},
                        Case{0, 3}, Case{-5, 3}})
    EXPECT_EQ(Top::GetContestMarkFrame(*contest, c.level), c.mark) << c.level;
  app.SetSaveI(AppData::SAVEI_GAME_LOOP_NUM, 0);
  EXPECT_EQ(Top::GetContestMarkFrame(*contest, 100), 4);
  contest->joinCount_ = 1;
  EXPECT_EQ(Top::GetContestMarkFrame(*contest, 100), 0);
}

// The page of the bundled contest (one judged parameter): its cell and the
// second one cleared, the aura's 20, the balloon, the fee's digits.
TEST_F(ContestRulesTest, TheEntryShowsTheResidentAgainstItsContest) {
  struct Case {
    int32_t param, joins, points;
    bool aura;
    const char16_t* balloon;
    int32_t costImg, level;
  };
  const int32_t need = contest->data_->paramList_[1];
  for (const Case& c :
       {Case{need, 0, 100, false, u"行ってきます", 14, 100}, Case{need, 3, 100, false, u"優勝めざします", 14, 100},
        Case{need * 80 / 100, 3, 0, true, u"優勝めざします", 12, 100},
        Case{need / 2, 3, 9, false, u"自信なし", 12, 50}}) {
    SCOPED_TRACE(c.param * 10 + c.aura);
    citizen->param_[1]->value_ = c.param;
    citizen->aura_ = c.aura ? 0 : Citizen::AURA::NONE;
    contest->joinCount_ = c.joins;
    Fee().value_ = c.points;
    auto s = Open<Entry>(citizen, nullptr);
    EXPECT_EQ(s->paramNum_, 1);
    EXPECT_EQ(s->paramFrameList_[0], 1);
    EXPECT_EQ(s->paramValueList_[0], c.param);
    EXPECT_EQ(s->paramLevels_[0], c.level);
    EXPECT_EQ(s->paramFrameList_[1], 0);
    EXPECT_EQ(s->paramValueList_[1], 0);
    EXPECT_EQ(s->fukidashi_, String(c.balloon));
    EXPECT_EQ(s->costImgId_, c.costImg);
    EXPECT_EQ(s->costParamValue_, contest->data_->costPointValue_);
    EXPECT_EQ(s->contestName_, contest->data_->name_);
    EXPECT_FALSE(s->isDispPageNumber_);
    EXPECT_TRUE(s->viewItemBtn_);
  }
}

// An item used from the entry: the entry's item button opens the item
// list for its resident; once the item has acted and the list reloads, the
// entry reads the resident again, so a parameter raised past the contest's
// need turns a sure loss into a sure win. An item too weak leaves the loss.
TEST_F(ContestRulesTest, AnItemUsedAtTheEntryTipsTheJudgement) {
  struct Case {
    const char* name;
    int32_t gain;   // the item's value, used once
    int32_t level;  // the judged level after the use
    R result;
  };
  const int32_t need = contest->data_->paramList_[1];
  ASSERT_GT(need, 0);
  const int32_t start = need * 40 / 100;
  const Case cases[] = {
      {"no item: below the least average, lost", 0, start * 100 / need, R::FAILED},
      {"an item too weak: still lost", need / 10, (start + need / 10) * 100 / need, R::FAILED},
      {"an item reaching the need: won", need, (start + need) * 100 / need, R::SUCCESS},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Room above the contest's need for the item to act.
    auto level = std::make_shared<CitizenLevelData>(*citizen->levelData_);
    level->param_ = Array<Array<int32_t>>(4);
    for (int32_t k = 0; k < 4; ++k) {
      level->param_[k] = Array<int32_t>(2);
      level->param_[k][1] = need * 3;
    }
    citizen->levelData_ = level;
    citizen->param_[1]->value_ = start;
    citizen->aura_ = Citizen::AURA::NONE;
    citizen->condition_ = nullptr;
    contest->joinCount_ = 1;
    Fee().value_ = contest->data_->costPointValue_;
    auto d = std::make_shared<ItemData>();
    d->id_ = 950;
    d->category_ = ItemData::CATEGORY::CITIZEN_PARAM_2;
    d->value_ = c.gain;
    d->icon_ = 3;
    auto item = std::make_shared<Item>();
    item->Init(d);
    item->haveNum_ = 1;
    item->isFind_ = true;
    AppData::GetInstance().itemList_ = {item};

    auto s = Open<Entry>(citizen, nullptr);
    EXPECT_EQ(s->paramLevels_[0], start * 100 / need) << "before the item";
    ASSERT_TRUE(s->viewItemBtn_);
    s->OnClick(KeyID::_3);
    ASSERT_EQ(s->opened.size(), 1u);
    auto list = std::dynamic_pointer_cast<SubFormItemListSub>(s->opened[0]);
    ASSERT_TRUE(list) << "the item list opened for the resident";
    EXPECT_EQ(list->citizen_, citizen);
    if (c.gain > 0) {
      // The item acts through its use screen, which tells the list, which
      // tells the entry.
      auto use = Open<SubFormUseItemCitizenSub>(item, citizen, 1, nullptr, [list] { list->Reload(); });
      for (int i = 0; i < 300 && !use->isFixed_; ++i) Frame(*use);
      EXPECT_EQ(citizen->param_[1]->value_, start + c.gain) << "the item acted on the resident";
      EXPECT_EQ(item->haveNum_, 0);
    } else {
      list->Reload();
    }
    EXPECT_EQ(s->paramValueList_[0], citizen->param_[1]->value_) << "the entry read the resident again";
    EXPECT_EQ(s->paramLevels_[0], c.level);
    s->OnClick(KeyID::_1);
    ASSERT_TRUE(s->isExecuted_);
    EXPECT_EQ(s->result_, c.result);
    Entry::ForgetOpened();
  }
}

// Every resident asking for a contest is a page; the title counts them.
TEST_F(ContestRulesTest, EveryResidentAskingIsAPage) {
  auto second = Resident(u"rb");
  Resident(u"rc")->hobbyExp_ = 0;  // not asking
  auto s = Open<Entry>(second, nullptr);
  EXPECT_EQ(s->maxPage_, 2);
  EXPECT_EQ(s->pageNum_, 1);
  EXPECT_TRUE(s->isDispPageNumber_);
  EXPECT_EQ(s->citizen_, second);
  Frame(*s, Mask(KeyID::RIGHT));
  Frame(*s);
  EXPECT_EQ(s->pageNum_, 0);
  EXPECT_EQ(s->citizen_, citizen);
}

// Too few points: refused, nothing paid or counted, the screen stays.
// Exactly enough: paid to 0, counted, the performance opened, the entry
// closing.
TEST_F(ContestRulesTest, TheFeeIsRefusedOrPaid) {
  struct Case {
    int32_t points;
    bool departs;
  };
  const int32_t fee = contest->data_->costPointValue_;
  for (const Case& c : {Case{fee - 1, false}, Case{fee, true}}) {
    SCOPED_TRACE(c.points);
    Fee().value_ = c.points;
    contest->joinCount_ = 0;
    auto s = Open<Entry>(citizen, nullptr);
    s->OnClick(KeyID::_1);
    EXPECT_EQ(Fee().value_, c.departs ? 0 : c.points);
    EXPECT_EQ(contest->joinCount_, c.departs ? 1 : 0);
    EXPECT_EQ(s->isExecuted_, c.departs);
    EXPECT_EQ(s->opened.size(), c.departs ? 1u : 0u);
    EXPECT_EQ(sound->Count(AppData::SeContestDepart), c.departs ? 1 : 0);
    EXPECT_EQ(sound->Count(64), c.departs ? 0 : 1);
    for (int i = 0; i < 3; ++i) Frame(*s);
    EXPECT_EQ(Closing(*s), c.departs);
  }
}

// The outcome applied at the performance's end.
TEST_F(ContestRulesTest, TheOutcomeIsApplied) {
  struct Case {
    int32_t param, level;
    bool win, rankUp;
  };
  const int32_t need = contest->data_->paramList_[1];
  const int32_t top = Resident::GetLevelMax();
  for (const Case& c : {Case{need, 0, true, true}, Case{need, top, true, false}, Case{0, 0, false, false}}) {
    SCOPED_TRACE(c.param * 10 + c.level);
    int rankUps = 0;
    ScreenRegistry::Register(u"SubFormCitizenRankUpSub", [&rankUps](const ScreenRequest&) -> ScreenRegistry::FormRef {
      ++rankUps;
      return SubForm::Create<SubFormContestTop>();
    });
    AppData& app = AppData::GetInstance();
    app.SetSaveI(AppData::SAVEI_CONTEST_WIN_COUNT, 998);
    app.SetSaveI(AppData::SAVEI_CITIZEN_LEVEL_MAX_COUNT, 0);
    citizen->param_[1]->value_ = c.param;
    citizen->levelData_ = std::make_shared<CitizenLevelData>(*Data::GetInstance().citizenLevelData().TryAt(c.level));
    citizen->hobbyExp_ = 7;
    Fee().value_ = 100;
    int reports = 0;
    bool won = false;
    auto s = Open<Entry>(contest, citizen);
    auto entry = std::static_pointer_cast<Entry>(s);
    // The single-page entry has no callback; the judgement is the rules'.
    s->OnClick(KeyID::_1);
    ASSERT_EQ(s->opened.size(), 1u);
    EXPECT_EQ(s->result_ == R::SUCCESS, c.win);
    auto show = std::static_pointer_cast<SubFormContestExecutedSub>(s->opened[0]);
    show->SetCallback([&, entry] {
      ++reports;
      won = entry->result_ == R::SUCCESS;
    });
    Perform(*show);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(won, c.win);
    EXPECT_EQ(Fee().value_, 100 - contest->data_->costPointValue_);
    EXPECT_EQ(show->scoreGaugeFrame_ == SubFormContestExecutedSub::GAUGE_NUM, c.win);
  }
}

// The outcome's effects, through the entry's own end-of-show step.
TEST_F(ContestRulesTest, AWinRaisesTheLevelAndTheMaxima) {
  struct Case {
    int32_t param, level;
    bool win;
  };
  const int32_t need = contest->data_->paramList_[1];
  const int32_t top = Resident::GetLevelMax();
  for (const Case& c : {Case{need, 0, true}, Case{need, top - 1, true}, Case{need, top, true}, Case{0, 0, false}}) {
    SCOPED_TRACE(c.param * 10 + c.level);
    int rankUps = 0;
    ScreenRegistry::Register(u"SubFormCitizenRankUpSub", [&rankUps](const ScreenRequest&) -> ScreenRegistry::FormRef {
      ++rankUps;
      return SubForm::Create<SubFormContestTop>();
    });
    AppData& app = AppData::GetInstance();
    app.SetSaveI(AppData::SAVEI_CONTEST_WIN_COUNT, 998);
    app.SetSaveI(AppData::SAVEI_CITIZEN_LEVEL_MAX_COUNT, 0);
    citizen->param_[1]->value_ = c.param;
    citizen->levelData_ = std::make_shared<CitizenLevelData>(*Data::GetInstance().citizenLevelData().TryAt(c.level));
    const int32_t full = Resident::GetHobbyExpMax(*citizen);
    citizen->hobbyExp_ = full;
    for (int32_t i = 0; i < 4; ++i) citizen->param_[i]->valueMax_ = 100;
    Fee().value_ = 100;
    // The bundled win's script gives 20 of the fourth points (PTS4).
    ASSERT_GE(app.pointList_.size(), 4u);
    app.pointList_[3]->value_ = 5;
    // The single-page entry (a resident at the top level asks for nothing).
    auto s = Open<Entry>(contest, citizen);
    s->OnClick(KeyID::_1);
    ASSERT_EQ(s->opened.size(), 1u);
    EXPECT_EQ(s->result_ == R::SUCCESS, c.win);
    Perform(*std::static_pointer_cast<SubFormContestExecutedSub>(s->opened[0]));
    // The result screen of the outcome, then (after a win below the top)
    // the celebration below it.
    ASSERT_GE(s->opened.size(), 2u);
    auto result = std::dynamic_pointer_cast<SubFormContestResultSub>(s->opened[1]);
    ASSERT_TRUE(result);
    using RE = SubFormContestResult::TimeLineEventId;
    EXPECT_EQ(result->GetTimeLineEventId(), c.win ? RE::win : RE::lose);
    const bool raised = c.win && c.level < top;
    EXPECT_EQ(rankUps, raised ? 1 : 0);
    EXPECT_EQ(citizen->GetLevel(), raised ? c.level + 1 : c.level);
    EXPECT_EQ(citizen->hobbyExp_, raised && c.level + 1 < top ? 0 : full);
    EXPECT_EQ(app.SaveI(AppData::SAVEI_CITIZEN_LEVEL_MAX_COUNT), raised && c.level + 1 == top ? 1 : 0);
    EXPECT_EQ(app.SaveI(AppData::SAVEI_CONTEST_WIN_COUNT), c.win ? 999 : 998);
    EXPECT_EQ(app.pointList_[3]->value_, c.win ? 25 : 5);
    for (int32_t i = 0; i < 4; ++i)
      EXPECT_EQ(citizen->param_[i]->valueMax_, 100 + (c.win ? contest->data_->addParamMaxList_[i] : 0)) << i;
    // A second win stops the counter at 999.
    EXPECT_LE(app.SaveI(AppData::SAVEI_CONTEST_WIN_COUNT), 999);
  }
}

// The staging: points of at most 8, fillers up to 25, all landed by the
// end; the gauge full only for a win, a loss at 95 ending at 19.
// The entry's parameter cells, the show's parameter row and the race's
// runners are for show: a tap that decides one of their rows closes none
// of them (the show closed so would leave its outcome unapplied, the fee
// paid).
TEST_F(ContestRulesTest, ADecidedRowClosesNoContestScreen) {
  const int32_t scores[2] = {60, 0};
  Array<int32_t> ids(2);
  ids[0] = 1, ids[1] = 0;
  const std::vector<std::pair<const char*, std::shared_ptr<SubFormEx>>> screens = {
      {"entry", Open<Entry>(citizen, nullptr)},
      {"show", Open<SubFormContestExecutedSub>(SubFormContestExecutedSub::RESULT::SUCCESS, contest, citizen, scores,
                                               ids, nullptr)},
      {"race", Open<SubFormMarathonExecutedSub>(contest, citizen)}};
  for (const auto& [name, s] : screens) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(s->OnSelectedScrollListOrTab(0));
    Frame(*s);
    EXPECT_FALSE(Closing(*s));
  }
}

TEST_F(ContestRulesTest, ThePerformanceStagesTheOutcome) {
  struct Case {
    SubFormContestExecutedSub::RESULT result;
    int32_t s0, s1;
    size_t points, fillers;
    int32_t gauge;
  };
  using X = SubFormContestExecutedSub::RESULT;
  for (const Case& c : {Case{X::SUCCESS, 100, 100, 26, 0, 20}, Case{X::SUCCESS, 70, 70, 18, 7, 20},
                        Case{X::FAILED, 95, 95, 24, 1, 19}, Case{X::FAILED, 0, 40, 5, 20, 4}}) {
    SCOPED_TRACE(c.s0 * 1000 + c.s1);
    for (int32_t seed : {1, 2, 3}) {
      LibRandom::Randomize(seed);
      const int32_t scores[2] = {c.s0, c.s1};
      Array<int32_t> ids(2);
      ids[0] = 1, ids[1] = 2;
      bool ended = false;
      auto show = SubForm::Create<SubFormContestExecutedSub>(c.result, contest, citizen, scores, ids,
                                                             [&ended] { ended = true; });
      size_t scoring = 0, fillers = 0;
      int32_t total = 0;
      for (const auto& p : show->points_) {
        (p.IsSuccess() ? scoring : fillers) += 1;
        total += p.score_;
        EXPECT_LE(p.score_, 8);
        EXPECT_LE(p.delay_ + p.duration_, 90);
      }
      EXPECT_EQ(scoring, c.points);
      EXPECT_EQ(fillers, c.fillers);
      EXPECT_EQ(total, c.s0 + c.s1);
      Perform(*show);
      EXPECT_TRUE(ended);
      EXPECT_EQ(show->scoreGaugeFrame_, c.gauge);
      EXPECT_EQ(show->jdgPoint_, (c.s0 + c.s1) / 2);
      if (c.s0 == 0) {
        EXPECT_FLOAT_EQ(show->paramGaugeValueList_[0], 0.0f);
      }
    }
  }
}

// The maker by name: the entry of a resident asking, on its page; none for
// a resident who is gone or asks for nothing. The request handler's seam
// asks for it by the resident's id.
TEST_F(ContestRulesTest, TheEntryIsMadeForAResidentAsking) {
  RegisterContestScreens();
  auto make = ScreenRegistry::Find(u"SubFormContestTopSub");
  ASSERT_TRUE(make);
  bool reported = false;
  auto form = make(ScreenRequest{u"SubFormContestTopSub", {}, citizen->id_, [&](bool) { reported = true; }});
  auto entry = std::dynamic_pointer_cast<SubFormContestTopSub>(form);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->citizen_, citizen);
  EXPECT_EQ(entry->contest_, contest);
  EXPECT_FALSE(reported);
  EXPECT_EQ(make(ScreenRequest{u"SubFormContestTopSub", {}, u"nobody"}), nullptr);
  citizen->hobbyExp_ = 0;
  EXPECT_EQ(make(ScreenRequest{u"SubFormContestTopSub", {}, citizen->id_}), nullptr);
  // A contest record the tables lack: the page shows nothing and departs nowhere.
  citizen->hobbyExp_ = Resident::GetHobbyExpMax(*citizen);
  auto empty = std::make_shared<Contest>();
  auto s = Open<Entry>(empty, citizen);
  s->OnClick(KeyID::_1);
  EXPECT_TRUE(s->opened.empty());
  EXPECT_FALSE(s->isExecuted_);
}

// Every button is reached from the first focus by the arrows alone: the
// row's cells, the item button and the start button.
TEST_F(ContestRulesTest, EveryButtonIsReachedByKeys) {
  Fee().value_ = 100;
  auto s = Open<Entry>(contest, citizen);
  std::set<int32_t> seen;
  for (KeyID k : {KeyID::DOWN, KeyID::DOWN, KeyID::DOWN, KeyID::UP, KeyID::UP, KeyID::UP, KeyID::DOWN, KeyID::DOWN}) {
    Frame(*s, Mask(k));
    Frame(*s);
    seen.insert(s->KeyFocus_().GetFocusUId());
  }
  EXPECT_TRUE(seen.count(SubFormContestTop::START_BUTTON)) << "the start button";
  EXPECT_TRUE(seen.count(SubFormContestTop::ITEM_BUTTON)) << "the item button";
  // The start button by the select key on it: the fee is paid.
  for (int i = 0; i < 6 && s->KeyFocus_().GetFocusUId() != SubFormContestTop::START_BUTTON; ++i) {
    Frame(*s, Mask(KeyID::DOWN));
    Frame(*s);
  }
  ASSERT_EQ(s->KeyFocus_().GetFocusUId(), SubFormContestTop::START_BUTTON);
  for (int i = 0; i < 2 && s->opened.empty(); ++i) {
    Frame(*s, Mask(KeyID::SELECT));
    Frame(*s);
  }
  EXPECT_EQ(s->opened.size(), 1u);
  EXPECT_EQ(Fee().value_, 100 - contest->data_->costPointValue_);
}

}  // namespace contest_rules_test
