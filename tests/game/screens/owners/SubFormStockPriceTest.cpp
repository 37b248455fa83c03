// Share trading on the bundled tables, pressed through the host's keys: the
// amount of a purchase with its fee (rounded half away from zero, waived by
// the fee bonus), the new average cost taking the fee, the purchase count
// and the history; a sale without fee keeping the average; the refusals in
// their order with nothing changed (the holding at its maximum, the
// allowance used up, count 0, too little money, an amount past 32 bits,
// nothing held); the last share sold leaving "+0"; the partnership raised by
// one level with its notice (and not past the highest); the count
// selector's wrap; the owners paged by the pad on the overview only; the
// closed market; the history and the way back; and the opener's callback
// once per completed trade.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "game/screens/owners/SubFormOwnerPartnershipUp.h"
#include "game/screens/owners/SubFormStockPrice.h"
#include "game/screens/owners/SubFormStockPriceHistory.h"
#include "game/state/AppData.h"
#include "game/state/Owner.h"
#include "game/state/Toast.h"
#include "tests/game/screens/owners/OwnerScreenFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace stock_price_test {

using S = SubFormStockPriceSub;

// One owner's share block as a case sets it up.
struct Shares {
  int32_t price = 120, held = 0, average = 0, max = 100, best = 100, chargeRate = 5, partnership = 1;
  bool bonus = false;
};

class StockPriceTest : public OwnerScreenTest {
 protected:
  std::vector<std::shared_ptr<Owner>> found;
  int callbacks = 0;

  void SetUp() override {
    OwnerScreenTest::SetUp();
    while (AppData::GetInstance().ownerList_.size() < 3) AddOwner();
    for (const auto& o : AppData::GetInstance().ownerList_) {
      o->Find();
      found.push_back(o);
    }
    ASSERT_GE(found.size(), 3u);
    AppData::GetInstance().SetMoney(1000000);
    Toast::Clear();
  }
  void TearDown() override {
    Toast::Clear();
    OwnerScreenTest::TearDown();
  }
  // The owner's block set as `c` says (its own copy of the master record,
  // with the case's fee).
  void Set(Owner& o, const Shares& c) {
    auto d = std::make_shared<OwnerData>(*o.data_);
    d->stockPriceChargeRate_ = c.chargeRate;
    o.data_ = d;
    OwnerStockPrice& s = *o.stockPrice_;
    s.data_ = d;
    s.monthlyStockPriceList_ = {c.price - 10, c.price};
    s.haveStockNum_ = c.held;
    s.stockAverage_ = c.average;
    s.haveStockMax_ = c.max;
    s.haveStockBest_ = c.best;
    s.isStockPriceChargeBonus_ = c.bonus;
    o.partnership_ = c.partnership;
  }
  std::shared_ptr<S> Trading(size_t first = 0) {
    callbacks = 0;
    auto s = Open<S>(found, *found[first], [this] { ++callbacks; });
    notes->se.clear();
    return s;
  }
  // Buttons pressed by their number keys; the trade pages.
  void Press(S& s, KeyID key) {
    Frame(s, Mask(key));
    Frame(s);
  }
  void ToPage(S& s, int32_t page) {
    if (page == S::sell) Press(s, KeyID::_5);
    if (page == S::buy) Press(s, KeyID::_6);
    ASSERT_TRUE(s.IsOnTimeLineFrame(page));
  }
  // The key focus taken onto the count selector: the first direction key
  // shows the focus where the page's number key left it (on its trade
  // button, below the selector), and up reaches the selector from there.
  void FocusSelector(S& s) {
    for (KeyID k : {KeyID::DOWN, KeyID::UP}) {
      if (s.selectorFocused_) return;
      Frame(s, Mask(k));
      Frame(s);
      Frame(s);
    }
    ASSERT_TRUE(s.selectorFocused_);
  }
  // The pad's right key held, on the focused selector, until the count
  // reads `n`.
  void Count(S& s, int32_t n) {
    FocusSelector(s);
    for (int i = 0; i < 400 && s.selectStockNum_ != n; ++i) {
      host->heldKeys = Mask(KeyID::RIGHT);
      Frame(s);
    }
    host->heldKeys = 0;
    Frame(s);
    ASSERT_EQ(s.selectStockNum_, n);
  }
  static String ToastText(int32_t id) {
    Toast::Clear();
    Toast::Add(id, nullptr);
    String t = Toast::Messages().empty() ? String() : Toast::Messages().back().Message;
    Toast::Clear();
    return t;
  }
  static String LastToast() { return Toast::Messages().empty() ? String() : Toast::Messages().back().Message; }
};

TEST_F(StockPriceTest, APurchasePaysTheCountTimesThePriceAndTheFee) {
  struct Case {
    const char* name;
    Shares shares;
    int32_t count;
    int64_t paid;
    int32_t average, shownRate;
  } cases[] = {
      {"ten held at 100, five bought at 120 with 5 %", {.price = 120, .held = 10, .average = 100}, 5, 630, 108, 5},
      {"1.5 rounds up to 2", {.price = 30}, 1, 32, 32, 5},
      {"0.5 rounds up to 1", {.price = 10}, 1, 11, 11, 5},
      {"the fee bonus waives the fee", {.price = 30, .bonus = true}, 1, 30, 30, 0},
      {"a first purchase starts the average", {.price = 100, .held = 0, .average = 77}, 3, 315, 105, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Set(*found[0], c.shares);
    AppData& app = AppData::GetInstance();
    app.SetMoney(1000000);
    app.SetSaveI(AppData::SAVEI_STOCK_PRICE_PURCHASE_NUM, 7);
    auto s = Trading();
    ToPage(*s, S::sell);
    EXPECT_EQ(s->stockPriceChargeRate_, c.shownRate);
    Count(*s, c.count);
    EXPECT_EQ(s->price_, c.paid);
    Press(*s, KeyID::_5);
    const OwnerStockPrice& sp = *found[0]->stockPrice_;
    EXPECT_EQ(app.GetMoney(), 1000000 - c.paid);
    EXPECT_EQ(sp.haveStockNum_, c.shares.held + c.count);
    EXPECT_EQ(sp.stockAverage_, c.average);
    EXPECT_EQ(app.SaveI(AppData::SAVEI_STOCK_PRICE_PURCHASE_NUM), 7 + c.count);
    ASSERT_FALSE(sp.stockPriceHistoryList_.empty());
    const auto& h = *sp.stockPriceHistoryList_.back();
    EXPECT_EQ(h.type_, OwnerStockPriceHistory::TYPE::BUY);
    EXPECT_EQ(h.price_, c.paid);
    EXPECT_EQ(h.num_, c.count);
    {
      const String shown = LastToast();
      EXPECT_EQ(shown, ToastText(S::TOAST_BOUGHT));
    }
    EXPECT_EQ(notes->Count(AppData::SePayMoney), 1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(s->IsOnTimeLineFrame(S::sell)) << "the page stays";
    EXPECT_EQ(s->selectStockNum_, 0) << "the count returns to 0";
    Toast::Clear();
  }
}

TEST_F(StockPriceTest, ASaleReceivesTheCountTimesThePriceWithoutFee) {
  struct Case {
    const char* name;
    int32_t held, count;
    int64_t received;
    const char* diff;
  } cases[] = {
      {"four of ten", 10, 4, 480, "+120"},
      {"the last share", 1, 1, 120, "+0"},
      {"every share", 10, 10, 1200, "+0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Set(*found[0], {.price = 120, .held = c.held, .average = 100});
    AppData& app = AppData::GetInstance();
    app.SetMoney(1000);
    auto s = Trading();
    ToPage(*s, S::buy);
    EXPECT_EQ(s->remainNum_, c.held);
    Count(*s, c.count);
    EXPECT_EQ(s->price_, c.received);
    Press(*s, KeyID::_6);
    const OwnerStockPrice& sp = *found[0]->stockPrice_;
    EXPECT_EQ(app.GetMoney(), 1000 + c.received);
    EXPECT_EQ(sp.haveStockNum_, c.held - c.count);
    EXPECT_EQ(sp.stockAverage_, 100) << "the average is kept";
    const auto& h = *sp.stockPriceHistoryList_.back();
    EXPECT_EQ(h.type_, OwnerStockPriceHistory::TYPE::SELL);
    EXPECT_EQ(h.price_, c.received);
    EXPECT_EQ(h.num_, c.count);
    EXPECT_EQ(s->diffStockPrice_.ToUtf8(), c.diff);
    {
      const String shown = LastToast();
      EXPECT_EQ(shown, ToastText(S::TOAST_SOLD));
    }
    EXPECT_EQ(callbacks, 1);
    Toast::Clear();
  }
}

TEST_F(StockPriceTest, ARefusedTradeChangesNothing) {
  struct Case {
    const char* name;
    Shares shares;
    int32_t page, count;
    int64_t money;
    int32_t toast;
    bool dimmed, limited;
  } cases[] = {
      {"the holding at its maximum", {.held = 100}, S::sell, 0, 1000000, S::TOAST_HOLDING_FULL, true, false},
      {"the allowance used up",
       {.held = 20, .best = 10, .partnership = 1},
       S::sell,
       0,
       1000000,
       S::TOAST_HOLDING_FULL,
       true,
       true},
      {"no count to buy", {}, S::sell, 0, 1000000, S::TOAST_NO_COUNT, false, false},
      {"money one short", {.price = 100}, S::sell, 2, 209, S::TOAST_SHORT, false, false},
      {"an amount past 32 bits",
       {.price = 2000000000, .chargeRate = 0},
       S::sell,
       2,
       100000000000LL,
       S::TOAST_SHORT,
       false,
       false},
      {"no share held (the pause does not hide the selling selector)",
       {.held = 0},
       S::buy,
       0,
       1000000,
       S::TOAST_NONE_HELD,
       true,
       true},
      {"no count to sell", {.held = 5}, S::buy, 0, 1000000, S::TOAST_NO_COUNT, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Set(*found[0], c.shares);
    AppData& app = AppData::GetInstance();
    app.SetMoney(c.money);
    auto s = Trading();
    ToPage(*s, c.page);
    if (c.count > 0) Count(*s, c.count);
    EXPECT_EQ(s->buttonBright_, c.dimmed ? 128 : 255);
    EXPECT_EQ(s->isLimited_, c.limited);
    if (c.toast == S::TOAST_SHORT && c.shares.price == 100) {
      EXPECT_EQ(s->price_, 210);
      EXPECT_EQ(s->priceImgId_, S::NUM_8X10_R) << "the red digits";
    }
    const auto before = found[0]->stockPrice_->stockPriceHistoryList_.size();
    DrawList(*s);
    EXPECT_EQ(Has(Shown(*s), 80), c.limited && c.page == S::sell) << "sales resume after a while";
    EXPECT_EQ(Has(Shown(*s), 57), !(c.limited && c.page == S::sell)) << "the selector";
    notes->se.clear();
    Press(*s, c.page == S::sell ? KeyID::_5 : KeyID::_6);
    {
      const String shown = LastToast();
      EXPECT_EQ(shown, ToastText(c.toast));
    }
    EXPECT_EQ(notes->Count(AppData::SeWarn), 1);
    EXPECT_EQ(app.GetMoney(), c.money);
    EXPECT_EQ(found[0]->stockPrice_->haveStockNum_, c.shares.held);
    EXPECT_EQ(found[0]->stockPrice_->stockPriceHistoryList_.size(), before);
    EXPECT_EQ(callbacks, 0);
    Toast::Clear();
  }
}

// Shares whose owner has no price (a save that kept none) are refused on
// both trade pages: nothing is paid, received, held or recorded.
TEST_F(StockPriceTest, SharesWithoutAPriceAreNeitherBoughtNorSold) {
  struct Case {
    const char* name;
    int32_t page, held, toast;
  } cases[] = {
      {"buying", S::sell, 0, S::TOAST_HOLDING_FULL},
      {"selling", S::buy, 10, S::TOAST_NOT_NOW},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Set(*found[0], {.held = c.held});
    found[0]->stockPrice_->monthlyStockPriceList_.clear();
    AppData& app = AppData::GetInstance();
    app.SetMoney(1000);
    auto s = Trading();
    ToPage(*s, c.page);
    Count(*s, 5);
    EXPECT_EQ(s->price_, 0);
    notes->se.clear();
    Press(*s, c.page == S::sell ? KeyID::_5 : KeyID::_6);
    {
      const String shown = LastToast();
      EXPECT_EQ(shown, ToastText(c.toast));
    }
    EXPECT_EQ(notes->Count(AppData::SeWarn), 1);
    EXPECT_EQ(app.GetMoney(), 1000);
    EXPECT_EQ(found[0]->stockPrice_->haveStockNum_, c.held);
    EXPECT_TRUE(found[0]->stockPrice_->stockPriceHistoryList_.empty());
    EXPECT_EQ(callbacks, 0);
    Toast::Clear();
  }
}

TEST_F(StockPriceTest, APurchaseReachingTheConditionRaisesThePartnershipOnce) {
  Owner& o = *found[0];
  const int32_t top = Owner::GetPartnershipMax();
  ASSERT_GE(top, 1);
  // Level 0 asks for a holding of its condition.
  Set(o, {.price = 100, .held = 0, .max = 10, .best = 10, .partnership = 0});
  const int32_t cond = o.GetPartnershipData()->cond_;
  const int32_t need = std::max(1, (cond * 10 + 99) / 100);
  auto s = Trading();
  ToPage(*s, S::sell);
  Count(*s, need);
  Press(*s, KeyID::_5);
  EXPECT_EQ(o.partnership_, 1);
  ASSERT_EQ(common->pushed.size(), 1u);
  EXPECT_NE(std::dynamic_pointer_cast<SubFormOwnerPartnershipUpSub>(common->pushed[0]), nullptr);
  EXPECT_EQ(o.stockPrice_->haveStockMax_, o.data_->haveStockMax_[1]) << "the new level's maximum";
  {
    const String shown = LastToast();
    EXPECT_EQ(shown, ToastText(S::TOAST_BOUGHT));
  }
  // At the highest level a purchase raises nothing and announces nothing.
  common->pushed.clear();
  Set(o, {.price = 100, .held = 0, .max = 10, .best = 10, .partnership = top});
  auto t = Trading();
  ToPage(*t, S::sell);
  Count(*t, 10);
  Press(*t, KeyID::_5);
  EXPECT_EQ(o.stockPrice_->haveStockNum_, 10);
  EXPECT_EQ(o.partnership_, top);
  EXPECT_TRUE(common->pushed.empty());
}

TEST_F(StockPriceTest, TheCountSelectorWrapsWithinTheRemainingCount) {
  Set(*found[0], {.held = 5});
  auto s = Trading();
  ToPage(*s, S::buy);
  ASSERT_EQ(s->remainNum_, 5);
  Count(*s, 5);
  host->heldKeys = Mask(KeyID::RIGHT);
  Frame(*s);
  host->heldKeys = 0;
  Frame(*s);
  EXPECT_EQ(s->selectStockNum_, 0) << "up from 5 shows 0";
  host->heldKeys = Mask(KeyID::LEFT);
  Frame(*s);
  host->heldKeys = 0;
  Frame(*s);
  EXPECT_EQ(s->selectStockNum_, 5) << "down from 0 shows 5";
  // Nothing to sell: only 0.
  Set(*found[0], {.held = 0});
  auto t = Trading();
  ToPage(*t, S::buy);
  for (KeyID k : {KeyID::RIGHT, KeyID::LEFT}) {
    host->heldKeys = Mask(k);
    Frame(*t);
    host->heldKeys = 0;
    Frame(*t);
    EXPECT_EQ(t->selectStockNum_, 0);
  }
}

TEST_F(StockPriceTest, ThePadPagesTheOwnersOnTheOverviewOnly) {
  for (auto& o : found) Set(*o, {});
  auto s = Trading(0);
  EXPECT_EQ(s->maxPage_, static_cast<int32_t>(found.size()));
  Press(*s, KeyID::LEFT);
  EXPECT_EQ(s->PageNum(), static_cast<int32_t>(found.size()) - 1) << "left of the first is the last";
  EXPECT_NE(s->Title().ToUtf8().find(std::to_string(found.size()) + " / " + std::to_string(found.size())),
            std::string::npos);
  Press(*s, KeyID::RIGHT);
  EXPECT_EQ(s->PageNum(), 0);
  ToPage(*s, S::sell);
  Press(*s, KeyID::LEFT);
  EXPECT_EQ(s->PageNum(), 0) << "a trade page keeps the owner";
  EXPECT_EQ(s->selectStockNum_, 0) << "and the count, while the selector has no focus";
  for (KeyID k : {KeyID::RIGHT, KeyID::LEFT}) {
    host->heldKeys = Mask(k);
    Frame(*s);
    host->heldKeys = 0;
    Frame(*s);
    EXPECT_EQ(s->selectStockNum_, 0);
  }
  // Down takes the focus onto the selector; there right steps the count.
  FocusSelector(*s);
  host->heldKeys = Mask(KeyID::RIGHT);
  Frame(*s);
  host->heldKeys = 0;
  Frame(*s);
  EXPECT_EQ(s->selectStockNum_, 1);
  EXPECT_EQ(s->PageNum(), 0);
  // Select on the selector moves the focus down, off it.
  Press(*s, KeyID::SELECT);
  Frame(*s);
  EXPECT_FALSE(s->selectorFocused_);
  EXPECT_EQ(s->KeyFocus_().GetFocusUId(), 48) << "the buy button";
  Press(*s, KeyID::RIGHT);
  EXPECT_EQ(s->selectStockNum_, 1);
  // The window's page keys turn the owner on every page, keeping the page.
  Press(*s, KeyID::_9);
  EXPECT_EQ(s->PageNum(), 1);
  EXPECT_TRUE(s->IsOnTimeLineFrame(S::sell));
  EXPECT_EQ(s->Shown(), found[1].get());
}

TEST_F(StockPriceTest, TheMarketClosesOnAHolidayNight) {
  Set(*found[0], {.bonus = true});
  AppData& app = AppData::GetInstance();
  struct Case {
    const char* name;
    int32_t holiday;
    bool night, closed;
  } cases[] = {
      {"a holiday night", 1, true, true}, {"a weekday night", 0, true, false}, {"a holiday day", 1, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    app.SetSaveI(AppData::SAVEI_HOLIDAY, c.holiday);
    app.SetSaveI(AppData::SAVEI_HOUR, c.night ? 12 : 5);
    auto s = Trading();
    EXPECT_EQ(s->isClose_, c.closed);
    DrawList(*s);
    const auto shown = Shown(*s);
    EXPECT_EQ(Has(shown, 48), !c.closed);
    EXPECT_EQ(Has(shown, 49), !c.closed);
    EXPECT_EQ(Has(shown, 47), !c.closed) << "the no-fee balloon";
    EXPECT_EQ(Has(shown, 78), c.closed) << "outside trading hours";
  }
}

TEST_F(StockPriceTest, SoftKeysOpenTheHistoryAndLeadBack) {
  Set(*found[0], {});
  auto s = Trading();
  Press(*s, KeyID::SOFT1);
  ASSERT_EQ(common->pushed.size(), 1u);
  EXPECT_NE(std::dynamic_pointer_cast<SubFormStockPriceHistorySub>(common->pushed[0]), nullptr);
  EXPECT_EQ(notes->Count(AppData::SeClickAndOpen), 1);
  ToPage(*s, S::buy);
  notes->se.clear();
  Press(*s, KeyID::SOFT2);
  EXPECT_TRUE(s->IsOnTimeLineFrame(S::top)) << "back to the overview";
  EXPECT_EQ(notes->Count(AppData::SeCloseSubForm), 1);
  EXPECT_FALSE(Closing(*s));
  Press(*s, KeyID::SOFT2);
  EXPECT_TRUE(Closing(*s));
  EXPECT_EQ(callbacks, 0) << "no trade, no callback";
}

}  // namespace stock_price_test
