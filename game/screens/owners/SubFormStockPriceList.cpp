// The share list's fields class: its fields bound to the layout.
#include "game/screens/owners/SubFormStockPriceList.h"

#include <algorithm>
#include <climits>
#include "framework/base/NumberText.h"
#include "game/data/ChipModelData.h"
#include "game/forms/SubForm.h"
#include "game/forms/services/CommonScreenServices.h"
#include "game/forms/widgets/ScrollList.h"
#include "game/screens/owners/SubFormStockPrice.h"
#include "game/state/AppData.h"
#include "game/state/Owner.h"

namespace ardel::game {

// Ties the share list's row data to the layout and keeps it in step with trading. The constructor
// pairs field ids with members, so the layout reads a column by id. The Sub class picks its owners
// once, then InitStockPriceList fills parallel arrays in which entry i describes ownerList_[i].
// The id of a chosen row indexes that same vector, and the trading screen's callback runs
// InitStockPriceList again. Filter, rows and selection therefore depend on ownerList_ keeping its
// order.
SubFormStockPriceList::SubFormStockPriceList()
    : LayoutScreen(layout::kSubFormStockPriceList, SOFT::MODORU, SOFT::NONE) {
  using Self = SubFormStockPriceList;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {BUILDING_NAME_LIST, &Self::buildingNameList_},
      {BUILDING_SEB_ID_LIST, &Self::buildingSebIdList_},
      {BUILDING_IMG_ID_LIST, &Self::buildingImgIdList_},
      {MONTHLY_STOCK_PRICE_LIST, &Self::monthlyStockPriceList_},
      {IS_STOCK_PRICE_BONUS_LIST, &Self::isStockPriceBonusList_},
      {HAVE_STOCK_NUM_RATE_LIST, &Self::haveStockNumRateList_},
      {IS_HAVE_STOCK_ZERO, &Self::isHaveStockZero_},
      {TOTAL_STOCK_PRICE_LIST, &Self::totalStockPriceList_},
      {DIFF_STOCK_PRICE_LIST, &Self::diffStockPriceList_},
      {DIFF_STOCK_PRICE_COLOR_LIST, &Self::diffStockPriceColorList_},
      {ARW_LIST, &Self::arwList_},
      {IS_NEW_LIST, &Self::isNewList_},
      {IS_LIST_ZERO, &Self::isListZero_},
      {YELLOW_IMG_ID, &Self::yellowImgId_},
      {IS_JP, &Self::isJp_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

void SubFormStockPriceList::OnCreateScrollList(ScrollList& list, int32_t index) {
  (void)index;
  // The null test comes before Length() because the array stays unset until rows are built. Four
  // names leave the bar off, five turn it on.
  list.SetEnableScrollBar(!buildingNameList_.IsNull() && buildingNameList_.Length() > VISIBLE_ROWS);
}

// The share list's rules.
SubFormStockPriceListSub::SubFormStockPriceListSub() {
  // The row builder dereferences owner and stockPrice_ without a check, so this filter is what
  // makes that valid.
  for (const auto& o : AppData::GetInstance().ownerList_)
    if (o && o->isFind_ && o->stockPrice_) ownerList_.push_back(o);
  InitStockPriceList();
}

void SubFormStockPriceListSub::InitStockPriceList() {
  const int32_t n = static_cast<int32_t>(ownerList_.size());
  // All arrays take the same length n; with no owners they are empty and this flag swaps the list
  // for the notice line.
  isListZero_ = n == 0;
  buildingNameList_ = Array<String>(n);
  buildingSebIdList_ = Array<int32_t>(n);
  buildingImgIdList_ = Array<int32_t>(n);
  monthlyStockPriceList_ = Array<int32_t>(n);
  isStockPriceBonusList_ = Array<bool>(n);
  haveStockNumRateList_ = Array<int32_t>(n);
  isHaveStockZero_ = Array<bool>(n);
  totalStockPriceList_ = Array<int32_t>(n);
  diffStockPriceList_ = Array<String>(n);
  diffStockPriceColorList_ = Array<int32_t>(n);
  arwList_ = Array<int32_t>(n);
  isNewList_ = Array<bool>(n);
  for (int32_t i = 0; i < n; ++i) {
    Owner& o = *ownerList_[static_cast<size_t>(i)];
    const OwnerStockPrice& s = *o.stockPrice_;
    if (const ChipModelData* m = o.GetChipModel()) {
      buildingNameList_[i] = m->name_;
      buildingSebIdList_[i] = m->GetPrevSebId();
      buildingImgIdList_[i] = m->GetImageId();
    }
    const int32_t p = s.GetMonthlyStockPrice();
    monthlyStockPriceList_[i] = p;
    isStockPriceBonusList_[i] = s.isStockPriceChargeBonus_;
    haveStockNumRateList_[i] = s.GetHaveStockNumRate();
    const int32_t h = s.haveStockNum_;
    isHaveStockZero_[i] = h == 0;
    const int64_t v = static_cast<int64_t>(h) * p;
    // The product is taken in 64 bits and clamped for the 32-bit column: 100000 shares at 30000
    // give 3000000000, shown as 2147483647. The gain below uses the unclamped v.
    totalStockPriceList_[i] = static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
    if (h < 1) {
      diffStockPriceList_[i] = LT(u"+<0>", int64_t{0});
      diffStockPriceColorList_[i] = COLOR_GAIN;
    } else {
      // Ten shares at 120 are worth 1200: against 1000 paid the text is +200, against 1500 it is
      // the negative 300 in the loss colour. Zero counts as a gain.
      const int64_t d = v - s.GetHaveStockPrice();
      diffStockPriceList_[i] = d < 0 ? FormatInt(d) : LT(u"+<0>", d);
      diffStockPriceColorList_[i] = d < 0 ? COLOR_LOSS : COLOR_GAIN;
    }
    const int32_t q = s.GetLastMonthlyStockPrice();
    // A previous price of 0 means no comparison, so the arrow stays level; 100 then 120 gives
    // ARW_UP.
    arwList_[i] = q == 0 ? ARW_SAME : q < p ? ARW_UP : p < q ? ARW_DOWN : ARW_SAME;
    // Copy first, then clear: the flag lives in the owner, so a rebuild finds it already false.
    isNewList_[i] = o.isNew_;
    o.isNew_ = false;
  }
}

bool SubFormStockPriceListSub::OnSelectedScrollList(int32_t id) {
  if (id >= 0 && id < static_cast<int32_t>(ownerList_.size())) {
    // A weak pointer lets the callback outlive the list without keeping it alive; lock() then
    // fails and the rebuild is skipped.
    std::weak_ptr<SubFormStockPriceListSub> self =
        std::static_pointer_cast<SubFormStockPriceListSub>(shared_from_this());
    auto trading = SubForm::Create<SubFormStockPriceSub>(ownerList_, *ownerList_[static_cast<size_t>(id)], [self] {
      if (auto list = self.lock()) list->InitStockPriceList();
    });
    CommonScreenServices::Get()->PushAbove(*this, trading);
  }
  SubFormStockPriceList::OnSelectedScrollList(id);
  return false;
}

}  // namespace ardel::game
