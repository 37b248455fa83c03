// What the town draws at the edges of its view stays readable, in a
// continued town (the golden store) played by SDL events pushed into the
// host's queue: a house with applicants dragged up under the top bar keeps
// its applicants' box whole below the bar, and the lowest hint at the lower
// left stands whole above the bottom panel of the building under the cursor.
// ARDEL_KEEP_CAPTURE=<folder> keeps the frames looked at.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "game/map/Building.h"
#include "game/map/Map.h"
#include "game/town/GameForm.h"
#include "tests/program/KeptTown.h"
#include "tests/program/TownCells.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace town_edges {

using TownEdgesRoadTest = PushedInputTest;

void PushMotion(int32_t x, int32_t y, bool held) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = 0;
  e.motion.state = held ? SDL_BUTTON_LMASK : 0;
  e.motion.x = x, e.motion.y = y;
  SDL_PushEvent(&e);
}

// A house of the kept town that waits for the player's choice of its
// applicants (none: the town has none).
std::shared_ptr<MapBuilding> WaitingHouse() {
  const Map& map = *GameForm::current_->map_;
  for (const auto& b : map.buildingList_) {
    auto house = std::dynamic_pointer_cast<MapBuilding>(b);
    if (house && house->pos_ && house->IsHouse() && house->IsEmpty() && !map.IsConstructing(*house) &&
        !house->preCitizenList_.empty())
      return house;
  }
  return nullptr;
}

// A drag of the map by the left button from `from` by `by`, over 20 frames
// from `start`, held still 4 frames before it is let go.
void Drag(int32_t start, int32_t now, std::pair<int32_t, int32_t> from, std::pair<int32_t, int32_t> by) {
  if (now == start) PushMouse(SDL_MOUSEBUTTONDOWN, from.first, from.second);
  if (now > start && now <= start + 20) {
    const int32_t i = now - start;
    PushMotion(from.first + by.first * i / 20, from.second + by.second * i / 20, true);
  }
  if (now == start + 24) PushMouse(SDL_MOUSEBUTTONUP, from.first + by.first, from.second + by.second);
}

bool Light(int32_t r, int32_t g, int32_t b) { return r > 220 && g > 220 && b > 200; }
bool Black(int32_t r, int32_t g, int32_t b) { return r < 70 && g < 70 && b < 70; }
// The blue of the hint's rim.
bool Rim(int32_t r, int32_t g, int32_t b) {
  return std::abs(r - 58) < 30 && std::abs(g - 112) < 30 && std::abs(b - 192) < 30;
}

TEST_F(TownEdgesRoadTest, AHouseDraggedUnderTheTopBarKeepsItsApplicantsBoxWholeBelowTheBar) {
  LayStore(GoldenStore());
  int32_t town = -1, foundAt = -1;
  std::shared_ptr<MapBuilding> house;
  std::pair<int32_t, int32_t> at{-1, -1}, dragged{-1, -1};
  stage::ui::RgbaPixels seen;
  Player player;
  PlayTown(player, town, [&](const std::u16string& top, platform::SdlHost& host) {
    (void)top;
    if (!house && town >= 10) {
      house = WaitingHouse();
      if (!house && town == 400) return host.Quit();
      if (!house) return;
      foundAt = town;
      at = CellCentre(host, *house->pos_);
    }
    // The house dragged to 190 down the 640 x 480 window, and 440 to 560
    // across it: in the date panel's columns (the view's right 360 pixels),
    // where its box, 180 above its cell centre, would reach into the top
    // bar, whose date panel is 110 high.
    const std::pair<int32_t, int32_t> by{std::clamp(at.first, 440, 560) - at.first, 190 - at.second};
    if (foundAt > 0) Drag(foundAt + 2, town, {320 - by.first / 2, 260 - by.second / 2}, by);
    if (town == foundAt + 70) {
      seen = host.Device()->ReadScreen();
      KeepCapture(seen, "applicants-under-the-top-bar.png");
      dragged = CellCentre(host, *house->pos_);
      host.Quit();
    }
  });
  ASSERT_TRUE(house) << "the kept town has a house with applicants";
  ASSERT_EQ(town, foundAt + 70);
  // The house stands where a box 180 above it would reach into the bar.
  ASSERT_GE(dragged.first, 360);
  ASSERT_LE(dragged.first, 680);
  ASSERT_GE(dragged.second, 120);
  ASSERT_LE(dragged.second, 280);
  // Below the bar, over the house (as far as the window's right edge
  // lets it): the box's light face, 128 x 128 of the window, and
  // "入居希望者" with the count black on it.
  const int32_t x0 = std::min(dragged.first - 64, 640 - 4 - 128), x1 = x0 + 128, y0 = 112;
  const int32_t light = CountPixels(seen, x0, y0, x1, y0 + 150, Light);
  const int32_t letters = CountPixels(seen, x0, y0, x1, y0 + 100, Black);
  EXPECT_GT(light, 128 * 128 * 3 / 4) << "the box's face shows whole below the top bar";
  EXPECT_GT(letters, 100) << "its letters show below the top bar";
}

TEST_F(TownEdgesRoadTest, TheLowestHintStandsWholeAboveTheBottomPanel) {
  LayStore(GoldenStore());
  int32_t town = -1, onLotAt = -1;
  std::shared_ptr<MapBuilding> house;
  stage::ui::RgbaPixels seen;
  Player keys;
  PlayTown(keys, town, [&](const std::u16string& top, platform::SdlHost& host) {
    keys.Frame(town);
    if (!house && town >= 10) {
      // Its applicants bring up the hint "入居希望がある家が…".
      house = WaitingHouse();
      if (!house && town == 400) return host.Quit();
      if (!house) return;
    }
    // The arrows walk the cursor onto the house: the bottom panel shows it.
    if (house && onLotAt < 0 && top == u"GameForm" && keys.Idle()) {
      if (OnLot(*house)) {
        onLotAt = town;
      } else {
        keys.Press(ArrowTowards(*house->pos_), 8);
      }
    }
    if (onLotAt > 0 && town == onLotAt + 30) {
      seen = host.Device()->ReadScreen();
      KeepCapture(seen, "hint-above-the-bottom-panel.png");
      host.Quit();
    }
    if (town == 1000) host.Quit();
  });
  ASSERT_TRUE(house) << "the kept town has a house with applicants";
  ASSERT_GT(onLotAt, 0) << "the arrows put the cursor on the house";
  ASSERT_GT(seen.width, 0);
  // The hint's bottom rim, found at the window's left edge where nothing
  // covers it, runs on under the panel's width: the hint is whole.
  int32_t rim = -1;
  for (int32_t y = 300; y < 460; ++y)
    if (CountPixels(seen, 20, y, 70, y + 1, Rim) >= 40) rim = y;
  ASSERT_GT(rim, 0) << "a hint shows at the lower left";
  const int32_t across = CountPixels(seen, 100, rim - 2, 340, rim + 1, Rim);
  EXPECT_GT(across, 240 * 3 * 9 / 10) << "the hint's rim shows whole over the panel's width";
}

}  // namespace town_edges
