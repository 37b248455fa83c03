// The trade history's fields class: its fields bound to the layout and
// the signs shown from the sign frames.
#include "game/screens/owners/SubFormStockPriceHistory.h"

#include "game/forms/widgets/ScrollList.h"
#include "game/state/Owner.h"

namespace ardel::game {

// Pairs each layout field id with the member behind it, then works out the shown flags and colours
// from the raw sign and picture values. The sign members are not bound themselves, so they reach
// the layout only through Derive. The subclass constructor copies the owner's records into the
// lists and totals and calls Derive at its end; code that changes those members later has to call
// it again.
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
      {IS_JP, &Self::isJp_},
      {VALUE_COLOR_LIST, &Self::valueColorList_},
      {TOTAL_COLOR, &Self::totalColor_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

// The symbol list sets the length of all three derived lists; a null one gives empty lists.
void SubFormStockPriceHistory::Derive() {
  const int32_t n = valueSymbolList_.IsNull() ? 0 : valueSymbolList_.Length();
  isPlusList_ = Array<bool>(n);
  isMinusList_ = Array<bool>(n);
  valueColorList_ = Array<int32_t>(n);
  const auto colorOf = [](int32_t imgId) { return imgId == NUM_8X10_R ? kPaidColor : kReceivedColor; };
  for (int32_t i = 0; i < n; ++i) {
    isPlusList_[i] = valueSymbolList_[i] == SIGN_PLUS;
    isMinusList_[i] = valueSymbolList_[i] == SIGN_MINUS;
    // A null or shorter picture list yields -1, which falls to the received colour instead of
    // reading out of range.
    valueColorList_[i] = colorOf(!valueImgIdList_.IsNull() && i < valueImgIdList_.Length() ? valueImgIdList_[i] : -1);
  }
  totalColor_ = colorOf(totalImgId_);
  totalPlus_ = totalSymbol_ == SIGN_PLUS;
  totalMinus_ = totalSymbol_ == SIGN_MINUS;
  // Exactly one of the three total flags holds, so the layout draws a single total: symbol 17
  // gives minus, -1 gives none.
  totalNone_ = !totalPlus_ && !totalMinus_;
}

void SubFormStockPriceHistory::OnCreateScrollList(ScrollList& list, int32_t index) {
  (void)index;
  list.SetEnableScrollBar(!textList_.IsNull() && textList_.Length() > VISIBLE_ROWS);
}

// The trade history's rules.
SubFormStockPriceHistorySub::SubFormStockPriceHistorySub(const Owner& owner) {
  // An owner without a share block gives n = 0, so the loop that reads s never runs.
  const OwnerStockPrice* s = owner.stockPrice_.get();
  const int32_t n = s ? static_cast<int32_t>(s->stockPriceHistoryList_.size()) : 0;
  textList_ = Array<String>(n);
  valueList_ = Array<int32_t>(n);
  valueSymbolList_ = Array<int32_t>(n);
  valueImgIdList_ = Array<int32_t>(n);
  // A trade of one share has its own line, which reads as the other
  // counts do in Japanese ("Bought 1 share" in English).
  for (int32_t i = 0; i < n; ++i) {
    // With n = 3, row 0 reads entry 2 and row 2 reads entry 0.
    const auto& e = s->stockPriceHistoryList_[static_cast<size_t>(n - 1 - i)];
    if (!e) continue;
    valueList_[i] = e->price_;
    // Money received is the default, kept by sales and dividends; only BUY overrides the sign and
    // the picture.
    valueSymbolList_[i] = SIGN_PLUS;
    valueImgIdList_[i] = NUM_8X10_B;
    switch (e->type_) {
      case OwnerStockPriceHistory::TYPE::DIVIDED:
        textList_[i] = LT(u"配当金を受け取りました");
        break;
      case OwnerStockPriceHistory::TYPE::SELL:
        textList_[i] = e->num_ == 1 ? LT(u"1株を売却しました") : LT(u"<0>株を売却しました", int64_t{e->num_});
        break;
      case OwnerStockPriceHistory::TYPE::BUY:
        textList_[i] = e->num_ == 1 ? LT(u"1株を購入しました") : LT(u"<0>株を購入しました", int64_t{e->num_});
        valueSymbolList_[i] = SIGN_MINUS;
        valueImgIdList_[i] = NUM_8X10_R;
        break;
      default:
        break;
    }
  }
  haveStockNum_ = s ? s->haveStockNum_ : 0;
  const int32_t t = s ? s->totalStockPriceProfit_ : 0;
  if (t < 0) {
    // The sign is drawn apart from the digits, so a loss is kept as its size: -500 becomes 500
    // with SIGN_MINUS.
    total_ = -t;
    totalImgId_ = NUM_8X10_R;
    totalSymbol_ = SIGN_MINUS;
  } else {
    total_ = t;
    totalImgId_ = NUM_8X10_B;
    totalSymbol_ = t > 0 ? SIGN_PLUS : SIGN_NONE;
  }
  Derive();
}

}  // namespace ardel::game
