// The end of a year as a player meets it: a town of the kept second road,
// continued from the store its game wrote in the last season of its first
// year, plays on by the game's clock into the new year (the town's notices
// tapped away as they come); the yearly report
// plays, counts the year's figures up and closes on a fresh tap; the high
// score places the total in its tier; and the main menu's high score
// (システム, ハイスコア) shows the same total and tier afterwards. A second run
// continues a saved game holding a best and finds it on the menu's high
// score after the load. Player input is SDL events pushed into the host's
// queue.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "game/data/Data.h"
#include "game/data/Define.h"
#include "game/screens/reports/SubFormEventMsg.h"
#include "game/screens/reports/SubFormFever.h"
#include "game/screens/reports/SubFormHighScore.h"
#include "game/screens/reports/SubFormTownRevitalizationExecute.h"
#include "game/screens/reports/SubFormYearlyEvent.h"
#include "game/state/AppData.h"
#include "game/state/Menu.h"
#include "game/state/Records.h"
#include "tests/program/HighScoreShown.h"
#include "tests/program/KeptTown.h"
#include "tests/program/PushedInput.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace year_end_road {

using YearEndRoadTest = KeptTownTest;

// The first kept session of the second road whose year's end unlocked the
// high score.
constexpr int32_t kFirstHighScoreSession = 11;
// The kept session in which the road's first year ends.
constexpr int32_t kFirstYearEndSession = 10;

void Keep(platform::SdlHost& host, const std::string& name) {
  if (const char* keep = std::getenv("ARDEL_KEEP_CAPTURE")) {
    platform::StbImageCodec().WritePng(host.Device()->ReadScreen(), String::FromUtf8(std::string(keep) + "/" + name));
  }
}

// The continue taps from the title, then the main menu's high score from
// frame `menuAt` of the town: メニュー, システム, ハイスコア.
void ContinueAndOpenHighScore(Player& player, int32_t title, int32_t town, int32_t menuAt) {
  player.Click(30, title, 320, 340);
  player.Click(100, title, 313, 198);
  player.Click(180, title, 320, 172);
  if (town < 0) return;
  player.Click(menuAt, town, 605, 452);
  player.Click(menuAt + 40, town, 70, 205);
  player.Click(menuAt + 80, town, 250, 310);
}

TEST_F(YearEndRoadTest, TheYearsReportAndHighScorePlayAtItsEndAndTheMenuShowsTheBest) {
  EventPlayer player;
  int32_t year = -1, reportAt = -1, reportClosed = -1, highScoreAt = -1;
  int64_t total = -1, shownTotal = -1, savedBest = -1, figures = -1;
  int32_t reportYear = -1, barFill = 0;
  HighScoreShown event, menu;
  bool menuMode = false;
  // The year's high score tapped away at its end, then the main menu's.
  player.answers["SubFormHighScoreSub"] = [&](EventPlayer& p) {
    if (menuMode) return;
    p.Click(40, 240);
    MenuTo(player, MenuId::MAIN_3, MenuId::HIGH_SCORE);
  };
  const int32_t town = PlayFrom(
      kFirstYearEndSession, player,
      [&](platform::SdlHost& host) {
        if (player.Now() == 1) year = AppData::GetInstance().GetYear();
        // The year's figures as its last night ends (the new year's start
        // clears its counts before the report shows).
        if (reportAt < 0 && !Top<SubFormYearlyEventSub>()) figures = YearlyScore::GetTotalPts();
        if (auto report = Top<SubFormYearlyEventSub>()) {
          if (reportAt < 0) reportAt = player.Now(), total = report->totalPts_, reportYear = report->year_;
          if (report->isFixed_) {
            if (shownTotal < 0) Keep(host, "yearly-report.png");
            shownTotal = report->currentTotal_;
            // The total bar's light body, right of "合計" and its "BEST", left of
            // the total, where the layout puts it.
            const auto& bar = report->Elem(18);
            const auto shot = host.Device()->ReadScreen();
            const int64_t i = shot.Offset((bar.x + 120) * 2, (bar.y + 13) * 2);
            const auto c = [&](int k) { return static_cast<int32_t>(static_cast<uint8_t>(shot.data[i + k])); };
            barFill = c(0) > 230 && c(1) > 230 && c(2) > 200 ? 1 : 0;
          }
        } else if (reportAt >= 0 && reportClosed < 0) {
          reportClosed = player.Now();
        }
        if (auto high = Top<SubFormHighScoreSub>()) {
          if (high->mode_ == SubFormHighScoreSub::Mode::Event) {
            if (highScoreAt < 0) highScoreAt = player.Now();
            event = ShownBy(*high);
            savedBest = AppData::GetInstance().save_.lngs[AppData::SAVEL_HIGH_SCORE];
          } else {
            if (!menuMode) StayInTown(player);
            menuMode = true;
            menu = ShownBy(*high);
            if (player.On() == 40) Keep(host, "menu-high-score-after-the-year.png");
          }
        }
        return menuMode && player.On() >= 40;
      },
      8000);
  ASSERT_GE(town, 0) << "the continued town opened";
  ASSERT_GE(reportAt, 0) << "the yearly report opened at the year's end";
  EXPECT_EQ(reportYear, year) << "the title names the year that ended";
  EXPECT_GT(total, 0);
  EXPECT_EQ(total, figures) << "the report counts the year's own figures";
  EXPECT_EQ(shownTotal, total) << "the count-up ends on the year's total";
  EXPECT_EQ(barFill, 1) << "the total bar is drawn at its place";
  ASSERT_GT(reportClosed, reportAt) << "a fresh tap after the fix closed the report";
  ASSERT_TRUE(event.seen) << "the high score followed the report";
  EXPECT_EQ(event.pts, total);
  EXPECT_EQ(savedBest, total) << "the year's total became the game's best";
  const auto& tier = YearlyScoreRankData::GetRankData(total);
  EXPECT_EQ(event.rankFrame, tier.sebFrame_);
  EXPECT_EQ(event.charas, tier.charaNum_);
  EXPECT_TRUE(event.best) << "a first year's positive total is a new best";
  EXPECT_TRUE(Menu::IsUnlock(Menu::FLAG::HIGH_SCORE));
  ASSERT_TRUE(menuMode) << "the main menu opened the high score";
  EXPECT_EQ(menu.pts, total) << "the menu shows the game's best";
  EXPECT_EQ(menu.rankFrame, tier.sebFrame_);
  EXPECT_EQ(menu.charas, tier.charaNum_);
  EXPECT_FALSE(menu.best);
}

// A saved best survives the save and the load: the kept road's town once
// its first year's end unlocked the high score, continued, shows the best
// its save holds in its tier.
TEST_F(YearEndRoadTest, TheMenusHighScoreShowsTheLoadedBest) {
  LayStore(KeptSessionStore(kFirstHighScoreSession));
  int64_t best = -1;
  {
    OpenedRecords records(folder_);
    best = AppData::LoadGameSave(stage::io::RecordStore::ReadRecord(0, AppData::RSSYS_SAVE1))
               .lngs[AppData::SAVEL_HIGH_SCORE];
  }
  ASSERT_GT(best, 0) << "the kept save holds a best";
  int32_t title = -1, town = -1;
  HighScoreShown menu;
  Player player;
  ReadNoScreen();
  Play([&](int32_t, const std::u16string& top, platform::SdlHost& host) {
    if (title < 0 && top != u"TitleForm") return;
    ++title;
    if (town < 0 && top == u"GameForm") town = 0;
    ContinueAndOpenHighScore(player, title, town, 40);
    if (town < 0) {
      if (title == 600) host.Quit();
      return;
    }
    ++town;
    if (auto high = Top<SubFormHighScoreSub>()) menu = ShownBy(*high);
    if (town == 170) Keep(host, "menu-high-score.png");
    if (town == 180) host.Quit();
  });
  ASSERT_TRUE(menu.seen) << "the main menu opened the high score";
  const auto& tier = YearlyScoreRankData::GetRankData(best);
  EXPECT_EQ(menu.pts, best);
  EXPECT_EQ(menu.rankFrame, tier.sebFrame_);
  EXPECT_EQ(menu.charas, tier.charaNum_);
}

// An event script's message over the town: it shows in its mood, typed
// out, and the player's tap closes it once it is whole.
TEST_F(YearEndRoadTest, AnEventScriptsMessageShowsInItsMoodAndClosesOnATap) {
  LayStore(GoldenStore());
  int32_t title = -1, town = -1, closedAt = -1;
  bool opened = false, whole = false;
  int32_t figures = 0;
  Player player;
  ReadNoScreen();
  Play([&](int32_t, const std::u16string& top, platform::SdlHost& host) {
    if (title < 0 && top != u"TitleForm") return;
    ++title;
    if (town < 0 && top == u"GameForm") town = 0;
    ContinueAndOpenHighScore(player, title, town, 100000);
    if (town < 0) {
      if (title == 600) host.Quit();
      return;
    }
    ++town;
    if (town == 20) AppData::GetInstance().ExecuteScript(Array<int32_t>{13, 1}, 13, String(), false);
    if (auto msg = Top<SubFormEventMsgSub>()) {
      opened = true;
      whole = msg->Elem(SubFormEventMsgSub::kMessage).textLayout->IsEnd();
      figures = (msg->Elem(6).shownThisFrame ? 1 : 0) + (msg->Elem(7).shownThisFrame ? 1 : 0);
    } else if (opened && closedAt < 0) {
      closedAt = town;
    }
    player.Click(70, town, 320, 240);
    if (town == 65) Keep(host, "event-msg.png");
    if (town == 90) host.Quit();
  });
  ASSERT_TRUE(opened) << "the event script's message opened";
  EXPECT_TRUE(whole);
  EXPECT_EQ(figures, 2) << "the happy mood's two figures";
  EXPECT_GT(closedAt, 70) << "the tap closed it";
  EXPECT_LT(closedAt, 80);
}

// The event engine starts a revitalization project: its notice shows the
// project and its start text; the player's tap closes it.
TEST_F(YearEndRoadTest, AStartedProjectsNoticeClosesOnATap) {
  LayStore(GoldenStore());
  int32_t title = -1, town = -1, closedAt = -1;
  bool opened = false;
  Player player;
  ReadNoScreen();
  Play([&](int32_t, const std::u16string& top, platform::SdlHost& host) {
    if (title < 0 && top != u"TitleForm") return;
    ++title;
    if (town < 0 && top == u"GameForm") town = 0;
    ContinueAndOpenHighScore(player, title, town, 100000);
    if (town < 0) {
      if (title == 600) host.Quit();
      return;
    }
    ++town;
    if (town == 20) AppData::GetInstance().ExecuteScript(Array<int32_t>{119, 0}, 119, String(), false);
    if (Top<SubFormTownRevitalizationExecuteSub>()) {
      opened = true;
    } else if (opened && closedAt < 0) {
      closedAt = town;
    }
    player.Click(70, town, 320, 240);
    if (town == 60) Keep(host, "revitalization.png");
    if (town == 90) host.Quit();
  });
  ASSERT_TRUE(opened) << "the started project's notice opened";
  EXPECT_GT(closedAt, 70) << "the tap closed it";
  EXPECT_LT(closedAt, 80);
}

// The kept second road's town of its first summer, its happiness gauge
// full: the town announces the fever with the gauge's start line, then the
// banner; the player's tap on the banner closes it.
TEST_F(YearEndRoadTest, AFullHappinessGaugeAnnouncesTheFeverWhichClosesOnATap) {
  EventPlayer player;
  int32_t tapAt = -1, closedAt = -1;
  std::string line;
  player.answers["SubFormFeverSub"] = [&](EventPlayer& p) {
    if (p.On() < 110 || tapAt >= 0) return;
    tapAt = p.Now();
    p.Click(320, 240);
  };
  PlayFrom(
      6, player,
      [&](platform::SdlHost& host) {
        if (auto fever = Top<SubFormFeverSub>()) {
          line = fever->startText_.ToUtf8();
          if (player.On() == 20 || player.On() == 100) Keep(host, "fever-" + std::to_string(player.On()) + ".png");
        } else if (!line.empty() && closedAt < 0) {
          closedAt = player.Now();
        }
        return closedAt >= 0;
      },
      600);
  ASSERT_FALSE(line.empty()) << "the fever's notice opened";
  EXPECT_EQ(line, String(Define::FEVER_HAPPINESS_TEXT).ToUtf8());
  ASSERT_GE(tapAt, 0);
  EXPECT_GT(closedAt, tapAt) << "the tap on the banner closed it";
  EXPECT_LT(closedAt, tapAt + 10);
}

}  // namespace year_end_road
