// The school's item development ("アイテム開発 n / m", a page per school of
// the town): the items that can be developed now with their costs in the
// four point kinds (in the short colour when the points held are fewer),
// "NEW" blinking on items never found, "開発中" over the costs of the
// item the school on screen is developing (listed first), and the points
// held. Choosing an item on a free school with points enough asks for a
// confirmation; "はい" pays the costs, tells the opener the item and the
// school on screen, and closes. The details key opens that school's
// information in its place.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

class Item;
class MapBuilding;

namespace layout {
extern const Layout kSubFormItemDevelopList;
}

class SubFormItemDevelopList : public LayoutScreen {
 public:
  enum TimeLineEventId : int32_t { NONE_ID = -1, MAX_ID = 0 };
  enum FIELD : int16_t {
    TITLE,
    NAMES,
    ICONS,
    IS_NEW,
    COST_1,
    COST_2,
    COST_3,
    COST_4,
    VIEW_COST_1,
    VIEW_COST_2,
    VIEW_COST_3,
    VIEW_COST_4,
    COST_IMG_1,
    COST_IMG_2,
    COST_IMG_3,
    COST_IMG_4,
    IS_DEVELOPING,
    POINTS,
  };
  static constexpr int32_t LIST_UID = 5, SHOWN = 6, KINDS = 4;
  // The cost digits' pictures: points enough, points short.
  static constexpr int32_t COST_IMG_ENOUGH = 11, COST_IMG_SHORT = 12;
  SubFormItemDevelopList();

  String title_;
  Array<String> nameList_;
  Array<int32_t> iconFrameList_;
  Array<bool> isNewList_, isDevelopingList_;
  Array<int32_t> cost_[KINDS], costImgId_[KINDS];
  Array<bool> viewCost_[KINDS];
  Array<int32_t> pointList_ = Array<int32_t>(KINDS);

 protected:
  void OnCreateScrollList(ScrollList& list, int32_t index) override;
};

class SubFormItemDevelopListSub : public SubFormItemDevelopList {
 public:
  // Called once the costs are paid, with the item and the school on screen
  // (the one whose development is to start).
  using callback = std::function<void(const std::shared_ptr<Item>&, const std::shared_ptr<MapBuilding>&)>;
  using Schools = std::vector<std::shared_ptr<MapBuilding>>;
  // The school is busy: "ただいま手がいっぱいです".
  static constexpr int32_t TOAST_BUSY = 12;
  // The confirmation: "本当によろしいですか？".
  static constexpr int32_t DIALOG_CONFIRM = 0;

  // `schools` one page each (none: one page, nothing can be started);
  // `school` the first shown.
  SubFormItemDevelopListSub(Schools schools, const std::shared_ptr<MapBuilding>& school, callback cb);

  bool Update() override;
  void UpdatePage() override;
  bool OnSelectedScrollList(int32_t id) override;
  bool OnTouch(KeyID keyId) override;
  using SubFormItemDevelopList::OnTouch;
  void OnChangedKeyFocus(const KeyFocusRect& rect) override { (void)rect; }

  void InitItemDevelopList();
  // The confirmation's answer: yes pays, tells the opener and closes.
  void Confirm(bool yes, int32_t row);
  // The school of the page on screen (none without schools).
  std::shared_ptr<MapBuilding> ShownSchool() const;

  Schools buildingList_;
  callback callback_;
  std::vector<std::shared_ptr<Item>> itemList_;
};

}  // namespace ardel::game
