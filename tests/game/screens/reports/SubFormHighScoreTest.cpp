// The high score: the tier of a total (at a threshold, below the first,
// the last), the bottom panel chosen by mode, earlier best, map record and
// ending, "BEST", the roll's range, the characters of the tier, the menu
// mode's silent last frame, closing only from the last frame, and the
// maker by the name the rows and the menu ask for.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/app/Canvas.h"
#include "game/screens/reports/ReportScreens.h"
#include "game/screens/reports/SubFormHighScore.h"
#include "game/state/HighScore.h"
#include "tests/game/screens/reports/ReportsFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace high_score_test {

using Mode = SubFormHighScoreSub::Mode;

class HighScoreTest : public ReportScreenTest {
 protected:
  void SetUp() override {
    ReportScreenTest::SetUp();
    // The bundled tiers: 0, 1000 and 5000 points.
    const auto& t = Data::GetInstance().yearlyScoreRankData();
    ASSERT_EQ(t.Length(), 3);
  }
  static void MapRecord(int32_t mapId, int64_t value) {
    auto h = std::make_shared<HighScore>();
    h->Init(mapId, value);
    AppData::GetInstance().highScoreList_.push_back(h);
  }
  int32_t RunToEnd(SubFormHighScoreSub& s) {
    int32_t n = 0;
    while (s.CurrentTimeLineFrame() != 48 && n < 500 && !Closing(s)) Frame(s), ++n;
    Frame(s);
    return n;
  }
  static int32_t Charas(const SubFormHighScoreSub& s) {
    int32_t n = 0;
    for (int32_t i = 0; i < SubFormHighScoreSub::CHARA_MAX; ++i) n += s.viewChara_[i] ? 1 : 0;
    return n;
  }
};

TEST_F(HighScoreTest, TheTotalsTier) {
  struct Case {
    int64_t score;
    int32_t frame, charas;
    bool highest;
  } cases[] = {{0, 0, 1, false}, {999, 0, 1, false}, {1000, 1, 3, false}, {5000, 2, 5, true}, {90000, 2, 5, true}};
  for (const auto& c : cases) {
    auto s = Open<SubFormHighScoreSub>(Mode::Menu, -1, c.score);
    Frame(*s);
    EXPECT_EQ(s->rankFrame_, c.frame) << c.score;
    EXPECT_EQ(Charas(*s), c.charas) << c.score;
    EXPECT_EQ(s->viewHighestRank_, c.highest) << c.score;
    EXPECT_EQ(s->viewNotHighestRank_, !c.highest) << c.score;
    EXPECT_EQ(s->pts_, c.score) << c.score;
  }
}

// The bottom panel: at most one of the three.
TEST_F(HighScoreTest, TheBottomPanelByModeBestRecordAndEnding) {
  struct Case {
    Mode mode;
    int64_t prev;
    bool record, ending;
    bool both, prevOnly, system, best;
  } cases[] = {
      {Mode::Event, 300, true, false, true, false, false, true},
      {Mode::Event, 300, false, false, false, true, false, true},
      {Mode::Event, 0, true, false, false, false, true, true},
      {Mode::Event, 800, true, false, true, false, false, false},  // equal: no new best
      {Mode::Event, 300, true, true, false, false, true, false},   // after the ending
      {Mode::Menu, -1, true, false, false, false, true, false},
      {Mode::Menu, -1, false, false, false, false, false, false},
  };
  for (const auto& c : cases) {
    AppData& app = AppData::GetInstance();
    app.highScoreList_.clear();
    if (c.record) MapRecord(yearlyTown->mapId, 6000);
    MapRecord(yearlyTown->mapId + 1, 9);
    app.SetSaveI(AppData::SAVEI_ENDING, c.ending ? 1 : 0);
    auto s = Open<SubFormHighScoreSub>(c.mode, c.prev, 800);
    RunToEnd(*s);
    const int n = static_cast<int>(&c - cases);
    EXPECT_EQ(s->viewBothScore_, c.both) << n;
    EXPECT_EQ(s->viewPrevScore_, c.prevOnly) << n;
    EXPECT_EQ(s->viewSystemScore_, c.system) << n;
    EXPECT_EQ(s->viewBest_, c.best) << n;
    if (c.record) {
      EXPECT_EQ(s->systemScore_, 6000) << n;
    }
    if (c.record) {
      EXPECT_EQ(s->systemRankFrame_, 2) << n;
    }
    if (c.prev > 0) {
      EXPECT_EQ(s->prevScore_, c.prev) << n;
    }
  }
}

// The event mode: sound 48 at the start, the roll below the larger of
// 110 % and the top threshold, then the total; sounds 70 and 71 and jingle
// 18 later; a tap before the last frame does nothing, on it closes.
TEST_F(HighScoreTest, TheEventModesRollSoundsAndClosing) {
  auto s = Open<SubFormHighScoreSub>(Mode::Event, 0, 20);
  std::vector<int64_t> rolled;
  int32_t n = 0;
  while (s->CurrentTimeLineFrame() < 2 && n++ < 100) {
    Frame(*s, stage::ui::Canvas::KEY_SELECT);
    EXPECT_FALSE(Closing(*s));
    if (s->GetCurrentFrameEvent() == SubFormHighScore::count) rolled.push_back(s->pts_);
  }
  ASSERT_FALSE(rolled.empty());
  for (int64_t v : rolled) EXPECT_LT(v, 5000) << "the top tier's threshold bounds the roll";
  EXPECT_EQ(s->pts_, 20) << "settled on the total";
  EXPECT_TRUE(s->viewBest_);
  RunToEnd(*s);
  for (int32_t se : {AppData::SeDrumroll, AppData::SeHighScoreRank, AppData::SeHighScoreCheer})
    EXPECT_EQ(reportSound->Count(se), 1) << se;
  ASSERT_FALSE(reportSound->jingles.empty());
  EXPECT_EQ(reportSound->jingles.back()[0], AppData::JingleHighScore);
  for (int i = 0; i < 10; ++i) Frame(*s);
  EXPECT_EQ(s->softId2_, LayoutScreen::SOFT::MODORU);
  reportSound->se.clear();
  Frame(*s, stage::ui::Canvas::KEY_SELECT);
  EXPECT_TRUE(Closing(*s));
  EXPECT_EQ(reportSound->Count(AppData::SeCloseSubForm), 0) << "select closes without a sound of its own";
}

// The menu's mode opens on the last frame without a sound or a roll, and a
// full-screen tap area presses soft key 2 from the first drawn frame.
TEST_F(HighScoreTest, TheMenuModeOpensSilentlyOnItsLastFrame) {
  SetBest(1500);
  auto s = Open<SubFormHighScoreSub>(Mode::Menu, -1, -1);
  EXPECT_EQ(s->CurrentTimeLineFrame(), 48);
  EXPECT_EQ(s->pts_, 1500);
  EXPECT_EQ(s->rankFrame_, 1);
  EXPECT_TRUE(reportSound->se.empty());
  EXPECT_TRUE(reportSound->jingles.empty());
  DrawList(*s);
  int32_t taps = 0;
  for (const auto& a : KeyAreas()) taps += a->value == (0x10000 | 22) ? 1 : 0;
  EXPECT_EQ(taps, 2) << "the two halves of the view";
  RegisterReportScreens();
  auto made = ScreenRegistry::Find(u"SubFormHighScoreSub")(
      ScreenRequest{String(u"SubFormHighScoreSub"), {1, -1, -1}, String()});
  auto menu = std::dynamic_pointer_cast<SubFormHighScoreSub>(made);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->mode_, Mode::Menu);
  EXPECT_EQ(menu->score_, 1500);
}

}  // namespace high_score_test
