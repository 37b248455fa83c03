// The screens between the title and the town as a player meets them, and
// the main menu's back key, from a store with a saved game in slot 1 (slot
// 2 empty). The slot list lies on its tiled background over the whole
// game area, also at the sides of the 240-wide layout; the slot menu is its
// window with the title band and a white box round its three rows. In the
// continued town the main menu closes back to the town with Escape, with
// Backspace and with a click on its "戻る". Everything is done by SDL
// events pushed into the host's queue; ARDEL_KEEP_CAPTURE=<folder> keeps
// the frames looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "tests/program/PushedInput.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace entry_screens_road {

using EntryScreensRoadTest = PushedInputTest;

constexpr int32_t kRow0 = 0x20000 | 0, kRow1 = 0x20000 | 1;

void Keep(const stage::ui::RgbaPixels& p, const std::string& name) {
  if (const char* keep = std::getenv("ARDEL_KEEP_CAPTURE"))
    platform::StbImageCodec().WritePng(p, String::FromUtf8(std::string(keep) + "/" + name));
}

bool Sky(int32_t r, int32_t g, int32_t b) { return b > 200 && g > 150 && r < 180; }
bool Blue(int32_t r, int32_t g, int32_t b) { return b > 150 && r < 90 && g < 140; }

TEST_F(EntryScreensRoadTest, TheEntryScreensShowTheirPicturesAndTheMainMenuClosesWithItsBackKey) {
  LayStore(GoldenStore());
  std::map<int32_t, std::u16string> tops;
  stage::ui::RgbaPixels slots, menu;
  int32_t title = -1, town = -1;
  Player player;
  Play([&](int32_t, const std::u16string& top, platform::SdlHost& host) {
    if (title < 0 && top != u"TitleForm") return;
    ++title;
    // The title's start: the slot list; the empty slot 2: the new game,
    // and back; slot 1: its menu; "つづきから".
    player.Click(30, title, 320, 340);
    if (title == 90) slots = host.Device()->ReadScreen();
    player.ClickArea(100, title, kRow1);
    if (title == 160) Keep(host.Device()->ReadScreen(), "entry-new-game.png");
    player.Key(170, title, SDLK_ESCAPE);
    player.ClickArea(230, title, kRow0);
    if (title == 290) menu = host.Device()->ReadScreen();
    player.ClickArea(300, title, kRow0);
    if (town < 0 && top == u"GameForm") town = 0;
    if (town < 0) {
      if (title == 700) host.Quit();
      return;
    }
    ++town;
    tops[town] = top;
    // "メニュー" and Escape; "メニュー" and Backspace; "メニュー" and "戻る".
    player.Click(40, town, 605, 452);
    if (town == 80) Keep(host.Device()->ReadScreen(), "entry-main-menu.png");
    player.Key(90, town, SDLK_ESCAPE);
    player.Click(140, town, 605, 452);
    player.Key(190, town, SDLK_BACKSPACE);
    player.Click(240, town, 605, 452);
    player.Click(290, town, 605, 452);
    if (town == 340) host.Quit();
  });
  Keep(slots, "entry-slot-list.png");
  Keep(menu, "entry-slot-menu.png");
  ASSERT_GT(slots.width, 0);
  ASSERT_GT(menu.width, 0);
  const int32_t k = slots.width / surface::GameView::GetInstance()->GetGameWidth();
  const int32_t side = (slots.width - 240 * k) / 2;
  ASSERT_GT(side, 0) << "a game area wider than the layout";
  {
    SCOPED_TRACE("the slot list's tiles fill both sides");
    const int32_t area = side * slots.height;
    EXPECT_GT(CountPixels(slots, 0, 0, side, slots.height, Sky), area * 3 / 4);
    EXPECT_GT(CountPixels(slots, slots.width - side, 0, slots.width, slots.height, Sky), area * 3 / 4);
  }
  {
    SCOPED_TRACE("the slot menu's window: its title band, its frame and the white box round the rows");
    // The window, 190 x 164, centred in the game area.
    const int32_t x0 = (menu.width - 190 * k) / 2, y0 = (menu.height - 164 * k) / 2;
    // The band across the top, the white letters of "スロット1" on it.
    EXPECT_GT(CountPixels(menu, x0 + 10 * k, y0 + 4 * k, x0 + 180 * k, y0 + 26 * k, Blue), 150 * 18 * k * k / 2);
    EXPECT_GT(CountPixels(menu, x0 + 60 * k, y0 + 6 * k, x0 + 130 * k, y0 + 22 * k, White), 20 * k * k) << "the title";
    // The frame down the sides, below the band.
    EXPECT_GT(CountPixels(menu, x0, y0 + 40 * k, x0 + 3 * k, y0 + 150 * k, Blue), 110 * 2 * k * k);
    // The white box between the frame and the rows (the rows are 153 wide,
    // centred), and under the last row.
    EXPECT_GT(CountPixels(menu, x0 + 4 * k, y0 + 32 * k, x0 + 17 * k, y0 + 158 * k, White), 12 * 120 * k * k * 9 / 10);
    EXPECT_GT(CountPixels(menu, x0 + 20 * k, y0 + 157 * k, x0 + 170 * k, y0 + 160 * k, White),
              150 * 3 * k * k * 9 / 10);
  }
  ASSERT_GE(town, 0) << "the continued town opened";
  EXPECT_EQ(String(tops[80]).ToUtf8(), "MenuSub");
  EXPECT_EQ(String(tops[130]).ToUtf8(), "GameForm") << "Escape closes the main menu";
  EXPECT_EQ(String(tops[180]).ToUtf8(), "MenuSub");
  EXPECT_EQ(String(tops[230]).ToUtf8(), "GameForm") << "Backspace closes the main menu";
  EXPECT_EQ(String(tops[280]).ToUtf8(), "MenuSub");
  EXPECT_EQ(String(tops[330]).ToUtf8(), "GameForm") << "戻る closes the main menu";
}

}  // namespace entry_screens_road
