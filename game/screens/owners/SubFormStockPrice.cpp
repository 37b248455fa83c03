// The share trading window's fields class: its fields bound to the
// layout, the title with its page, the pages' flags, the buttons' places
// and the count selector's steps.
#include "game/screens/owners/SubFormStockPrice.h"

#include "framework/base/NumberText.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/forms/widgets/Key.h"

namespace ardel::game {

namespace {
// The buttons' tops on the overview and on the trade pages.
constexpr int32_t kBuyTopOnOverview = 169, kButtonTop = 201;
// A held step repeats from its twelfth frame on, every second frame.
constexpr int32_t kRepeatFrom = 12;
}  // namespace

SubFormStockPrice::SubFormStockPrice() : LayoutScreen(layout::kSubFormStockPrice, SOFT::MODORU, SOFT::HISTORY) {
  using Self = SubFormStockPrice;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {TITLE, &Self::title_},
      {HAVE_STOCK_NUM_RATE, &Self::haveStockNumRate_},
      {TOTAL_STOCK_PRICE, &Self::totalStockPrice_},
      {MONTHLY_STOCK_PRICE, &Self::monthlyStockPrice_},
      {DIFF_STOCK_PRICE, &Self::diffStockPrice_},
      {SELECT_STOCK_NUM, &Self::selectStockNum_},
      {PRICE, &Self::price_},
      {PRICE_IMG_ID, &Self::priceImgId_},
      {BUILDING_SEB_ID, &Self::buildingSebId_},
      {BUILDING_IMG_ID, &Self::buildingImgId_},
      {STOCK_PRICE_CHARGE_RATE, &Self::stockPriceChargeRate_},
      {IS_STOCK_PRICE_CHARGE_BONUS, &Self::isStockPriceChargeBonus_},
      {REMAIN_NUM, &Self::remainNum_},
      {OWNER_TEXT, &Self::ownerText_},
      {IS_CLOSE, &Self::isClose_},
      {SHOW_BUTTONS, &Self::showButtons_},
      {DIMMED, &Self::dimmed_},
      {ON_TOP, &Self::onTop_},
      {ON_BUY_PAGE, &Self::onBuyPage_},
      {ON_SELL_PAGE, &Self::onSellPage_},
      {ON_TRADE_PAGE, &Self::onTradePage_},
      {SHOW_SELECTOR, &Self::showSelector_},
      {SHOW_LIMITED, &Self::showLimited_},
      {SELECTOR_FOCUSED, &Self::selectorFocused_},
      {SELECTOR_UNFOCUSED, &Self::selectorUnfocused_},
      {SHOW_BUY_BUTTON, &Self::showBuyButton_},
      {SHOW_SELL_BUTTON, &Self::showSellButton_},
      {YELLOW_IMG_ID, &Self::yellowImgId_},
  };
  // clang-format on
  BindFields(*this, kFields);
  Derive();
}

void SubFormStockPrice::Derive() {
  // The title is made again only when the name or the page changes.
  if (title_.IsNull() || !(titleName_ == buildingName_) || titlePage_ != pageNum_ || titlePages_ != maxPage_) {
    titleName_ = buildingName_, titlePage_ = pageNum_, titlePages_ = maxPage_;
    String title = LT(u"株価　<0>", buildingName_);
    if (maxPage_ > 0) title = title + u" " + FormatInt(pageNum_ + 1) + u" / " + FormatInt(maxPage_);
    title_ = title;
  }
  onTop_ = IsOnTimeLineFrame(top);
  onBuyPage_ = IsOnTimeLineFrame(sell);
  onSellPage_ = IsOnTimeLineFrame(buy);
  onTradePage_ = onBuyPage_ || onSellPage_;
  showSelector_ = (onBuyPage_ && !isLimited_) || onSellPage_;
  showLimited_ = onBuyPage_ && isLimited_;
  showButtons_ = !isClose_;
  showBuyButton_ = showButtons_ && !onSellPage_;
  showSellButton_ = showButtons_ && !onBuyPage_;
  dimmed_ = buttonBright_ < 255;
  if (!showSelector_) selectorFocused_ = false;
  selectorUnfocused_ = !selectorFocused_;
  Elem(BUY_BUTTON_GROUP).dy = onTop_ ? kBuyTopOnOverview : kButtonTop;
  Elem(SELL_BUTTON_GROUP).dy = kButtonTop;
}

void SubFormStockPrice::OnPress(CUSTOM_KEY_ID id) {
  LayoutScreen::OnPress(id);
  const auto key = static_cast<int32_t>(id);
  if (key == KEY_COUNT_DOWN) held_ = -1;
  if (key == KEY_COUNT_UP) held_ = 1;
}

// The selector takes the key focus like a button (up and down reach it);
// its value is stepped by left and right, not chosen by select.
void SubFormStockPrice::OnDrawData(Graphics& g, ElementState& e) {
  if (e.def->uid != SELECTOR) return;
  // Its bar is drawn light blue while it holds the focus.
  selectorFocused_ = SelectorHasFocus() || counter57_ > 0;
  selectorUnfocused_ = !selectorFocused_;
  if (!showSelector_ || !isTouchEnableEx_) return;
  keyFocus_->Add(RuDoviRediro::KeyFocusRect(static_cast<float>(e.x + g.GetOriginX()),
                                            static_cast<float>(e.y + g.GetOriginY()), e.drawn.width, e.drawn.height,
                                            SELECTOR, KeyID::MAX));
}

bool SubFormStockPrice::SelectorHasFocus() const { return showSelector_ && keyFocus_->GetFocusUId() == SELECTOR; }

// Select on the focused selector moves the focus on down.
bool SubFormStockPrice::OnTouch(KeyID keyId) {
  if (keyId == KeyID::SELECT && SelectorHasFocus()) SetKeyFocus(KeyID::DOWN);
  return LayoutScreen::OnTouch(keyId);
}

// The selector steps through 0 to the remaining count and round: a touch
// held on an arrow, or the pad's left or right key while the selector has
// the key focus, steps on the first frame of the press and then on every
// second frame from the twelfth. A touch first takes the focus onto it.
bool SubFormStockPrice::Update() {
  Derive();
  int32_t step = held_;
  held_ = 0;
  const auto state = GetState();
  if (showSelector_ && state != STATE::FADE_IN && state != STATE::FADE_OUT && IsTopForm()) {
    auto host = surface::ScreenHostServices::Get();
    if (step != 0 && !SelectorHasFocus()) keyFocus_->ResetFocus(SELECTOR, true, false, false);
    if (step == 0 && SelectorHasFocus()) {
      if (host->IsKeyHeld(RuDoviRediro::Key::CanvasKeyId(KeyID::LEFT))) step = -1;
      if (step == 0 && host->IsKeyHeld(RuDoviRediro::Key::CanvasKeyId(KeyID::RIGHT))) step = 1;
    }
  } else {
    step = 0;
  }
  selectorFocused_ = SelectorHasFocus() || step != 0;
  if (step == 0) {
    counter57_ = 0;
  } else {
    ++counter57_;
    if (counter57_ == 1 || (counter57_ >= kRepeatFrom && counter57_ % 2 == 0)) {
      int32_t v = value57_ + step;
      if (remainNum_ <= 0) {
        v = 0;
      } else if (v > remainNum_) {
        v = 0;
      } else if (v < 0) {
        v = remainNum_;
      }
      value57_ = v;
      OnChangedValue57(v);
    }
  }
  Derive();
  return LayoutScreen::Update();
}

void SubFormStockPrice::UpdatePage() {
  LayoutScreen::UpdatePage();
  ResetKeyFocus(true);
  Derive();
}

void SubFormStockPrice::OnTimeLineEventId(int32_t eventId) {
  (void)eventId;
  ResetKeyFocus(true);
}

void SubFormStockPrice::OnDrawHook(Graphics& g, ElementState& e, int32_t hook) {
  if (hook == HOOK_CHART) OnDrawBox(g, e.x, e.y, e.drawn.width, e.drawn.height);
}

}  // namespace ardel::game
