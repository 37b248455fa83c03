// The achievements as a player meets them, from the store the kept second
// road's game wrote in its second summer (three residents and more): the
// player continues, opens the main menu's town rank and applies; with the
// first rank the town's event opens the achievements (its talk, and the
// town rank screen, left by "戻る"). The menu's town-rank entry then opens
// the achievements; two clicks on the residents' row (incomplete) open its
// hints above them, and Escape closes the hints back to the achievements.
// The event's talk names that entry by the caption the menu draws.
// Everything is done by SDL events pushed into the host's queue;
// ARDEL_KEEP_CAPTURE=<folder> keeps the frames looked at.
#include <gtest/gtest.h>

#include <string>

#include "game/data/EventTables.h"
#include "game/main/FormManager.h"
#include "game/screens/missions/SubFormAchievement.h"
#include "game/screens/missions/SubFormAchivementHInt.h"
#include "game/state/AppData.h"
#include "tests/program/KeptTown.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace achievement_road {

using AchievementRoadTest = KeptTownTest;
constexpr int32_t kRow = surface::GameView::VALUE_SELECT;

// The caption the main menu on top draws for `id` (without its outline
// markup); empty without a menu or such a button.
std::string DrawnCaption(MenuId id) {
  auto* menu = dynamic_cast<RuDoviRediro::MenuBase*>(TopForm());
  if (menu == nullptr) return {};
  for (const auto& group : menu->listMenuButtons_) {
    if (!group) continue;
    for (const auto& entry : group->ListChildren) {
      if (!entry || entry->ButtonId() != id) continue;
      std::string plain;
      bool tag = false;
      for (const char c : entry->DispText.ToUtf8()) {
        if (c == '<') tag = true;
        if (!tag) plain += c;
        if (c == '>') tag = false;
      }
      return plain;
    }
  }
  return {};
}

TEST_F(AchievementRoadTest, TheFirstRankTurnsTheTownRankEntryIntoTheAchievementsAndAResidentsRowOpensItsHints) {
  EventPlayer player;
  stage::ui::RgbaPixels achievements, hints;
  int32_t rankScreens = 0, residentsRate = -1, remain = -1, rowClicks = 0;
  bool unlockedAtStart = true, hintsClosed = false;
  std::string afterHints, rankCaption;
  ApplyForTheFirstRank(player, rankScreens);
  // Back in the town after the event's rank screen: the menu's town rank again.
  player.answers["SubFormTownRankSub"] = [&, apply = player.answers["SubFormTownRankSub"]](EventPlayer& p) {
    const bool leaving = rankScreens > 0;
    apply(p);
    if (leaving) MenuTo(player, MenuId::MAIN_1, MenuId::TOWN_RANK);
  };
  player.answers["SubFormAchievementSub"] = [&](EventPlayer& p) {
    StayInTown(player);
    auto* a = dynamic_cast<SubFormAchievementSub*>(TopForm());
    if (hintsClosed) {
      afterHints = TopName();
      p.Click(605, 452);
      return;
    }
    residentsRate = a->achievementRateList_[AchievementData::ID::CITIZEN];
    // A first click selects the row (the list's area, where the row is
    // drawn); a second on the selected row chooses it.
    if (rowClicks++ == 0) {
      const int32_t k = 640 / surface::GameView::GetInstance()->GetGameWidth();
      for (const auto& c : surface::GameView::GetInstance()->Components())
        if (c->value == (kRow | 0)) return p.Click((c->x + c->width / 2) * k, (c->y + c->height / 2 + c->height) * k);
    } else if (rowClicks < 5) {
      p.ClickArea(kRow | AchievementData::ID::CITIZEN);
    }
  };
  player.answers["SubFormAchivementHIntSub"] = [&](EventPlayer& p) {
    remain = dynamic_cast<SubFormAchivementHIntSub*>(TopForm())->remain_;
    hintsClosed = true;
    p.Key(SDLK_ESCAPE);
  };
  PlayFrom(
      13, player,
      [&](platform::SdlHost& host) {
        if (player.Now() == 1) unlockedAtStart = AppData::GetInstance().SaveI(AppData::SAVEI_UNLOCK_ACHIEVEMENT) == 1;
        const std::string top = TopName();
        if (top == "MenuSub" && rankCaption.empty()) rankCaption = DrawnCaption(MenuId::TOWN_RANK);
        if (top == "SubFormAchievementSub" && player.On() == 25 && !hintsClosed)
          achievements = host.Device()->ReadScreen();
        if (top == "SubFormAchivementHIntSub" && player.On() == 25) hints = host.Device()->ReadScreen();
        return !afterHints.empty() && top == "GameForm";
      },
      2500);
  KeepCapture(achievements, "achievements.png");
  KeepCapture(hints, "achievement-hints.png");
  EXPECT_FALSE(unlockedAtStart) << "the kept town had no achievements yet";
  EXPECT_EQ(AppData::GetInstance().SaveI(AppData::SAVEI_TOWN_RANK), 1);
  EXPECT_TRUE(Told(player, "実績")) << "the event's talk";
  ASSERT_FALSE(rankCaption.empty()) << "the menu drew its town-rank entry";
  EXPECT_TRUE(Told(player, "「" + rankCaption + "」で実績"))
      << "the talk names the entry as the menu shows it, \"" << rankCaption << "\"";
  EXPECT_GE(rankScreens, 2) << "the event showed the town rank";
  ASSERT_GT(achievements.width, 0) << "the town-rank entry opened the achievements";
  ASSERT_GE(residentsRate, 0);
  ASSERT_LT(residentsRate, 100) << "the kept town's residents row is incomplete";
  ASSERT_GT(hints.width, 0) << "the residents' row opened its hints";
  EXPECT_GT(remain, 0) << "the kinds still missing";
  EXPECT_EQ(afterHints, "SubFormAchievementSub") << "Escape closed the hints back to the achievements";
}

}  // namespace achievement_road
