// The town information as a player meets it: from a store with a saved
// game the player continues, opens the main menu, its second group and
// "タウン情報"; the window shows its title band and the totals' plates, the
// right arrow key turns to the land-price page, whose "大会情報" opens the
// tier list above it until Escape, and to the residents' page, and Escape
// closes it back to the town. Everything is done by SDL events
// pushed into the host's queue; ARDEL_KEEP_CAPTURE=<folder> keeps the
// frames looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "game/data/OwnerTables.h"
#include "game/main/FormManager.h"
#include "game/screens/standing/SubFormRanking.h"
#include "game/screens/standing/SubFormUIReport.h"
#include "game/state/AppData.h"
#include "game/state/Menu.h"
#include "game/state/Records.h"
#include "game/state/TownRank.h"
#include "game/town/GameForm.h"
#include "tests/program/KeptTown.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace town_info_road {

using TownInfoRoadTest = KeptTownTest;

constexpr int32_t kRow0 = 0x20000 | 0;
// The kept session that opens on a season's holiday, the second year's
// second.
constexpr int32_t kSeasonHolidaySession = 14;
// The main menu's buttons: its second group and the town information.
constexpr int32_t kGroup2 = 0x30000 | 12, kTownInfo = 0x30000 | 13;

bool MenBlue(int32_t r, int32_t g, int32_t b) { return r < 30 && g > 150 && g < 200 && b > 220; }
bool WomenPink(int32_t r, int32_t g, int32_t b) { return r > 220 && g > 130 && g < 165 && b > 140 && b < 170; }

TEST_F(TownInfoRoadTest, TheMainMenuOpensTheTownInformationWhosePagesTurnAndEscapeCloses) {
  LayStore(GoldenStore());
  std::map<int32_t, std::u16string> tops;
  stage::ui::RgbaPixels top, landPrice, citizen, tiers;
  int32_t town = -1;
  Player player;
  PlayTown(player, town, [&](const std::u16string& name, platform::SdlHost& host) {
    tops[town] = name;
    // "メニュー", its second group, "タウン情報".
    player.Click(40, town, 605, 452);
    player.ClickArea(80, town, kGroup2);
    player.ClickArea(110, town, kTownInfo);
    if (town == 160) top = host.Device()->ReadScreen();
    player.Key(170, town, SDLK_RIGHT);
    if (town == 200) landPrice = host.Device()->ReadScreen();
    // "大会情報": the tier list above, closed again by Escape.
    player.ClickArea(205, town, 0x10000 | 1);
    if (town == 235) tiers = host.Device()->ReadScreen();
    player.Key(240, town, SDLK_ESCAPE);
    player.Key(270, town, SDLK_RIGHT);
    if (town == 300) citizen = host.Device()->ReadScreen();
    player.Key(310, town, SDLK_ESCAPE);
    if (town == 350) host.Quit();
  });
  KeepCapture(tiers, "town-info-tiers.png");
  KeepCapture(top, "town-info-top.png");
  KeepCapture(landPrice, "town-info-land-price.png");
  KeepCapture(citizen, "town-info-citizen.png");
  ASSERT_GE(town, 0) << "the continued town opened";
  EXPECT_EQ(String(tops[150]).ToUtf8(), "SubFormTownInfoSub") << "the menu's entry opened the town information";
  EXPECT_EQ(String(tops[230]).ToUtf8(), "SubFormRankingListSub") << "大会情報 opened the tier list";
  EXPECT_EQ(String(tops[260]).ToUtf8(), "SubFormTownInfoSub") << "Escape closed the tier list back to it";
  EXPECT_EQ(String(tops[340]).ToUtf8(), "GameForm") << "Escape closed it back to the town";
  ASSERT_GT(top.width, 0);
  const int32_t k = top.width / surface::GameView::GetInstance()->GetGameWidth();
  // The window, 240 x 224, centred in the game area; its panel 30 below the top.
  const int32_t x0 = (top.width - 240 * k) / 2, y0 = (top.height - 224 * k) / 2;
  {
    SCOPED_TRACE("the totals: the white title letters on the band, dark texts on the plates");
    EXPECT_GT(CountPixels(top, x0 + 50 * k, y0 + 6 * k, x0 + 190 * k, y0 + 24 * k, White), 20 * k * k) << "the title";
    // The six rows' values (dark; their names are blue), 53 below the
    // panel's top, in the player's configuration (no screen name's dark
    // outline over them).
    EXPECT_GT(CountPixels(top, x0 + 15 * k, y0 + 90 * k, x0 + 225 * k, y0 + 215 * k, DarkBelow<80>), 200 * k * k);
  }
  {
    SCOPED_TRACE("the pages differ where their contents lie");
    int32_t differ = 0;
    for (int32_t y = y0 + 90 * k; y < y0 + 200 * k; ++y)
      for (int32_t x = x0 + 10 * k; x < x0 + 230 * k; ++x) {
        const size_t i = top.Offset(x, y);
        differ += top.data[i] != landPrice.data[i] || top.data[i + 1] != landPrice.data[i + 1];
      }
    EXPECT_GT(differ, 2000 * k * k);
  }
  {
    SCOPED_TRACE("the residents: the chart's bars either side of the middle line");
    const int32_t mid = x0 + 120 * k;
    const int32_t men = CountPixels(citizen, x0 + 20 * k, y0 + 60 * k, mid, y0 + 185 * k, MenBlue);
    const int32_t women = CountPixels(citizen, mid, y0 + 60 * k, x0 + 230 * k, y0 + 185 * k, WomenPink);
    EXPECT_GT(men + women, 16 * k * k) << "at least one bar is drawn for the town's residents";
  }
}

// The kept road's town of its first spring: the player moves the waiting
// visitors in until the town's event unlocks the town rank with the second
// resident; the main menu's first group and its town-rank entry then open
// the town rank screen with its conditions and the apply button; applying
// before every condition is met is refused with the toast, and the screen
// stays until Escape.
TEST_F(TownInfoRoadTest, TheMainMenuOpensTheTownRankWhoseApplyIsRefusedBeforeTheConditionsAreMet) {
  constexpr int32_t kApply = 0x10000 | 1;
  EventPlayer player;
  stage::ui::RgbaPixels rank, refused;
  int32_t step = 0, appliedAt = -1, escapedAt = -1;
  bool applyDrawn = false, possible = true;
  std::string refusedTop;
  player.inTown = [](EventPlayer& p) { TapWaitingHouse(p); };
  player.answers["SubFormPreCitizenListSub"] = [](EventPlayer& p) { p.Click(250, 100); };
  player.answers["SubFormTownRankSub"] = [&](EventPlayer& p) {
    StayInTown(player);
    if (step++ == 0) {
      applyDrawn = AreaCentre(kApply).has_value();
      possible = AppData::GetInstance().townRank_->IsPossibleRankUp();
      appliedAt = p.Now();
      p.ClickArea(kApply);
    } else if (escapedAt < 0) {
      escapedAt = p.Now();
      p.Key(SDLK_ESCAPE);
    }
  };
  bool walking = false;
  PlayFrom(
      4, player,
      [&](platform::SdlHost& host) {
        if (!walking && Menu::IsUnlock(Menu::FLAG::TOWN_RANK) && TopName() == "GameForm") {
          walking = true;
          player.answers.erase("SubFormPreCitizenListSub");
          MenuTo(player, MenuId::MAIN_1, MenuId::TOWN_RANK);
        }
        if (TopName() == "SubFormTownRankSub" && player.On() == 25 && step == 0) rank = host.Device()->ReadScreen();
        if (appliedAt >= 0 && player.Now() == appliedAt + 20) {
          refused = host.Device()->ReadScreen();
          refusedTop = TopName();
        }
        return escapedAt >= 0 && TopName() == "GameForm";
      },
      3000);
  KeepCapture(rank, "town-rank.png");
  KeepCapture(refused, "town-rank-refused.png");
  ASSERT_GE(appliedAt, 0) << "the menu's entry opened the town rank";
  EXPECT_FALSE(possible) << "the kept town has not met its conditions";
  EXPECT_TRUE(applyDrawn) << "the menu's town rank carries the apply button";
  EXPECT_EQ(refusedTop, "SubFormTownRankSub") << "a refused apply leaves it open";
  EXPECT_EQ(AppData::GetInstance().SaveI(AppData::SAVEI_TOWN_RANK), 0);
  EXPECT_GE(escapedAt, 0);
  EXPECT_EQ(TopName(), "GameForm") << "Escape closed it";
  ASSERT_GT(refused.width, 0);
  ASSERT_EQ(refused.width, rank.width);
  // The refusal's toast "まだランクアップできません" across the middle of the view.
  const int32_t w = refused.width, h = refused.height;
  int32_t differ = 0;
  for (int32_t y = h * 2 / 5; y < h * 3 / 5; ++y)
    for (int32_t x = w / 4; x < w * 3 / 4; ++x) {
      const size_t i = refused.Offset(x, y);
      differ += refused.data[i] != rank.data[i];
    }
  EXPECT_GT(differ, 300) << "the toast is drawn over the screen";
}

// The kept road's town of its first spring: the player moves the waiting
// visitors in until the town's event opens the town rank with the second
// resident; the main menu then marks its group and the new entry NEW, and
// with the group open the entry's tag lies in the top left corner of the
// entry's own button, none of it between the columns or over the group
// button beside the group's own tag.
TEST_F(TownInfoRoadTest, TheNewTownRankEntrysTagLiesOnItsOwnButtonBesideItsGroups) {
  constexpr int32_t kEntry = surface::GameView::VALUE_SELMENU | static_cast<int32_t>(MenuId::TOWN_RANK);
  EventPlayer player;
  bool reached = false, walking = false, groupNew = false, entryNew = false;
  int32_t entryFrames = 0;
  stage::ui::RgbaPixels opened;
  AreaRect entryBox;
  player.inTown = [](EventPlayer& p) { TapWaitingHouse(p); };
  player.answers["SubFormPreCitizenListSub"] = [](EventPlayer& p) { p.Click(250, 100); };
  player.answers["SubFormTownRankSub"] = [&](EventPlayer& p) {
    reached = true;
    StayInTown(player);
    p.Key(SDLK_ESCAPE);
  };
  PlayFrom(
      4, player,
      [&](platform::SdlHost& host) {
        if (!walking && Menu::IsUnlock(Menu::FLAG::TOWN_RANK) && TopName() == "GameForm") {
          walking = true;
          player.answers.erase("SubFormPreCitizenListSub");
          MenuTo(player, MenuId::MAIN_1, MenuId::TOWN_RANK);
        }
        // The group open, its entries drawn.
        auto* menu = dynamic_cast<RuDoviRediro::MenuBase*>(TopForm());
        if (menu != nullptr && opened.width == 0 && AreaBox(kEntry) && ++entryFrames == 5) {
          opened = host.Device()->ReadScreen(), entryBox = *AreaBox(kEntry);
          for (const auto& g : menu->listMenuButtons_) {
            if (!g || g->ButtonId() != MenuId::MAIN_1) continue;
            groupNew = g->IsShowNew;
            for (const auto& e : g->ListChildren)
              if (e && e->ButtonId() == MenuId::TOWN_RANK) entryNew = e->IsShowNew;
          }
        }
        return reached && TopName() == "GameForm";
      },
      3000);
  KeepCapture(opened, "town-rank-menu.png");
  ASSERT_GT(opened.width, 0) << "the group opened on its entries";
  EXPECT_TRUE(reached) << "the entry opened the town rank screen";
  EXPECT_TRUE(groupNew && entryNew) << "the group and its new entry are both marked NEW";
  const int32_t k = opened.width / surface::GameView::GetInstance()->GetGameWidth();
  const int32_t x0 = entryBox.x0, y0 = entryBox.y0;
  auto red = [](int32_t r, int32_t g, int32_t b) { return r > 180 && g < 90 && b < 80; };
  EXPECT_GT(CountPixels(opened, x0, y0, x0 + 16 * k, y0 + 9 * k, red), 16 * k * k) << "the entry's tag";
  EXPECT_EQ(CountPixels(opened, x0 - 4 * k, y0, x0, y0 + 9 * k, red), 0) << "red left of the entry's button";
}

// The kept road's town of its first summer, where the town could rank up
// and the first group holds an entry not yet opened: the main menu opened
// by "メニュー" marks that group both NEW and with the rank-up count, and
// the tag and the badge each show whole: the tag's red on the button left
// of the badge, none of it on the badge, whose own colour and digit show.
TEST_F(TownInfoRoadTest, AGroupsNewTagAndCountBadgeLieApartOnItsButton) {
  constexpr int32_t kGroup = surface::GameView::VALUE_SELMENU | static_cast<int32_t>(MenuId::MAIN_1);
  EventPlayer player;
  player.inTown = [](EventPlayer& p) { p.Click(605, 452); };
  int32_t menuFrames = 0, num = -1;
  bool isNew = false;
  stage::ui::RgbaPixels shot;
  AreaRect button;
  PlayFrom(
      5, player,
      [&](platform::SdlHost& host) {
        auto* menu = dynamic_cast<RuDoviRediro::MenuBase*>(TopForm());
        if (menu == nullptr || !AreaBox(kGroup) || ++menuFrames < 10) return false;
        shot = host.Device()->ReadScreen(), button = *AreaBox(kGroup);
        for (const auto& g : menu->listMenuButtons_)
          if (g && g->ButtonId() == MenuId::MAIN_1) isNew = g->IsShowNew, num = g->Num;
        return true;
      },
      600);
  KeepCapture(shot, "menu-group-new-and-count.png");
  ASSERT_GT(shot.width, 0) << "the menu opened";
  ASSERT_TRUE(isNew) << "the group shows NEW";
  ASSERT_EQ(num, 1) << "and the rank-up count";
  const int32_t k = shot.width / surface::GameView::GetInstance()->GetGameWidth();
  const int32_t x0 = button.x0, y0 = button.y0, x1 = button.x1, y1 = button.y1;
  // The badge: 24 wide, its right edge 4 past the button's.
  const int32_t bx0 = x1 - 20 * k, bx1 = x1 + 4 * k;
  // The tag's deep red (216, 56, 40) and the badge's orange red (224, 96, 64).
  auto tag = [](int32_t r, int32_t g, int32_t b) { return r > 180 && g < 70 && b < 60; };
  auto badge = [](int32_t r, int32_t g, int32_t b) {
    return std::abs(r - 224) < 16 && std::abs(g - 96) < 16 && std::abs(b - 64) < 16;
  };
  auto white = [](int32_t r, int32_t g, int32_t b) { return r > 230 && g > 230 && b > 230; };
  EXPECT_GT(CountPixels(shot, x0, y0, bx0, y1, tag), 40 * k * k) << "the tag on the button, left of the badge";
  EXPECT_EQ(CountPixels(shot, bx0, y0, bx1, y1, tag), 0) << "the tag over the badge";
  EXPECT_GT(CountPixels(shot, bx0, y0, bx1, y1, badge), 150 * k * k) << "the badge shows whole";
  EXPECT_GT(CountPixels(shot, bx0 + 6 * k, y0 + 7 * k, bx1 - 6 * k, y1 - 7 * k, white), 4 * k * k) << "its digit";
}

// The kept road's town of its third winter, a year after its wedding,
// still a "村" that has met the first rank's conditions: the main menu's
// town rank applies, the rank rises in the saved state and the celebration
// plays until a tap closes it (the first rank's event then shows the town
// rank, left by "戻る"). The next rank's conditions come in, and the town's
// wedding already meets "結婚式を1回挙げよう": the town's check latches it
// and the banner "ランクアップできます" shows at the top of the town, which
// had none before.
TEST_F(TownInfoRoadTest, AMetConditionShowsTheBannerAndApplyingCelebratesTheNewRank) {
  EventPlayer player;
  stage::ui::RgbaPixels banner, celebration, before;
  int32_t bannerAt = -1, bannerFrames = 0, rankAfter = -1, celebrated = -1, closedAt = -1, rankScreens = 0;
  int32_t rankBefore = -1, weddings = -1;
  ApplyForTheFirstRank(player, rankScreens);
  player.answers["SubFormTownRankUpSub"] = [&](EventPlayer& p) {
    if (p.On() < 190) return;
    rankAfter = AppData::GetInstance().SaveI(AppData::SAVEI_TOWN_RANK);
    p.Click(320, 240);
  };
  PlayFrom(
      25, player,
      [&](platform::SdlHost& host) {
        const std::string top = TopName();
        if (player.Now() == 1) {
          rankBefore = AppData::GetInstance().SaveI(AppData::SAVEI_TOWN_RANK);
          weddings = AppData::GetInstance().SaveI(AppData::SAVEI_WEDDING_NUM);
        }
        if (before.width == 0 && top == "GameForm" && player.On() == 20) before = host.Device()->ReadScreen();
        if (top == "SubFormTownRankUpSub" && player.On() == 40)
          celebrated = player.Now(), celebration = host.Device()->ReadScreen();
        if (celebrated >= 0 && closedAt < 0 && top != "SubFormTownRankUpSub") closedAt = player.Now();
        const bool shown = GameForm::current_ && GameForm::current_->uiTownRankUpReportSub_ != nullptr;
        // (the banner looked at with the town on top)
        if (shown && top == "GameForm") ++bannerFrames;
        if (bannerAt < 0 && bannerFrames == 20) bannerAt = player.Now(), banner = host.Device()->ReadScreen();
        return bannerAt >= 0;
      },
      4000);
  KeepCapture(before, "town-rank-before.png");
  KeepCapture(celebration, "town-rank-up.png");
  KeepCapture(banner, "rank-up-banner.png");
  EXPECT_EQ(rankBefore, 0) << "the kept town was still a village";
  EXPECT_GE(weddings, 1) << "the kept town had held its wedding";
  EXPECT_GE(celebrated, 0) << "applying opened the celebration";
  EXPECT_EQ(rankAfter, 1) << "the rank rose";
  EXPECT_GT(closedAt, celebrated) << "a tap after the animation closed it";
  EXPECT_EQ(AppData::GetInstance().SaveI(AppData::SAVEI_TOWN_RANK), 1);
  ASSERT_GT(before.width, 0) << "the town before it applied";
  ASSERT_GT(banner.width, 0) << "the met condition brought the banner";
  EXPECT_GT(bannerAt, closedAt) << "with the next rank's conditions";
  {
    // (not every condition of the next rank is met: the pale banner that
    // counts them, "ランクアップ条件を2つ満たした!", left of the middle)
    SCOPED_TRACE("the banner: pale yellow across the top of the view");
    const int32_t k = banner.width / surface::GameView::GetInstance()->GetGameWidth();
    auto pale = [](int32_t r, int32_t g, int32_t b) { return r > 235 && g > 225 && b > 150 && b < 215; };
    const int32_t x0 = 90 * k, x1 = 195 * k, y0 = 49 * k, y1 = 76 * k;
    EXPECT_GT(CountPixels(banner, x0, y0, x1, y1, pale) - CountPixels(before, x0, y0, x1, y1, pale),
              (x1 - x0) * (y1 - y0) / 3);
    EXPECT_GT(CountPixels(banner, x0, y0, x1, y1, DarkBelow<80>), 30 * k * k) << "its text";
  }
}

// The reward the tier's table gives the town's best rank among the
// ranking's entrants: first place's money down to last place's, in even
// steps, the lone entrant's the last place's. -1 without a ranking on top.
int64_t TableReward() {
  auto* s = dynamic_cast<SubFormRankingSub*>(FormManager::GetInstance()->GetTopForm().get());
  if (s == nullptr || !s->rankingData_ || s->rankingData_->rewardValue_.Length() < 2) return -1;
  const int64_t first = s->rankingData_->rewardValue_[0], last = s->rankingData_->rewardValue_[1];
  const int64_t places = static_cast<int64_t>(s->rankingList_.size()) - 1, rank = s->rankList_[0];
  if (places <= 0) return last;
  return first + (last - first) * (rank - 1) / places;
}

// The lit rim of the television's side posts, beside the picture.
bool PostRim(int32_t r, int32_t g, int32_t b) { return r > 120 && r < 160 && g > 120 && g < 160 && b > r + 8; }
// A walker's dark hair and trousers (the beach and the sea have none).
bool Figure(int32_t r, int32_t g, int32_t b) { return r < 90 && g < 90 && b < 120; }
// The ground's dark earth under a building (the light rays, the café's
// floor and its grey shadow are not).
bool Earth(int32_t r, int32_t g, int32_t b) { return r > g && g > b && r - b >= 25 && r < 150; }

// The kept road's town of its second summer's holiday: the player applies
// for the first rank, with which the town's event opens the land-price
// ranking (its talk). The town plays on; on the first weekday of autumn
// the event engine holds the ranking, which the player taps through (its
// talk, the drum, the pop-up of the café, the results) to its reward,
// credited to the game's money; the ranking closes back to the town. On
// the way: both side posts of the television show their lit rim beside the
// picture (the left one mirrored), a resident walks along the beach of the
// introduction, and the café of the pop-up stands on its ground.
TEST_F(TownInfoRoadTest, TheEventEngineOpensTheRankingWhoseRewardIsPaidIntoTheMoney) {
  EventPlayer player;
  std::map<std::string, stage::ui::RgbaPixels> shots;
  int32_t rankScreens = 0, opened = -1, closed = -1;
  int64_t moneyAtOpen = -1, moneyAfter = -1, tableReward = -1;
  bool unlockedAtStart = true;
  // The window's corner, a walker's point on the introduction's first page
  // and the pop-up building's point, with the frames they were drawn in.
  int32_t windowX = 0, windowY = 0, walkerX = 0, walkerY = 0, buildingX = 0, buildingY = 0;
  stage::ui::RgbaPixels walkerShot, popupShot;
  ApplyForTheFirstRank(player, rankScreens);
  PlayFrom(
      14, player,
      [&](platform::SdlHost& host) {
        const std::string name = TopName();
        if (player.Now() == 1) unlockedAtStart = AppData::GetInstance().SaveI(AppData::SAVEI_UNLOCK_RANKING) == 1;
        if (opened < 0 && name == "SubFormRankingSub") {
          opened = player.Now();
          moneyAtOpen = AppData::GetInstance().GetMoney();
          tableReward = TableReward();
        }
        auto* ranking = dynamic_cast<SubFormRankingSub*>(FormManager::GetInstance()->GetTopForm().get());
        // Once the window has opened, before the first tap.
        if (ranking && walkerShot.width == 0 && player.Now() - opened >= 12 && ranking->CurrentTimeLineFrame() == 0 &&
            ranking->Elem(223).shownThisFrame) {
          for (const auto& c : ranking->charas_) {
            if (!c.Walking() || c.posX_ < -95 || c.posX_ > 95) continue;
            const auto& band = ranking->Elem(223);
            walkerX = band.x + SubFormRanking::CITIZENS_WIDTH / 2 + c.sign_ * c.posX_, walkerY = band.y + c.posY_;
            windowX = ranking->Elem(227).x + 225, windowY = ranking->Elem(227).y;
            walkerShot = host.Device()->ReadScreen();
            break;
          }
        }
        if (ranking && popupShot.width == 0 && ranking->viewBest_ && ranking->Elem(91).shownThisFrame) {
          buildingX = ranking->Elem(91).x, buildingY = ranking->Elem(91).y;
          popupShot = host.Device()->ReadScreen();
        }
        if (opened >= 0) {
          const int32_t t = player.Now() - opened;
          if (t == 30) shots["intro"] = host.Device()->ReadScreen();
          if (name == "SubFormRankingSub" && t % 10 == 0) shots[std::to_string(t)] = host.Device()->ReadScreen();
          if (closed < 0 && t > 20 && name == "GameForm") {
            closed = player.Now();
            moneyAfter = AppData::GetInstance().GetMoney();
          }
        }
        return closed >= 0 && player.Now() == closed + 20;
      },
      3000);
  for (const auto& [k, p] : shots) KeepCapture(p, "ranking-" + k + ".png");
  KeepCapture(walkerShot, "ranking-walker.png");
  KeepCapture(popupShot, "ranking-popup.png");
  EXPECT_FALSE(unlockedAtStart) << "the kept town had no ranking yet";
  EXPECT_TRUE(Told(player, "ランキングに参加できる")) << "the event's talk";
  ASSERT_GE(opened, 0) << "the event engine opened the ranking";
  EXPECT_EQ(AppData::GetInstance().GetMonth(), 2) << "in autumn";
  ASSERT_GE(closed, 0) << "the ranking closed back to the town";
  // The café against the first tier's rivals: its rank's reward.
  ASSERT_GT(tableReward, 0) << "the tier's table holds its rewards";
  EXPECT_EQ(moneyAfter - moneyAtOpen, tableReward) << "the reward was credited";
  ASSERT_GT(walkerShot.width, 0) << "a resident walked across the introduction's first page";
  ASSERT_GT(popupShot.width, 0) << "the pop-up showed its building";
  const int32_t k = walkerShot.width / surface::GameView::GetInstance()->GetGameWidth();
  {
    SCOPED_TRACE("the posts' lit rims, 5 to 15 pixels inside either edge of the window");
    const int32_t y0 = (windowY + 40) * k, y1 = (windowY + 180) * k;
    const int32_t left = CountPixels(walkerShot, (windowX + 5) * k, y0, (windowX + 14) * k, y1, PostRim);
    const int32_t right = CountPixels(walkerShot, (windowX + 226) * k, y0, (windowX + 235) * k, y1, PostRim);
    EXPECT_GT(right, 9 * 140 * k * k * 3 / 4) << "the right post";
    EXPECT_GT(left, 9 * 140 * k * k * 3 / 4) << "the left post, mirrored";
  }
  {
    SCOPED_TRACE("a walker over its point at " + std::to_string(walkerX) + "," + std::to_string(walkerY));
    // The beach and the sea have none of these pixels; a walker in mid-step
    // shows a few dozen.
    EXPECT_GT(CountPixels(walkerShot, (walkerX - 10) * k, (walkerY - 30) * k, (walkerX + 10) * k, walkerY * k, Figure),
              6 * k * k);
  }
  {
    SCOPED_TRACE("the ground under the pop-up's café at " + std::to_string(buildingX) + "," +
                 std::to_string(buildingY));
    EXPECT_GT(CountPixels(popupShot, (buildingX - 30) * k, (buildingY - 10) * k, (buildingX + 30) * k,
                          (buildingY + 6) * k, Earth),
              10 * k * k);
  }
}

// A town of the kept second road, continued from the store its game wrote
// on the holiday of its second year's second season, plays on by the game's
// clock (its notices tapped away as they come) to the end of the holiday's
// evening: the night comes in, the town keeps the season's figure in its
// reports and plays the season report over the town, its balance,
// land-price and happiness pages one after another, and drops it after
// about 100 updates (half the 200 of the normal speed, at the fast speed the
// kept town plays at, two updates a drawn frame).
TEST_F(TownInfoRoadTest, TheHolidayNightPlaysTheSeasonReportWithTheSeasonsFigures) {
  std::map<std::string, stage::ui::RgbaPixels> shots;
  int32_t shown = -1, gone = -1;
  size_t reportsAtStart = 0, reportsAfter = 0;
  int32_t seasonFigure = INT32_MIN;
  EventPlayer player;
  const int32_t town = PlayFrom(
      kSeasonHolidaySession, player,
      [&](platform::SdlHost& host) {
        const int32_t now = player.Now();
        if (now == 1) reportsAtStart = AppData::GetInstance().reportList_.size();
        auto game = std::dynamic_pointer_cast<GameForm>(FormManager::GetInstance()->GetTopForm());
        const bool showing = game && game->uiReportSub_ != nullptr;
        if (shown < 0 && showing) {
          shown = now;
          const auto& reports = AppData::GetInstance().reportList_;
          reportsAfter = reports.size();
          if (!reports.empty()) seasonFigure = reports.back()->value_;
        }
        if (shown >= 0 && gone < 0 && !showing) gone = now;
        if (shown >= 0) {
          const int32_t t = now - shown;
          if (t == 10) shots["balance"] = host.Device()->ReadScreen();
          if (t == 35) shots["land-price"] = host.Device()->ReadScreen();
        }
        return gone >= 0 && now == gone + 5;
      },
      4000);
  for (const auto& [k, p] : shots) KeepCapture(p, "season-report-" + k + ".png");
  ASSERT_GE(town, 0) << "the continued town opened";
  ASSERT_GE(shown, 0) << "the night brought the season report";
  EXPECT_EQ(reportsAfter, std::min<size_t>(reportsAtStart + 1, 8)) << "the season's figure kept";
  EXPECT_NE(seasonFigure, INT32_MIN);
  ASSERT_GE(gone, 0) << "the report ended";
  EXPECT_GE(2 * (gone - shown), 95);
  EXPECT_LE(2 * (gone - shown), 108);
  ASSERT_EQ(shots.size(), 2u);
  // The two pages differ where their plates stand.
  const auto& a = shots["balance"];
  const auto& b = shots["land-price"];
  int32_t differ = 0;
  for (int32_t y = a.height / 4; y < a.height * 3 / 4; ++y)
    for (int32_t x = a.width / 4; x < a.width * 3 / 4; ++x) differ += a.data[a.Offset(x, y)] != b.data[b.Offset(x, y)];
  EXPECT_GT(differ, 1000);
}

}  // namespace town_info_road

namespace town_info_road {

// The digits of `text` (the report's figure as drawn, "+1,234").
std::string Digits(const String& text) {
  std::string out;
  for (char c : text.ToUtf8())
    if ((c >= '0' && c <= '9') || c == '-') out += c;
  return out;
}

// The kept road's town on the last day of its second summer, its holiday:
// the player applies for the first rank, with which the ranking opens; the
// town plays on into the holiday night, whose season report counts the
// season's sales up on its first page and turns its pages (each
// captured); the night passes into the first day of autumn, where the
// event engine holds the land-price ranking, tapped through to its reward;
// the game then saves. The saved record holds the season's figure the
// report showed and the money with the reward.
TEST_F(TownInfoRoadTest, TheSeasonsLastDayRunsToTheNightsReportAndTheNextSeasonsRankingPaysIntoTheSavedMoney) {
  EventPlayer player;
  std::map<std::string, stage::ui::RgbaPixels> shots;
  int32_t rankScreens = 0, shown = -1, gone = -1, opened = -1, closed = -1, pages = -1, lastPage = -1;
  int32_t seasonFigure = INT32_MIN, countedTo = INT32_MIN;
  std::string drawnFigure;
  int64_t moneyAtOpen = -1, moneyAfter = -1, tableReward = -1;
  ByteArray record;
  KeySave save;
  ApplyForTheFirstRank(player, rankScreens);
  PlayFrom(
      14, player,
      [&](platform::SdlHost& host) {
        const std::string name = TopName();
        const int32_t town = player.Now();
        AppData& app = AppData::GetInstance();
        auto game = std::dynamic_pointer_cast<GameForm>(FormManager::GetInstance()->GetTopForm());
        auto* panel = game ? dynamic_cast<ReportPanel*>(game->uiReportSub_.get()) : nullptr;
        if (panel) {
          SubFormUIReportSub& r = panel->Sub();
          if (shown < 0) {
            shown = town;
            seasonFigure = app.reportList_.empty() ? INT32_MIN : app.reportList_.back()->value_;
            pages = r.pageLength_;
          }
          if (r.currentPage_ != lastPage) lastPage = r.currentPage_, pages = std::max(pages, r.pageLength_);
          // Each page 20 updates after it came, the first once its count-up
          // has ended (at its 25th; the kept road plays at the fast speed, whose
          // pages last half as long).
          if (r.currentPage_ < r.pageLength_ && r.frameCount_ >= (r.currentPage_ == 0 ? 30 : 20) &&
              !shots.count("page-" + std::to_string(r.currentPage_))) {
            shots["page-" + std::to_string(r.currentPage_)] = host.Device()->ReadScreen();
            if (r.currentPage_ == 0) countedTo = r.profitValue_, drawnFigure = Digits(r.profit_);
          }
        }
        if (shown >= 0 && gone < 0 && !panel) gone = town;
        if (opened < 0 && name == "SubFormRankingSub") {
          opened = town;
          moneyAtOpen = app.GetMoney();
          tableReward = TableReward();
        }
        if (opened >= 0 && closed < 0) {
          const int32_t t = town - opened;
          if (t == 30) shots["ranking"] = host.Device()->ReadScreen();
          if (t > 20 && name == "GameForm") closed = town, moneyAfter = app.GetMoney();
        }
        // Back in the town, the menu's save by keys.
        if (save.Frame(closed >= 0)) record = SavedRecord();
        return save.Done();
      },
      3000);
  for (const auto& [k, p] : shots) KeepCapture(p, "season-night-" + k + ".png");
  EXPECT_EQ(AppData::GetInstance().SaveI(AppData::SAVEI_TOWN_RANK), 1) << "the applied rank";
  ASSERT_GE(shown, 0) << "the night brought the season report";
  ASSERT_GE(gone, shown) << "the report ended";
  ASSERT_NE(seasonFigure, INT32_MIN) << "the season's figure kept";
  EXPECT_EQ(countedTo, seasonFigure) << "the first page counts up to the season's figure";
  EXPECT_EQ(drawnFigure, std::to_string(seasonFigure)) << "and writes it";
  // The balance and the land-price pages (a page of share prices follows
  // once an owner is found).
  ASSERT_GE(pages, 2);
  for (int32_t p = 0; p < pages; ++p)
    EXPECT_TRUE(shots.count("page-" + std::to_string(p))) << "page " << p << " captured";
  ASSERT_GT(opened, gone) << "the first autumn day's event opened the ranking after the night";
  ASSERT_GE(closed, 0) << "the ranking closed back to the town";
  ASSERT_GT(tableReward, 0) << "the tier's table holds its rewards";
  EXPECT_EQ(moneyAfter - moneyAtOpen, tableReward) << "the café's rank's reward";
  ASSERT_GT(record.Length(), 0);
  const stage::util::Property saved = AppData::LoadGameSave(record);
  EXPECT_EQ(saved.lngs[AppData::SAVEL_MONEY], moneyAfter) << "the reward is in the saved money";
  EXPECT_EQ(saved.ints[AppData::SAVEI_MONTH], 2);
  const auto reports = SavedList<Report>(saved.bins[AppData::SAVEB_REPORT]);
  ASSERT_FALSE(reports.empty());
  EXPECT_EQ(reports.back()->value_, seasonFigure) << "the saved season's figure is the one the report showed";
  EXPECT_EQ(reports.back()->month_, 1);
}

}  // namespace town_info_road
