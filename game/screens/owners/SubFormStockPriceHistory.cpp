// The trade history's fields class: its fields bound to the layout and
// the signs shown from the sign frames.
#include "game/screens/owners/SubFormStockPriceHistory.h"

#include "game/forms/widgets/ScrollList.h"

namespace ardel::game {

SubFormStockPriceHistory::SubFormStockPriceHistory()
    : LayoutScreen(layout::kSubFormStockPriceHistory, SOFT::MODORU, SOFT::NONE) {
  using Self = SubFormStockPriceHistory;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {TEXT_LIST, &Self::textList_},
      {VALUE_LIST, &Self::valueList_},
      {VALUE_IMG_ID_LIST, &Self::valueImgIdList_},
      {IS_PLUS_LIST, &Self::isPlusList_},
      {IS_MINUS_LIST, &Self::isMinusList_},
      {HAVE_STOCK_NUM, &Self::haveStockNum_},
      {TOTAL, &Self::total_},
      {TOTAL_IMG_ID, &Self::totalImgId_},
      {TOTAL_PLUS, &Self::totalPlus_},
      {TOTAL_MINUS, &Self::totalMinus_},
      {TOTAL_NONE, &Self::totalNone_},
  };
  // clang-format on
  BindFields(*this, kFields);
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
