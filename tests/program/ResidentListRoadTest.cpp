// The resident roster as a player meets it: from a store with a saved game
// the player continues, opens the main menu, its second group and "住民一覧";
// the roster lists every resident of the town, its first row chosen in light
// orange over white rows; the right arrow key turns to the second column
// page, the page arrow back to the first; a click on the first row asks for
// that resident's information screen; Escape closes the roster back to the
// town. Everything is done by SDL events pushed into the host's queue;
// ARDEL_KEEP_CAPTURE=<folder> keeps the frames looked at.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/forms/templates/MenuBase.h"
#include "game/main/FormManager.h"
#include "game/map/Map.h"
#include "game/screens/residents/SubFormCitizenList.h"
#include "game/screens/residents/SubFormCitizenRetireList.h"
#include "game/state/AppData.h"
#include "game/state/Menu.h"
#include "game/state/services/ScreenRegistry.h"
#include "game/town/GameForm.h"
#include "tests/program/PushedInput.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace resident_list_road {

using ResidentListRoadTest = PushedInputTest;
using B = RuDoviRediro::MENU_BUTTON_ID;
constexpr int32_t kMenuButton = 0x30000, kRow = 0x20000, kKey = 0x10000;

TEST_F(ResidentListRoadTest, TheMainMenuOpensTheRosterOfEveryResidentWhosePagesTurn) {
  LayStore(GoldenStore());
  std::map<int32_t, std::u16string> tops;
  std::map<int32_t, int32_t> pages;
  stage::ui::RgbaPixels first, second;
  int32_t town = -1, rows = -1, residents = -1;
  std::string firstName;
  bool askedInfo = false;
  Player player;
  PlayTown(player, town, [&](const std::u16string& name, platform::SdlHost& host) {
    tops[town] = name;
    auto* roster = dynamic_cast<SubFormCitizenListSub*>(FormManager::GetInstance()->GetTopForm().get());
    if (roster) pages[town] = roster->pageNum_;
    // "メニュー", its second group, "住民一覧".
    player.Click(40, town, 605, 452);
    player.ClickArea(80, town, kMenuButton | static_cast<int32_t>(B::MAIN_2));
    player.ClickArea(110, town, kMenuButton | static_cast<int32_t>(B::CITIZEN_LIST));
    if (town == 160 && roster) {
      first = host.Device()->ReadScreen();
      rows = roster->citizenName_.Length();
      residents = static_cast<int32_t>(Map::GetAllCitizenList().size());
      if (rows > 0) firstName = roster->citizenName_[0].ToUtf8();
      ScreenRegistry::ResetMissing();
    }
    player.Key(170, town, SDLK_RIGHT);
    if (town == 200) second = host.Device()->ReadScreen();
    // The left page arrow: back to the first page.
    player.ClickArea(210, town, kKey | 8);
    // The first row: the resident's information is asked for.
    player.ClickArea(250, town, kRow | 0);
    if (town == 280) askedInfo = ScreenRegistry::Missing().count(u"SubFormCitizenInfoSub") > 0;
    player.Key(290, town, SDLK_ESCAPE);
    if (town == 330) host.Quit();
  });
  KeepCapture(first, "resident-list-1.png");
  KeepCapture(second, "resident-list-2.png");
  ASSERT_GE(town, 0) << "the continued town opened";
  EXPECT_EQ(String(tops[150]).ToUtf8(), "SubFormCitizenListSub") << "the menu's entry opened the roster";
  EXPECT_GT(residents, 0) << "the kept town has residents";
  EXPECT_EQ(rows, residents) << "one row per resident of the town";
  EXPECT_EQ(pages[160], 0);
  EXPECT_EQ(pages[200], 1) << "the right arrow key turned to the second page";
  EXPECT_EQ(pages[240], 0) << "the left page arrow turned back";
  EXPECT_TRUE(askedInfo) << "the first row asked for the resident's information";
  EXPECT_EQ(String(tops[320]).ToUtf8(), "GameForm") << "Escape closed the roster back to the town";
  ASSERT_GT(first.width, 0);
  const int32_t k = first.width / surface::GameView::GetInstance()->GetGameWidth();
  // The window, 240 x 232, centred in the game area; the rows 49 below its top.
  const int32_t x0 = (first.width - 240 * k) / 2, y0 = (first.height - 232 * k) / 2;
  {
    SCOPED_TRACE("the title's white letters; the chosen row light orange, the other rows white");
    EXPECT_GT(PixelsNear(first, x0 + 50 * k, y0 + 6 * k, x0 + 190 * k, y0 + 24 * k, 0xFFFFFF, 8), 20 * k * k);
    EXPECT_GT(PixelsNear(first, x0 + 5 * k, y0 + 49 * k, x0 + 228 * k, y0 + 72 * k, 0xFFDD8D, 8), 120 * 15 * k * k);
    EXPECT_GT(PixelsNear(first, x0 + 5 * k, y0 + 72 * k, x0 + 228 * k, y0 + 210 * k, 0xFFFFFF, 4),
              4 * 150 * 15 * k * k);
  }
  {
    SCOPED_TRACE("the first row's name and the pages' columns in dark letters; the pages differ there");
    int32_t dark = 0, differ = 0;
    for (int32_t y = y0 + 30 * k; y < y0 + 72 * k; ++y)
      for (int32_t x = x0 + 10 * k; x < x0 + 230 * k; ++x) {
        const size_t i = first.Offset(x, y);
        dark += first.data[i] < 80 && first.data[i + 1] < 80 && first.data[i + 2] < 80;
        differ += first.data[i] != second.data[i] || first.data[i + 1] != second.data[i + 1];
      }
    EXPECT_GT(dark, 60 * k * k) << firstName;
    EXPECT_GT(differ, 300 * k * k);
  }
}

// The kept game with the retired list's menu entry unlocked: "退去者一覧"
// opens the list with nobody retired yet, four empty framed rows under the
// title, and Escape closes it.
TEST_F(ResidentListRoadTest, TheMainMenuOpensTheRetiredResidentsList) {
  stage::util::Property save = AppData::LoadGameSave(GoldenRecord());
  save.ints[AppData::SAVEI_MENU_UNLOCK_FLAG] |= 1 << Menu::FLAG::RETIRE_LIST;
  LayStore(GoldenStore(save.ToByteArray()));
  std::map<int32_t, std::u16string> tops;
  stage::ui::RgbaPixels shown;
  int32_t town = -1, rows = -1;
  Player player;
  PlayTown(player, town, [&](const std::u16string& name, platform::SdlHost& host) {
    tops[town] = name;
    player.Click(40, town, 605, 452);
    player.ClickArea(80, town, kMenuButton | static_cast<int32_t>(B::MAIN_2));
    player.ClickArea(110, town, kMenuButton | static_cast<int32_t>(B::RETIRE_LIST));
    if (town == 160) {
      shown = host.Device()->ReadScreen();
      if (auto* list = dynamic_cast<SubFormCitizenRetireListSub*>(FormManager::GetInstance()->GetTopForm().get()))
        rows = list->citizenNameList_.Length();
    }
    player.Key(170, town, SDLK_ESCAPE);
    if (town == 210) host.Quit();
  });
  KeepCapture(shown, "retired-list.png");
  ASSERT_GE(town, 0) << "the continued town opened";
  EXPECT_EQ(String(tops[150]).ToUtf8(), "SubFormCitizenRetireListSub") << "the menu's entry opened the list";
  EXPECT_EQ(rows, static_cast<int32_t>(AppData::GetInstance().retireCitizenList_.size()));
  EXPECT_EQ(String(tops[200]).ToUtf8(), "GameForm") << "Escape closed it back to the town";
  ASSERT_GT(shown.width, 0);
  const int32_t k = shown.width / surface::GameView::GetInstance()->GetGameWidth();
  const int32_t x0 = (shown.width - 240 * k) / 2, y0 = (shown.height - 232 * k) / 2;
  SCOPED_TRACE("the title's white letters; the four white rows of the frame");
  EXPECT_GT(PixelsNear(shown, x0 + 50 * k, y0 + 6 * k, x0 + 190 * k, y0 + 24 * k, 0xFFFFFF, 8), 20 * k * k);
  EXPECT_GT(PixelsNear(shown, x0 + 8 * k, y0 + 31 * k, x0 + 228 * k, y0 + 207 * k, 0xFFFFFF, 4),
            4 * 200 * 30 * k * k);
}

}  // namespace resident_list_road
