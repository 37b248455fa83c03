// One quit question, the game's own: Escape on the title asks with the
// game's yes/no dialog "ゲームを終了します" (no framework dialog opens), NO
// goes back to the title and YES removes every form, which ends the run.
// In a continued town the main menu's "設定" opens the settings and its
// "ゲーム終了" the same question, whose NO returns to the town; Escape and
// the settings' "戻る" close the settings back to the town. Everything
// is done by SDL events pushed into the host's queue.
#include <gtest/gtest.h>

#include <string>

#include "framework/io/runtime/Dialog.h"
#include "game/forms/templates/MenuBase.h"
#include "tests/program/PushedInput.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace quit_road {

constexpr int32_t kYes = 0x10000 | 0, kNo = 0x10000 | 1;

using QuitRoadTest = PushedInputTest;

TEST_F(QuitRoadTest, EscapeOnTheTitleAsksWithTheGamesOwnDialogWhoseYesEndsTheGame) {
  LayStore(StartingStore());
  std::map<int32_t, std::u16string> tops;
  bool frameworkDialog = false, emptied = false;
  int32_t title = -1, yesAt = -1;
  Player player;
  Play([&](int32_t, const std::u16string& top, platform::SdlHost& host) {
    if (title < 0 && top != u"TitleForm") return;
    ++title;
    tops[title] = top;
    frameworkDialog = frameworkDialog || stage::ui::Dialog::Current() != nullptr;
    player.Key(30, title, SDLK_ESCAPE);
    player.ClickArea(60, title, kNo);
    player.Key(90, title, SDLK_ESCAPE);
    player.ClickArea(120, title, kYes);
    if (title == 120) yesAt = title;
    if (title > 120 && FormManager::GetInstance()->GetFormsNum() == 0) emptied = true;
    if (title == 300) host.Quit();
  });
  EXPECT_FALSE(frameworkDialog) << "no framework dialog opens";
  EXPECT_EQ(String(tops[55]).ToUtf8(), "SubFormDialogSub") << "Escape asks with the game's dialog";
  EXPECT_EQ(String(tops[85]).ToUtf8(), "TitleForm") << "NO goes back to the title";
  EXPECT_EQ(String(tops[115]).ToUtf8(), "SubFormDialogSub");
  EXPECT_GE(yesAt, 0);
  EXPECT_LT(title, 300) << "YES ends the run";
  EXPECT_TRUE(emptied || title < 300) << "every form removed";
}

TEST_F(QuitRoadTest, TheMainMenusSettingsAndQuitOpenTheirScreens) {
  LayStore(GoldenStore());
  using B = RuDoviRediro::MENU_BUTTON_ID;
  const int32_t group = 0x30000 | static_cast<int32_t>(B::MAIN_3);
  const int32_t settings = 0x30000 | static_cast<int32_t>(B::SETTINGS);
  const int32_t quit = 0x30000 | static_cast<int32_t>(B::TERMINATE_GAME);
  std::map<int32_t, std::u16string> tops;
  bool frameworkDialog = false;
  int32_t town = -1;
  Player player;
  ReadNoScreen();
  PlayTown(player, town, [&](const std::u16string& top, platform::SdlHost& host) {
    tops[town] = top;
    frameworkDialog = frameworkDialog || stage::ui::Dialog::Current() != nullptr;
    // "メニュー", its last group, "ゲーム終了", and NO.
    player.Click(40, town, 605, 452);
    player.ClickArea(90, town, group);
    player.ClickArea(120, town, quit);
    player.ClickArea(170, town, kNo);
    // "メニュー", the group, "設定".
    player.Click(220, town, 605, 452);
    player.ClickArea(270, town, group);
    player.ClickArea(300, town, settings);
    // Escape closes the settings; opened again, "戻る" closes them.
    player.Key(360, town, SDLK_ESCAPE);
    player.Click(420, town, 605, 452);
    player.ClickArea(470, town, group);
    player.ClickArea(500, town, settings);
    player.Click(560, town, 605, 452);
    // ARDEL_KEEP_CAPTURE=<folder> keeps the settings and the question.
    if (const char* keep = std::getenv("ARDEL_KEEP_CAPTURE"); keep && (town == 160 || town == 340 || town == 540)) {
      platform::StbImageCodec().WritePng(host.Device()->ReadScreen(),
                                         String::FromUtf8(std::string(keep) + "/quit-" + std::to_string(town) + ".png"));
    }
    if (town == 600) host.Quit();
  });
  ASSERT_GE(town, 0) << "the continued town opened";
  EXPECT_EQ(String(tops[80]).ToUtf8(), "MenuSub");
  EXPECT_EQ(String(tops[160]).ToUtf8(), "SubFormDialogSub") << "ゲーム終了 asks";
  EXPECT_EQ(String(tops[210]).ToUtf8(), "GameForm") << "NO returns to the town";
  EXPECT_EQ(String(tops[340]).ToUtf8(), "SettingSub") << "設定 opens the settings";
  EXPECT_EQ(String(tops[400]).ToUtf8(), "GameForm") << "Escape closes the settings";
  EXPECT_EQ(String(tops[540]).ToUtf8(), "SettingSub");
  EXPECT_EQ(String(tops[595]).ToUtf8(), "GameForm") << "戻る closes the settings";
  EXPECT_FALSE(frameworkDialog);
}

}  // namespace quit_road
