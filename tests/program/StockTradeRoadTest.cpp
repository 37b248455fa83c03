// Share trading as a player meets it: the kept second road's town of its
// third year, continued from the title, whose café owner the road found in
// its second year and bought one share of (its prices of the months since,
// its partnership raised by that first share). "メニュー" and the pad's keys
// open "株の売買"; a click on the owner's row opens its trading window;
// "購入", five clicks on the count's right arrow, which goes round past
// what the holding's limit leaves (two more), and "購入" buy two shares, which leave
// the partnership where it was (the holding is below the next level's
// share); the back key, "売却", two clicks and "売却" sell two; soft key 1
// shows the trade history; the back key leads out to the town, where the
// game is saved. The money, the holding, the average cost and the history
// are the trading arithmetic, fee included, in the game and in the saved
// record, whose owners read back write the same bytes; the chart draws the
// owner's prices. Player input is SDL events pushed into the host's queue;
// ARDEL_KEEP_CAPTURE=<folder> keeps the frames looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "framework/io/serial/StreamUtil.h"
#include "framework/io/stream/InputStream.h"
#include "framework/io/stream/OutputStream.h"
#include "game/forms/widgets/Key.h"
#include "game/hud/MenuSub.h"
#include "game/main/FormManager.h"
#include "game/screens/owners/SubFormStockPrice.h"
#include "game/screens/owners/SubFormStockPriceHistory.h"
#include "game/screens/owners/SubFormStockPriceList.h"
#include "game/state/AppData.h"
#include "game/state/Owner.h"
#include "tests/program/KeptTown.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace stock_trade_road {

using StockTradeRoadTest = PushedInputTest;
using RuDoviRediro::Key;

constexpr int32_t kBuy = Key::VALUE_KEY | 5, kSell = Key::VALUE_KEY | 6;
constexpr int32_t kCountUp = Key::VALUE_KEY_CUSTOM | SubFormStockPrice::KEY_COUNT_UP;
constexpr int32_t kFirstRow = Key::VALUE_KEY_SCROLL_LIST | 0;

// The owners of a saved record, read back as the game reads them.
std::vector<std::shared_ptr<Owner>> SavedOwners(const ByteArray& blob) {
  java::io::ByteArrayInputStream in(blob);
  const int32_t n = stage::util::StreamUtil::ReadInt(in);
  std::vector<std::shared_ptr<Owner>> out;
  for (int32_t i = 0; i < n; ++i) {
    auto o = std::make_shared<Owner>();
    o->Deserialize(in);
    out.push_back(std::move(o));
  }
  return out;
}

ByteArray Written(const std::vector<std::shared_ptr<Owner>>& owners) {
  java::io::ByteArrayOutputStream os;
  stage::util::StreamUtil::WriteInt(os, static_cast<int32_t>(owners.size()));
  for (const auto& o : owners) o->Serialize(os);
  return os.ToByteArray();
}

// The kept session whose store the road continues: the third year's second
// month, two months of prices since the owner was found, a month without
// the fee's waiver and a price off the held share's cost (so that the new
// average cost tells whether the held share was counted).
constexpr int32_t kTradeSession = 22;

TEST_F(StockTradeRoadTest, SharesBoughtToTheLimitAndSoldLandInTheSavedGame) {
  LayStore(KeptSessionStore(kTradeSession));
  std::map<std::string, int32_t> seen;
  std::map<std::string, stage::ui::RgbaPixels> shots;
  int32_t town = -1, since = 0, visit = 0, chartX = -1, chartY = -1, chartW = 0, chartH = 0;
  int32_t priceAtBuy = -1, priceAtSale = -1, purchasesBefore = -1, before = -1;
  int64_t moneyBeforeBuy = -1, moneyAfterBuy = -1, moneyBeforeSale = -1, moneyAfterSale = -1, moneySaved = -1;
  int32_t heldBefore = -1, averageBefore = -1, levelBefore = -1, historyBefore = -1, selected = -1, wrapped = -1;
  int32_t heldAfterBuy = -1, heldAfterSale = -1, levelAfterBuy = -1, historyRows = -1, listHolding = -1;
  bool saved = false;
  std::string last;
  std::vector<int32_t> prices;
  Player player;
  KeySave menuSave;
  // Presses on the frames of the screen on top, each let go three frames
  // later whatever is on top then.
  std::vector<std::pair<int32_t, std::function<void()>>> ups;
  auto key = [&](int32_t when, SDL_Keycode k) {
    if (since != when) return;
    PushKey(k, true);
    ups.emplace_back(town + 3, [k] { PushKey(k, false); });
  };
  auto click = [&](int32_t when, int32_t x, int32_t y) {
    if (since != when) return;
    PushMouse(SDL_MOUSEBUTTONDOWN, x, y);
    ups.emplace_back(town + 3, [x, y] { PushMouse(SDL_MOUSEBUTTONUP, x, y); });
  };
  auto clickArea = [&](int32_t when, int32_t value) {
    if (since != when) return;
    if (const auto c = AreaCentre(value)) click(when, c->first, c->second);
  };
  PlayTown(player, town, [&](const std::u16string& name, platform::SdlHost& host) {
    for (auto it = ups.begin(); it != ups.end();) {
      if (it->first == town) {
        it->second();
        it = ups.erase(it);
      } else {
        ++it;
      }
    }
    AppData& app = AppData::GetInstance();
    Owner* owner = Owner::Get(0);
    if (town == 1 && owner && owner->stockPrice_) {
      // What the kept town holds of the café owner as it opens.
      const auto& s = *owner->stockPrice_;
      prices.assign(s.monthlyStockPriceList_.begin(), s.monthlyStockPriceList_.end());
      heldBefore = s.haveStockNum_, averageBefore = s.stockAverage_, levelBefore = owner->partnership_;
      historyBefore = static_cast<int32_t>(s.stockPriceHistoryList_.size());
    }
    const std::string top = String(name).ToUtf8();
    if (top != last) since = 0, last = top;
    ++since;
    if (!seen.count(top)) seen[top] = town;
    // "メニュー"; down to the management column, into it, past the entries
    // above "株の売買", and into it.
    if (town < 200) {
      player.Click(40, town, 605, 452);
      int32_t at = 70;
      player.Key(at, town, SDLK_DOWN);
      player.Key(at += 8, town, SDLK_DOWN);
      player.Key(at += 8, town, SDLK_RIGHT);
      if (town == at + 1) before = MenuEntriesBefore({game::MenuSub::BUTTON_ID::SHOP});
      for (int32_t i = 0; i < std::max(before, 0); ++i) player.Key(at + 8 + 8 * i, town, SDLK_DOWN);
      player.Key(at + 8 + 8 * std::max(before, 0), town, SDLK_RIGHT);
    }
    if (top == "SubFormStockPriceListSub") {
      if (visit == 0) clickArea(30, kFirstRow);
      if (visit > 0) {
        if (since == 20) {
          shots["list"] = host.Device()->ReadScreen();
          if (auto l = Top<SubFormStockPriceListSub>(); l && l->haveStockNumRateList_.Length() > 0)
            listHolding = l->haveStockNumRateList_[0];
        }
        key(30, SDLK_ESCAPE);
      }
    }
    if (auto t = Top<SubFormStockPriceSub>()) {
      if (since == 1) ++visit;
      if (visit == 1) {
        if (since == 1) purchasesBefore = app.SaveI(AppData::SAVEI_STOCK_PRICE_PURCHASE_NUM);
        if (since == 25) {
          shots["overview"] = host.Device()->ReadScreen();
          const auto& hook = t->Elem(72);
          chartX = hook.x, chartY = hook.y, chartW = hook.drawn.width, chartH = hook.drawn.height;
        }
        clickArea(30, kBuy);
        // Three steps up go round past the two the limit leaves, to none;
        // two more choose two.
        for (int32_t i = 0; i < 3; ++i) clickArea(50 + 8 * i, kCountUp);
        if (since == 85) wrapped = t->selectStockNum_;
        for (int32_t i = 0; i < 2; ++i) clickArea(90 + 8 * i, kCountUp);
        if (since == 135) {
          shots["buying"] = host.Device()->ReadScreen();
          selected = t->selectStockNum_;
          moneyBeforeBuy = app.GetMoney();
          priceAtBuy = owner->stockPrice_->GetMonthlyStockPrice();
        }
        clickArea(140, kBuy);
        // The window stays on top, back at its overview.
        if (since == 160) {
          moneyAfterBuy = app.GetMoney();
          heldAfterBuy = owner->stockPrice_->haveStockNum_;
          levelAfterBuy = owner->partnership_;
        }
        key(180, SDLK_ESCAPE);
        clickArea(200, kSell);
        for (int32_t i = 0; i < 2; ++i) clickArea(220 + 8 * i, kCountUp);
        if (since == 255) {
          shots["selling"] = host.Device()->ReadScreen();
          moneyBeforeSale = app.GetMoney();
          priceAtSale = owner->stockPrice_->GetMonthlyStockPrice();
        }
        clickArea(260, kSell);
        if (since == 280) {
          moneyAfterSale = app.GetMoney();
          heldAfterSale = owner->stockPrice_->haveStockNum_;
        }
        // Soft key 1, "履歴", at the bottom-left corner.
        click(290, 24, 452);
      }
      if (visit == 2) {
        key(20, SDLK_ESCAPE);
        key(40, SDLK_ESCAPE);
      }
    }
    if (top == "SubFormOwnerPartnershipUpSub") {
      if (since == 30) shots["partnership"] = host.Device()->ReadScreen();
      click(40, 320, 240);
    }
    if (auto h = Top<SubFormStockPriceHistorySub>()) {
      if (since == 30) {
        shots["history"] = host.Device()->ReadScreen();
        historyRows = h->textList_.Length();
      }
      key(40, SDLK_ESCAPE);
    }
    // Back in the town, the menu's save by keys.
    if (menuSave.Frame(visit == 2 && top == "GameForm" && since == 20)) moneySaved = app.GetMoney(), saved = true;
    if (menuSave.Done()) host.Quit();
    if (town > 2500) host.Quit();
  });
  for (const auto& [shot, pixels] : shots) KeepCapture(pixels, "stock-trade-" + shot + ".png");
  ASSERT_GE(town, 0) << "the continued town opened";
  for (const char* screen : {"SubFormStockPriceListSub", "SubFormStockPriceSub", "SubFormStockPriceHistorySub"})
    EXPECT_TRUE(seen.count(screen)) << screen << " came on top";
  ASSERT_TRUE(saved) << "back in the town, saved";
  // The kept town: the road's one share, bought at its price and fee, at
  // the partnership that first share raised; the holding's limit leaves two.
  ASSERT_EQ(heldBefore, 1);
  ASSERT_EQ(levelBefore, 1);
  ASSERT_GT(averageBefore, 0);
  EXPECT_EQ(wrapped, 0) << "the count goes round past what the holding's limit leaves";
  EXPECT_EQ(selected, 2);
  // Two bought: twice the price and the 5 % fee, rounded half away from
  // zero; the average cost takes the held share in.
  ASSERT_GT(priceAtBuy, 0);
  const int64_t base = 2LL * priceAtBuy;
  const int64_t paid = base + AppData::GetRateValue(5, base);
  EXPECT_EQ(moneyAfterBuy, moneyBeforeBuy - paid);
  EXPECT_EQ(heldAfterBuy, 3);
  EXPECT_EQ(levelAfterBuy, 1) << "three of twenty shares leave the partnership where it was";
  EXPECT_FALSE(seen.count("SubFormOwnerPartnershipUpSub")) << "no partnership notice";
  // Two sold at the price, without fee.
  const int64_t received = 2LL * priceAtSale;
  EXPECT_EQ(moneyAfterSale, moneyBeforeSale + received);
  EXPECT_EQ(heldAfterSale, 1);
  EXPECT_EQ(historyRows, historyBefore + 2) << "the history lists both trades after the kept ones";
  EXPECT_EQ(listHolding, 1 * 100 / 20) << "the list shows the new holding";
  // The saved record.
  const ByteArray record = SavedRecord();
  ASSERT_GT(record.Length(), 0);
  const stage::util::Property save = AppData::LoadGameSave(record);
  EXPECT_EQ(save.lngs[AppData::SAVEL_MONEY], moneySaved);
  EXPECT_EQ(save.ints[AppData::SAVEI_STOCK_PRICE_PURCHASE_NUM], purchasesBefore + 2);
  const ByteArray blob = save.bins[AppData::SAVEB_OWNER];
  const auto owners = SavedOwners(blob);
  ASSERT_FALSE(owners.empty());
  const Owner& o = *owners[0];
  ASSERT_TRUE(o.stockPrice_);
  EXPECT_TRUE(o.isFind_);
  EXPECT_EQ(o.partnership_, 1);
  EXPECT_EQ(o.stockPrice_->haveStockNum_, 1);
  EXPECT_EQ(o.stockPrice_->stockAverage_, static_cast<int32_t>((averageBefore + paid) / 3))
      << "the fee is part of the cost";
  const auto& history = o.stockPrice_->stockPriceHistoryList_;
  ASSERT_EQ(static_cast<int32_t>(history.size()), historyBefore + 2);
  const auto& bought = *history[history.size() - 2];
  const auto& sold = *history[history.size() - 1];
  EXPECT_EQ(bought.type_, OwnerStockPriceHistory::TYPE::BUY);
  EXPECT_EQ(bought.price_, paid);
  EXPECT_EQ(bought.num_, 2);
  EXPECT_EQ(sold.type_, OwnerStockPriceHistory::TYPE::SELL);
  EXPECT_EQ(sold.price_, received);
  EXPECT_EQ(sold.num_, 2);
  EXPECT_EQ(o.stockPrice_->monthlyStockPriceList_, prices) << "the saved prices";
  const ByteArray again = Written(owners);
  ASSERT_EQ(again.Length(), blob.Length());
  EXPECT_TRUE(std::equal(again.data(), again.data() + again.Length(), blob.data()))
      << "the owners read back write the same bytes";
  // The chart: the navy box with the prices' white line.
  const auto& overview = shots["overview"];
  ASSERT_GT(overview.width, 0);
  ASSERT_GT(chartW, 0);
  const int32_t k = overview.width / surface::GameView::GetInstance()->GetGameWidth();
  const int32_t x0 = chartX * k, y0 = chartY * k, x1 = (chartX + chartW) * k, y1 = (chartY + chartH) * k;
  EXPECT_GT(CountPixels(overview, x0, y0, x1, y1, [](int r, int g, int b) { return r < 60 && g < 60 && b > 130; }),
            (x1 - x0) * (y1 - y0) / 3)
      << "the chart's box";
  EXPECT_GT(CountPixels(overview, x0, y0, x1, y1, [](int r, int g, int b) { return r > 230 && g > 230 && b > 230; }),
            20 * k)
      << "the prices' line";
}

}  // namespace stock_trade_road
