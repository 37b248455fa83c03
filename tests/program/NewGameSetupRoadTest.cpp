// The new game's setup as a player meets it from an empty data folder: its
// window has no close button, so a click on the window's top-right corner
// (where a ✕ would stand) keeps the setup on either page, and the back keys
// turn the second page back to the maps. Everything is done by SDL events
// pushed into the host's queue.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <utility>

#include "game/forms/surfaces/GamePad.h"
#include "game/forms/surfaces/GameView.h"
#include "game/forms/widgets/Key.h"
#include "game/main/SubFormGameStart.h"
#include "tests/program/PushedInput.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace new_game_setup_road {

// Whether the back key's touch area (a window's ✕) was drawn this frame,
// and the point of the window's top-right corner a click aims at (the
// ✕'s centre when one is drawn), in the window's pixels.
struct Corner {
  bool cross = false;
  int32_t x = 0, y = 0;
};
// Whether a window pixel lies on one of the pad's buttons (the development
// build's column of debug buttons stands over the window's top-right corner).
bool OnThePad(int32_t x, int32_t y) {
  auto pad = surface::GamePad::GetInstance();
  const float s = 640.0f / static_cast<float>(pad->GetGameWidth());
  for (const auto& c : pad->Components()) {
    if (x >= c->x * s && x < (c->x + c->width) * s && y >= c->y * s && y < (c->y + c->height) * s) return true;
  }
  return false;
}
Corner CornerOf(const game::SubFormGameStartSub& setup) {
  auto view = surface::GameView::GetInstance();
  const int32_t s = 640 / view->GetGameWidth();
  const int32_t back = surface::GameView::VALUE_KEY | static_cast<int32_t>(RuDoviRediro::Key::ID::BACK);
  for (const auto& c : view->Components()) {
    if (c->id == surface::GameView::ID_KEYCLICK && c->value == back)
      return {true, (c->x + c->width / 2) * s, (c->y + c->height / 2) * s};
  }
  // The window is 240 wide and centred on the game view; a ✕ would stand
  // in the 24 pixels square at its top-right corner: the first point there
  // clear of the pad's buttons.
  const int32_t right = (view->GetGameWidth() + 240) / 2;
  const int32_t top = setup.topY_ + 8;
  for (int32_t dy = 2; dy < 24; dy += 2)
    for (int32_t dx = 4; dx < 24; dx += 2)
      if (!OnThePad((right - dx) * s, (top + dy) * s)) return {false, (right - dx) * s, (top + dy) * s};
  return {false, -1, -1};
}
// The centre of a touch area of the game view, in the window's pixels.
std::pair<int32_t, int32_t> ViewArea(int32_t id, int32_t value) {
  auto view = surface::GameView::GetInstance();
  const int32_t s = 640 / view->GetGameWidth();
  for (const auto& c : view->Components()) {
    if (c->id == id && c->value == value) return {(c->x + c->width / 2) * s, (c->y + c->height / 2) * s};
  }
  return {-1, -1};
}
// The centre of the pad's button `id`, in the window's pixels.
std::pair<int32_t, int32_t> PadButton(int32_t id) {
  auto pad = surface::GamePad::GetInstance();
  const float s = 640.0f / static_cast<float>(pad->GetGameWidth());
  for (const auto& c : pad->Components()) {
    if (c->id == id)
      return {static_cast<int32_t>((c->x + c->width / 2) * s), static_cast<int32_t>((c->y + c->height / 2) * s)};
  }
  return {-1, -1};
}

// What the setup shows at a moment: on top or not, its page, the chosen
// resident, personality and town name.
struct Seen {
  bool open = false;
  int32_t page = -1, resident = -1, personality = -1;
  std::string name;
  bool operator==(const Seen&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Seen& s) {
  return o << (s.open ? "open" : "closed") << " page " << s.page << " resident " << s.resident << " personality "
           << s.personality << " name " << s.name;
}

using NewGameSetupRoadTest = PushedInputTest;
using Setup = game::SubFormGameStart;

// Both pages: a click on the window's top-right corner changes nothing; on
// the second page Escape and "戻る" turn back to the map list, the setup
// staying open with its choices; Escape on the maps closes it.
TEST_F(NewGameSetupRoadTest, TheCornerKeepsBothPagesAndTheBackKeysTurnTheSecondPageBackToTheMaps) {
  LayStore(StartingStore());
  std::map<int32_t, Seen> seen;
  std::map<int32_t, std::u16string> tops;
  std::map<int32_t, Corner> corners;
  int32_t title = -1, balloonLetters = -1;
  std::pair<int32_t, int32_t> aim{-1, -1};
  Player player;
  Play([&](int32_t, const std::u16string& top, platform::SdlHost& host) {
    if (title < 0 && top != u"TitleForm") return;
    ++title;
    tops[title] = top;
    auto setup = Top<game::SubFormGameStartSub>();
    if (setup) {
      seen[title] = {true, setup->GetCurrentFrameEvent(), setup->citizenDataIndex_, setup->personalityIndex_,
                     String(setup->mapName_).ToUtf8()};
    }
    // The title's start and the empty slot 1: the setup's map page.
    player.Click(30, title, 320, 340);
    player.Click(70, title, 313, 198);
    // Each corner click is found when it starts (the page's window).
    for (int32_t at : {230, 360}) {
      if (title == at && setup) corners[at] = CornerOf(*setup);
      player.Click(at, title, corners[at].x, corners[at].y);
    }
    // The map page's first map: the second page; its personality one on.
    player.ClickArea(280, title, 0x20000 | 0);
    if (title == 320) aim = ViewArea(surface::GameView::ID_KEYCLICK, Setup::PICKER59_RIGHT);
    player.Click(320, title, aim.first, aim.second);
    // Escape on the second page, the map again, "戻る", Escape on the maps.
    player.Key(410, title, SDLK_ESCAPE);
    player.ClickArea(460, title, 0x20000 | 0);
    if (title == 500) aim = PadButton(surface::GamePad::ID_SOFT2);
    player.Click(500, title, aim.first, aim.second);
    player.Key(560, title, SDLK_ESCAPE);
    // The chosen personality's balloon over the first resident: its blue
    // letters in the sky above the figure.
    if (title == 355) {
      const auto p = host.Device()->ReadScreen();
      balloonLetters = CountPixels(p, 150, 140, 490, 190, [](int32_t r, int32_t g, int32_t b) {
        return r < 70 && g > 40 && g < 110 && b > 200;
      });
    }
    // ARDEL_KEEP_CAPTURE=<folder> keeps both pages.
    if (title == 225 || title == 355)
      KeepCapture(host.Device()->ReadScreen(), "setup-" + std::to_string(title) + ".png");
    if (title == 600) host.Quit();
  });
  ASSERT_EQ(String(tops[220]).ToUtf8(), "SubFormGameStartSub") << "the setup opened";
  EXPECT_EQ(seen[220].page, Setup::p1);
  EXPECT_FALSE(corners[230].cross) << "the map page draws a close button";
  EXPECT_FALSE(corners[360].cross) << "the second page draws a close button";
  EXPECT_GE(corners[230].x, 0) << "the map page's corner lies under the pad's buttons";
  EXPECT_GE(corners[360].x, 0) << "the second page's corner lies under the pad's buttons";
  // The map page's corner: nothing changes, and the map list still answers.
  EXPECT_EQ(seen[270], seen[225]) << "the corner's click on the map page";
  EXPECT_EQ(seen[310].page, Setup::p2) << "the map row's tap after the corner's click";
  ASSERT_NE(seen[355].personality, seen[310].personality) << "the picker's arrow moved the personality";
  // The second page's corner: the choices stay.
  EXPECT_EQ(seen[400], seen[355]) << "the corner's click on the second page";
  EXPECT_GT(balloonLetters, 150) << "the personality's balloon speaks over the first resident";
  // Escape: back to the maps with the choices.
  Seen back = seen[355];
  back.page = Setup::p1;
  EXPECT_EQ(seen[440], back) << "Escape on the second page";
  // "戻る": back to the maps.
  EXPECT_EQ(seen[490].page, Setup::p2) << "the map chosen again";
  EXPECT_TRUE(seen[540].open);
  EXPECT_EQ(seen[540].page, Setup::p1) << "戻る on the second page";
  // Escape on the maps closes the setup onto the slot list.
  EXPECT_EQ(String(tops[595]).ToUtf8(), "SubFormSaveSlotSelectSub") << "Escape on the map page";
}

}  // namespace new_game_setup_road
