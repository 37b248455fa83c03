// The new game's setup as a player meets it from an empty data folder: its
// window has no close button, so a click on the window's top-right corner
// (where a ✕ would stand) keeps the setup. Everything is done by SDL events
// pushed into the host's queue.
#include <gtest/gtest.h>

#include <map>
#include <string>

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
Corner CornerOf(const game::SubFormGameStartSub& setup) {
  auto view = surface::GameView::GetInstance();
  const int32_t s = 640 / view->GetGameWidth();
  const int32_t back = surface::GameView::VALUE_KEY | static_cast<int32_t>(RuDoviRediro::Key::ID::BACK);
  for (const auto& c : view->Components()) {
    if (c->id == surface::GameView::ID_KEYCLICK && c->value == back)
      return {true, (c->x + c->width / 2) * s, (c->y + c->height / 2) * s};
  }
  // The window is 240 wide and centred on the game view; its corner is
  // 8 pixels in from its top-right edge.
  const int32_t right = (view->GetGameWidth() + 240) / 2 - 8;
  const int32_t top = setup.topY_ + 8;
  return {false, right * s, top * s};
}

using NewGameSetupRoadTest = PushedInputTest;

TEST_F(NewGameSetupRoadTest, TheMapPageHasNoCrossAndAClickOnItsCornerKeepsTheSetup) {
  LayStore(StartingStore());
  std::map<int32_t, std::u16string> tops;
  std::map<int32_t, int32_t> page;
  bool crossOnMaps = false;
  Corner corner;
  int32_t title = -1;
  Player player;
  Play([&](int32_t, const std::u16string& top, platform::SdlHost& host) {
    if (title < 0 && top != u"TitleForm") return;
    ++title;
    tops[title] = top;
    auto setup = Top<game::SubFormGameStartSub>();
    if (setup) {
      page[title] = setup->GetCurrentFrameEvent();
    }
    // The title's start and the empty slot 1: the setup's map page.
    player.Click(30, title, 320, 340);
    player.Click(70, title, 313, 198);
    // The map page's corner clicked.
    if (title == 230 && setup) {
      corner = CornerOf(*setup);
      crossOnMaps = corner.cross;
    }
    player.Click(230, title, corner.x, corner.y);
    // ARDEL_KEEP_CAPTURE=<folder> keeps the map page.
    if (title == 225) KeepCapture(host.Device()->ReadScreen(), "setup-" + std::to_string(title) + ".png");
    if (title == 360) host.Quit();
  });
  using Setup = game::SubFormGameStart;
  ASSERT_EQ(String(tops[220]).ToUtf8(), "SubFormGameStartSub") << "the setup opened";
  EXPECT_EQ(page[220], Setup::p1);
  EXPECT_FALSE(crossOnMaps) << "the map page draws a close button";
  EXPECT_EQ(String(tops[270]).ToUtf8(), "SubFormGameStartSub") << "the corner's click closed the setup";
  EXPECT_EQ(String(tops[350]).ToUtf8(), "SubFormGameStartSub") << "the setup stays";
}

}  // namespace new_game_setup_road
