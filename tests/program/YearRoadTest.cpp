// A whole game year as a player plays it, from a real start: the title's
// start, an empty slot's "はじめから", the bundled first map and "OK" build a
// new game; the player, whose settings keep the fast speed of an earlier
// game, holds the development configuration's digit key 4 while the town's
// first year runs (ten logic passes a drawn frame): this run is the
// development configuration (the host's --debug), the only one in which the
// key speeds the town up. The first visitor waits at an
// empty house: the player taps the house, then its applicant, and passes
// every screen the year opens (the newcomer's announcement and talks, the
// rewards, a hobby found, the rent report) as a player does, by taps and
// the back key. At the year's end the yearly report plays the year's
// figures, counted up to its total, and is closed by taps beside its list;
// the high score places the total in its tier; the main menu's "セーブ"
// saves the game, whose saved categories hold the points the report showed,
// and the program is closed. Started again on the same data folder, the
// title's continue and the main menu's high score (システム, ハイスコア) show
// the same total in the same tier. Player input is SDL events pushed into
// the host's queue; ARDEL_KEEP_CAPTURE=<folder> keeps the report's and the
// high scores' frames.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/data/Data.h"
#include "game/data/LibRandom.h"
#include "game/screens/reports/SubFormHighScore.h"
#include "game/screens/reports/SubFormYearlyEvent.h"
#include "game/screens/visitors/SubFormNewCitizen.h"
#include "game/screens/visitors/SubFormPreCitizenList.h"
#include "game/state/AppData.h"
#include "game/state/Records.h"
#include "tests/program/Applicants.h"
#include "tests/program/HighScoreShown.h"
#include "tests/program/PushedInput.h"
#include "tests/program/TownCells.h"
#include "tests/support/Sanitized.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace year_road {

using YearRoadTest = PushedInputTest;

// What the first run saw of the year's report and saved after it.
struct Year {
  int32_t movedInAt = -1, residentsAtReport = -1;
  std::string residentsShown;  // the report's "住民" row
  int32_t town = -1, reportAt = -1, reportYear = -1, highAt = -1, savedAt = -1;
  std::vector<int32_t> rowPts;  // each row's points as the count-up left them
  int64_t total = -1, shownTotal = -1;
  bool barLit = false;
  HighScoreShown event;
  ByteArray record;
};

// The total bar's light body, where the layout puts it: in its middle,
// between "合計" with the best year's "BEST" after it and the points.
bool TotalBarLit(const stage::ui::RgbaPixels& shot, const SubFormYearlyEventSub& report) {
  const auto& bar = report.Elem(18);
  const int64_t i = shot.Offset((bar.x + 200) * 2, (bar.y + 13) * 2);
  const auto c = [&](int k) { return static_cast<int32_t>(static_cast<uint8_t>(shot.data[i + k])); };
  return c(0) > 230 && c(1) > 230 && c(2) > 200;
}

TEST_F(YearRoadTest, ANewGamesFirstYearEndsInItsReportAndHighScoreWhichTheMenuShowsAfterALoad) {
  if (ardel::testing::kSanitized)
    GTEST_SKIP() << "a whole game year is some 3,000 drawn frames: the plain build plays it";
  {
    // A player who has finished a game before: the settings keep the fast
    // speed (two logic passes a frame).
    const fs::path scratch = folder_ / "scratch";
    ardel::testing::WriteSeenNoticeStore(scratch, [](stage::util::Property& sys) {
      sys.ints[AppData::SYSSAVEI_UNLOCK_FAST_MODE] = 1;
      sys.ints[AppData::SYSSAVEI_FAST_MODE] = 1;
    });
    const std::vector<RecordFile> files = RecordFilesIn(scratch / "rs");
    ardel::testing::DropScratchStore(scratch);
    LayStore(files);
  }
  // The digit key 4's speed-up is the development configuration's.
  development_ = true;
  Year year;
  int32_t title = -1, highClosed = -1, since = 0, doorAt = -1;
  std::u16string last;
  std::string path;  // the town frame and type of each screen on top in turn
  std::pair<int32_t, int32_t> door{-1, -1}, row{-1, -1};
  Player player;
  Play([&](int32_t, const std::u16string& top, platform::SdlHost& host) {
    if (title < 0 && top != u"TitleForm") return;
    since = top == last ? since + 1 : 0;
    if (top != last) path += std::to_string(year.town) + ":" + String(top).ToUtf8() + " ";
    last = top;
    ++title;
    // The title's start, slot 1 (empty: "はじめから"), the first map, "OK".
    player.Click(30, title, 320, 340);
    player.Click(90, title, 313, 198);
    player.Click(150, title, 310, 150);
    player.Click(310, title, 320, 432);
    if (year.town < 0 && top == u"GameForm") {
      year.town = 0;
      // The year's draws from the game's generator, from a fixed seed.
      LibRandom::SetRandSeed(3);
      PushKey(SDLK_4, true);
    }
    if (year.town < 0) {
      if (title == 800) host.Quit();
      return;
    }
    const int32_t town = ++year.town;
    // The key is let go and held again whenever the town is back on top
    // (the held state does not outlast the screens between).
    if (top == u"GameForm" && year.reportAt < 0 && town > 1 && since < 2) PushKey(SDLK_4, since == 1);
    // The first visitor waits at the empty house it previewed: a tap on the
    // house opens its applicants, a tap on the row moves them in.
    if (doorAt < 0 && town >= 200 && top == u"GameForm") {
      for (const auto& b : GameForm::current_->map_->buildingList_) {
        if (!b || !b->pos_ || b->preCitizenList_.empty() || doorAt >= 0) continue;
        const int32_t size = b->modelData_ ? std::max(b->modelData_->size_ - 1, 0) : 0;
        const auto at = LotCentre(host, *b->pos_, size);
        // A house well inside the view, clear of the top bar, the notices'
        // balloons on the right and the panels below.
        if (at.first < 80 || at.first > 620 || at.second < 110 || at.second > 300) continue;
        doorAt = town + 5;
        door = at;
      }
    }
    // The first tap puts the town's cursor on the house, a tap on the
    // cursor's house opens its applicants.
    if (top == u"GameForm" && year.movedInAt < 0 && doorAt >= 0)
      for (int32_t again = 0; again <= 120; again += 40) player.Click(doorAt + again, town, door.first, door.second);
    if (top == u"SubFormPreCitizenListSub" && since == 20)
      if (auto* screen = dynamic_cast<SubFormPreCitizenListSub*>(TopForm())) {
        const int32_t k = host.Device()->ReadScreen().width / surface::GameView::GetInstance()->GetGameWidth();
        row = ApplicantRow(*screen, SubFormPreCitizenList::UID_LIST, 0, k);
      }
    if (top == u"SubFormPreCitizenListSub") player.Click(25, since, row.first, row.second);
    if (top == u"SubFormNewCitizenSub" && year.movedInAt < 0) year.movedInAt = town;
    // Every other screen the year opens (the newcomer's announcement and
    // talks, the rewards, a hobby found) is passed by a tap.
    const bool answered = top == u"GameForm" || top == u"SubFormPreCitizenListSub" || top == u"SubFormYearlyEventSub" ||
                          top == u"SubFormHighScoreSub" || highClosed > 0;
    // The rent report closes by its "戻る"; a screen still up after four
    // taps is left by the back key.
    const std::pair<int32_t, int32_t> tap =
        top == u"SubFormGetRentMoneySub" ? std::make_pair(605, 452) : std::make_pair(320, 240);
    if (!answered && since >= 30 && since % 30 == 0) PushMouse(SDL_MOUSEBUTTONDOWN, tap.first, tap.second);
    if (!answered && since >= 30 && since % 30 == 3) PushMouse(SDL_MOUSEBUTTONUP, tap.first, tap.second);
    if (!answered && since >= 140 && since % 60 == 20) PushKey(SDLK_ESCAPE, true);
    if (!answered && since >= 140 && since % 60 == 23) PushKey(SDLK_ESCAPE, false);
    if (auto report = Top<SubFormYearlyEventSub>()) {
      if (year.reportAt < 0) {
        year.reportAt = town;
        year.reportYear = report->year_;
        year.total = report->totalPts_;
        year.residentsAtReport = Map::GetAllCitizenCount();
        year.residentsShown = report->resultList_[4].ToUtf8();
        PushKey(SDLK_4, false);
      }
      if (report->isFixed_ && year.shownTotal < 0) {
        const auto shot = host.Device()->ReadScreen();
        KeepCapture(shot, "year-report.png");
        year.shownTotal = report->currentTotal_;
        year.barLit = TotalBarLit(shot, *report);
        for (int32_t i = 0; i < report->itemNum_; ++i) year.rowPts.push_back(report->ptsList_[i]);
      }
    }
    if (auto high = Top<SubFormHighScoreSub>(); high && high->mode_ == SubFormHighScoreSub::Mode::Event) {
      if (year.highAt < 0) year.highAt = town;
      year.event = ShownBy(*high);
      if (town == year.highAt + 100) KeepCapture(host.Device()->ReadScreen(), "year-high-score.png");
    } else if (year.highAt >= 0 && highClosed < 0 && top == u"GameForm") {
      highClosed = town;
    }
    // Taps beside the report's list: held, they speed the count up; after
    // the fix a fresh one closes the report; then the high score's end.
    if (year.reportAt >= 0 && highClosed < 0)
      for (int32_t at = 120; at <= 480; at += 40) player.Click(year.reportAt + at, town, 40, 240);
    // Back in the town: "メニュー", its "セーブ" and the finished save's "OK".
    if (highClosed > 0) {
      player.Click(highClosed + 20, town, 605, 452);
      player.Click(highClosed + 100, town, 40, 452);
      player.Click(highClosed + 170, town, 320, 360);
      if (town == highClosed + 200) {
        year.record = SavedRecord();
        year.savedAt = town;
        host.Quit();
      }
    }
    if (town == 4000) host.Quit();
  });
  SCOPED_TRACE(path);
  ASSERT_GE(year.town, 0) << "the new game's town opened";
  ASSERT_GE(year.reportAt, 0) << "the yearly report opened at the year's end";
  EXPECT_EQ(year.reportYear, 1) << "the report names the year that ended";
  ASSERT_GE(year.movedInAt, 0) << "the first visitor moved in";
  EXPECT_GE(year.residentsAtReport, 1);
  EXPECT_EQ(year.residentsShown, std::to_string(year.residentsAtReport) + "人")
      << "the report's residents are the town's";
  EXPECT_EQ(year.shownTotal, year.total) << "the count-up ends on the year's total";
  EXPECT_TRUE(year.barLit) << "the total bar is drawn at its place";
  ASSERT_GT(year.highAt, year.reportAt) << "the high score followed the report";
  ASSERT_GT(highClosed, year.highAt) << "taps closed the report and the high score";
  // The tier's figures, kept: the next start loads the tables again.
  const auto& rank = YearlyScoreRankData::GetRankData(year.total);
  const struct { int32_t sebFrame_, charaNum_; } tier{rank.sebFrame_, rank.charaNum_};
  EXPECT_EQ(year.event.pts, year.total);
  EXPECT_EQ(year.event.rankFrame, tier.sebFrame_) << "the total's tier";
  EXPECT_EQ(year.event.charas, tier.charaNum_);
  ASSERT_GT(year.record.Length(), 0) << "the menu saved the game";
  // The saved game holds the year the report counted: each category's
  // points as last year's, their sum as the game's best.
  const stage::util::Property saved = AppData::LoadGameSave(year.record);
  EXPECT_EQ(saved.ints[AppData::SAVEI_YEAR], 2);
  EXPECT_EQ(saved.lngs[AppData::SAVEL_HIGH_SCORE], year.total);
  const auto categories = SavedList<YearlyScore>(saved.bins[AppData::SAVEB_YEARLY_SCORE]);
  ASSERT_EQ(categories.size(), year.rowPts.size());
  int64_t sum = 0;
  for (size_t i = 0; i < categories.size(); ++i) {
    EXPECT_EQ(categories[i]->lastYearPts_, year.rowPts[i]) << "row " << i;
    sum += categories[i]->lastYearPts_;
  }
  EXPECT_EQ(sum, year.total);

  // The program started again on the same data folder: the title's
  // continue, then "メニュー", "システム" and "ハイスコア".
  const std::vector<RecordFile> kept = RecordFilesIn(folder_ / "rs");
  ardel::testing::EndProgramRun(folder_);
  SetUp();
  LayStore(kept);
  int32_t town = -1, loadedYear = -1;
  HighScoreShown menu;
  PlayTown(player, town, [&](const std::u16string&, platform::SdlHost& host) {
    if (town == 1) loadedYear = AppData::GetInstance().GetYear();
    player.Click(40, town, 605, 452);
    player.Click(80, town, 70, 205);
    player.Click(120, town, 250, 310);
    if (auto high = Top<SubFormHighScoreSub>(); high && high->mode_ == SubFormHighScoreSub::Mode::Menu)
      menu = ShownBy(*high);
    if (town == 210) KeepCapture(host.Device()->ReadScreen(), "year-menu-high-score.png");
    if (town == 220) host.Quit();
  });
  ASSERT_GE(town, 1) << "the saved game continued";
  EXPECT_EQ(loadedYear, 2);
  ASSERT_TRUE(menu.seen) << "the main menu opened the high score";
  EXPECT_EQ(menu.pts, year.total) << "the menu shows the loaded best";
  EXPECT_EQ(menu.rankFrame, tier.sebFrame_);
  EXPECT_EQ(menu.charas, tier.charaNum_);
}

}  // namespace year_road
