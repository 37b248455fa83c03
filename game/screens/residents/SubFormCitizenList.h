// The resident roster: the window "住民一覧" with its page counter and
// arrows, one row per resident (figure, name and level badge on every page)
// over six column pages (the four parameters; requests, happiness and
// condition; personality and hobby; workplace, friends and partner; the
// house's land price and comfort; savings and house), the empty line, the
// item footer while the roster picks the target of a resident item, and the
// search button at the view's lower left.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

class Citizen;
class Item;
class Map;

namespace layout {
extern const Layout kSubFormCitizenList;
}

class SubFormCitizenList : public LayoutScreen {
 public:
  struct TimeLineEventId {
    enum : int32_t { NONE_ID = -1, p1 = 0, p2 = 1, p3 = 2, p4 = 3, p5 = 4, p6 = 5, MAX_ID = 6 };
  };
  static constexpr int32_t PAGES = 6, PARAMS = 4;
  // Rows seen before the list scrolls.
  static constexpr int32_t SHOWN = 7;
  enum FIELD : int16_t {
    TITLE,
    PAGE_SHOWN,
    PARAM_NAME_LIST,
    CITIZEN_NAME,
    IS_LIST_ZERO,
    IS_BABY,
    SEB_LIST,
    HEAD_LIST,
    BODY_LIST,
    TOP_LIST,
    ARM_LIST,
    HAPPINESS_PERCENT_LIST,
    PARAM1_LIST,
    PARAM_LIST_END = PARAM1_LIST + PARAMS - 1,
    PARAM1_MAX_LIST,
    PARAM_MAX_LIST_END = PARAM1_MAX_LIST + PARAMS - 1,
    VIEW_PARAM1_RECT,
    VIEW_PARAM_RECT_END = VIEW_PARAM1_RECT + PARAMS - 1,
    LEVEL_LIST,
    CONDITION_ICON_FRAME_LIST,
    BOTTOM_TEXT,
    LAND_PRICE_LIST,
    COMFORTABLE_LIVING_LIST,
    FRIEND_NUM_LIST,
    WORK_PLACE_NAME_LIST,
    MONEY_LIST,
    PERSONALITY_NAME_LIST,
    HOBBY_NAME_LIST,
    VIEW_ITEM_HAVE_NUM,
    ITEM_HAVE_NUM,
    RELATIONSHIP_LIST,
    ITEM_NAME,
    ITEM_ICON_FRAME,
    HOUSE_NAME_LIST,
    HAS_REQUEST_LIST,
    REQUEST_NUM_LIST,
    IS_HAPPINESS_MAX_LIST,
    IS_MONEY_MAX_LIST,
    IS_JP,
    IS_NOT_JP,
  };
  // The search button's element.
  static constexpr int16_t UID_SEARCH = 119, UID_LIST = 5;

  SubFormCitizenList();
  bool Init() override;
  bool Update() override;

  // Per parameter (0 .. 3).
  Array<String> paramNameList_ = Array<String>(PARAMS);
  // Per resident, in roster order; `citizenName_`'s length is the roster's.
  Array<String> citizenName_;
  Array<int32_t> citizenSebIdList_, citizenHeadImgIdList_, citizenBodyImgIdList_, citizenTopList_, citizenArmImgIdList_;
  Array<bool> isBaby_;
  Array<float> citizenHappinessGaugeList_;
  Array<int32_t> paramList_[PARAMS];
  Array<bool> isParamMaxList_[PARAMS], viewParamRect_[PARAMS];
  Array<int32_t> levelList_, conditionIconFrameList_, landPriceList_, comfortableLivingList_, friendNumList_;
  Array<int32_t> moneyList_;
  Array<String> workPlaceNameList_, personalityNameList_, hobbyNameList_, relationshipList_, houseNameList_;
  Array<bool> hasRequestList_, isHappinessMaxList_, isMoneyMaxList_;
  Array<int32_t> requestNumList_;
  bool isListZero_ = false;
  String bottomText_;
  // Item mode.
  bool viewItemHaveNum_ = false;
  int32_t itemHaveNum_ = 0, itemIconFrame_ = -1;
  String itemName_;

 protected:
  // The title and the page's columns, after a change of page.
  void ShowPage();
  // The texts and gauge widths worked out from the per-resident arrays.
  void FormatRows();

  String title_;
  Array<bool> pageShown_ = Array<bool>(PAGES);
  // The other languages' longer column heads stand higher, with their
  // icons, clear of the list's focus frame; a name longer than its column
  // is made smaller to fit it. Japanese draws as it always has.
  bool isJp_ = MyFormBase::Jp(), isNotJp_ = !MyFormBase::Jp();
  Array<int32_t> happinessPercentList_;
  Array<String> moneyText_, landPriceText_;
};

class SubFormCitizenListSub : public SubFormCitizenList {
 public:
  using Citizens = std::vector<std::shared_ptr<Citizen>>;
  using callback = std::function<void()>;
  static constexpr int32_t ITEM_LOCK_FRAMES = 15, TOAST_CANNOT_USE = 10;
  // Name search results (the sort and search dialog's).
  static constexpr int32_t SEARCH_NONE = 0, SEARCH_RESET = 1, SEARCH_CHANGED = 2;

  // `item` null opens the roster for browsing; `onUpdate` (may be empty)
  // runs after every page update.
  SubFormCitizenListSub(Citizens citizenList, std::shared_ptr<Item> item, callback onUpdate);

  // The start page for an item of that category.
  static int32_t StartPageOf(int32_t itemCategory);
  // Makes `citizens` the shown list and fills every row.
  void InitCitizenList(const Citizens& citizens);
  bool Update() override;
  void Draw(Graphics& g) override;
  void UpdatePage() override;
  bool OnSelectedScrollList(int32_t id) override;
  bool OnClick(KeyID keyId) override;
  bool OnTouch(KeyID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  // The sort and search dialog's answer: NONE and RESET show every resident
  // again, CHANGED those whose name holds `text`.
  void OnNameFilter(int32_t result, const String& text);

  callback callback_;
  Citizens allCitizenList_, citizenList_;
  std::shared_ptr<Map> map_;
  std::shared_ptr<Item> item_;
  int32_t itemLockCount_ = 0;
  bool isUpdate_ = false;
};

}  // namespace ardel::game
