// The town's own events as a player meets them, each run from a store the
// game itself wrote on the kept second road (the starting store of one of
// its later sessions), continued from the title and played by SDL events
// pushed into the host's queue: no save is edited and no handler called.
// (The first rank's achievements and the land-price ranking it opens are
// met the same way in AchievementRoadTest and TownInfoRoadTest, the fever
// in YearEndRoadTest.)
// ARDEL_KEEP_CAPTURE=<folder> keeps the frames looked at;
// ARDEL_REPLAY_TRACE_EVENTS=1 prints each screen as it comes.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/people/Resident.h"
#include "game/screens/items/SubFormPtsPurchase.h"
#include "game/screens/items/SubFormPurchaseItemList.h"
#include "game/screens/items/SubFormPurchaseItemSelect.h"
#include "game/screens/items/SubFormShop.h"
#include "game/screens/reports/SubFormTownRevitalizationExecute.h"
#include "game/screens/requests/SubFormNewFriendList.h"
#include "game/screens/residents/SubFormCitizenRetireList.h"
#include "game/screens/visitors/SubFormInviteResult.h"
#include "game/state/Item.h"
#include "game/state/Menu.h"
#include "game/state/Point.h"
#include "game/state/Shop.h"
#include "game/state/TownRevitalization.h"
#include "tests/program/KeptTown.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace town_events_road {

using TownEventsRoadTest = KeptTownTest;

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
  PlayFrom(
      6, player,
      [&](platform::SdlHost& host) {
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
      },
      4000);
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

// An item held with a sale price, from the shop's line-up; -1: none.
int32_t SellableRow(const SubFormShopSub& shop) {
  for (size_t i = 0; i < shop.shopList_.size(); ++i) {
    const auto& d = shop.shopList_[i]->data_;
    if (!d || d->type_ != 1 || shop.shopList_[i]->IsSoldOut()) continue;
    const Item* item = nullptr;
    for (const auto& held : AppData::GetInstance().itemList_)
      if (held && held->data_ && held->data_->id_ == d->dataId_) item = held.get();
    const int32_t row = static_cast<int32_t>(i);
    const auto& points = AppData::GetInstance().pointList_;
    if (item && item->data_->purchasePointId_ >= 0 &&
        points[static_cast<size_t>(shop.costTypeList_[row])]->value_ >= shop.costList_[row])
      return row;
  }
  return -1;
}

// The second spring's morning. The player applies for the first rank (the
// town's event then opens the achievements), with which the shop's line-up
// widens, and buys an item with a sale price there. At ten the trading
// ship's talk, then its point sale: the first point kind held stepped up by
// one on its setter and sold with "売却する" (the point taken, its price paid
// into the money), left by "戻る". Then its item sale: the item's row opens
// the count picker, whose plus steps the count to one and "決定" closes it;
// "売却" sells: the item held is one fewer and its point kind richer by its
// price; "戻る" and "はい" leave the sale.
TEST_F(TownEventsRoadTest, TheTradingShipsPointSaleAndItemSaleSellThroughTheirSettersAndTheCountPicker) {
  using surface::GameView;
  EventPlayer player;
  stage::ui::RgbaPixels pointSale, pointSold, itemSale, picker, itemSold;
  bool leaving = false, stepped = false, sold = false, bought = false, chosen = false, counted = false,
       itemSaleDone = false;
  int32_t rankScreens = 0, kind = -1, pointsBefore = -1, pointsAfter = -1, price = -1, pickerCount = -1;
  int32_t heldBefore = -1, heldAfter = -1, salePointsBefore = -1, salePointsAfter = -1, salePrice = -1;
  int64_t moneyBefore = -1, moneyAfter = -1;
  std::shared_ptr<Item> item;
  auto points = [](int32_t t) { return AppData::GetInstance().pointList_[static_cast<size_t>(t)]->value_; };
  ApplyForTheFirstRank(player, rankScreens);
  // After the rank's screens: the shop, from the menu.
  player.answers["SubFormTownRankSub"] = [&, apply = player.answers["SubFormTownRankSub"]](EventPlayer& p) {
    const bool leaving = rankScreens > 0;
    apply(p);
    if (leaving) MenuTo(player, MenuId::MAIN_4, MenuId::SHOP);
  };
  int32_t shopClicks = 0, heldInShop = -1, boughtId = -1;
  auto held = [](int32_t itemId) {
    for (const auto& i : AppData::GetInstance().itemList_)
      if (i && i->data_ && i->data_->id_ == itemId) return i->haveNum_;
    return -1;
  };
  player.answers["SubFormShopSub"] = [&](EventPlayer& p) {
    StayInTown(player);
    auto* shop = dynamic_cast<SubFormShopSub*>(TopForm());
    const int32_t row = SellableRow(*shop);
    const int32_t id = row >= 0 ? shop->shopList_[static_cast<size_t>(row)]->data_->dataId_ : -1;
    if (row >= 0 && heldInShop < 0) heldInShop = held(id), boughtId = id;
    bought = bought || (row >= 0 && held(id) > heldInShop);
    if (row < 0 || bought || shopClicks++ >= 3) return p.Click(605, 452);
    // The row's cell: the window (240 x 232) centred, its cells 217 x 31
    // from (8, 49) of it, one under another.
    const auto view = GameView::GetInstance();
    const int32_t k = 640 / view->GetGameWidth();
    const int32_t x0 = (view->GetGameWidth() - 240) / 2, y0 = (view->GetGameHeight() - 232) / 2;
    p.Click((x0 + 8 + 217 / 2) * k, (y0 + 49 + 31 * row + 15) * k);
  };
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
    auto* list = dynamic_cast<SubFormPurchaseItemListSub*>(TopForm());
    if (!item && !list->itemList_.empty()) {
      item = list->itemList_[0];
      heldBefore = item->haveNum_;
      salePrice = item->data_->purchasePointValue_;
      salePointsBefore = points(item->data_->purchasePointId_);
    }
    if (item && !counted) {
      // (a first click selects the row, a second opens its count picker)
      p.ClickArea(GameView::VALUE_SELECT | 0);
      return;
    }
    if (item && !itemSaleDone) {
      itemSaleDone = p.ClickArea(GameView::VALUE_KEY | static_cast<int32_t>(SubFormPurchaseItemListSub::KEY_SELL));
      return;
    }
    leaving = true;
    p.Click(605, 452);
  };
  player.answers["SubFormPurchaseItemSelectSub"] = [&](EventPlayer& p) {
    if (!chosen) {
      chosen = p.ClickArea(GameView::VALUE_PLUS);
      return;
    }
    pickerCount = dynamic_cast<SubFormPurchaseItemSelectSub*>(TopForm())->selectNum_;
    counted = true;
    // ("決定" of the selling count carries the right soft key's report)
    p.ClickArea(GameView::VALUE_KEY | static_cast<int32_t>(SubFormEx::KeyID::SOFT2));
  };
  std::u16string leaveAsked;
  player.answers["SubFormDialogSub"] = [&](EventPlayer& p) {
    if (!leaving) return;
    if (auto* dialog = dynamic_cast<SubFormDialogSub*>(TopForm())) leaveAsked = dialog->msg_.OrEmpty();
    p.Click(200, 365), leaving = false;
  };
  PlayFrom(
      11, player,
      [&](platform::SdlHost& host) {
        const std::string top = TopName();
        const int32_t on = player.On();
        if (top == "SubFormPtsPurchaseSub" && stepped && !sold && on % 40 == 25)
          pointSale = host.Device()->ReadScreen();
        if (top == "SubFormPtsPurchaseSub" && sold && pointsAfter < 0 && on % 40 == 25) {
          pointSold = host.Device()->ReadScreen();
          pointsAfter = points(kind), moneyAfter = AppData::GetInstance().GetMoney();
        }
        if (top == "SubFormPurchaseItemListSub" && on == 25 && !counted) itemSale = host.Device()->ReadScreen();
        if (top == "SubFormPurchaseItemSelectSub" && chosen && on % 40 == 25) picker = host.Device()->ReadScreen();
        if (top == "SubFormPurchaseItemListSub" && itemSaleDone && heldAfter < 0 && on % 40 == 25) {
          itemSold = host.Device()->ReadScreen();
          heldAfter = item->haveNum_;
          salePointsAfter = points(item->data_->purchasePointId_);
        }
        return player.opened.count("SubFormPurchaseItemListSub") && top == "GameForm";
      },
      3000);
  KeepCapture(pointSale, "point-sale.png");
  KeepCapture(pointSold, "point-sale-sold.png");
  KeepCapture(itemSale, "item-sale.png");
  KeepCapture(picker, "item-sale-count.png");
  KeepCapture(itemSold, "item-sale-sold.png");
  EXPECT_EQ(AppData::GetInstance().SaveI(AppData::SAVEI_TOWN_RANK), 1);
  ASSERT_GE(boughtId, 0) << "the widened line-up had an item with a sale price";
  EXPECT_TRUE(Told(player, "交易船")) << "the ship's talk";
  EXPECT_LT(player.opened["SubFormTalkSub"], player.opened["SubFormPtsPurchaseSub"]);
  ASSERT_GE(kind, 0) << "the town holds points to sell";
  EXPECT_EQ(pointsAfter, pointsBefore - 1);
  EXPECT_EQ(moneyAfter, moneyBefore + price);
  EXPECT_GT(price, 0);
  EXPECT_GT(player.opened["SubFormPurchaseItemListSub"], player.opened["SubFormPtsPurchaseSub"])
      << "then the item sale";
  ASSERT_TRUE(item) << "the item sale lists the item bought";
  EXPECT_EQ(item->data_->id_, boughtId);
  EXPECT_EQ(heldBefore, heldInShop + 1) << "one bought";
  EXPECT_EQ(pickerCount, 1) << "the count picker's plus";
  EXPECT_EQ(heldAfter, heldBefore - 1) << "the item sold";
  EXPECT_EQ(salePointsAfter, salePointsBefore + salePrice) << "its price paid in its point kind";
  EXPECT_EQ(String(leaveAsked).ToUtf8(), "アイテムの売却を終えますか？") << "\"戻る\" asks whether to end the sale";
  EXPECT_EQ(TopName(), "GameForm");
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
  PlayFrom(
      17, player,
      [&](platform::SdlHost& host) {
        const auto& campaign = AppData::GetInstance().townRevitalizationList_.at(0);
        if (player.Now() == 1) workingAtStart = campaign->IsWorking();
        if (auto* n = dynamic_cast<SubFormTownRevitalizationExecuteSub*>(TopForm()); n && player.On() == 100) {
          notice = host.Device()->ReadScreen();
          name = n->townRevitalizationName_.ToUtf8(), text = n->townRevitalizationText_.ToUtf8();
        }
        return player.opened.count("SubFormTownRevitalizationExecuteSub") && TopName() == "GameForm";
      },
      2600);
  KeepCapture(notice, "campaign-start.png");
  const auto& campaign = AppData::GetInstance().townRevitalizationList_.at(0);
  EXPECT_FALSE(workingAtStart);
  ASSERT_TRUE(player.opened.count("SubFormTownRevitalizationExecuteSub")) << "the start notice showed";
  EXPECT_TRUE(Told(player, "町おこし")) << "after its talk";
  EXPECT_EQ(name, campaign->data_->name_.ToUtf8());
  EXPECT_FALSE(text.empty());
  EXPECT_TRUE(campaign->isFind_);
  EXPECT_TRUE(campaign->IsWorking()) << "the campaign runs";
  EXPECT_EQ(AppData::GetInstance().GetMonth(), 3);
  ASSERT_GT(notice.width, 0);
  EXPECT_GT(CountPixels(notice, 100, 60, 540, 420, Dark), 300) << "the notice's texts drawn";
}

// The first year's end: from the second year the town's single woman has
// men she has not met yet, so the get-together's talk is followed by the
// new friends notice naming the pair it made (the last year's report and
// high score tapped away first); the notice is read and left by "戻る",
// and the pair are friends in the town.
TEST_F(TownEventsRoadTest, TheSecondYearsGetTogetherPairsSinglesWhoHadNotMetWithItsNotice) {
  EventPlayer player;
  stage::ui::RgbaPixels notice;
  std::vector<std::pair<std::string, std::string>> pairs;
  int32_t friendshipsBefore = -1;
  player.answers["SubFormNewFriendListSub"] = [](EventPlayer& p) { p.Click(25, 452); };
  PlayFrom(
      10, player,
      [&](platform::SdlHost& host) {
        if (player.Now() == 1) friendshipsBefore = AppData::GetInstance().SaveI(AppData::SAVEI_FRIEND_NUM);
        if (auto* n = dynamic_cast<SubFormNewFriendListSub*>(TopForm()); n && player.On() == 25) {
          notice = host.Device()->ReadScreen();
          for (int32_t i = 0; i < n->citizen1NameList_.Length() && i < n->citizen2NameList_.Length(); ++i)
            pairs.emplace_back(n->citizen1NameList_[i].ToUtf8(), n->citizen2NameList_[i].ToUtf8());
        }
        return player.opened.count("SubFormNewFriendListSub") && TopName() == "GameForm";
      },
      5000);
  KeepCapture(notice, "new-friends.png");
  ASSERT_TRUE(player.opened.count("SubFormNewFriendListSub")) << "the get-together made a pair and named it";
  EXPECT_TRUE(Told(player, "交流会")) << "the get-together's talk";
  EXPECT_LT(player.opened["SubFormTalkSub"], player.opened["SubFormNewFriendListSub"]);
  EXPECT_EQ(AppData::GetInstance().GetYear(), 2);
  ASSERT_FALSE(pairs.empty());
  EXPECT_GE(AppData::GetInstance().SaveI(AppData::SAVEI_FRIEND_NUM),
            friendshipsBefore + static_cast<int32_t>(pairs.size()))
      << "each pair counted as a friendship made (with those the days made)";
  // Each pair named are friends of each other in the town.
  const auto named = [](const std::string& name) -> std::shared_ptr<Citizen> {
    for (const auto& c : Map::GetAllCitizenList())
      if (c && Resident::GetName(*c).ToUtf8() == name) return c;
    return nullptr;
  };
  for (const auto& [a, b] : pairs) {
    SCOPED_TRACE(a + " / " + b);
    const auto x = named(a), y = named(b);
    ASSERT_TRUE(x && y);
    EXPECT_NE(x->GetGender(), y->GetGender());
    EXPECT_TRUE(std::any_of(x->friendList_.begin(), x->friendList_.end(),
                            [&](const auto& f) { return f && f->citizenId_ == y->id_; }));
  }
  ASSERT_GT(notice.width, 0);
  EXPECT_GT(CountPixels(notice, 100, 60, 540, 420, Dark), 300) << "the notice's names drawn";
}

// The end of the fourth year: the road's older man, grown old in the town,
// retires; his departure plays, the year's retired list follows, and the
// town's event tells that the list of those who left is in the menu. The
// main menu's "退去者一覧" then lists him.
TEST_F(TownEventsRoadTest, TheFirstRetirementPutsTheRetiredListInTheMenuWhichListsHim) {
  EventPlayer player;
  stage::ui::RgbaPixels fromMenu;
  bool unlockedAtStart = true;
  int32_t agedAtStart = 0, retiredSeen = 0, menuRows = -1;
  std::string menuFirst;
  player.answers["SubFormLeaveCitizenEventSub"] = [](EventPlayer& p) { p.Click(40, 240); };
  player.answers["SubFormCitizenRetireListSub"] = [&](EventPlayer& p) {
    if (menuRows >= 0) StayInTown(player);
    p.Key(SDLK_ESCAPE);
  };
  PlayFrom(
      34, player,
      [&](platform::SdlHost& host) {
        if (player.Now() == 1) {
          unlockedAtStart = Menu::IsUnlock(Menu::FLAG::RETIRE_LIST);
          for (const auto& c : Map::GetAllCitizenList()) agedAtStart += c && c->IsAge(CitizenData::AGE::AGED);
        }
        const std::string top = TopName();
        auto* list = dynamic_cast<SubFormCitizenRetireListSub*>(TopForm());
        if (list && player.On() == 1) ++retiredSeen;
        // Once the event has unlocked the entry, the menu walked to it.
        if (Menu::IsUnlock(Menu::FLAG::RETIRE_LIST) && !player.opened.count("MenuSub") && top == "GameForm" &&
            player.On() == 60)
          MenuTo(player, MenuId::MAIN_2, MenuId::RETIRE_LIST);
        if (list && player.opened.count("MenuSub") && player.On() == 25 && menuRows < 0) {
          fromMenu = host.Device()->ReadScreen();
          menuRows = list->citizenNameList_.Length();
          if (menuRows > 0) menuFirst = list->citizenNameList_[0].ToUtf8();
        }
        return menuRows >= 0 && top == "GameForm";
      },
      6000);
  KeepCapture(fromMenu, "retired-list-from-menu.png");
  EXPECT_FALSE(unlockedAtStart) << "no one had left the kept town before";
  EXPECT_GE(agedAtStart, 1) << "the town's older man had grown old";
  ASSERT_TRUE(player.opened.count("SubFormLeaveCitizenEventSub")) << "the departure played";
  EXPECT_GE(retiredSeen, 2) << "the year's retired list, then the menu's";
  EXPECT_TRUE(Told(player, "退去者一覧")) << "the event's talk";
  EXPECT_TRUE(Menu::IsUnlock(Menu::FLAG::RETIRE_LIST));
  EXPECT_EQ(AppData::GetInstance().SaveI(AppData::SAVEI_RETIRE_NUM), 1);
  ASSERT_EQ(menuRows, 1) << "the menu's list holds the one who retired";
  ASSERT_EQ(AppData::GetInstance().retireCitizenList_.size(), 1u);
  EXPECT_EQ(menuFirst, Resident::GetName(*AppData::GetInstance().retireCitizenList_[0]).ToUtf8());
  ASSERT_GT(fromMenu.width, 0);
  EXPECT_GT(CountPixels(fromMenu, 100, 60, 540, 420, Dark), 300) << "the list's rows drawn";
}

}  // namespace town_events_road
