// The share list: the window "株の売買" with one row per found owner (the
// faint building, its name, the price of one share with its movement
// against the previous month, the valuation with its gain or loss, the
// holding percent with its gauge, the blinking fee-free and "NEW" marks, the
// blue box over an owner whose shares are not held), the line that there is
// no eligible facility, and the waiting character whose balloon tells that
// shares pay dividends.
#pragma once

#include <cstdint>

#include <memory>
#include <vector>
#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

namespace layout {
extern const Layout kSubFormStockPriceList;
}

class SubFormStockPriceList : public LayoutScreen {
 public:
  enum FIELD : int16_t {
    BUILDING_NAME_LIST,
    BUILDING_SEB_ID_LIST,
    BUILDING_IMG_ID_LIST,
    MONTHLY_STOCK_PRICE_LIST,
    IS_STOCK_PRICE_BONUS_LIST,
    HAVE_STOCK_NUM_RATE_LIST,
    IS_HAVE_STOCK_ZERO,
    TOTAL_STOCK_PRICE_LIST,
    DIFF_STOCK_PRICE_LIST,
    DIFF_STOCK_PRICE_COLOR_LIST,
    ARW_LIST,
    IS_NEW_LIST,
    IS_LIST_ZERO,
    YELLOW_IMG_ID,
    IS_JP,
  };
  enum TimeLineEventId : int32_t { NONE_ID = -1, MAX_ID = 0 };
  static constexpr int32_t VISIBLE_ROWS = 4;
  // The gain's colours (RGB) and the arrow's frames.
  static constexpr int32_t COLOR_GAIN = 0x0000FF, COLOR_LOSS = 0xFF0000;
  static constexpr int32_t ARW_UP = 0, ARW_DOWN = 1, ARW_SAME = 2;

  SubFormStockPriceList();

  Array<String> buildingNameList_;
  Array<int32_t> buildingSebIdList_;
  Array<int32_t> buildingImgIdList_;
  Array<int32_t> monthlyStockPriceList_;
  Array<bool> isStockPriceBonusList_;
  Array<int32_t> haveStockNumRateList_;
  Array<bool> isHaveStockZero_;
  Array<int32_t> totalStockPriceList_;
  Array<String> diffStockPriceList_;
  Array<int32_t> diffStockPriceColorList_;
  Array<int32_t> arwList_;
  Array<bool> isNewList_;
  bool isListZero_ = false;
  // The prices are drawn in the number pictures with their "万" in
  // Japanese, and as texts in the other languages' money ("1,500G").
  bool isJp_ = MyFormBase::Jp();

 protected:
  void OnCreateScrollList(ScrollList& list, int32_t index) override;

 private:
  int32_t yellowImgId_ = 14;
};

// The share list's rules: the found owners taken once when made, the rows
// built from their share blocks (each owner's "NEW" mark shown on the first
// build only), and the trading screen of the chosen owner pushed above the
// list, paging through the same owners and rebuilding the rows after each
// completed trade. Nothing is reported to the opener.
class Owner;

class SubFormStockPriceListSub : public SubFormStockPriceList {
 public:
  SubFormStockPriceListSub();

  // Builds every row from the owners.
  void InitStockPriceList();

  bool Update() override { return SubFormStockPriceList::Update(), true; }
  bool OnSelectedScrollList(int32_t id) override;
  bool OnTouch(KeyID keyId) override { return SubFormStockPriceList::OnTouch(keyId), false; }
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormStockPriceList::OnTouch(keyId), false; }

  std::vector<std::shared_ptr<Owner>> ownerList_;
};

}  // namespace ardel::game
