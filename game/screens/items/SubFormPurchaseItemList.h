// The item sale ("アイテム売却"): every item held that has a sale price,
// each with its price in its point kind, its count left and the count
// chosen (through the count picker), the four point kinds' totals, and
// "決定", which takes the chosen items and pays the points. It stays open
// for the next sale until "戻る" and a confirmation.
#pragma once

#include <memory>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

class Item;

namespace layout {
extern const Layout kSubFormPurchaseItemList;
}

class SubFormPurchaseItemList : public LayoutScreen {
 public:
  enum TimeLineEventId : int32_t { NONE_ID = -1, p1 = 0, p2 = 1, MAX_ID = 2 };
  enum FIELD : int16_t {
    ICONS,
    NAMES,
    HAVE_NUMS,
    SELECT_NUMS,
    VIEW_SELECT,
    POINT_FRAMES,
    POINT_VALUES,
    TOTALS,
    IS_LIST_ZERO,
  };
  static constexpr int32_t LIST_UID = 5, DECIDE_UID = 11, SHOWN = 7, POINT_KINDS = 4;
  static constexpr KeyID KEY_SELL = KeyID::_1;
  SubFormPurchaseItemList();

  Array<int32_t> itemIconFrameList_, itemHaveNumList_, itemSelectNumList_, itemPurchasePointFrameList_,
      itemPurchasePointValueList_;
  Array<String> itemNameList_;
  Array<bool> viewItemSelectNumList_;
  Array<int32_t> totalPointList_ = Array<int32_t>(POINT_KINDS);
  bool isListZero_ = false;

 protected:
  void OnCreateScrollList(ScrollList& list, int32_t index) override;
};

class SubFormPurchaseItemListSub : public SubFormPurchaseItemList {
 public:
  static constexpr int32_t TOAST_SOLD = 27, DIALOG_LEAVE = 8;
  SubFormPurchaseItemListSub();

  bool Init() override;
  bool Update() override;
  void UpdatePage() override;
  bool OnSelectedScrollList(int32_t id) override;
  bool OnClick(KeyID keyId) override;
  using SubFormPurchaseItemList::OnClick;
  bool OnTouch(KeyID keyId) override;
  using SubFormPurchaseItemList::OnTouch;
  void OnChangedKeyFocus(const KeyFocusRect& rect) override { (void)rect; }

  void InitPurchaseItemList();
  void _initPurchaseItemList();
  // The chosen items taken and the totals paid.
  void Sell();

  std::vector<std::shared_ptr<Item>> itemList_;
  Array<int32_t> selectedNumList_;
};

}  // namespace ardel::game
