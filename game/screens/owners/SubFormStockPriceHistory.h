// The trade history of one owner's shares: the window "取引履歴" with the
// list of the recorded purchases, sales and dividend payouts, newest first,
// each with its amount (paid: the minus sign in red digits; received: the
// plus sign), the shares held below the list and the profit total in its
// box.
#pragma once

#include <cstdint>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

namespace layout {
extern const Layout kSubFormStockPriceHistory;
}

class SubFormStockPriceHistory : public LayoutScreen {
 public:
  enum FIELD : int16_t {
    TEXT_LIST,
    VALUE_LIST,
    VALUE_IMG_ID_LIST,
    IS_PLUS_LIST,
    IS_MINUS_LIST,
    HAVE_STOCK_NUM,
    TOTAL,
    TOTAL_IMG_ID,
    TOTAL_PLUS,
    TOTAL_MINUS,
    TOTAL_NONE,
    IS_JP,
    VALUE_COLOR_LIST,
    TOTAL_COLOR,
  };
  enum TimeLineEventId : int32_t { NONE_ID = -1, MAX_ID = 0 };
  static constexpr int32_t VISIBLE_ROWS = 7;
  static constexpr int32_t SIGN_PLUS = 15, SIGN_MINUS = 17, SIGN_NONE = -1;
  static constexpr int32_t NUM_8X10_B = 11, NUM_8X10_R = 12;
  // The colours (RGB) of those pictures' digits: money received, money paid.
  static constexpr int32_t kReceivedColor = 0x303030, kPaidColor = 0xE84838;

  SubFormStockPriceHistory();

  Array<String> textList_;
  Array<int32_t> valueList_;
  Array<int32_t> valueSymbolList_;
  Array<int32_t> valueImgIdList_;
  int32_t haveStockNum_ = 0;
  int32_t total_ = 0;
  int32_t totalImgId_ = NUM_8X10_B;
  int32_t totalSymbol_ = SIGN_NONE;

 protected:
  void OnCreateScrollList(ScrollList& list, int32_t index) override;
  // The signs' flags from the sign frames, and the amounts' colours from
  // their pictures.
  void Derive();

 private:
  Array<bool> isPlusList_, isMinusList_;
  bool totalPlus_ = false, totalMinus_ = false, totalNone_ = true;
  // Money is drawn in the number pictures with their "万" in Japanese, and
  // as texts in the other languages' money ("+1,500G"), each in the colour
  // of the pictures its row picks.
  bool isJp_ = MyFormBase::Jp();
  Array<int32_t> valueColorList_;
  int32_t totalColor_ = kReceivedColor;
};

// The trade history's rules: the rows filled once from the owner's recorded
// trades and payouts, newest first, the shares held and the profit total.
// It changes nothing and reports nothing; choosing a row does nothing.
class Owner;

class SubFormStockPriceHistorySub : public SubFormStockPriceHistory {
 public:
  explicit SubFormStockPriceHistorySub(const Owner& owner);

  bool Update() override { return SubFormStockPriceHistory::Update(), true; }
  bool OnSelectedScrollList(int32_t id) override { return SubFormStockPriceHistory::OnSelectedScrollList(id), false; }
  bool OnTouch(KeyID keyId) override { return SubFormStockPriceHistory::OnTouch(keyId), false; }
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormStockPriceHistory::OnTouch(keyId), false; }
};

}  // namespace ardel::game
