// The achievements as a player meets them, from a store with a saved game
// whose achievements are unlocked: the player continues, opens the main
// menu, its first group and the town-rank entry, which now opens the
// achievements; two clicks on the residents' row (incomplete) open its
// hints above them, and Escape closes the hints back to the achievements.
// Everything is done by SDL events pushed into the host's queue;
// ARDEL_KEEP_CAPTURE=<folder> keeps the frames looked at.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <utility>
#include <string>

#include "game/data/EventTables.h"
#include "game/forms/templates/MenuBase.h"
#include "game/main/FormManager.h"
#include "game/screens/missions/SubFormAchievement.h"
#include "game/screens/missions/SubFormAchivementHInt.h"
#include "game/state/AppData.h"
#include "game/state/Menu.h"
#include "tests/program/PushedInput.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace achievement_road {

using AchievementRoadTest = PushedInputTest;
using B = RuDoviRediro::MENU_BUTTON_ID;
constexpr int32_t kMenuButton = 0x30000, kRow = 0x20000;

TEST_F(AchievementRoadTest, TheTownRankEntryOpensTheAchievementsAndAResidentsRowItsHints) {
  stage::util::Property save = AppData::LoadGameSave(GoldenRecord());
  // The event's unlock, and the town-rank entry shown.
  save.ints[AppData::SAVEI_UNLOCK_ACHIEVEMENT] = 1;
  save.ints[AppData::SAVEI_MENU_UNLOCK_FLAG] |= 1 << Menu::FLAG::TOWN_RANK;
  LayStore(GoldenStore(save.ToByteArray()));
  std::map<int32_t, std::u16string> tops;
  stage::ui::RgbaPixels achievements, hints;
  int32_t town = -1, residentsRate = -1, remain = -1;
  std::optional<std::pair<int32_t, int32_t>> listArea;
  Player player;
  PlayTown(player, town, [&](const std::u16string& name, platform::SdlHost& host) {
    tops[town] = name;
    auto top = FormManager::GetInstance()->GetTopForm();
    player.Click(40, town, 605, 452);
    player.ClickArea(80, town, kMenuButton | static_cast<int32_t>(B::MAIN_1));
    player.ClickArea(110, town, kMenuButton | static_cast<int32_t>(B::TOWN_RANK));
    if (town == 160) {
      achievements = host.Device()->ReadScreen();
      if (auto* a = dynamic_cast<SubFormAchievementSub*>(top.get()))
        residentsRate = a->achievementRateList_[AchievementData::ID::CITIZEN];
    }
    // A first click selects the row (the list's area, where the row is
    // drawn); a second on the selected row chooses it.
    if (town == 165 && !listArea) {
      for (const auto& c : surface::GameView::GetInstance()->Components())
        if (c->value == (kRow | 0)) listArea = std::make_pair(c->x + c->width / 2, c->y + c->height / 2 + c->height);
    }
    if (listArea) {
      const int32_t k = 640 / surface::GameView::GetInstance()->GetGameWidth();
      player.Click(170, town, listArea->first * k, listArea->second * k);
    }
    player.ClickArea(200, town, kRow | AchievementData::ID::CITIZEN);
    if (town == 250) {
      hints = host.Device()->ReadScreen();
      if (auto* h = dynamic_cast<SubFormAchivementHIntSub*>(top.get())) remain = h->remain_;
    }
    player.Key(260, town, SDLK_ESCAPE);
    if (town == 320) host.Quit();
  });
  KeepCapture(achievements, "achievements.png");
  KeepCapture(hints, "achievement-hints.png");
  ASSERT_GE(town, 0) << "the continued town opened";
  EXPECT_EQ(String(tops[150]).ToUtf8(), "SubFormAchievementSub");
  ASSERT_GE(residentsRate, 0);
  ASSERT_LT(residentsRate, 100) << "the kept town's residents row is incomplete";
  EXPECT_EQ(String(tops[240]).ToUtf8(), "SubFormAchivementHIntSub");
  EXPECT_GT(remain, 0) << "the kinds still missing";
  EXPECT_EQ(String(tops[310]).ToUtf8(), "SubFormAchievementSub") << "the hints closed back to the achievements";
}

}  // namespace achievement_road
