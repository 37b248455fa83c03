// The building choice for an item ("建物一覧"): the player's building types
// that the chosen building item can act on, each with the figure the item
// raises (or the rank badge with the level and its lock), the icons of
// the targets whose rewards are still open and, on every row of a visit
// price item, a coin; at the bottom the item with its count. Choosing a
// type uses the item there (after the count picker when several could
// be used), or for a rename item lists that type's buildings. After each
// use it tells its opener, refreshes and closes once the item is used up.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

class ChipModel;
class Item;

namespace layout {
extern const Layout kSubFormItemBuildingList;
}

class SubFormItemBuildingList : public LayoutScreen {
 public:
  enum TimeLineEventId : int32_t { NONE_ID = -1, MAX_ID = 0 };
  enum FIELD : int16_t {
    IS_LIST_ZERO,
    ITEM_NAME,
    ITEM_ICON,
    ITEM_HAVE_NUM,
    ITEM_TYPE_NAME,
    VIEW_COIN,
    NAMES,
    VALUES,
    IS_GRAY_OUT,
    VIEW_TARGET_1,
    VIEW_TARGET_2,
    VIEW_TARGET_3,
    VIEW_TARGET_4,
    VIEW_TARGET_5,
    TARGET_FRAME_1,
    TARGET_FRAME_2,
    TARGET_FRAME_3,
    TARGET_FRAME_4,
    TARGET_FRAME_5,
    VIEW_RANK,
    RANK_FRAMES,
    VIEW_LEVEL,
    LEVELS,
    IS_LEVEL_LOCK,
  };
  static constexpr int32_t LIST_UID = 5, COIN_UID = 21, COIN_SELECTED_UID = 23, TARGETS = 5;
  static constexpr int32_t SHOWN = 7;
  SubFormItemBuildingList();

  bool isListZero_ = false, viewCoin_ = false;
  String itemName_, itemTypeName_ = String(u" ");
  int32_t itemIconFrame_ = 0, itemHaveNum_ = 0;
  Array<String> buildingNameList_, buildingValueList_;
  Array<bool> isGrayOut_, viewBuildingRankList_, viewLevelList_, isLevelLockList_;
  Array<int32_t> buildingRankFrameList_, buildingLevelList_;
  Array<bool> viewTargetRewardList_[TARGETS];
  Array<int32_t> targetRewardFrameList_[TARGETS];

 protected:
  void OnCreateScrollList(ScrollList& list, int32_t index) override;
  // The still coin is for the rows not selected.
  bool OnDrawOwn(Graphics& g, ElementState& e) override;

 private:
  bool listBuilt_ = false;
};

class SubFormItemBuildingListSub : public SubFormItemBuildingList {
 public:
  using callback = std::function<void()>;
  SubFormItemBuildingListSub(std::shared_ptr<Item> item, callback cb);

  bool Update() override;
  bool OnSelectedScrollList(int32_t id) override;
  void OnChangedKeyFocus(const KeyFocusRect& rect) override { (void)rect; }

  void InitBuildingList();
  void ExecuteUseItem(const std::shared_ptr<ChipModel>& chipModel, int32_t itemNum);
  // After a use: the opener told, the rows refreshed, closed once used up.
  void AfterUse();

  std::shared_ptr<Item> item_;
  std::vector<std::shared_ptr<ChipModel>> chipModelList_;
  callback callback_;

 private:
  std::function<void()> AfterUseLater();
};

}  // namespace ardel::game
