// A mouse drag over the town's map scrolls the view: the left button held
// down on the map, moved, held still and let go, as a desktop player does
// it, pushed as SDL events through the host. (The second road's player
// drags the view this way to lots and houses out of view.)
#include <gtest/gtest.h>

#include <string>

#include "game/state/AppData.h"
#include "game/town/GameForm.h"
#include "tests/program/PushedInput.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace town_drag {

using TownDragTest = PushedInputTest;

void PushMotion(int32_t x, int32_t y, bool held) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = 0;
  e.motion.state = held ? SDL_BUTTON_LMASK : 0;
  e.motion.x = x, e.motion.y = y;
  SDL_PushEvent(&e);
}

TEST_F(TownDragTest, ALeftButtonDragOverTheMapScrollsTheView) {
  LayStore(GoldenStore());
  int32_t town = -1;
  int32_t scale = 0, camX0 = 0, camY0 = 0, camX1 = 0, camY1 = 0, curX0 = 0, curY0 = 0, curX1 = 0, curY1 = 0;
  std::u16string topAt;
  Player player;
  PlayTown(player, town, [&](const std::u16string& top, platform::SdlHost& host) {
    auto form = Top<game::GameForm>();
    AppData& app = AppData::GetInstance();
    if (town == 60) {
      topAt = top;
      if (form) camX0 = form->camX_, camY0 = form->camY_, scale = form->scale_;
      curX0 = app.SaveI(AppData::SAVEI_CURSOR_X), curY0 = app.SaveI(AppData::SAVEI_CURSOR_Y);
      PushMouse(SDL_MOUSEBUTTONDOWN, 320, 240);
    }
    if (town > 60 && town <= 80) PushMotion(320 + (town - 60) * 8, 240 + (town - 60) * 4, true);
    if (town == 84) PushMouse(SDL_MOUSEBUTTONUP, 480, 320);
    if (town == 140) {
      if (form) camX1 = form->camX_, camY1 = form->camY_;
      curX1 = app.SaveI(AppData::SAVEI_CURSOR_X), curY1 = app.SaveI(AppData::SAVEI_CURSOR_Y);
      host.Quit();
    }
  });
  ASSERT_GE(town, 140);
  ASSERT_EQ(String(topAt).ToUtf8(), "GameForm");
  ASSERT_EQ(scale, 100);
  // The pointer went 160 by 80 of the window's pixels (80 by 40 of the
  // game's at the town's zoom of 100): the map followed it, the view and
  // the cursor going the other way by as much, with no flick after the
  // still release.
  EXPECT_EQ(camX1 - camX0, -80);
  EXPECT_EQ(camY1 - camY0, -40);
  EXPECT_EQ(curX1 - curX0, -80);
  EXPECT_EQ(curY1 - curY0, -40);
}

}  // namespace town_drag
