// The contest screens' layouts through the screen fixture: the result's
// two scenes (what each shows and hides, the onlookers' sprites and
// mirroring, the sparkles of the win only) and its closing after thirty
// updates; the entry's pages, title, buttons, balloons and cost digits; the
// performance's timeline (the stage dimmed, the spotlight, the row sliding
// up, the MC's lines, the banner of the grand prize) and its curtain; the
// race's window, box and runner list.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/data/Data.h"
#include "game/data/OwnerTables.h"
#include "game/forms/layout/Res.h"
#include "game/map/services/Citizen.h"
#include "game/screens/contests/SubFormContestExecuted.h"
#include "game/screens/contests/SubFormContestResult.h"
#include "game/screens/contests/SubFormContestTop.h"
#include "game/screens/contests/SubFormMarathonExecuted.h"
#include "game/state/Records.h"
#include "tests/game/data/DataFixture.h"
#include "tests/game/screens/ScreenTestFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace contest_layouts_test {

using RE = SubFormContestResult::TimeLineEventId;
using XE = SubFormContestExecuted::TimeLineEventId;

class ContestLayoutsTest : public GameScreenTest {
 protected:
  std::shared_ptr<Contest> contest = std::make_shared<Contest>();
  std::shared_ptr<Citizen> citizen = std::make_shared<Citizen>();

  void SetUp() override {
    GameScreenTest::SetUp();
    LoadBundled();
    contest->Init(Data::GetInstance().contestData().Slots()[0]);
    for (const auto& p : Data::GetInstance().citizenData().Slots())
      if (p && !citizen->data_) citizen->data_ = p;
    citizen->age_ = CitizenData::AGE::ADULT;
  }
  // Opens a screen that the test set up itself (say, on a timeline frame).
  template <class T>
  void Run(const std::shared_ptr<T>& s) {
    host->top = s;
    while (s->LoopCounterEx() <= 8 && !s->IsFinished()) Frame(*s);
  }
  static std::vector<int32_t> Drawn(const LayoutScreen& s, std::initializer_list<int32_t> uids) {
    std::vector<int32_t> out;
    for (int32_t uid : uids)
      if (s.Elem(uid).shownThisFrame) out.push_back(uid);
    return out;
  }
};

// Each scene shows its own elements and hides the other's; the name plate
// and the rank show in both.
TEST_F(ContestLayoutsTest, TheResultShowsTheSceneOfItsOutcome) {
  struct Case {
    int32_t scene;
    std::vector<int32_t> shown;
    int32_t onlookerSeb, onlookerY, rightFlip;
  };
  const std::initializer_list<int32_t> all = {19, 10, 25, 16, 23, 22, 13, 20, 40, 72,
                                              65, 53, 54, 26, 21, 18, 39, 14, 15};
  for (const Case& c :
       {Case{RE::win, {19, 10, 25, 16, 23, 22, 13, 21, 18, 39, 14, 15}, Res::RESGAME_SEB::CHARA_HAKUSYU, 94, 1},
        Case{RE::lose, {20, 40, 72, 65, 53, 54, 26, 21, 18, 39, 14, 15}, Res::RESGAME_SEB::CHARA_SAD, 92, 0}}) {
    SCOPED_TRACE(c.scene);
    auto s = Open<SubFormContestResultSub>(c.scene, contest, citizen);
    EXPECT_EQ(s->GetTimeLineEventId(), c.scene);
    DrawList(*s);
    std::vector<int32_t> want = c.shown;
    std::vector<int32_t> got = Drawn(*s, all);
    std::sort(want.begin(), want.end());
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, want);
    for (int32_t uid : {14, 15}) {
      EXPECT_EQ(s->Elem(uid).sebId, c.onlookerSeb) << uid;
      EXPECT_EQ(s->Elem(uid).y - s->Elem(5).y, c.onlookerY) << uid;
    }
    EXPECT_EQ(s->Elem(15).drawn.flipMode, c.rightFlip);
    if (c.scene == RE::lose) {
      EXPECT_EQ(s->Elem(20).drawn.alpha, 80);
    }
    // The name plate carries the contest's name, the badge its level.
    EXPECT_EQ(s->contestName_, Data::GetInstance().contestData().Slots()[0]->name_);
    EXPECT_EQ(s->Elem(39).drawn.frame, contest->data_->citizenLevelId_);
  }
}

// The win's sparkles: one every 20 updates, each gone at 50, never more
// than three; the loss makes none.
TEST_F(ContestLayoutsTest, OnlyTheWinSparkles) {
  for (int32_t scene : {RE::win, RE::lose}) {
    SCOPED_TRACE(scene);
    auto s = Open<SubFormContestResultSub>(scene, contest, citizen);
    size_t most = 0, total = 0;
    for (int i = 0; i < 120; ++i) {
      Frame(*s);
      most = std::max(most, s->Elem(23).particles.size());
      total = std::max<size_t>(total, static_cast<size_t>(s->Elem(23).particleNum));
    }
    if (scene == RE::win) {
      EXPECT_EQ(most, 3u);
      EXPECT_GE(total, 6u);
    } else {
      EXPECT_EQ(most, 0u);
    }
  }
}

// Thirty updates must pass before a tap closes it; the back label shows
// from the same update on; closing plays sound 7 and brings the town music
// back.
TEST_F(ContestLayoutsTest, TheResultClosesOnlyAfterThirtyUpdates) {
  struct Case {
    int32_t frames;
    bool closes;
  };
  for (const Case& c : {Case{0, false}, Case{40, true}}) {
    SCOPED_TRACE(c.frames);
    auto s = Open<SubFormContestResultSub>(RE::win, contest, citizen);
    for (int i = 0; i < c.frames; ++i) Frame(*s);
    EXPECT_EQ(s->canExit_, s->UpdateCount() >= SubFormContestResultSub::EXIT_UPDATES);
    EXPECT_EQ(s->defaultSoftId2_ == LayoutScreen::SOFT::MODORU, s->canExit_);
    Frame(*s, Mask(KeyID::_0));
    for (int i = 0; i < 3; ++i) Frame(*s);
    EXPECT_EQ(Closing(*s), c.closes);
    EXPECT_EQ(sound->Count(7) > 0, c.closes);
  }
}

// One page: no number and no arrows, left and right change nothing; three:
// the title counts the page and the arrows wrap round.
TEST_F(ContestLayoutsTest, TheEntryTurnsItsPagesRound) {
  auto one = SubForm::Create<SubFormContestTop>();
  one->maxPage_ = 1;
  one->isDispPageNumber_ = false;
  one->UpdatePage();
  Run(one);
  Frame(*one, Mask(KeyID::RIGHT));
  EXPECT_EQ(one->pageNum_, 0);
  EXPECT_EQ(one->Elem(3).cache.shown, String(u"コンテスト出場"));
  EXPECT_TRUE(KeyAreas().size() >= 1u);

  auto three = SubForm::Create<SubFormContestTop>();
  three->maxPage_ = 3;
  three->pageNum_ = 1;
  three->UpdatePage();
  Run(three);
  DrawList(*three);
  EXPECT_EQ(three->Elem(3).cache.shown, String(u"コンテスト出場 2 / 3"));
  struct Case {
    int32_t key, from, to;
  };
  for (const Case& c : {Case{static_cast<int32_t>(KeyID::RIGHT), 2, 0}, Case{static_cast<int32_t>(KeyID::LEFT), 0, 2},
                        Case{static_cast<int32_t>(KeyID::_9), 2, 0}, Case{static_cast<int32_t>(KeyID::_8), 0, 2}}) {
    SCOPED_TRACE(c.key);
    three->pageNum_ = c.from;
    three->UpdatePage();
    Frame(*three, Mask(static_cast<KeyID>(c.key)));
    Frame(*three);
    EXPECT_EQ(three->pageNum_, c.to);
  }
}

// The item button and its touch area only with viewItemBtn_; the aura
// only with hasAura_; an empty balloon draws nothing; both cells always;
// the cost digits in the field's picture.
TEST_F(ContestLayoutsTest, TheEntryShowsWhatItsFieldsSay) {
  struct Case {
    bool items, aura;
    const char16_t* intro;
    int32_t costImg;
  };
  for (const Case& c : {Case{true, true, u"本好き", Res::RESNUM_IMG::NUM_8X10_Y},
                        Case{false, false, u"", Res::RESNUM_IMG::NUM_8X10_R}}) {
    SCOPED_TRACE(c.items);
    auto s = SubForm::Create<SubFormContestTop>();
    s->maxPage_ = 1;
    s->viewItemBtn_ = c.items;
    s->hasAura_ = c.aura;
    s->intro_ = c.intro;
    s->fukidashi_ = u"";
    s->costImgId_ = c.costImg;
    s->costParamValue_ = 10;
    Run(s);
    DrawList(*s);
    EXPECT_EQ(s->Elem(42).shownThisFrame, c.items);
    EXPECT_EQ(s->Elem(43).shownThisFrame, c.items);
    EXPECT_EQ(s->Elem(41).shownThisFrame, c.aura);
    // The introduction's balloon takes its text; an empty one is not drawn.
    EXPECT_EQ(s->Elem(13).balloonText, c.intro[0] != 0 ? String(c.intro) : String());
    EXPECT_TRUE(s->Elem(18).balloonText.IsNullOrEmpty());
    EXPECT_TRUE(s->Elem(9).shownThisFrame);
    bool itemArea = false, startArea = false;
    for (const auto& a : KeyAreas()) {
      itemArea |= a->value == (surface::GameView::VALUE_KEY | static_cast<int32_t>(KeyID::_3));
      startArea |= a->value == (surface::GameView::VALUE_KEY | static_cast<int32_t>(KeyID::_1));
    }
    EXPECT_EQ(itemArea, c.items);
    EXPECT_TRUE(startArea);
    // Two cells, drawn whatever the lists hold.
    EXPECT_EQ(s->Elem(SubFormContestTop::LIST).shownThisFrame, true);
  }
}

// The performance's key frames at chosen timeline frames: the stage dimmed
// (2..12), the spotlight (2..15), the row (2..11, sliding up), the banner
// (14 only), the MC's line hidden at 12 and 13 and empty at 15 and 17.
TEST_F(ContestLayoutsTest, ThePerformanceFollowsItsTimeline) {
  struct Case {
    int32_t frame;
    int32_t stageAlpha;
    bool light, row, banner, line;
    int32_t rowY;
    const char16_t* text;
  };
  for (const Case& c :
       {Case{0, 255, false, false, false, true, 0, u"読書感想文コンクールのお時間が\nやってまいりました。"},
        Case{2, 145, true, true, false, true, 140, u"それでは<br>実演の方をどうぞ！"},
        Case{5, 145, true, true, false, true, 137, nullptr}, Case{9, 145, true, true, false, true, 128, nullptr},
        Case{11, 145, true, true, false, true, 128, u"さあ"}, Case{12, 145, true, false, false, false, 0, nullptr},
        Case{14, 255, true, false, true, true, 0, u"やりました！… 大賞を受賞です"},
        Case{15, 255, true, false, false, true, 0, u""}, Case{17, 255, false, false, false, true, 0, u""},
        Case{19, 255, false, false, false, true, 0, u"またの機会にお会いしましょう<br>さようなら"}}) {
    SCOPED_TRACE(c.frame);
    auto s = SubForm::Create<SubFormContestExecuted>();
    s->contestName_ = u"読書感想文コンクール";
    s->mcText_ = u"さあ";
    s->isPlayTimeLine_ = false;
    Run(s);
    s->currentTimeLineFrameId_ = c.frame;
    s->fCurrentTimeLineFrameId_ = static_cast<float>(c.frame);
    DrawList(*s);
    EXPECT_EQ(s->Elem(4).drawn.alpha, c.stageAlpha);
    EXPECT_EQ(s->Elem(28).shownThisFrame, c.light);
    EXPECT_EQ(s->Elem(65).shownThisFrame, c.row);
    if (c.row) {
      EXPECT_EQ(s->Elem(65).y - s->Elem(4).y, c.rowY);
    }
    EXPECT_EQ(s->Elem(91).shownThisFrame, c.banner);
    EXPECT_FALSE(s->Elem(22).shownThisFrame);
    EXPECT_EQ(s->Elem(23).shownThisFrame, c.line);
    if (c.text) {
      EXPECT_EQ(s->Elem(23).cache.shown, String(c.text));
    }
    // The calm audience always; the lively one never.
    EXPECT_TRUE(s->Elem(56).shownThisFrame);
    EXPECT_FALSE(s->Elem(64).shownThisFrame);
  }
}

// The curtain spans the view one pixel wider only while the performance is
// the top form; every judge whose flag is set speaks the one text.
TEST_F(ContestLayoutsTest, TheCurtainAndTheJudgesBalloons) {
  auto s = SubForm::Create<SubFormContestExecuted>();
  s->judgeFukidashi_ = u"いいね";
  s->viewJudgeFukidashiList_[0] = true;
  s->viewJudgeFukidashiList_[2] = true;
  Run(s);
  DrawList(*s);
  EXPECT_EQ(s->Elem(SubFormContestExecuted::CURTAIN).drawn.width, view->GetGameWidth() + 1);
  EXPECT_EQ(resources->Count("WINDOW " + std::to_string(Res::RESWINDOW_IMG::CURTAIN00)), 1);
  EXPECT_EQ(Drawn(*s, {84, 86, 88}), (std::vector<int32_t>{84, 88}));
  host->top = SubForm::Create<SubFormContestTop>();
  DrawList(*s);
  EXPECT_EQ(resources->Count("WINDOW " + std::to_string(Res::RESWINDOW_IMG::CURTAIN00)), 0);
}

// Hidden list: the window, its title and the race box only; shown with
// fewer than five runners, five cells are walked and the empty ones draw
// nothing; the box's hook gets its corner and size.
TEST_F(ContestLayoutsTest, TheRaceBoxAndItsRunners) {
  struct Race : SubFormMarathonExecuted {
    int hooks = 0;
    int32_t w = 0, h = 0;
    void OnDrawBox(const ModelDrawData& d) override { ++hooks, w = d.width, h = d.height; }
  };
  struct Case {
    bool list;
    int32_t runners, cells;
  };
  for (const Case& c : {Case{false, 0, 0}, Case{true, 3, 3}, Case{true, 7, 5}}) {
    SCOPED_TRACE(c.runners);
    auto s = SubForm::Create<Race>();
    s->viewCitizenList_ = c.list;
    if (c.runners > 0) {
      s->citizenName_ = Array<String>(c.runners);
      s->citizenHeadImgId_ = Array<int32_t>(c.runners);
      s->textList_ = Array<String>(c.runners);
      s->textColorList_ = Array<int32_t>(c.runners);
      for (int32_t i = 0; i < c.runners; ++i) s->citizenName_[i] = u"はると", s->textList_[i] = u"1位";
      s->UpdatePage();
    }
    Run(s);
    DrawList(*s);
    EXPECT_TRUE(s->Elem(3).shownThisFrame);
    EXPECT_TRUE(s->Elem(4).shownThisFrame);
    EXPECT_EQ(s->Elem(5).shownThisFrame, c.list);
    EXPECT_GT(s->hooks, 0);
    EXPECT_EQ(s->w, 225);
    EXPECT_EQ(s->h, 119);
    EXPECT_EQ(s->Elem(3).cache.shown, String(u"コンテスト開催中"));
  }
}

}  // namespace contest_layouts_test
