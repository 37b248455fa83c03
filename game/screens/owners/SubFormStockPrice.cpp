// The share trading window's fields class: its fields bound to the
// layout, the title with its page, the pages' flags, the buttons' places
// and the count selector's steps.
#include "game/screens/owners/SubFormStockPrice.h"

#include <algorithm>
#include <climits>
#include "framework/base/NumberText.h"
#include "game/data/ChipModelData.h"
#include "game/data/Data.h"
#include "game/data/OwnerTables.h"
#include "game/forms/SubForm.h"
#include "game/forms/services/CommonScreenServices.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/forms/widgets/Key.h"
#include "game/screens/owners/SubFormOwnerPartnershipUp.h"
#include "game/screens/owners/SubFormStockPriceHistory.h"
#include "game/screens/services/ScreenHost.h"
#include "game/state/AppData.h"
#include "game/state/Owner.h"
#include "game/state/Toast.h"

namespace ardel::game {

namespace {
// The buttons' tops on the overview and on the trade pages.
constexpr int32_t kBuyTopOnOverview = 169, kButtonTop = 201;
// A held step repeats from its twelfth frame on, every second frame.
constexpr int32_t kRepeatFrom = 12;
}  // namespace

// Each row ties a layout field id to the member that holds its value, so a field added to the
// layout needs its row here. Of the two soft keys, MODORU is the one OnTouch expects on SOFT2 and
// HISTORY the one on SOFT1.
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
      {IS_JP, &Self::isJp_},
      {PRICE_COLOR, &Self::priceColor_},
  };
  // clang-format on
  BindFields(*this, kFields);
  // Gives the title and the page flags their values before the first update.
  Derive();
}

// Works out the display fields from the state: the frame, the page, the remaining count and the
// price picture. It runs again after each of these changes and twice in every update, so a value
// written straight into one of its flags lasts only until the next call; change the state it reads
// instead.
void SubFormStockPrice::Derive() {
  // The title is made again only when the name or the page changes.
  if (title_.IsNull() || !(titleName_ == buildingName_) || titlePage_ != pageNum_ || titlePages_ != maxPage_) {
    // Remembers what the title was made from, for the comparison above.
    titleName_ = buildingName_, titlePage_ = pageNum_, titlePages_ = maxPage_;
    String title = LT(u"株価　<0>", buildingName_);
    // pageNum_ counts from 0 and is shown from 1: page 0 of 3 reads "1 / 3". With no pages the
    // title is the name alone.
    if (maxPage_ > 0) title = title + u" " + FormatInt(pageNum_ + 1) + u" / " + FormatInt(maxPage_);
    title_ = title;
  }
  onTop_ = IsOnTimeLineFrame(top);
  // The frame names run opposite to the flags: on the frame `sell` the player buys, and on the
  // frame `buy` the player sells. InitStockPrice, _initPrice and OnClick follow the same pairing,
  // so swapping it in one place alone would mix up prices and limits.
  onBuyPage_ = IsOnTimeLineFrame(sell);
  onSellPage_ = IsOnTimeLineFrame(buy);
  onTradePage_ = onBuyPage_ || onSellPage_;
  // Only the buying page trades the selector for the limit notice; the selling page keeps it even
  // when no share is held.
  showSelector_ = (onBuyPage_ && !isLimited_) || onSellPage_;
  showLimited_ = onBuyPage_ && isLimited_;
  showButtons_ = !isClose_;
  // The overview shows both buttons, a trade page only its own, and a closed market neither.
  showBuyButton_ = showButtons_ && !onSellPage_;
  showSellButton_ = showButtons_ && !onBuyPage_;
  dimmed_ = buttonBright_ < 255;
  priceColor_ = priceImgId_ == NUM_8X10_R ? kPriceRed : kPriceYellow;
  // A hidden selector must not go on being drawn as focused.
  if (!showSelector_) selectorFocused_ = false;
  selectorUnfocused_ = !selectorFocused_;
  // On the overview the buy button stands above the sell button, at 169 against 201. On its own
  // page it takes the lower place, as the sell button is hidden there.
  Elem(BUY_BUTTON_GROUP).dy = onTop_ ? kBuyTopOnOverview : kButtonTop;
  Elem(SELL_BUTTON_GROUP).dy = kButtonTop;
}

void SubFormStockPrice::OnPress(CUSTOM_KEY_ID id) {
  LayoutScreen::OnPress(id);
  const auto key = static_cast<int32_t>(id);
  // Only notes the direction. Update takes it and clears it, so the count goes on repeating only
  // while the press is reported again between updates.
  if (key == KEY_COUNT_DOWN) held_ = -1;
  if (key == KEY_COUNT_UP) held_ = 1;
}

// The selector takes the key focus like a button (up and down reach it);
// its value is stepped by left and right, not chosen by select.
void SubFormStockPrice::OnDrawData(Graphics& g, ElementState& e) {
  // Only the selector is handled here; the other elements need no focus rectangle from this
  // method.
  if (e.def->uid != SELECTOR) return;
  // Its bar is drawn light blue while it holds the focus.
  selectorFocused_ = SelectorHasFocus() || counter57_ > 0;
  selectorUnfocused_ = !selectorFocused_;
  if (!showSelector_ || !isTouchEnableEx_) return;
  // Added while drawing, and only when shown and touchable, so a hidden selector offers the keys
  // nothing to land on. The origin is added because the element's x and y are relative to it.
  keyFocus_->Add(RuDoviRediro::KeyFocusRect(static_cast<float>(e.x + g.GetOriginX()),
                                            static_cast<float>(e.y + g.GetOriginY()), e.drawn.width, e.drawn.height,
                                            SELECTOR, KeyID::MAX));
}

// The test of showSelector_ keeps a focus left on the selector from counting once it is hidden.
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
  // The flags must fit the current frame before showSelector_ is tested below.
  Derive();
  int32_t step = held_;
  held_ = 0;
  const auto state = GetState();
  // During a fade or under another form the step is dropped, which also sets the repeat counter
  // back to 0.
  if (showSelector_ && state != STATE::FADE_IN && state != STATE::FADE_OUT && IsTopForm()) {
    auto host = surface::ScreenHostServices::Get();
    if (step != 0 && !SelectorHasFocus()) keyFocus_->ResetFocus(SELECTOR, true, false, false);
    // A touch goes before the keys, and with both keys held left wins.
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
    // A hold steps at counts 1, 12, 14, 16 and so on; the gap from 2 to 11 lets a short press
    // change the count by just one.
    if (counter57_ == 1 || (counter57_ >= kRepeatFrom && counter57_ % 2 == 0)) {
      int32_t v = value57_ + step;
      // With 5 remaining, a step up from 5 gives 6 and wraps to 0, and a step down from 0 gives -1
      // and wraps to 5. With nothing remaining the value stays 0.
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
  // The new count may have changed the price's colour, and the focus flag was set above, so the
  // fields are worked out again before the base class updates.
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
  // Each frame shows other buttons, so the focus is set anew whichever event arrives.
  ResetKeyFocus(true);
}

void SubFormStockPrice::OnDrawHook(Graphics& g, ElementState& e, int32_t hook) {
  // Hands the chart's box to OnDrawBox, which the rules class fills in.
  if (hook == HOOK_CHART) OnDrawBox(g, e.x, e.y, e.drawn.width, e.drawn.height);
}

// The share trading rules.
namespace {}  // namespace

// The starting page is found by identity, not by equal contents, so `owner` must be the very
// object held in the list; otherwise page 0 is shown. The list's shared pointers keep the owners
// alive while the window is open.
SubFormStockPriceSub::SubFormStockPriceSub(std::vector<std::shared_ptr<Owner>> ownerList, const Owner& owner,
                                           callback callback)
    : callback_(std::move(callback)), ownerList_(std::move(ownerList)) {
  pageNum_ = 0;
  for (size_t i = 0; i < ownerList_.size(); ++i) {
    if (ownerList_[i].get() == &owner) {
      pageNum_ = static_cast<int32_t>(i);
      break;
    }
  }
  maxPage_ = static_cast<int32_t>(ownerList_.size());
  InitStockPrice();
}

// Soft key 2 is left to OnTouch: on a trade page it leads back to the
// overview.
bool SubFormStockPriceSub::Init() {
  const bool result = SubFormStockPrice::Init();
  IsCloseBySoftKeyModoru = false;
  isIncludeKeyInputOnTouch_ = true;
  return result;
}

bool SubFormStockPriceSub::Update() {
  SubFormStockPrice::Update();
  return true;
}

// The pointer is borrowed from ownerList_. It is null for an empty list, so callers test it before
// use.
Owner* SubFormStockPriceSub::Shown() const {
  if (pageNum_ < 0 || pageNum_ >= static_cast<int32_t>(ownerList_.size())) return nullptr;
  return ownerList_[static_cast<size_t>(pageNum_)].get();
}

// Reloads the shown owner's figures and sets the chosen count back to 0. It runs after every
// change of owner or frame and after every trade. The order matters: the holding comes before the
// remaining count, that before isLimited_, and the charge rate before _initPrice.
void SubFormStockPriceSub::InitStockPrice() {
  value57_ = 0;
  selectStockNum_ = 0;
  Owner* owner = Shown();
  if (!owner || !owner->stockPrice_) return;
  const OwnerStockPrice& s = *owner->stockPrice_;
  if (const ChipModelData* model = owner->GetChipModel()) {
    buildingName_ = model->name_;
    buildingSebId_ = model->GetPrevSebId();
    buildingImgId_ = model->GetImageId();
  }
  ownerText_ = owner->data_ ? LT(owner->data_->stockInfoText_, owner->data_->name_) : String();
  monthlyStockPrice_ = s.GetMonthlyStockPrice();
  haveStockNumRate_ = s.GetHaveStockNumRate();
  haveStockNum_ = s.haveStockNum_;
  // Widened before multiplying, so that a large holding does not overflow 32 bits.
  totalStockPrice_ = static_cast<int64_t>(monthlyStockPrice_) * haveStockNum_;
  if (haveStockNum_ < 1) {
    diffStockPrice_ = LT(u"+<0>", int64_t{0});
  } else {
    // A total of 1200 against 1000 shows "+200"; against 1500 it shows "-300", the minus coming
    // from the number itself.
    const int64_t d = totalStockPrice_ - s.GetHaveStockPrice();
    diffStockPrice_ = d < 0 ? FormatInt(d) : LT(u"+<0>", d);
  }
  buttonBright_ = 255;
  if (IsOnTimeLineFrame(sell)) {
    // A limit of 30 with 12 held leaves 18; a holding above the limit leaves 0 rather than a
    // negative count.
    remainNum_ = std::max(s.GetHaveNumLimit() - haveStockNum_, 0);
    if (remainNum_ == 0) buttonBright_ = 128;
    isStockPriceChargeBonus_ = false;
  } else if (IsOnTimeLineFrame(buy)) {
    // When selling, the most that can be chosen is what is held.
    remainNum_ = haveStockNum_;
    if (remainNum_ == 0) buttonBright_ = 128;
    isStockPriceChargeBonus_ = false;
  } else {
    isStockPriceChargeBonus_ = s.isStockPriceChargeBonus_;
  }
  const AppData& app = AppData::GetInstance();
  // On a holiday night trading is closed, and Derive then hides both buttons.
  isClose_ = app.isHoliday() && app.IsTimeZone(AppData::TIME_ZONE::NIGHT);
  // True when shares are still to be had but the present limit allows no more. At a full 100
  // percent it stays false, so the selector remains, with 0 as its only value and the button
  // dimmed.
  isLimited_ = haveStockNumRate_ < 100 && remainNum_ == 0;
  // Reads the owner's own bonus flag, not the field cleared above for the trade pages, so the
  // waived charge still holds while buying.
  stockPriceChargeRate_ = s.isStockPriceChargeBonus_ ? 0 : s.GetStockPriceChargeRate();
  _initPrice();
  Derive();
}

void SubFormStockPriceSub::_initPrice() {
  const int64_t base = static_cast<int64_t>(selectStockNum_) * monthlyStockPrice_;
  // The charge falls on buying alone: a base of 600 with a charge of 60 costs 660, while selling
  // the same shares brings 600.
  charge_ = IsOnTimeLineFrame(sell) ? AppData::GetRateValue(stockPriceChargeRate_, base) : 0;
  price_ = base + charge_;
  priceImgId_ = NUM_8X10_Y;
  // The same comparison as in Buy, so a red price announces the refusal. Derive turns this picture
  // id into the text colour.
  if (IsOnTimeLineFrame(sell) && AppData::GetInstance().GetMoney() < price_) priceImgId_ = NUM_8X10_R;
}

void SubFormStockPriceSub::OnChangedValue57(int32_t value) {
  // Clamped again here, so the price is never made from a count outside 0 to remainNum_.
  selectStockNum_ = std::max(std::min(value, remainNum_), 0);
  _initPrice();
}

void SubFormStockPriceSub::Refuse(int32_t toast) {
  ScreenHost::PlaySe(AppData::SeWarn);
  Toast::Add(toast, this);
}

void SubFormStockPriceSub::PushAboveThis(const std::shared_ptr<stage::form::FormBase>& form) {
  if (form) CommonScreenServices::Get()->PushAbove(*this, form);
}

// All refusals come before the first change, so a refused purchase leaves money, shares and
// history as they were. The price paid is the one _initPrice last worked out.
void SubFormStockPriceSub::Buy() {
  Owner* owner = Shown();
  if (!owner || !owner->stockPrice_) return;
  OwnerStockPrice& s = *owner->stockPrice_;
  AppData& app = AppData::GetInstance();
  if (haveStockNum_ >= s.haveStockMax_ || remainNum_ == 0) return Refuse(TOAST_HOLDING_FULL);
  if (selectStockNum_ == 0) return Refuse(TOAST_NO_COUNT);
  // Shares without a price (a save that kept none) are not handed out.
  if (monthlyStockPrice_ <= 0) return Refuse(TOAST_HOLDING_FULL);
  // An amount past the 32-bit records of the share block is never paid.
  if (app.GetMoney() < price_ || price_ > INT32_MAX) return Refuse(TOAST_SHORT);
  // The holding from before the purchase, needed for the average below.
  const int32_t n = selectStockNum_, h = haveStockNum_;
  app.AddMoney(-price_, true);
  // The average is weighted by count and includes the charge: 10 shares at 100 plus 5 bought for
  // 660 give 1660 / 15 = 110, rounded down. The divisor cannot be 0, as at least one share is
  // chosen by now.
  s.stockAverage_ = static_cast<int32_t>((static_cast<int64_t>(h) * s.stockAverage_ + price_) / (h + n));
  s.AddHaveStockNum(n);
  // Added in 64 bits and then capped, so the running count stops at PURCHASE_NUM_MAX instead of
  // overflowing.
  app.SetSaveI(AppData::SAVEI_STOCK_PRICE_PURCHASE_NUM,
               static_cast<int32_t>(std::min<int64_t>(
                   static_cast<int64_t>(app.SaveI(AppData::SAVEI_STOCK_PRICE_PURCHASE_NUM)) + n, PURCHASE_NUM_MAX)));
  s.AddStockPriceHistory(OwnerStockPriceHistory::TYPE::BUY, static_cast<int32_t>(price_), n);
  // At the highest level nothing rises, so nothing is announced (and the
  // level's price band is not drawn again).
  const OwnerPartnershipData* level = owner->GetPartnershipData();
  // Read after the shares were added, so this purchase counts. One purchase raises the partnership
  // by one level at most, however far the rate has gone past the condition.
  if (level && !owner->IsPartnershipMax() && s.GetHaveStockNumRate() >= level->cond_) {
    owner->AddPartnership(1);
    PushAboveThis(SubForm::Create<SubFormOwnerPartnershipUpSub>(*owner));
  }
  Toast::Add(TOAST_BOUGHT, this);
  // Comes after the level may have risen, so the limit is read afresh. The callback runs last and
  // finds the trade complete.
  InitStockPrice();
  if (callback_) callback_();
}

void SubFormStockPriceSub::Sell() {
  Owner* owner = Shown();
  if (!owner || !owner->stockPrice_) return;
  OwnerStockPrice& s = *owner->stockPrice_;
  if (haveStockNum_ == 0) return Refuse(TOAST_NONE_HELD);
  if (selectStockNum_ == 0) return Refuse(TOAST_NO_COUNT);
  // Nor are shares given away for nothing.
  if (monthlyStockPrice_ <= 0) return Refuse(TOAST_NOT_NOW);
  // The price holds no charge on this page. The full 64-bit amount is paid out; only the figure in
  // the history is capped to 32 bits.
  AppData::GetInstance().AddMoney(price_, true);
  s.AddHaveStockNum(-selectStockNum_);
  s.AddStockPriceHistory(OwnerStockPriceHistory::TYPE::SELL, static_cast<int32_t>(std::min<int64_t>(price_, INT32_MAX)),
                         selectStockNum_);
  Toast::Add(TOAST_SOLD, this);
  InitStockPrice();
  if (callback_) callback_();
}

// Both buttons have two roles: on the overview they open their page, and on that page they carry
// out the trade. InitStockPrice must follow the change of frame, because it chooses the limit and
// the charge by the frame it finds.
bool SubFormStockPriceSub::OnClick(KeyID keyId) {
  if (keyId == KeyID::_5) {
    if (IsOnTimeLineFrame(top)) {
      GotoTimeLineFrame(sell, false);
      InitStockPrice();
    } else {
      Buy();
    }
  } else if (keyId == KeyID::_6) {
    if (IsOnTimeLineFrame(top)) {
      ScreenHost::PlaySe(AppData::SeClickAndOpen);
      GotoTimeLineFrame(buy, false);
      InitStockPrice();
    } else {
      Sell();
    }
  }
  return SubFormStockPrice::OnClick(keyId);
}

bool SubFormStockPriceSub::OnTouch(KeyID keyId) {
  const bool overview = GetCurrentFrameEvent() == top;
  // Pages turn on the overview only; on a trade page left and right belong to the selector. Adding
  // maxPage_ keeps the sum from going negative: of 3 pages, left from 0 gives (0 + 3 - 1) % 3 = 2.
  // The test for pages avoids a division by zero.
  if ((keyId == KeyID::LEFT || keyId == KeyID::RIGHT) && overview && maxPage_ > 0) {
    pageNum_ = (pageNum_ + maxPage_ + (keyId == KeyID::LEFT ? -1 : 1)) % maxPage_;
    UpdatePage();
  } else if (keyId == KeyID::SOFT1 && softId1_ == SOFT::HISTORY) {
    if (Owner* owner = Shown()) {
      ScreenHost::PlaySe(AppData::SeClickAndOpen);
      PushAboveThis(SubForm::Create<SubFormStockPriceHistorySub>(*owner));
    }
  } else if ((keyId == KeyID::SOFT2 || keyId == KeyID::BACK) && softId2_ == SOFT::MODORU) {
    // Going back takes two steps from a trade page: first to the overview, with the chosen count
    // dropped, and from there out of the window.
    if (IsOnTimeLineFrame(top)) {
      Pop(false);
    } else {
      ScreenHost::PlaySe(AppData::SeCloseSubForm);
      GotoTimeLineFrame(top, false);
      InitStockPrice();
    }
  }
  SubFormStockPrice::OnTouch(keyId);
  return false;
}

void SubFormStockPriceSub::UpdatePage() {
  // Loads the new owner first, so that the base class's Derive makes the title from the new name.
  InitStockPrice();
  SubFormStockPrice::UpdatePage();
}

void SubFormStockPriceSub::OnDrawBox(Graphics& g, int32_t x, int32_t y, int32_t width, int32_t height) {
  const Owner* owner = Shown();
  if (!owner || !owner->stockPrice_) return;
  const OwnerStockPrice& s = *owner->stockPrice_;
  // Reads the owner's record directly, so the average line follows a purchase at the next draw.
  Owner::DrawStockPriceChart(g, static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                             static_cast<float>(height), s.monthlyStockPriceList_, s.baseStockPriceMin_,
                             s.baseStockPriceMax_, s.stockAverage_);
}

}  // namespace ardel::game
