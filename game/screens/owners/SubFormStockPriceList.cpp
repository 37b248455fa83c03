// The share list's fields class: its fields bound to the layout.
#include "game/screens/owners/SubFormStockPriceList.h"

#include "game/forms/widgets/ScrollList.h"

namespace ardel::game {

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
  };
  // clang-format on
  BindFields(*this, kFields);
}

void SubFormStockPriceList::OnCreateScrollList(ScrollList& list, int32_t index) {
  (void)index;
  list.SetEnableScrollBar(!buildingNameList_.IsNull() && buildingNameList_.Length() > VISIBLE_ROWS);
}

}  // namespace ardel::game
