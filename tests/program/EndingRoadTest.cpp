// The ending as a player meets it: a continued town kept in the last hour
// of its ninth year plays on into the tenth (the café owner's deal it
// brings at once ended early by the player); the yearly report and the high
// score play and are closed by taps; then the ending opens with the game's
// best as its final score, having marked the ending in the saved game; a
// tap from its last frame closes it, and the town's clock runs on in the
// tenth year. Player input is SDL events pushed into the host's queue.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/data/Define.h"
#include "game/screens/reports/SubFormEnding.h"
#include "game/screens/reports/SubFormHighScore.h"
#include "game/screens/reports/SubFormYearlyEvent.h"
#include "game/state/AppData.h"
#include "game/state/Records.h"
#include "tests/program/PushedInput.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace ending_road {

using EndingRoadTest = PushedInputTest;

// The early end question's "はい".
constexpr int32_t kYes = 0x10000 | static_cast<int32_t>(RuDoviRediro::Key::ID::_0);

// The ending's light title text, where the layout puts it: a pixel of the
// title ribbon's middle row that the yellow letters cover.
bool TitleDrawn(const stage::ui::RgbaPixels& shot, const SubFormEndingSub& s) {
  const auto& t = s.Elem(SubFormEnding::kTitle);
  int32_t yellow = 0;
  for (int32_t x = t.x * 2; x < (t.x + t.drawn.width) * 2; ++x) {
    const int64_t i = shot.Offset(x, (t.y + t.drawn.height / 2) * 2);
    const auto c = [&](int k) { return static_cast<int32_t>(static_cast<uint8_t>(shot.data[i + k])); };
    yellow += c(0) > 220 && c(1) > 200 && c(2) < 150 ? 1 : 0;
  }
  return yellow > 4;
}

TEST_F(EndingRoadTest, TheTenthYearBringsTheEndingAndPlayGoesOn) {
  stage::util::Property save = AppData::LoadGameSave(GoldenRecord());
  save.ints[AppData::SAVEI_YEAR] = 9;
  save.ints[AppData::SAVEI_MONTH] = Define::TIME_MONTH_MAX - 1;
  save.ints[AppData::SAVEI_HOLIDAY] = AppData::HOLIDAY::WEEKEND;
  save.ints[AppData::SAVEI_HOUR] = AppData::GetHourMax();
  save.ints[AppData::SAVEI_TIME] = Define::TIME_FRAME - 10;
  // The game's fast speed: the year's reports come and turn in fewer frames.
  LayStore(FastGoldenStore(save.ToByteArray()));
  int32_t town = -1, reportAt = -1, highAt = -1, endingAt = -1, endingClosed = -1, lastFrameAt = -1;
  int64_t shownScore = -1, best = -1;
  int32_t savedEnding = -1, yearAfter = -1, timeAtClose = -1, timeLater = -1;
  bool titleDrawn = false, fastModeUnlocked = false, dealSeen = false;
  std::u16string lastTop;
  int32_t since = 0;
  // The ninth year's points of each row as its report fixed them, and each
  // category's last year's points once the tenth year plays.
  std::vector<int32_t> reportPts, carried;
  Player player;
  // The digit key 4's speed-up is the development configuration's.
  development_ = true;
  SpeedUp speedUp;
  PlayTown(player, town, [&](const std::u16string& top, platform::SdlHost& host) {
    auto& app = AppData::GetInstance();
    if (top != lastTop) lastTop = top, since = 0;
    ++since;
    // The cafe owner's deal, which a kept game of the third year or later
    // brings at once, is ended early as a player may: its notice and the
    // first resident taken by Return, the walk to it by a tap, the
    // negotiation left by the back key and its question answered "はい",
    // the outcome tapped away and a share list it opens left by Escape.
    if (endingAt < 0 && reportAt < 0) {
      if (top == u"SubFormOwnerDealReadySub" || top == u"SubFormOwnerDealCitizenListSub") {
        for (int32_t at = 30; at <= 300; at += 30) player.Key(at, since, SDLK_RETURN);
      }
      if (top == u"SubFormOwnerDealStartSub") player.Click(40, since, 320, 240);
      if (top == u"SubFormOwnerDealSub") {
        for (int32_t at = 40; at <= 600; at += 40) player.Key(at, since, SDLK_ESCAPE);
      }
      if (top == u"SubFormDialogSub") player.ClickArea(30, since, kYes), player.ClickArea(70, since, kYes);
      if (top == u"SubFormOwnerDealPreResultSub") player.Click(200, since, 320, 240);
      if (top == u"SubFormOwnerDealResultSub") player.Click(140, since, 320, 240);
      if (top == u"SubFormGetChipModelSub") player.Click(80, since, 320, 240);
      if (top == u"SubFormStockPriceListSub") player.Key(30, since, SDLK_ESCAPE), player.Key(60, since, SDLK_ESCAPE);
      if (top.rfind(u"SubFormOwnerDeal", 0) == 0) dealSeen = true;
    }
    if (auto report = Top<SubFormYearlyEventSub>()) {
      if (reportAt < 0) reportAt = town;
      if (report->isFixed_ && reportPts.empty())
        for (int32_t i = 0; i < report->itemNum_; ++i) reportPts.push_back(report->ptsList_[i]);
    }
    if (highAt < 0 && Top<SubFormHighScoreSub>()) highAt = town;
    if (auto ending = Top<SubFormEndingSub>()) {
      if (endingAt < 0) {
        endingAt = town;
        best = app.save_.lngs[AppData::SAVEL_HIGH_SCORE];
        savedEnding = AppData::LoadGameSave(SavedRecord()).ints[AppData::SAVEI_ENDING];
        fastModeUnlocked = app.SysSaveI(AppData::SYSSAVEI_UNLOCK_FAST_MODE) == 1;
      }
      shownScore = ending->score_;
      if (lastFrameAt < 0 && ending->CurrentTimeLineFrame() == 49) lastFrameAt = town;
      if (lastFrameAt > 0 && town == lastFrameAt + 5) {
        const auto shot = host.Device()->ReadScreen();
        titleDrawn = TitleDrawn(shot, *ending);
        KeepCapture(shot, "ending.png");
      }
      // A tap before the last frame does nothing; one after it closes.
      player.Click(endingAt + 20, town, 320, 240);
      if (lastFrameAt > 0) player.Click(lastFrameAt + 10, town, 320, 240);
    } else if (endingAt >= 0 && endingClosed < 0 && top == u"GameForm") {
      endingClosed = town;
      timeAtClose = app.SaveI(AppData::SAVEI_TIME) + app.SaveI(AppData::SAVEI_HOUR) * Define::TIME_FRAME;
      yearAfter = app.GetYear();
      for (const auto& category : app.yearlyScoreList_) carried.push_back(category ? category->lastYearPts_ : -1);
    }
    if (endingClosed > 0 && town == endingClosed + 20) {
      timeLater = app.SaveI(AppData::SAVEI_TIME) + app.SaveI(AppData::SAVEI_HOUR) * Define::TIME_FRAME;
    }
    // The year's last moments are waited for with the development build's
    // speed-up held.
    speedUp.Hold(reportAt < 0 && top == u"GameForm");
    // Taps beside the report's list from its opening until the ending
    // opens: they speed the count up, close the report after its fix, then
    // the high score.
    if (endingAt < 0 && reportAt >= 0)
      for (int32_t at = reportAt + 20; at <= reportAt + 900; at += 20) player.Click(at, town, 40, 240);
    if (town == (endingClosed > 0 ? endingClosed + 21 : 2600)) host.Quit();
  });
  ASSERT_GE(town, 0) << "the continued town opened";
  EXPECT_TRUE(dealSeen) << "the owner's deal came and was played";
  ASSERT_GE(reportAt, 0) << "the ninth year's report played";
  ASSERT_GT(highAt, reportAt) << "the high score followed it";
  ASSERT_GT(endingAt, highAt) << "the ending came after the year's report";
  EXPECT_EQ(savedEnding, 1) << "the saved game marks the ending";
  EXPECT_TRUE(fastModeUnlocked);
  EXPECT_GT(best, 0);
  EXPECT_EQ(shownScore, best) << "the final score is the game's best";
  EXPECT_TRUE(titleDrawn) << "the yellow title on its ribbon";
  ASSERT_GT(lastFrameAt, endingAt + 20) << "the early tap left the ending open";
  ASSERT_GT(endingClosed, lastFrameAt) << "a tap from the last frame closed it";
  EXPECT_EQ(yearAfter, 10);
  ASSERT_FALSE(reportPts.empty()) << "the ninth year's report fixed its rows";
  EXPECT_TRUE(std::any_of(reportPts.begin(), reportPts.end(), [](int32_t p) { return p > 0; })) << "a year with points";
  EXPECT_EQ(carried, reportPts) << "the tenth year carries the ninth's points as last year's";
  EXPECT_GT(timeLater, timeAtClose) << "the town's clock runs on";
  EXPECT_TRUE(AppData::GetInstance().isFinishEnding());
}

}  // namespace ending_road
