// The tourist information and the combination list as a player reaches
// them: a continued town (the golden store), "メニュー" clicked, then the
// keys down to the management column ("経営"), into it and down to
// "観光情報", which opens the tourist kinds with their facility slots; the
// back key returns to the town; then "メニュー" again, the information
// column ("情報") and "コンボ一覧" clicked, which opens the combinations with
// the footer; the back key returns to the town. The slots' panels (five for
// each of the four kinds), the footer and the combinations' scroll bar are
// looked for in the frames where the layouts put them.
// ARDEL_KEEP_CAPTURE=<folder> keeps the frames looked at.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/forms/surfaces/GameView.h"
#include "game/hud/MenuSub.h"
#include "game/state/Menu.h"
#include "tests/program/PushedInput.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace town_guides_road {

using TownGuidesRoadTest = PushedInputTest;
using B = MenuSub::BUTTON_ID;

bool Near(int32_t v, int32_t want) { return v >= want - 12 && v <= want + 12; }
// A slot's panel: salmon (228, 162, 139) once built, dark (89, 83, 77) until then.
bool Panel(int32_t r, int32_t g, int32_t b) {
  return (Near(r, 228) && Near(g, 162) && Near(b, 139)) || (Near(r, 89) && Near(g, 83) && Near(b, 77));
}

TEST_F(TownGuidesRoadTest, TheMainMenuOpensTheTouristInformationAndTheCombinationList) {
  LayStore(GoldenStore());
  std::map<int32_t, std::u16string> tops;
  stage::ui::RgbaPixels tourist, combinations;
  int32_t town = -1, touristAt = -1, comboAt = -1;
  Player player;
  ContinuedTown opener;
  Play([&](int32_t, const std::u16string& top, platform::SdlHost& host) {
    town = opener.Frame(top, host, player);
    if (town < 1) return;
    tops[town] = top;
    if (touristAt < 0) {
      // "メニュー"; down to the management column, into it, down to the
      // entry and into it.
      touristAt = 70 + 8 + 8 + 8 * MenuEntriesBefore({B::SHOP, B::STOCK_PRICE, B::MEDAL}) + 8 + 40;
      comboAt = touristAt + 140;
    }
    player.Click(40, town, 605, 452);
    int32_t at = 70;
    player.Key(at, town, SDLK_DOWN);
    player.Key(at += 8, town, SDLK_DOWN);
    player.Key(at += 8, town, SDLK_RIGHT);
    for (int32_t i = 0; i < MenuEntriesBefore({B::SHOP, B::STOCK_PRICE, B::MEDAL}); ++i)
      player.Key(at += 8, town, SDLK_DOWN);
    player.Key(at += 8, town, SDLK_RIGHT);
    if (town == touristAt) tourist = host.Device()->ReadScreen();
    player.Key(touristAt + 5, town, SDLK_ESCAPE);
    // The combination list: "メニュー", the information column and its
    // entry, clicked.
    player.Click(touristAt + 50, town, 605, 452);
    player.ClickArea(touristAt + 90, town, 0x30000 | static_cast<int32_t>(B::MAIN_2));
    player.ClickArea(touristAt + 110, town, 0x30000 | static_cast<int32_t>(B::MATCHING_LIST));
    if (town == comboAt) combinations = host.Device()->ReadScreen();
    player.Key(comboAt + 5, town, SDLK_ESCAPE);
    if (town == comboAt + 50) host.Quit();
  });
  KeepCapture(tourist, "tourist-information.png");
  KeepCapture(combinations, "combination-list.png");
  ASSERT_GE(town, 0) << "the continued town opened";
  EXPECT_EQ(String(tops[touristAt]).ToUtf8(), "SubFormTouristInfoSub");
  EXPECT_EQ(String(tops[touristAt + 45]).ToUtf8(), "GameForm") << "the back key closes it";
  EXPECT_EQ(String(tops[comboAt]).ToUtf8(), "SubFormMatchingListSub");
  EXPECT_EQ(String(tops[comboAt + 45]).ToUtf8(), "GameForm") << "the back key closes it";
  ASSERT_GT(tourist.width, 0);
  ASSERT_EQ(combinations.width, tourist.width);
  const int32_t k = tourist.width / surface::GameView::GetInstance()->GetGameWidth();
  {
    SCOPED_TRACE("the tourist information: each kind's five slot panels");
    // The 245 x 236 window centred; the list at (6, 22), a row 52 high;
    // slot j's 42 x 36 panel at (6 + 45 j, 15) of the row (the facility's
    // picture, drawn over it, may hide more than half of it).
    const int32_t x0 = (tourist.width - 245 * k) / 2, y0 = (tourist.height - 236 * k) / 2;
    for (int32_t row = 0; row < 4; ++row) {
      for (int32_t j = 0; j < 5; ++j) {
        const int32_t px = x0 + (6 + 6 + 45 * j) * k, py = y0 + (22 + 52 * row + 15) * k;
        EXPECT_GT(CountPixels(tourist, px, py, px + 42 * k, py + 36 * k, Panel), 42 * 36 * k * k / 10)
            << "row " << row << " slot " << j;
      }
    }
  }
  {
    SCOPED_TRACE("the combination list: the footer at the window's foot");
    const int32_t x0 = (combinations.width - 240 * k) / 2, y0 = (combinations.height - 216 * k) / 2;
    EXPECT_GT(CountPixels(combinations, x0 + 11 * k, y0 + 196 * k, x0 + 229 * k, y0 + 211 * k, Dark), 60 * k * k)
        << "コンボは施設を移動しても効果があります";
    // More pairings than its eight lines: the scroll bar's orange stands
    // right of the list.
    const auto Bar = [](int32_t r, int32_t g, int32_t b) { return Near(r, 234) && Near(g, 122) && b < 30; };
    EXPECT_GT(CountPixels(combinations, x0 + 224 * k, y0 + 45 * k, x0 + 238 * k, y0 + 205 * k, Bar), 20 * k * k)
        << "no scroll bar beside the pairings";
  }
}

}  // namespace town_guides_road
