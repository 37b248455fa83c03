// The town's own events as a player meets them, each run from a store the
// game itself wrote on the kept second road (the starting store of one of
// its later sessions), continued from the title and played by SDL events
// pushed into the host's queue: no save is edited and no handler called.
// ARDEL_KEEP_CAPTURE=<folder> keeps the frames looked at;
// ARDEL_REPLAY_TRACE_EVENTS=1 prints each screen as it comes.
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <string>

#include "game/screens/items/SubFormPtsPurchase.h"
#include "game/screens/items/SubFormPurchaseItemList.h"
#include "game/screens/missions/SubFormAchievement.h"
#include "game/screens/reports/SubFormTownRevitalizationExecuteSub.h"
#include "game/screens/visitors/SubFormInviteResult.h"
#include "game/state/Menu.h"
#include "game/state/Point.h"
#include "game/state/TownRevitalization.h"
#include "tests/program/KeptTown.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace town_events_road {

using TownEventsRoadTest = KeptTownTest;

bool Dark(int32_t r, int32_t g, int32_t b) { return r < 90 && g < 90 && b < 90; }
bool BannerFill(int32_t r, int32_t g, int32_t b) { return r > 245 && g > 245 && b > 220 && b < 245; }

// The fifth resident moves in while the house the first applicants left
// stands empty: the candidate then found is invited by the town's event.
// Its talk; the invitation's mode, whose banner lies along the bottom of
// the view; a lot tapped (the camera brings it to the middle) and tapped
// again to decide, which ends the mode, and the banner goes with it; then
// the result "招待結果" with its gauge, tapped away at its end.
TEST_F(TownEventsRoadTest, AnEmptyHouseAndAFoundCandidateBringTheInvitationItsBannerAndItsResult) {
  EventPlayer player;
  stage::ui::RgbaPixels banner, afterBanner, result;
  POS lot{-1, -1};
  int32_t invitedAt = -1, decidedAt = -1, resultAt = -1, lotTaps = 0;
  std::string resultKind;
  player.answers["SubFormPreCitizenListSub"] = [](EventPlayer& p) { p.Click(250, 100); };
  player.answers["SubFormInviteResultSub"] = [&](EventPlayer& p) {
    if (p.On() >= 150) p.Click(320, 240);
  };
  player.inTown = [&](EventPlayer& p) {
    const GameForm& town = *GameForm::current_;
    if (town.state_ != GameForm::STATE_INVITE) {
      TapWaitingHouse(p);
      return;
    }
    // A lot the visitor may be invited to, well inside the view: tapped,
    // then tapped where the camera has brought it.
    if (lot.X < 0) {
      for (int32_t y = 0; y < town.map_->GetHeightNum() && lot.X < 0; ++y)
        for (int32_t x = 0; x < town.map_->GetWidthNum() && lot.X < 0; ++x)
          if (town.map_->CheckLot(x, y) && !town.IsOut(town.map_->GetChip(x, y)) && WellInView(OnWindow(POS{x, y})))
            lot = POS{x, y};
    }
    if (lot.X < 0 || lotTaps >= 4) return;
    ++lotTaps;
    const auto at = OnWindow(lot);
    p.Click(at.first, at.second);
  };
  PlayFrom(6, player, [&](platform::SdlHost& host) {
    const std::string top = TopName();
    const bool inviting = GameForm::current_ && GameForm::current_->state_ == GameForm::STATE_INVITE;
    if (invitedAt < 0 && inviting && top == "GameForm") invitedAt = player.Now();
    if (invitedAt >= 0 && player.Now() == invitedAt + 20) banner = host.Device()->ReadScreen();
    if (invitedAt >= 0 && decidedAt < 0 && !inviting) decidedAt = player.Now();
    if (decidedAt >= 0 && player.Now() == decidedAt + 1) afterBanner = host.Device()->ReadScreen();
    if (auto* r = dynamic_cast<SubFormInviteResultSub*>(TopForm())) {
      if (resultAt < 0) resultAt = player.Now();
      if (player.Now() == resultAt + 120) {
        result = host.Device()->ReadScreen();
        resultKind = r->Result() == SubFormInviteResultSub::RESULT::SUCCESS ? "success" : "failed";
      }
    }
    return resultAt >= 0 && top == "GameForm";
  }, 4000);
  KeepCapture(banner, "invitation-banner.png");
  KeepCapture(afterBanner, "invitation-banner-gone.png");
  KeepCapture(result, "invitation-result.png");
  ASSERT_GE(invitedAt, 0) << "the event put the town into its invitation";
  EXPECT_TRUE(Told(player, "空き家に住んでくれそうな人")) << "after its talk";
  {
    SCOPED_TRACE("the invitation banner shows with the mode and goes with it");
    ASSERT_GT(banner.width, 0);
    const auto view = surface::GameView::GetInstance();
    const int32_t k = banner.width / view->GetGameWidth();
    const bool tate = view->GetGameHeight() >= view->GetGameWidth();
    const int32_t h = (tate ? 40 : 26) * k, above = (tate ? 37 : 20) * k, w = 240 * k;
    const int32_t x0 = (banner.width - w) / 2, y0 = banner.height - above - h;
    EXPECT_GT(CountPixels(banner, x0, y0, x0 + w, y0 + h, BannerFill), w * h / 2);
    EXPECT_GT(CountPixels(banner, x0, y0, x0 + w, y0 + h, Dark), 40 * k * k) << "its sentence";
    ASSERT_GT(afterBanner.width, 0) << "a decided lot ended the mode";
    EXPECT_LT(CountPixels(afterBanner, x0, y0, x0 + w, y0 + h, BannerFill), w * h / 10);
  }
  ASSERT_GE(resultAt, decidedAt) << "the decided lot brought the result";
  EXPECT_FALSE(resultKind.empty());
  ASSERT_GT(result.width, 0);
  EXPECT_GT(CountPixels(result, 100, 40, 540, 440, Dark), 500) << "the result's texts drawn";
}

// Ten in the morning of the second spring: the trading ship's talk, then
// its point sale. The player steps the first point kind it holds up by one
// on its setter and sells with "売却する": the point is taken and its price
// paid into the money. "戻る" leaves; the item sale follows (the town holds
// no item with a sale price yet: its list says so), and "戻る" and "はい"
// leave it.
TEST_F(TownEventsRoadTest, TheTradingShipsPointSaleSellsAPointAndItsItemSaleFollows) {
  using surface::GameView;
  EventPlayer player;
  stage::ui::RgbaPixels pointSale, pointSold, itemSale;
  bool leaving = false, stepped = false, sold = false;
  int32_t kind = -1, pointsBefore = -1, pointsAfter = -1, price = -1, itemRows = -1;
  int64_t moneyBefore = -1, moneyAfter = -1;
  auto points = [](int32_t t) { return AppData::GetInstance().pointList_[static_cast<size_t>(t)]->value_; };
  player.answers["SubFormPtsPurchaseSub"] = [&](EventPlayer& p) {
    auto* s = dynamic_cast<SubFormPtsPurchaseSub*>(TopForm());
    if (!stepped) {
      for (int32_t t = 0; t < SubFormPtsPurchase::KINDS && kind < 0; ++t)
        if (s->ptsHaveNumList_[t] > 0) kind = t;
      if (kind < 0) return p.Click(605, 452);
      pointsBefore = points(kind), price = s->priceList_[kind];
      moneyBefore = AppData::GetInstance().GetMoney();
      stepped = p.ClickArea(GameView::VALUE_PLUS | kind);
      return;
    }
    if (!sold) {
      sold = p.ClickArea(GameView::VALUE_KEY | static_cast<int32_t>(SubFormPtsPurchase::KEY_SELL));
      return;
    }
    p.Click(605, 452);
  };
  player.answers["SubFormPurchaseItemListSub"] = [&](EventPlayer& p) {
    itemRows = static_cast<int32_t>(dynamic_cast<SubFormPurchaseItemListSub*>(TopForm())->itemList_.size());
    leaving = true;
    p.Click(605, 452);
  };
  player.answers["SubFormDialogSub"] = [&](EventPlayer& p) {
    if (leaving) p.Click(200, 365), leaving = false;
  };
  const int32_t frames = PlayFrom(11, player, [&](platform::SdlHost& host) {
    const std::string top = TopName();
    if (top == "SubFormPtsPurchaseSub" && player.On() == 60 && stepped && !sold) pointSale = host.Device()->ReadScreen();
    if (top == "SubFormPtsPurchaseSub" && sold && pointsAfter < 0 && player.On() % 40 == 25) {
      pointSold = host.Device()->ReadScreen();
      pointsAfter = points(kind), moneyAfter = AppData::GetInstance().GetMoney();
    }
    if (top == "SubFormPurchaseItemListSub" && player.On() == 25) itemSale = host.Device()->ReadScreen();
    return player.opened.count("SubFormPurchaseItemListSub") && top == "GameForm";
  }, 2000);
  KeepCapture(pointSale, "point-sale.png");
  KeepCapture(pointSold, "point-sale-sold.png");
  KeepCapture(itemSale, "item-sale.png");
  std::cout << "frames " << frames << " kind " << kind << " points " << pointsBefore << "->" << pointsAfter
            << " money " << moneyBefore << "->" << moneyAfter << " price " << price << " rows " << itemRows << std::endl;
  EXPECT_LT(player.opened["SubFormTalkSub"], player.opened["SubFormPtsPurchaseSub"]) << "the ship's talk first";
  ASSERT_GE(kind, 0) << "the town holds points to sell";
  EXPECT_EQ(pointsAfter, pointsBefore - 1);
  EXPECT_EQ(moneyAfter, moneyBefore + price);
  EXPECT_GT(price, 0);
  EXPECT_GT(player.opened["SubFormPurchaseItemListSub"], player.opened["SubFormPtsPurchaseSub"]) << "then the item sale";
  EXPECT_EQ(TopName(), "GameForm");
}

// The town of the second summer, three residents and more: the town rank
// from the main menu, its "申請する" applied, the new rank's celebration
// tapped away; the town's event then says the achievements are open
// (its talk, and the town rank screen with the next rank's conditions) and
// another that the land-price ranking is (its talk). The town plays on to
// the first weekday of autumn, where the ranking is held and tapped
// through; then the menu's town-rank entry opens the achievements.
TEST_F(TownEventsRoadTest, TheFirstRankOpensTheAchievementsAndTheSecondSummersRankingIsHeldInAutumn) {
  EventPlayer player;
  std::map<std::string, stage::ui::RgbaPixels> shots;
  int32_t rankSeen = 0, rankAfter = -1, rankingAt = -1, rankingEnd = -1, achievementsAt = -1, achievementRows = -1;
  MenuTo(player, MenuId::MAIN_1, MenuId::TOWN_RANK);
  player.answers["SubFormTownRankSub"] = [&](EventPlayer& p) {
    // (applied once; the rank screen the event opens is left by "戻る")
    if (rankSeen++ == 0) {
      p.ClickArea(surface::GameView::VALUE_KEY | 1);
      StayInTown(player);
    } else {
      p.Click(605, 452);
    }
  };
  player.answers["SubFormTownRankUpSub"] = [&](EventPlayer& p) {
    if (p.On() < 190) return;
    rankAfter = AppData::GetInstance().SaveI(AppData::SAVEI_TOWN_RANK);
    p.Click(320, 240);
  };
  // The broadcast moved on by a tap every 40 frames to its end.
  player.answers["SubFormRankingSub"] = [](EventPlayer& p) { p.Click(320, 300); };
  player.answers["SubFormRankingListSub"] = [](EventPlayer& p) { p.Click(605, 452); };
  player.answers["SubFormAchievementSub"] = [&](EventPlayer& p) {
    if (p.On() < 70) return;
    p.Click(605, 452);
  };
  const int32_t frames = PlayFrom(13, player, [&](platform::SdlHost& host) {
    const std::string top = TopName();
    const int32_t on = player.On();
    if (top == "SubFormTownRankSub" && on == 25) shots["town-rank-" + std::to_string(rankSeen)] = host.Device()->ReadScreen();
    if (top == "SubFormTownRankUpSub" && on == 180) shots["town-rank-up"] = host.Device()->ReadScreen();
    if (top == "SubFormTalkSub" && on == 25) shots["talk-" + std::to_string(player.Now())] = host.Device()->ReadScreen();
    if (top == "SubFormRankingSub") {
      if (rankingAt < 0) rankingAt = player.Now();
      if (on % 40 == 20) shots["ranking-" + std::to_string(on)] = host.Device()->ReadScreen();
    }
    if (top == "SubFormRankingListSub" && on == 25) shots["ranking-list"] = host.Device()->ReadScreen();
    if (rankingAt >= 0 && rankingEnd < 0 && top == "GameForm") {
      rankingEnd = player.Now();
      MenuTo(player, MenuId::MAIN_1, MenuId::TOWN_RANK);
    }
    if (auto* a = dynamic_cast<SubFormAchievementSub*>(TopForm()); a && on == 60) {
      achievementsAt = player.Now();
      achievementRows = static_cast<int32_t>(a->achievementRateList_.Length());
      shots["achievements"] = host.Device()->ReadScreen();
    }
    return achievementsAt >= 0 && top == "GameForm";
  }, 6000);
  for (const auto& [name, p] : shots) KeepCapture(p, name + ".png");
  const AppData& app = AppData::GetInstance();
  std::cout << "frames " << frames << " rank " << rankAfter << " ranking " << rankingAt << "-" << rankingEnd
            << " achievements " << achievementsAt << " rows " << achievementRows << std::endl;
  EXPECT_EQ(rankAfter, 1) << "applying raised the rank";
  EXPECT_EQ(app.SaveI(AppData::SAVEI_UNLOCK_ACHIEVEMENT), 1);
  EXPECT_EQ(app.SaveI(AppData::SAVEI_UNLOCK_RANKING), 1);
  EXPECT_GE(rankSeen, 2) << "the event showed the town rank with the next rank's conditions";
  ASSERT_GE(rankingAt, 0) << "the ranking was held";
  EXPECT_EQ(app.GetMonth(), 2) << "in autumn";
  ASSERT_GE(achievementsAt, 0) << "the town-rank entry opened the achievements";
  EXPECT_GT(achievementRows, 0);
}

// A winter afternoon of the second year with five residents and more: the
// residents' campaign is proposed in its talk and started, its start
// notice shows the campaign's name and text and a tap closes it; the
// campaign is then running.
TEST_F(TownEventsRoadTest, ASecondWintersAfternoonStartsTheFlowerCampaignWithItsNotice) {
  EventPlayer player;
  stage::ui::RgbaPixels notice;
  std::string name, text;
  bool workingAtStart = true;
  player.answers["SubFormTownRevitalizationExecuteSub"] = [](EventPlayer& p) {
    if (p.On() >= 110) p.Click(320, 240);
  };
  const int32_t frames = PlayFrom(17, player, [&](platform::SdlHost& host) {
    const auto& campaign = AppData::GetInstance().townRevitalizationList_.at(0);
    if (player.Now() == 1) workingAtStart = campaign->IsWorking();
    if (auto* n = dynamic_cast<SubFormTownRevitalizationExecuteSub*>(TopForm()); n && player.On() == 100) {
      notice = host.Device()->ReadScreen();
      name = n->townRevitalizationName_.ToUtf8(), text = n->townRevitalizationText_.ToUtf8();
    }
    return player.opened.count("SubFormTownRevitalizationExecuteSub") && TopName() == "GameForm";
  }, 2600);
  KeepCapture(notice, "campaign-start.png");
  const auto& campaign = AppData::GetInstance().townRevitalizationList_.at(0);
  std::cout << "frames " << frames << " " << name << " / " << text << std::endl;
  EXPECT_FALSE(workingAtStart);
  ASSERT_TRUE(player.opened.count("SubFormTownRevitalizationExecuteSub")) << "the start notice showed";
  EXPECT_TRUE(Told(player, "町おこし")) << "after its talk";
  EXPECT_EQ(name, campaign->data_->name_.ToUtf8());
  EXPECT_FALSE(text.empty());
  EXPECT_TRUE(campaign->isFind_);
  EXPECT_TRUE(campaign->IsWorking()) << "the campaign runs";
  EXPECT_EQ(AppData::GetInstance().GetMonth(), 3);
  ASSERT_GT(notice.width, 0);
  EXPECT_GT(CountPixels(notice, 100, 60, 540, 420, [](int32_t r, int32_t g, int32_t b) { return r < 90 && g < 90 && b < 90; }),
            300)
      << "the notice's texts drawn";
}

}  // namespace town_events_road
