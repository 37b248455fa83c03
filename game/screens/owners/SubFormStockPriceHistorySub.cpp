// The trade history's rules.
#include "game/screens/owners/SubFormStockPriceHistorySub.h"

#include "game/state/Owner.h"

namespace ardel::game {

// Turns the owner's share records into display rows in one pass: text, amount, sign and number
// picture share one index, and the profit total is split into size and sign. A missing share block
// leaves empty lists and a zero total. The records are read during construction only, so a later
// trade does not appear in this object.
SubFormStockPriceHistorySub::SubFormStockPriceHistorySub(const Owner& owner) {
  const OwnerStockPrice* s = owner.stockPrice_.get();
  const int32_t n = s ? static_cast<int32_t>(s->stockPriceHistoryList_.size()) : 0;
  textList_ = Array<String>(n);
  valueList_ = Array<int32_t>(n);
  valueSymbolList_ = Array<int32_t>(n);
  valueImgIdList_ = Array<int32_t>(n);
  for (int32_t i = 0; i < n; ++i) {
    const auto& e = s->stockPriceHistoryList_[static_cast<size_t>(n - 1 - i)];
    // The lists are already sized, so a null entry keeps its row and later rows do not move up.
    if (!e) continue;
    valueList_[i] = e->price_;
    valueSymbolList_[i] = SIGN_PLUS;
    valueImgIdList_[i] = NUM_8X10_B;
    switch (e->type_) {
      case OwnerStockPriceHistory::TYPE::DIVIDED:
        textList_[i] = LT(u"配当金を受け取りました");
        break;
      case OwnerStockPriceHistory::TYPE::SELL:
        textList_[i] = LT(u"<0>株を売却しました", int64_t{e->num_});
        break;
      case OwnerStockPriceHistory::TYPE::BUY:
        textList_[i] = LT(u"<0>株を購入しました", int64_t{e->num_});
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
    total_ = -t;
    totalImgId_ = NUM_8X10_R;
    totalSymbol_ = SIGN_MINUS;
  } else {
    total_ = t;
    totalImgId_ = NUM_8X10_B;
    totalSymbol_ = t > 0 ? SIGN_PLUS : SIGN_NONE;
  }
  // Comes last because it reads the symbols and pictures set above.
  Derive();
}

}  // namespace ardel::game
