// A mission as a player meets it, in a town of the kept second road
// continued from the store its game wrote once its town hall stood: the
// town's own event unlocked the town hall's menu entry, and the first
// mission waits on the first tab. The player continues, opens the main
// menu, its first group and "役場"; the town hall lists the first tab with
// its mission; two clicks on the tab open its mission list, two on the
// first row the mission screen, and "実施する" starts it, paying its cost.
// The game's clock runs its hours (the town's other notices tapped away as
// they come); when they are up the town hall's notice opens and the
// completion pays its reward; the menu's save key saves, and the saved bytes
// hold the reward's money and the mission done (no longer on offer).
// Everything is done by SDL events pushed into the host's queue;
// ARDEL_KEEP_CAPTURE=<folder> keeps the frames looked at.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "game/data/Data.h"
#include "game/forms/templates/MenuBase.h"
#include "game/main/FormManager.h"
#include "game/screens/missions/SubFormMission.h"
#include "game/screens/missions/SubFormMissionComplete.h"
#include "game/screens/missions/SubFormMissionList.h"
#include "game/screens/missions/SubFormMissionTop.h"
#include "game/state/AppData.h"
#include "game/state/Mission.h"
#include "tests/program/KeptTown.h"
#include "tests/program/PushedInput.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace mission_road {

using MissionRoadTest = PushedInputTest;
using B = RuDoviRediro::MENU_BUTTON_ID;
constexpr int32_t kMenuButton = 0x30000, kRow = 0x20000, kKey = 0x10000;
// The first kept session whose town has its town hall and the entry
// unlocked, with the first mission on offer and none run yet; it opens in
// the morning.
constexpr int32_t kMissionSession = 5;

template <class T>
T* Top() {
  return dynamic_cast<T*>(FormManager::GetInstance()->GetTopForm().get());
}

TEST_F(MissionRoadTest, TheTownHallStartsTheFirstMissionWhoseRewardIsSaved) {
  // Its thirteen hours run in the morning and afternoon: a day and a half.
  constexpr int32_t kLimit = 6000;
  LayStore(KeptSessionStore(kMissionSession));
  std::map<int32_t, std::u16string> tops;
  std::map<std::string, stage::ui::RgbaPixels> frames;
  int32_t closedAt = -1, town = -1, tabCount = -1, rows = -1, startedAt = -1, noticeAt = -1, savedAt = -1, halls = -1;
  int64_t moneyRunning = -1, moneyBefore = -1, moneyStarted = -1, moneyDone = -1, cost = -1, reward = 100;
  bool unlocked = false, completed = false;
  ByteArray saved;
  std::string title, notice;
  // The first row's corner in the frame's pixels, and the pixels per game pixel.
  int32_t rowX = -1, rowY = -1, k = 1;
  Player player;
  // While the mission runs: the town's own notices tapped away.
  EventPlayer waiting;
  PlayTown(player, town, [&](const std::u16string& name, platform::SdlHost& host) {
    tops[town] = name;
    AppData& app = AppData::GetInstance();
    Mission* mission = Mission::Get(0);
    if (town == 30) {
      halls = Mission::GetMissionMax();
      unlocked = Menu::IsUnlock(Mission::MENU_FLAG_MISSION);
      if (mission && mission->data_) cost = mission->data_->cost_;
    }
    // "メニュー", its first group, "役場".
    player.Click(40, town, 605, 452);
    player.ClickArea(80, town, kMenuButton | static_cast<int32_t>(B::MAIN_1));
    player.ClickArea(110, town, kMenuButton | static_cast<int32_t>(B::MISSION));
    if (town == 160) {
      frames["town-hall"] = host.Device()->ReadScreen();
      if (auto* hall = Top<SubFormMissionTopSub>()) tabCount = hall->missionNumList_[0];
    }
    // The first tab, chosen by two clicks; then the first row.
    player.ClickArea(170, town, kRow | 0);
    player.ClickArea(180, town, kRow | 0);
    if (town == 230) {
      frames["mission-list"] = host.Device()->ReadScreen();
      if (auto* list = Top<SubFormMissionListSub>()) {
        rows = static_cast<int32_t>(list->Rows().size()), title = list->title_.ToUtf8();
        const auto& shot = frames["mission-list"];
        k = shot.width / surface::GameView::GetInstance()->GetGameWidth();
        // The list (element 7): its first row starts at its corner.
        rowX = list->Elem(7).x * k, rowY = list->Elem(7).y * k;
      }
    }
    player.ClickArea(240, town, kRow | 0);
    player.ClickArea(250, town, kRow | 0);
    if (town == 310) frames["mission"] = host.Device()->ReadScreen();
    // "実施する".
    player.ClickArea(320, town, kKey | 1);
    if (startedAt < 0 && mission && mission->state_ == Mission::STAT::RUNNING) {
      startedAt = town, moneyStarted = app.GetMoney();
    } else if (startedAt < 0 && town >= 300) {
      moneyBefore = app.GetMoney();
    }
    // Its hours on the game's clock, at the kept town's fast speed.
    if (startedAt > 0 && noticeAt < 0 && name != u"SubFormMissionCompleteSub") waiting.Frame(town);
    if (mission && startedAt > 0 && noticeAt < 0 && !mission->isComplete_) moneyRunning = app.GetMoney();
    if (auto* n = Top<SubFormMissionCompleteSub>()) {
      if (noticeAt < 0) noticeAt = town, moneyDone = app.GetMoney(), completed = mission && mission->isComplete_;
      notice = n->missionName_.ToUtf8();
      if (town == noticeAt + 40) frames["notice"] = host.Device()->ReadScreen();
      for (int32_t k = 0; k < 6; ++k) player.Click(noticeAt + 41 + 20 * k, town, 320, 240);
    } else if (noticeAt > 0 && savedAt < 0) {
      if (closedAt < 0) closedAt = town;
      // The reward's pop-up, under the notice, takes its own taps.
      if (name == u"SubFormGetSub") {
        for (int32_t k = 0; k < 4; ++k) player.Click(closedAt + 30 + 30 * k, town, 320, 240);
      } else if (name == u"GameForm") {
        savedAt = town + 30;
      }
    }
    if (savedAt > 0) {
      // The reward's pop-up is gone: the menu's save key.
      player.Click(savedAt, town, 605, 452);
      player.Click(savedAt + 80, town, 40, 452);
      if (town == savedAt + 200) saved = SavedRecord();
      if (town == savedAt + 201) host.Quit();
    }
    if (town == kLimit) host.Quit();
  });
  for (const auto& [file, shot] : frames) KeepCapture(shot, "mission-" + file + ".png");
  ASSERT_GE(town, 0) << "the continued town opened";
  ASSERT_TRUE(unlocked) << "the kept town's game unlocked its town hall entry";
  ASSERT_GE(halls, 1) << "and the town built its town hall";
  EXPECT_EQ(String(tops[150]).ToUtf8(), "SubFormMissionTopSub");
  EXPECT_EQ(tabCount, 1) << "the first tab offers the first mission";
  EXPECT_EQ(String(tops[220]).ToUtf8(), "SubFormMissionListSub") << "the tab's list in the town hall's place";
  EXPECT_EQ(rows, 1);
  EXPECT_EQ(title, "依頼 1 / " + std::to_string(game::Data::GetInstance().missionTabData().Length()))
      << "the first of the bundled tabs";
  // The first row names a building: its 44 x 38 box at the row's left, its
  // introduction from 46 right. Right of the box, under the text's start, over the
  // row's height, the chosen row's frame shows nothing red of its own (its
  // picture is stretched to the row and would smear an emblem across it).
  ASSERT_GE(rowX, 0) << "the list was drawn";
  const auto red = [](int32_t r, int32_t g, int32_t b) { return r > 110 && r - g > 60 && r - b > 60; };
  EXPECT_EQ(ardel::testing::PixelsWhere(frames["mission-list"], rowX + 45 * k, rowY + 2 * k, rowX + 100 * k,
                                        rowY + 46 * k, red),
            0)
      << "no stretched emblem beside the building box";
  EXPECT_EQ(String(tops[300]).ToUtf8(), "SubFormMissionSub");
  ASSERT_GT(startedAt, 320) << "実施する started the mission";
  EXPECT_EQ(moneyStarted, moneyBefore - cost) << "its cost paid";
  ASSERT_GT(noticeAt, startedAt) << "the notice opened when its time was up";
  EXPECT_TRUE(completed);
  EXPECT_EQ(notice, "花壇を建てよう");
  EXPECT_EQ(moneyDone, moneyRunning + reward) << "the completion paid its reward";
  ASSERT_FALSE(saved.IsNull());
  ASSERT_GT(saved.Length(), 0) << "the menu's save key saved";
  // The saved bytes, read back through the game's own load of its lists.
  AppData& app = AppData::GetInstance();
  app.save_ = AppData::LoadGameSave(saved);
  app.DeserializeProgress();
  EXPECT_EQ(app.save_.lngs[AppData::SAVEL_MONEY], moneyDone) << "the reward in the saved money";
  const Mission* loaded = Mission::Get(0);
  ASSERT_NE(loaded, nullptr);
  EXPECT_TRUE(loaded->isComplete_) << "saved done";
  EXPECT_NE(loaded->state_, Mission::STAT::RUNNING);
  EXPECT_FALSE(loaded->IsOffered()) << "done, it is no more on the list";
}

}  // namespace mission_road
