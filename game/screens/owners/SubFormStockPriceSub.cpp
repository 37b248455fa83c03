// The share trading rules.
#include "game/screens/owners/SubFormStockPriceSub.h"

#include <algorithm>
#include <climits>

#include "framework/base/NumberText.h"
#include "game/data/ChipModelData.h"
#include "game/data/Data.h"
#include "game/data/OwnerTables.h"
#include "game/forms/SubForm.h"
#include "game/forms/services/CommonScreenServices.h"
#include "game/screens/owners/SubFormOwnerPartnershipUpSub.h"
#include "game/screens/owners/SubFormStockPriceHistorySub.h"
#include "game/screens/services/ScreenHost.h"
#include "game/state/AppData.h"
#include "game/state/Owner.h"
#include "game/state/Toast.h"

namespace ardel::game {

namespace {}  // namespace

// Runs trading for one owner at a time, with an overview frame, top, and two trade frames.
// InitStockPrice copies the shown owner's share block into the bound fields, a count change
// reprices through _initPrice, and Buy or Sell writes the result back to the owner, reloads the
// page and calls callback_. On frame sell the player buys, and on frame buy the player sells. The
// opening page is found by comparing addresses, so owner must be an object held in ownerList_;
// otherwise page 0 is shown.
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

// Returns null for a page outside the list, which covers an empty list. The pointer is borrowed
// from ownerList_.
Owner* SubFormStockPriceSub::Shown() const {
  if (pageNum_ < 0 || pageNum_ >= static_cast<int32_t>(ownerList_.size())) return nullptr;
  return ownerList_[static_cast<size_t>(pageNum_)].get();
}

// Reloads the page for the current frame, so callers switch frame or page first. The chosen count
// is cleared before the early return and is 0 after each call.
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
  totalStockPrice_ = static_cast<int64_t>(monthlyStockPrice_) * haveStockNum_;
  if (haveStockNum_ < 1) {
    diffStockPrice_ = LT(u"+<0>", int64_t{0});
  } else {
    const int64_t d = totalStockPrice_ - s.GetHaveStockPrice();
    diffStockPrice_ = d < 0 ? FormatInt(d) : LT(u"+<0>", d);
  }
  buttonBright_ = 255;
  if (IsOnTimeLineFrame(sell)) {
    // On this frame the remainder is the room left to buy: a limit of 100 with 30 held gives 70.
    // On frame buy it is the holding itself. A remainder of 0 lowers the button's brightness.
    remainNum_ = std::max(s.GetHaveNumLimit() - haveStockNum_, 0);
    if (remainNum_ == 0) buttonBright_ = 128;
    isStockPriceChargeBonus_ = false;
  } else if (IsOnTimeLineFrame(buy)) {
    remainNum_ = haveStockNum_;
    if (remainNum_ == 0) buttonBright_ = 128;
    isStockPriceChargeBonus_ = false;
  } else {
    isStockPriceChargeBonus_ = s.isStockPriceChargeBonus_;
  }
  const AppData& app = AppData::GetInstance();
  isClose_ = app.isHoliday() && app.IsTimeZone(AppData::TIME_ZONE::NIGHT);
  isLimited_ = haveStockNumRate_ < 100 && remainNum_ == 0;
  // The rate must be set before _initPrice, which works out the charge from it.
  stockPriceChargeRate_ = s.isStockPriceChargeBonus_ ? 0 : s.GetStockPriceChargeRate();
  _initPrice();
  Derive();
}

void SubFormStockPriceSub::_initPrice() {
  const int64_t base = static_cast<int64_t>(selectStockNum_) * monthlyStockPrice_;
  // Only a purchase carries the charge. Ten shares at 120 make 1200; with a charge of 60 the price
  // is 1260, while selling them brings 1200.
  charge_ = IsOnTimeLineFrame(sell) ? AppData::GetRateValue(stockPriceChargeRate_, base) : 0;
  price_ = base + charge_;
  priceImgId_ = NUM_8X10_Y;
  if (IsOnTimeLineFrame(sell) && AppData::GetInstance().GetMoney() < price_) priceImgId_ = NUM_8X10_R;
}

void SubFormStockPriceSub::OnChangedValue57(int32_t value) {
  // With 7 remaining, 9 becomes 7 and -1 becomes 0. The outer max keeps the count from going
  // negative.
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

// The refusals come before anything is changed, so a refused purchase leaves money and shares as
// they were. Count and price are those last computed for the page.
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
  const int32_t n = selectStockNum_, h = haveStockNum_;
  app.AddMoney(-price_, true);
  // Weighted by count and including the charge, so it must run before AddHaveStockNum: 10 held at
  // 100 plus 10 bought for 1260 give 2260 / 20 = 113.
  s.stockAverage_ = static_cast<int32_t>((static_cast<int64_t>(h) * s.stockAverage_ + price_) / (h + n));
  s.AddHaveStockNum(n);
  app.SetSaveI(AppData::SAVEI_STOCK_PRICE_PURCHASE_NUM,
               static_cast<int32_t>(std::min<int64_t>(
                   static_cast<int64_t>(app.SaveI(AppData::SAVEI_STOCK_PRICE_PURCHASE_NUM)) + n, PURCHASE_NUM_MAX)));
  s.AddStockPriceHistory(OwnerStockPriceHistory::TYPE::BUY, static_cast<int32_t>(price_), n);
  // At the highest level nothing rises, so nothing is announced (and the
  // level's price band is not drawn again).
  const OwnerPartnershipData* level = owner->GetPartnershipData();
  // The rate is read after the new shares are added, so they count towards cond_. One purchase
  // raises the level by one step at most.
  if (level && !owner->IsPartnershipMax() && s.GetHaveStockNumRate() >= level->cond_) {
    owner->AddPartnership(1);
    PushAboveThis(SubForm::Create<SubFormOwnerPartnershipUpSub>(*owner));
  }
  Toast::Add(TOAST_BOUGHT, this);
  InitStockPrice();
  if (callback_) callback_();
}

// The average price is left as it is, since a sale does not change what the remaining shares cost.
// The money is paid in full; just the history entry is capped to 32 bits.
void SubFormStockPriceSub::Sell() {
  Owner* owner = Shown();
  if (!owner || !owner->stockPrice_) return;
  OwnerStockPrice& s = *owner->stockPrice_;
  if (haveStockNum_ == 0) return Refuse(TOAST_NONE_HELD);
  if (selectStockNum_ == 0) return Refuse(TOAST_NO_COUNT);
  // Nor are shares given away for nothing.
  if (monthlyStockPrice_ <= 0) return Refuse(TOAST_NOT_NOW);
  AppData::GetInstance().AddMoney(price_, true);
  s.AddHaveStockNum(-selectStockNum_);
  s.AddStockPriceHistory(OwnerStockPriceHistory::TYPE::SELL, static_cast<int32_t>(std::min<int64_t>(price_, INT32_MAX)),
                         selectStockNum_);
  Toast::Add(TOAST_SOLD, this);
  // Clears selectStockNum_, so it has to follow the holding and history updates that read it.
  InitStockPrice();
  if (callback_) callback_();
}

bool SubFormStockPriceSub::OnClick(KeyID keyId) {
  if (keyId == KeyID::_5) {
    if (IsOnTimeLineFrame(top)) {
      // The frame changes first because InitStockPrice picks its limits by frame.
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
  if ((keyId == KeyID::LEFT || keyId == KeyID::RIGHT) && overview && maxPage_ > 0) {
    // Adding maxPage_ keeps the sum from going negative: with 5 pages, LEFT from 0 gives 4 and
    // RIGHT from 4 gives 0. The maxPage_ test above prevents a remainder by zero.
    pageNum_ = (pageNum_ + maxPage_ + (keyId == KeyID::LEFT ? -1 : 1)) % maxPage_;
    UpdatePage();
  } else if (keyId == KeyID::SOFT1 && softId1_ == SOFT::HISTORY) {
    if (Owner* owner = Shown()) {
      ScreenHost::PlaySe(AppData::SeClickAndOpen);
      PushAboveThis(SubForm::Create<SubFormStockPriceHistorySub>(*owner));
    }
  } else if ((keyId == KeyID::SOFT2 || keyId == KeyID::BACK) && softId2_ == SOFT::MODORU) {
    // Back leaves the screen from the overview; from a trade frame it returns there and drops the
    // chosen count.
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
  InitStockPrice();
  SubFormStockPrice::UpdatePage();
}

// Reads the price history, band and average straight from the shown owner, so the chart follows
// paging and trades without fields of its own. Without a share block nothing is drawn.
void SubFormStockPriceSub::OnDrawBox(Graphics& g, int32_t x, int32_t y, int32_t width, int32_t height) {
  const Owner* owner = Shown();
  if (!owner || !owner->stockPrice_) return;
  const OwnerStockPrice& s = *owner->stockPrice_;
  Owner::DrawStockPriceChart(g, static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                             static_cast<float>(height), s.monthlyStockPriceList_, s.baseStockPriceMin_,
                             s.baseStockPriceMax_, s.stockAverage_);
}

}  // namespace ardel::game
