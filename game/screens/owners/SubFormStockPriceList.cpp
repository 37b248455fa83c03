// The share list's generated class: its fields bound to the layout.
#include "game/screens/owners/SubFormStockPriceList.h"

#include "game/forms/widgets/ScrollList.h"

namespace ardel::game {

SubFormStockPriceList::SubFormStockPriceList()
    : LayoutScreen(layout::kSubFormStockPriceList, SOFT::MODORU, SOFT::NONE) {
  Bind(BUILDING_NAME_LIST, buildingNameList_);
  Bind(BUILDING_SEB_ID_LIST, buildingSebIdList_);
  Bind(BUILDING_IMG_ID_LIST, buildingImgIdList_);
  Bind(MONTHLY_STOCK_PRICE_LIST, monthlyStockPriceList_);
  Bind(IS_STOCK_PRICE_BONUS_LIST, isStockPriceBonusList_);
  Bind(HAVE_STOCK_NUM_RATE_LIST, haveStockNumRateList_);
  Bind(IS_HAVE_STOCK_ZERO, isHaveStockZero_);
  Bind(TOTAL_STOCK_PRICE_LIST, totalStockPriceList_);
  Bind(DIFF_STOCK_PRICE_LIST, diffStockPriceList_);
  Bind(DIFF_STOCK_PRICE_COLOR_LIST, diffStockPriceColorList_);
  Bind(ARW_LIST, arwList_);
  Bind(IS_NEW_LIST, isNewList_);
  Bind(IS_LIST_ZERO, isListZero_);
  Bind(YELLOW_IMG_ID, yellowImgId_);
}

void SubFormStockPriceList::OnCreateScrollList(ScrollList& list, int32_t index) {
  (void)index;
  list.SetEnableScrollBar(!buildingNameList_.IsNull() && buildingNameList_.Length() > VISIBLE_ROWS);
}

}  // namespace ardel::game
