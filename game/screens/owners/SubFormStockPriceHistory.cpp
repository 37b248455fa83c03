// The trade history's generated class: its fields bound to the layout and
// the signs shown from the sign frames.
#include "game/screens/owners/SubFormStockPriceHistory.h"

#include "game/forms/widgets/ScrollList.h"

namespace ardel::game {

SubFormStockPriceHistory::SubFormStockPriceHistory()
    : LayoutScreen(layout::kSubFormStockPriceHistory, SOFT::MODORU, SOFT::NONE) {
  Bind(TEXT_LIST, textList_);
  Bind(VALUE_LIST, valueList_);
  Bind(VALUE_IMG_ID_LIST, valueImgIdList_);
  Bind(IS_PLUS_LIST, isPlusList_);
  Bind(IS_MINUS_LIST, isMinusList_);
  Bind(HAVE_STOCK_NUM, haveStockNum_);
  Bind(TOTAL, total_);
  Bind(TOTAL_IMG_ID, totalImgId_);
  Bind(TOTAL_PLUS, totalPlus_);
  Bind(TOTAL_MINUS, totalMinus_);
  Bind(TOTAL_NONE, totalNone_);
}

void SubFormStockPriceHistory::Derive() {
  const int32_t n = valueSymbolList_.IsNull() ? 0 : valueSymbolList_.Length();
  isPlusList_ = Array<bool>(n);
  isMinusList_ = Array<bool>(n);
  for (int32_t i = 0; i < n; ++i) {
    isPlusList_[i] = valueSymbolList_[i] == SIGN_PLUS;
    isMinusList_[i] = valueSymbolList_[i] == SIGN_MINUS;
  }
  totalPlus_ = totalSymbol_ == SIGN_PLUS;
  totalMinus_ = totalSymbol_ == SIGN_MINUS;
  totalNone_ = !totalPlus_ && !totalMinus_;
}

void SubFormStockPriceHistory::OnCreateScrollList(ScrollList& list, int32_t index) {
  (void)index;
  list.SetEnableScrollBar(!textList_.IsNull() && textList_.Length() > VISIBLE_ROWS);
}

}  // namespace ardel::game
