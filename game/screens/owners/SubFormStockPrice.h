// The share trading window of one owner, on three pages of its timeline:
// the overview (the price of one share, the holding percent, the chart with
// the building behind it, the valuation with its gain or loss, the
// secretary's balloon and the buttons "購入" and "売却"), the buying page
// and the selling page (the owner's line, the instruction, the count
// selector with the total, the fee and the remaining count, and the one
// button of the page). The window pages through the owners by its arrows.
#pragma once

#include <cstdint>

#include <functional>
#include <memory>
#include <vector>
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

namespace layout {
extern const Layout kSubFormStockPrice;
}

class SubFormStockPrice : public LayoutScreen {
 public:
  enum FIELD : int16_t {
    TITLE,
    HAVE_STOCK_NUM_RATE,
    TOTAL_STOCK_PRICE,
    MONTHLY_STOCK_PRICE,
    DIFF_STOCK_PRICE,
    SELECT_STOCK_NUM,
    PRICE,
    PRICE_IMG_ID,
    BUILDING_SEB_ID,
    BUILDING_IMG_ID,
    STOCK_PRICE_CHARGE_RATE,
    IS_STOCK_PRICE_CHARGE_BONUS,
    REMAIN_NUM,
    OWNER_TEXT,
    IS_CLOSE,
    SHOW_BUTTONS,
    DIMMED,
    ON_TOP,
    ON_BUY_PAGE,
    ON_SELL_PAGE,
    ON_TRADE_PAGE,
    SHOW_SELECTOR,
    SHOW_LIMITED,
    SELECTOR_FOCUSED,
    SELECTOR_UNFOCUSED,
    SHOW_BUY_BUTTON,
    SHOW_SELL_BUTTON,
    YELLOW_IMG_ID,
    IS_JP,
    PRICE_COLOR,
  };
  // The event names of the two trade pages are the reverse of what the
  // player does there: `sell` is the buying page, `buy` the selling page.
  enum TimeLineEventId : int32_t { NONE_ID = -1, top = 0, sell = 1, buy = 2, MAX_ID = 3 };
  enum : int32_t { HOOK_CHART = 1 };
  // The count selector's arrows (custom keys) and its element.
  static constexpr int32_t KEY_COUNT_DOWN = 1, KEY_COUNT_UP = 3, SELECTOR = 57;
  static constexpr int32_t BUY_BUTTON_GROUP = 74, SELL_BUTTON_GROUP = 73;
  static constexpr int32_t NUM_8X10_R = 12, NUM_8X10_Y = 14;
  // The colours (RGB) of the yellow and the red number pictures.
  static constexpr int32_t kPriceYellow = 0xF0C030, kPriceRed = 0xE84838;

  SubFormStockPrice();

  bool Update() override;
  bool OnTouch(KeyID keyId) override;
  using LayoutScreen::OnTouch;
  void UpdatePage() override;
  void OnTimeLineEventId(int32_t eventId) override;
  // The timeline is on the page of `id`.
  bool IsOnTimeLineFrame(int32_t id) const { return CurrentTimeLineFrame() == id; }
  const String& Title() const { return title_; }

  String buildingName_ = MyFormBase::LT(u"0");
  int32_t haveStockNumRate_ = 0;
  int64_t totalStockPrice_ = 0;
  int32_t monthlyStockPrice_ = 0;
  String diffStockPrice_ = MyFormBase::LT(u"0");
  int32_t diffStockPriceColor_ = 0;
  int32_t selectStockNum_ = 0;
  int64_t price_ = 0;
  int32_t priceImgId_ = NUM_8X10_Y;
  int32_t buildingSebId_ = -1, buildingImgId_ = -1;
  int32_t stockPriceChargeRate_ = 0;
  bool isStockPriceChargeBonus_ = false;
  int32_t remainNum_ = 0;
  String ownerText_ = MyFormBase::LT(u"0");
  int32_t buttonBright_ = 255;
  bool isClose_ = false;
  bool isLimited_ = false;
  // The count selector's value and its press counter.
  int32_t value57_ = 1;
  int32_t counter57_ = 0;
  bool selectorFocused_ = false;

 protected:
  // The selector reports each new value.
  virtual void OnChangedValue57(int32_t value) { (void)value; }
  // The chart box after its own drawing: its place and size.
  virtual void OnDrawBox(Graphics& g, int32_t x, int32_t y, int32_t width, int32_t height) {
    (void)g, (void)x, (void)y, (void)width, (void)height;
  }
  void OnDrawHook(Graphics& g, ElementState& e, int32_t hook) override;
  void OnPress(CUSTOM_KEY_ID id) override;
  void OnDrawData(Graphics& g, ElementState& e) override;
  // The count selector is shown and holds the key focus.
  bool SelectorHasFocus() const;
  // The title, the page's flags and the buttons' places from the fields.
  void Derive();

 private:
  String title_, titleName_;
  int32_t titlePage_ = -1, titlePages_ = -1;
  bool showButtons_ = true, dimmed_ = false, onTop_ = true, onBuyPage_ = false, onSellPage_ = false;
  bool onTradePage_ = false, showSelector_ = false, showLimited_ = false, selectorUnfocused_ = true;
  bool showBuyButton_ = true, showSellButton_ = true;
  int32_t yellowImgId_ = NUM_8X10_Y;
  // Money is drawn in the number pictures with their "万" in Japanese, and
  // as texts in the other languages' money ("1,500G"): the trade's amount
  // in the colour of its pictures (red while the money does not cover it).
  bool isJp_ = MyFormBase::Jp();
  int32_t priceColor_ = kPriceYellow;
  // The arrow held this frame (-1 down, +1 up, 0 none).
  int32_t held_ = 0;
};

// The share trading rules: the page of the shown owner filled from its
// share block, the count and the amount of the trade with its fee, buying
// within the holding limit and the allowance (the average cost taking the
// fee, the purchase count of the game, the history, and the partnership
// raised by one level when the holding reaches the level's condition, with
// its notice), selling (no fee, the average kept), the refusals with their
// toasts, the owners paged by the pad on the overview, the trade history on
// soft key 1 and the way back. The opener's callback runs after every
// completed trade.
//
// A share without a price (an owner whose saved block kept no monthly
// price) is neither bought nor sold.
//
// Amounts are worked out in 64 bits: a purchase whose amount does not fit a
// share block's 32-bit record is refused as money that does not cover it.
class Owner;

class SubFormStockPriceSub : public SubFormStockPrice {
 public:
  using callback = std::function<void()>;
  static constexpr int32_t TOAST_SHORT = 2, TOAST_BOUGHT = 23, TOAST_HOLDING_FULL = 24, TOAST_NO_COUNT = 25,
                           TOAST_NONE_HELD = 26, TOAST_SOLD = 27, TOAST_NOT_NOW = 10;
  static constexpr int32_t PURCHASE_NUM_MAX = 999999999;

  SubFormStockPriceSub(std::vector<std::shared_ptr<Owner>> ownerList, const Owner& owner, callback callback);

  bool Init() override;
  bool Update() override;
  bool OnClick(KeyID keyId) override;
  using SubFormStockPrice::OnClick;
  bool OnTouch(KeyID keyId) override;
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormStockPrice::OnTouch(keyId), false; }
  bool OnSelectedScrollList(int32_t id) override { return SubFormStockPrice::OnSelectedScrollList(id), false; }
  void UpdatePage() override;

  // Fills the page of the shown owner.
  void InitStockPrice();
  // The owner shown now.
  Owner* Shown() const;

  callback callback_;
  std::vector<std::shared_ptr<Owner>> ownerList_;
  int64_t charge_ = 0;
  int32_t haveStockNum_ = 0;

 protected:
  void OnChangedValue57(int32_t value) override;
  void OnDrawBox(Graphics& g, int32_t x, int32_t y, int32_t width, int32_t height) override;

 private:
  void _initPrice();
  void Buy();
  void Sell();
  void Refuse(int32_t toast);
  void PushAboveThis(const std::shared_ptr<stage::form::FormBase>& form);
};

}  // namespace ardel::game
