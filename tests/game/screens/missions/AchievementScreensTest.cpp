// The achievement screen and its hints: the rates as the categories count
// them (floored, the generation's past 100), trophies and marks, the
// description following the selection, the celebration and its fanfare
// only when every category is complete, the hints opened only for an
// incomplete buildings or residents row; the hints' rows (building types
// not found, dummies left out, their tabs and scales; resident types that
// can come and do not live here, their looks, gauges and marks) and the
// count; the maker by the name the menu asks for.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/graphics/RecordingGraphics.h"
#include "game/data/ChipModelData.h"
#include "game/data/CitizenTables.h"
#include "game/data/Data.h"
#include "game/data/OwnerTables.h"
#include "game/forms/layout/Res.h"
#include "game/map/ChipModel.h"
#include "game/people/PeopleRecords.h"
#include "game/screens/missions/MissionScreens.h"
#include "game/screens/missions/SubFormAchievement.h"
#include "game/screens/missions/SubFormAchivementHInt.h"
#include "game/state/Medal.h"
#include "game/state/Owner.h"
#include "game/state/TownMeeting.h"
#include "tests/game/screens/reports/ReportsFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace achievement_screens_test {

using A = SubFormAchievement;
using ID = AchievementData::ID;

// Stands in for the town's counting so a test can set any rate directly, without buildings,
// residents or cells on a map.
class CountingTown : public YearlyTown {
 public:
  // Each pair is the number reached followed by the total; all start at zero, which the screen
  // must also cope with.
  std::array<int64_t, 2> chips{0, 0}, residents{0, 0}, cells{0, 0};
  std::array<int64_t, 2> ChipModelFindCounts() override { return chips; }
  std::array<int64_t, 2> PreCitizenLivingCounts() override { return residents; }
  std::array<int64_t, 2> OpenCellCounts() override { return cells; }
};

// Records the screens it is asked to present and does not pass them on, so a test can inspect the
// hints while the achievement screen stays on top.
class Screen : public SubFormAchievementSub {
 public:
  std::vector<std::shared_ptr<stage::form::FormBase>> opened;

 protected:
  void Present(const std::shared_ptr<FormBase>& f) override { opened.push_back(f); }
};

class AchievementScreensTest : public ReportScreenTest {
 protected:
  std::shared_ptr<CountingTown> town = std::make_shared<CountingTown>();
  // Declared after `town` because members are initialised in order and the scope needs the
  // finished object. It keeps the counting town installed for the life of the fixture.
  ScopedService<TownServices> countingScope{town};

  void SetUp() override {
    ReportScreenTest::SetUp();
    app().InitProgress();
    // With these lists emptied, only the records a test adds count towards the meeting, owner and
    // medal categories.
    app().townMeetingList_.clear();
    app().ownerList_.clear();
    app().medalList_.clear();
  }
  static AppData& app() { return AppData::GetInstance(); }
  // Every category at its target (`all`), or none reached.
  void Everything(bool all) {
    town->chips = {all ? 3 : 1, 3};
    town->residents = {all ? 2 : 0, 2};
    town->cells = {all ? 10 : 5, 10};
    auto meeting = std::make_shared<TownMeeting>();
    meeting->Init(std::make_shared<TownMeetingData>());
    meeting->isExecuted_ = all;
    app().townMeetingList_ = {meeting};
    auto owner = std::make_shared<Owner>();
    owner->data_ = std::make_shared<OwnerData>();
    owner->isFind_ = all;
    app().ownerList_ = {owner};
    auto d = std::make_shared<MedalData>();
    d->type_ = MedalData::TYPE::WEDDING_NUM;
    // A condition of 0 is met without any wedding, while 5 is out of reach in this empty town.
    d->cond_ = all ? 0 : 5;
    auto medal = std::make_shared<Medal>();
    medal->Init(d);
    app().medalList_ = {medal};
    // Read from the bundled table, so the helper still hits the target exactly when the data
    // changes.
    const int32_t target = Data::GetInstance().achievementData().TryAt(ID::CITIZEN_GENERATION)->value_;
    app().SetSaveI(AppData::SAVEI_BEST_CITIZEN_GENERATION, all ? target : 0);
  }
  std::shared_ptr<Screen> Open() {
    auto s = SubForm::Create<Screen>();
    host->top = s;
    s->Init();
    return s;
  }
  // The texts drawn in one frame of `s`.
  bool Drew(LayoutScreen& s, const std::string& t) {
    stage::ui::RecordingGraphics rg;
    view->ClearTouchComponent();
    view->BeginTouchRegist(rg);
    s.Draw(rg);
    for (const auto& c : rg.Calls())
      if (c.find(t) != std::string::npos) return true;
    return false;
  }
};

TEST_F(AchievementScreensTest, RatesAreFlooredAndCompleteFromAHundred) {
  Everything(false);
  struct Case {
    const char* name;
    std::array<int64_t, 2> chips;
    // -1 stands for one and a half times the target, which is known only once the table is loaded;
    // other values are saved as they are.
    int32_t generation;
    // The rates pin the floored fraction, not exact integer arithmetic: 53 of 100 is expected as
    // 52 and 59 of 100 as 58, where an integer division would give 53 and 59. 199 of 200 must stay
    // at 99 and not round up to complete.
    int32_t buildingRate, generationRate;
    bool buildingComplete, generationComplete;
  } cases[] = {
      {"53 of 100", {53, 100}, 0, 52, 0, false, false},
      {"59 of 100", {59, 100}, 0, 58, 0, false, false},
      {"199 of 200", {199, 200}, 0, 99, 0, false, false},
      {"n of n, a generation past its target", {7, 7}, -1, 100, 150, true, true},
      {"nothing to count", {0, 0}, 0, 0, 0, false, false},
  };
  const int32_t target = Data::GetInstance().achievementData().TryAt(ID::CITIZEN_GENERATION)->value_;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    town->chips = c.chips;
    app().SetSaveI(AppData::SAVEI_BEST_CITIZEN_GENERATION, c.generation < 0 ? target * 3 / 2 : c.generation);
    auto s = Open();
    ASSERT_EQ(s->achievementRateList_.Length(), 7) << "one row a category";
    EXPECT_EQ(s->achievementRateList_[ID::BUILDING], c.buildingRate);
    EXPECT_EQ(s->isAchievementCompleteList_[ID::BUILDING], c.buildingComplete);
    EXPECT_EQ(s->trophyFrameList_[ID::BUILDING], c.buildingComplete ? 1 : 0);
    // Only an even target gives exactly 150. With a target of 5 the saved value would be 7 and the
    // rate 140, so the figure is not compared then.
    if (target % 2 == 0) {
      EXPECT_EQ(s->achievementRateList_[ID::CITIZEN_GENERATION], c.generationRate);
    }
    EXPECT_EQ(s->isAchievementCompleteList_[ID::CITIZEN_GENERATION], c.generationComplete);
    // The other categories stay unfinished throughout, so even the row completing both buildings
    // and generation must not count as everything.
    EXPECT_FALSE(s->isAllAchievementComplete_);
  }
}

TEST_F(AchievementScreensTest, OnlyCompletingEveryCategoryIsCelebratedWithOneFanfare) {
  for (const bool all : {false, true}) {
    SCOPED_TRACE(all ? "every category" : "none");
    Everything(all);
    // The sound recorder is shared by both passes; cleared here, it holds only what this screen
    // plays.
    reportSound->jingles.clear();
    auto s = Open();
    EXPECT_EQ(s->isAllAchievementComplete_, all);
    for (int32_t i = 0; i < 7; ++i) EXPECT_EQ(s->trophyFrameList_[i], all ? 1 : 0);
    // The flags latch over the 80 frames, because an element may be shown in only some of them.
    // For the unfinished pass this means it was never shown at all.
    bool ribbon = false, confetti = false, text = false;
    for (int i = 0; i < 80; ++i) {
      Frame(*s);
      DrawList(*s);
      ribbon = ribbon || s->Elem(A::kRibbon).shownThisFrame;
      confetti = confetti || s->Elem(A::kConfetti).shownThisFrame;
      text = text || s->Elem(A::kRibbonText).shownThisFrame;
    }
    for (int16_t uid : A::kTrophies) EXPECT_EQ(s->Elem(uid).drawn.frame, all ? 1 : 0) << "trophy " << uid;
    EXPECT_EQ(ribbon, all);
    EXPECT_EQ(confetti, all);
    EXPECT_EQ(text, all);
    // Counted after all 80 frames, so a fanfare started again on a later frame would fail here
    // too.
    EXPECT_EQ(reportSound->jingles.size(), all ? 1u : 0u);
    if (all) {
      EXPECT_EQ(reportSound->jingles[0][0], AppData::JingleAchievementComplete);
    }
    if (all) {
      EXPECT_TRUE(Drew(*s, "全て達成しました!"));
    }
  }
}

TEST_F(AchievementScreensTest, OnlyAnIncompleteBuildingsOrResidentsRowOpensItsHints) {
  Everything(false);
  // Overrides the helper's 1 of 3 so that the buildings row is complete while the residents row
  // stays at 0 of 2. That separates the two conditions: the right kind of row, and something still
  // missing.
  town->chips = {3, 3};  // buildings complete
  struct Case {
    int32_t row;
    bool opens;
  } cases[] = {{ID::BUILDING, false},
               {ID::CITIZEN, true},
               {ID::TOWN_MEETING, false},
               {ID::OWNER, false},
               {ID::CITIZEN_GENERATION, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    auto s = Open();
    s->OnSelectedScrollList(c.row);
    // An assertion that stops the test, since the next check reads the first opened screen.
    ASSERT_EQ(s->opened.size(), c.opens ? 1u : 0u);
    if (c.opens) {
      EXPECT_NE(std::dynamic_pointer_cast<SubFormAchivementHIntSub>(s->opened[0]), nullptr);
    }
    // Selecting a row never closes the achievement screen, whether or not hints were opened over
    // it.
    EXPECT_FALSE(Closing(*s));
  }
  town->chips = {2, 3};
  auto s = Open();
  s->OnSelectedScrollList(ID::BUILDING);
  EXPECT_EQ(s->opened.size(), 1u) << "incomplete, the buildings row lists what is missing";
}

TEST_F(AchievementScreensTest, TheDescriptionFollowsTheSelectedRow) {
  Everything(false);
  auto s = Open();
  const auto& table = Data::GetInstance().achievementData();
  EXPECT_EQ(s->achievementIntro_.ToUtf8(), table.TryAt(0)->GetIntro().ToUtf8());
  for (int i = 0; i < 12; ++i) Frame(*s);
  Frame(*s, Mask(SubFormEx::KeyID::DOWN));
  for (int i = 0; i < 3; ++i) Frame(*s);
  // The selected row is taken from the list itself, so the check compares the text with whatever
  // row the key press led to.
  const int32_t row = s->List()->GetSelectId(true);
  ASSERT_GE(row, 0);
  EXPECT_EQ(s->achievementIntro_.ToUtf8(), table.TryAt(row)->GetIntro().ToUtf8());
}

TEST_F(AchievementScreensTest, TheBuildingHintsListTheTypesNotFound) {
  // Of the four types, the second is left out as a dummy and the third as already found, which
  // leaves the first and the last in their original order.
  struct Type {
    bool dummy, found;
    int32_t tab, size;
  } types[] = {{false, false, 2, 0}, {true, false, 0, 0}, {false, true, 1, 1}, {false, false, 5, 3}};
  // The loaded types are removed, or every one not yet found would appear among the hints.
  app().chipModelList_.clear();
  int32_t id = 0;
  for (const auto& t : types) {
    // A copy of the flower bed's record (its pictures).
    auto d = std::make_shared<ChipModelData>(ChipModelData::GetData(8000));
    d->id_ = 90000 + id;
    // The counter moves on here, after the id above has used it, so id 90000 belongs to "type 0"
    // and 90003 to "type 3".
    d->name_ = String::FromUtf8("type " + std::to_string(id++));
    d->isDummy_ = t.dummy, d->tab_ = t.tab, d->size_ = t.size;
    auto m = std::make_shared<ChipModel>();
    m->data_ = d;
    m->isFind_ = t.found;
    app().chipModelList_.push_back(m);
  }
  auto s = SubForm::Create<SubFormAchivementHIntSub>(ID::BUILDING);
  EXPECT_TRUE(s->viewChip_);
  EXPECT_FALSE(s->viewCitizen_);
  // The rows are complete as soon as the screen is created, before Init() runs.
  ASSERT_EQ(s->remain_, 2);
  EXPECT_EQ(s->nameList_[0].ToUtf8(), "type 0");
  EXPECT_EQ(s->tagList_[0].ToUtf8(), "設備");
  EXPECT_EQ(s->nameList_[1].ToUtf8(), "type 3");
  // Tab 5 becomes 5 % 4 = 1, while the first type's tab 2 is used as it is.
  EXPECT_EQ(s->tagList_[1].ToUtf8(), "店舗") << "the tab taken modulo four";
  // The scale falls with the building's size: 0.70 for size 0 and 0.18 for size 3.
  EXPECT_FLOAT_EQ(s->chipScaleList_[0], 0.70f);
  EXPECT_FLOAT_EQ(s->chipScaleList_[1], 0.18f);
  host->top = s;
  s->Init();
  while (s->LoopCounterEx() <= 8 && !s->IsFinished()) Frame(*s);
  EXPECT_TRUE(Drew(*s, "残り 2"));
}

TEST_F(AchievementScreensTest, TheResidentHintsShowTheirLooksGaugesAndMarks) {
  // Kinds made from the first bundled resident's record (its pictures).
  struct Kind {
    const char* name;
    int32_t type, mapId;
    bool living, find, visible, satisfied, special;
    int32_t gender;
    // `listed` says whether the kind gets a row, `gauge` whether its satisfaction is shown, and
    // `adult` whether its own picture replaces the not-found one.
    bool listed, gauge, adult;
    int32_t gaugeImg;
  } kinds[] = {
      {"never seen", CitizenData::TYPE::CITIZEN, -1, false, false, false, false, false, 0, true, false, false, 0},
      {"found, a special kind", CitizenData::TYPE::CITIZEN, -1, false, true, false, false, true, 1, true, true, false,
       25},
      {"found, a woman", CitizenData::TYPE::CITIZEN, 0, false, true, false, false, false, 1, true, true, false, 24},
      {"found and satisfied, a man", CitizenData::TYPE::CITIZEN, -1, false, true, false, true, false, 0, true, true,
       true, 23},
      {"carried over, not found again", CitizenData::TYPE::CITIZEN, -1, false, false, true, false, false, 0, true,
       false, true, 0},
      {"another map's", CitizenData::TYPE::CITIZEN, 7, false, false, false, false, false, 0, false, false, false, 0},
      {"a tourist", CitizenData::TYPE::TOURIST, -1, false, false, false, false, false, 0, false, false, false, 0},
      {"living here", CitizenData::TYPE::CITIZEN, -1, true, true, false, false, false, 0, false, false, false, 0},
  };
  app().preCitizenList_.clear();
  int32_t number = 1;
  for (const auto& k : kinds) {
    auto d = std::make_shared<CitizenData>(CitizenData::GetData(0));
    d->type_ = k.type, d->mapId_ = k.mapId, d->isSpecial_ = k.special, d->gender_ = k.gender;
    // Numbers run from 1 in table order, which is why the tag expected below is the index plus
    // one.
    d->number_ = number++;
    d->satisfactionMax_ = 4;
    auto pc = std::make_shared<PreCitizen>();
    pc->Init(d);
    pc->isLiving_ = k.living, pc->isFind_ = k.find, pc->isVisible_ = k.visible;
    // The flag and the value are set together: 4 of 4 for a satisfied kind, 1 of 4 for the others.
    pc->isSatisfactionMax_ = k.satisfied, pc->satisfaction_ = k.satisfied ? 4 : 1;
    app().preCitizenList_.push_back(pc);
  }
  auto s = SubForm::Create<SubFormAchivementHIntSub>(ID::CITIZEN);
  EXPECT_TRUE(s->viewCitizen_);
  EXPECT_FALSE(s->viewChip_);
  // Eight kinds less the other map's, the tourist and the one living here.
  ASSERT_EQ(s->remain_, 5);
  // Counts the screen's rows separately from the table's index, because kinds that are not listed
  // have no row.
  int32_t row = 0;
  for (size_t i = 0; i < std::size(kinds); ++i) {
    const auto& k = kinds[i];
    if (!k.listed) continue;
    SCOPED_TRACE(k.name);
    EXPECT_EQ(s->tagList_[row].ToUtf8(), "#" + std::to_string(i + 1));
    EXPECT_EQ(s->nameList_[row].ToUtf8(), "");
    EXPECT_EQ(s->viewGaugeList_[row], k.gauge);
    // Being found is not enough for the real face and body: the special kind and the woman are
    // found yet keep the not-found pictures. Only the satisfied man and the kind carried over show
    // their own.
    EXPECT_EQ(s->citizenHeadImgIdList_[row] == Res::RESHUMAN_IMG::NOTFOUND_FACE_00, !k.adult);
    EXPECT_EQ(s->citizenBodyImgIdList_[row] == Res::RESHUMAN_IMG::NOTFOUND_BODY_00, !k.adult);
    if (k.gauge) {
      // The gauge is in thousandths of the maximum: 4 of 4 gives 1000, 1 of 4 gives 250.
      EXPECT_EQ(s->gaugeList_[row], k.satisfied ? 1000 : 250);
    }
    if (k.gauge) {
      // The special mark goes before gender: the special kind has gender 1 like the woman, yet
      // gets image 25 where she gets 24.
      EXPECT_EQ(s->gaugeImgIdList_[row], k.gaugeImg);
    }
    ++row;
  }
  host->top = s;
  s->Init();
  while (s->LoopCounterEx() <= 8 && !s->IsFinished()) Frame(*s);
  EXPECT_TRUE(Drew(*s, "未発見"));
  EXPECT_TRUE(Drew(*s, "満足度"));
  EXPECT_TRUE(Drew(*s, "残り 5"));
}

TEST_F(AchievementScreensTest, TheAchievementsAreMadeByTheNameTheMenuAsksFor) {
  RegisterMissionScreens();
  const auto maker = ScreenRegistry::Find(String(u"SubFormAchievementSub"));
  // Checked before the call, since an unknown name would leave nothing to invoke. The request
  // needs neither numbers nor text for this screen.
  ASSERT_TRUE(maker);
  EXPECT_NE(std::dynamic_pointer_cast<SubFormAchievementSub>(
                maker(ScreenRequest{String(u"SubFormAchievementSub"), {}, String()})),
            nullptr);
}

}  // namespace achievement_screens_test
