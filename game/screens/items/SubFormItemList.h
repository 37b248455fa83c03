// The inventory: the items found, under four tabs (building, resident,
// seed and all items), each row with its icon, name and count, and the
// chosen item's description on the bottom line. Choosing a row sends the
// item to the screen that uses it; the inventory itself only raises the
// town comfort. It opens in three modes: from the main menu, for one
// resident and for one building.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"
#include "game/state/services/ScriptScreenServices.h"

namespace ardel::game {

class Citizen;
class ChipModel;
class Item;
class MapBuilding;

namespace layout {
extern const Layout kSubFormItemList;
}

class SubFormItemList : public LayoutScreen {
 public:
  enum TimeLineEventId : int32_t { NONE_ID = -1, MAX_ID = 0 };
  enum FIELD : int16_t {
    ITEM_NAMES,
    ITEM_HAVE_NUM,
    ICONS,
    IS_GRAY_OUT,
    IS_SELECT_TAB,
    TAB_HAVE_NUM,
    VIEW_TAB_HAVE_NUM,
    INTRO,
    IS_LIST_ZERO,
    TAB_NAMES,
  };
  static constexpr int32_t LIST_UID = 5;
  // Rows shown before the list scrolls.
  static constexpr int32_t SHOWN = 6;
  SubFormItemList();

  Array<String> itemNameList_;
  Array<int32_t> itemHaveNum_, iconList_;
  Array<bool> isGrayOut_;
  Array<bool> isSelectTabList_ = Array<bool>(4), viewTabHaveNumList_ = Array<bool>(4);
  Array<int32_t> tabHaveNumList_ = Array<int32_t>(4);
  String intro_ = String(u" ");
  bool isListZero_ = false;
  Array<String> tabNames_{u"建物", u"住民", u"植林", u"全て"};

 protected:
  void OnCreateScrollList(ScrollList& list, int32_t index) override;

 private:
  bool listBuilt_ = false;
};

class SubFormItemListSub : public SubFormItemList {
 public:
  enum class TYPE : int32_t { NONE = -1, CHIPMODEL = 0, CITIZEN = 1 };
  enum TAB : int32_t { BUILDING = 0, CITIZEN = 1, PLANT = 2, ALL = 3, MAX = 4 };
  using callback = std::function<void()>;
  using ItemRef = std::shared_ptr<Item>;

  // Menu mode: every found item, the building tab first.
  SubFormItemListSub();
  // Resident mode: the opener's items, the resident tab first.
  SubFormItemListSub(std::shared_ptr<Citizen> citizen, std::vector<ItemRef> itemList, callback cb);
  // Building mode: every found item (only the town comfort items for a
  // house); the opener's list is not used.
  SubFormItemListSub(std::shared_ptr<MapBuilding> building, std::vector<ItemRef> itemList, callback cb);

  bool Update() override;
  void Draw(Graphics& g) override;
  bool OnSelectedScrollList(int32_t id) override;
  void OnSelectedTab0(int32_t tab) override;

  void InitItemList();
  void InitIntro();
  void ChangeTab(int32_t tab);
  void Reload();
  void ExecuteBuildingItem(const ItemRef& item);
  void ExecuteBuildingItem(const ItemRef& item, int32_t itemNum);
  void ExecuteCitizenItem(const ItemRef& item);
  void ExecuteComfortableLivingUp(const ItemRef& item);
  void _executeComfortableLivingUp(const ItemRef& item, int32_t itemNum);

  // The town comfort's cap: entry 2 of the last building rank's values.
  static int64_t ComfortCap();
  // What a resident's screens offer: the found resident items and town
  // comfort items, in the items' order.
  static std::vector<ItemRef> ResidentItems();

  callback callback_;
  std::vector<ItemRef> allItemList_, itemList_;
  std::shared_ptr<MapBuilding> building_;
  std::shared_ptr<ChipModel> chipModel_;
  std::shared_ptr<Citizen> citizen_;
  TYPE type_ = TYPE::NONE;
  int32_t tab_ = BUILDING;

 private:
  static constexpr int32_t INTRO_UNSET = -2;
  // The selection the bottom line was made for.
  int32_t introFor_ = INTRO_UNSET;
  bool BelongsTo(const Item& item, int32_t tab) const;
  // Usable on this screen's resident or building type (in menu mode: usable
  // from the inventory at all).
  bool UsableHere(const Item& item) const;
  bool IsGrayOut(const Item& item) const;
  // Asks how many (1 to n) through the count picker and runs `use` with
  // the count; one item needs no asking.
  void AskCount(const ItemRef& item, int32_t n, std::function<void(int32_t)> use);
  // Pushes the screen of `request` when the program has it.
  bool PushNamed(ScreenRequest request, std::function<void(const std::vector<int64_t>&, const String&)> answer);
  std::function<void()> ReloadLater();
};

// The found items of the game, in their stored order.
std::vector<std::shared_ptr<Item>> FoundItems();

}  // namespace ardel::game
