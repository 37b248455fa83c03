// The building information screen: a paged window with one facility of the
// town a page and four tabs chosen on a column of numbered tabs at its right
// edge (the overview with the picture, level and figures; the growth
// targets; what a visit gives and the souvenirs; the chemistry by age and
// sex). The fields class holds the fields the table reads and the
// drawing it cannot describe (the ground under the picture, the thousands
// in the amounts, the title with its page); the rules
// (SubFormBuildingInfoSub) gather the facility's figures into them, step
// through the town's facilities, receive reached targets, and open the item
// list, the command pop-up and the camera's following of an employee.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

class ChipModel;
class ChipModelData;
class Map;
class MapBuilding;
class Item;
class SubFormCommandSub;

namespace layout {
extern const Layout kSubFormBuildingInfo;
}

class SubFormBuildingInfo : public LayoutScreen {
 public:
  // The timeline's events: one a tab.
  enum TimeLineEventId : int32_t { NONE_ID = -1, p1 = 0, p2 = 1, p3 = 2, p4 = 3, MAX_ID = 4 };
  enum FIELD : int16_t {
    TITLE,
    BUILDING_NAME,
    BUILDING_INTRO,
    BUILDING_IMG_ID,
    BUILDING_SEB_ID,
    RANK,
    VIEW_HOBBY_ICON,
    HOBBY_ICON_FRAME,
    HOBBY_NAME,
    IS_POSSIBLE_RECRUIT,
    WORKER_NAME,
    WORKER_HEAD_IMG_ID,
    VIEW_WORKER,
    IS_WORKER_LOCK,
    VIEW_WORKER_TOUCH,
    HAS_BUILDING_LEVEL,
    BUILDING_LEVEL,
    BUILDING_EXP_GAUGE,
    BUILDING_REMAIN_EXP,
    IS_BUILDING_LEVEL_LOCK,
    EXP_PARAM_ID,
    EXP_PARAM_VALUE,
    LAND_PRICE_TEXT,
    POPULAR_TEXT,
    BIG_PURCHASE_TEXT,
    VISIT_PRICE_TEXT,
    IS_LAND_PRICE_MAX,
    IS_POPULAR_MAX,
    VISIT_PRICE_WORKER_BONUS,
    VISIT_PRICE_POPULAR_BONUS,
    YEARLY_SALES,
    COST,
    SALARY,
    ITEM_NUM,
    PARAM_NAME_LIST,
    ADD_PARAM_VALUE_LIST,
    VIEW_PARAM_LIST,
    POINT_NAME_LIST,
    ADD_POINT_VALUE_LIST,
    VIEW_POINT_LIST,
    HAS_PRODUCT,
    PRODUCT_NAME_LIST,
    IS_PRODUCT_LOCK_LIST,
    IS_TARGET_LIST_ZERO,
    TARGET_NAME_LIST,
    TARGET_RESULT_LIST,
    TARGET_COND_VALUE_LIST,
    IS_TARGET_COMPLETE_LIST,
    TARGET_ICON_FRAME_LIST,
    CHEMISTRY_GAUGES,
    SCROLL_MAX,
    IS_EN,
    IS_NOT_EN,
    NO_LEVEL,
    NOT_LEVEL_LOCK,
    NO_PRODUCT,
    HAS_RANK,
    CHEMISTRY_HEADS,
    WORKER_TINT,
  };
  // The item button, the employee's area and the page keys.
  static constexpr KeyID KEY_ITEM = KeyID::_1, KEY_WORKER = KeyID::_2;
  static constexpr KeyID KEY_PAGE_LEFT = KeyID::_8, KEY_PAGE_RIGHT = KeyID::_9;
  // The tab bar, the lists and the hooks of the table.
  static constexpr int32_t UID_TAB_BAR = 174, UID_TARGET_LIST = 237, UID_PRODUCT_LIST = 135, UID_ITEM_BUTTON = 180,
                           UID_WORKER_AREA = 271;
  enum HOOK : int16_t { HOOK_GROUND, HOOK_PRODUCT };

  SubFormBuildingInfo();
  bool Init() override;
  bool Update() override;
  void OnTimeLineEventId(int32_t eventId) override;
  void UpdatePage() override;
  // Down walks the key focus through the tab's lists and buttons and turns
  // the tab only from its lowest choosable element.
  int32_t TabBarKeyStep(int32_t bar, int32_t step) override;

  // ---- the fields the rules fill ----
  int32_t scrollMax_ = 4;
  String buildingBaseName_ = MyFormBase::LT(u"0"), buildingName_ = MyFormBase::LT(u"0");
  String buildingIntro_ = MyFormBase::LT(u"0"), buildingLevel_ = MyFormBase::LT(u"0");
  String workerName_ = MyFormBase::LT(u"0"), hobbyName_ = MyFormBase::LT(u"0");
  String landPriceText_ = MyFormBase::LT(u"0"), popularText_ = MyFormBase::LT(u"0");
  String bigPurchaseText_ = MyFormBase::LT(u"0"), buildingVisitPriceText_ = MyFormBase::LT(u"0");
  int32_t buildingImgId_ = 0, buildingSebId_ = 0, rank_ = 0, hobbyIconFrame_ = 0, workerHeadImgId_ = 0;
  // The worker's top and hair (CitizenData::FigureTint).
  int32_t workerTint_ = 0;
  float buildingScale_ = 1, buildingExpGauge_ = 0;
  int32_t buildingRemainExp_ = 0, expParamId_ = 0, expParamValue_ = 0;
  int32_t buildingVisitPriceWorkerBonus_ = 0, buildingVisitPricePopularBonus_ = 0;
  int32_t buildingYearlySales_ = 0, buildingCost_ = 0, buildingSalary_ = 0, itemNum_ = 0;
  int32_t buildingLandPrice_ = 0, buildingLandPriceMax_ = 0, buildingPopular_ = 0, buildingPopularMax_ = 0;
  int32_t buildingVisitPrice_ = 0, buildingBigPurchaseRate_ = 0;
  bool viewHobbyIcon_ = false, isPossibleRecruit_ = false, viewWorker_ = false, isWorkerLock_ = false;
  bool viewWorkerTouch_ = false, hasBuildingLevel_ = false, isBuildingLevelLock_ = false;
  bool isBuildingLandPriceMax_ = false, isBuildingPopularMax_ = false, hasProduct_ = false;
  bool isTargetListZero_ = false;
  Array<String> buildingParamNameList_, buildingPointNameList_, productNameList_, targetNameList_, targetResultList_;
  Array<int32_t> buildingAddParamValueList_, buildingAddPointValueList_, productIconFrameList_, targetCondValueList_,
      targetIconFrameList_;
  Array<bool> viewBuildingParamList_, viewBuildingPointList_, isProductLockList_, isTargetCompleteList_;
  Array<float> chemistryManGaugeList_, chemistryWomanGaugeList_;
  // The souvenirs' pictures (of the people's pack), drawn in their cells.
  Array<int32_t> productImgIdList_;
  // The heads before the chemistry gauges: the men's of children, adults
  // and the elderly, then the women's (-1: the head sprite's own picture).
  Array<int32_t> chemistryHeadImgList_ = Array<int32_t>{-1, -1, -1, -1, -1, -1};
  // The ground drawn under the picture (none for roads and slopes), the
  // size of the shown type.
  const ChipModelData* groundModel_ = nullptr;
  int32_t buildingSize_ = 0;

 protected:
  void OnDrawData(Graphics& g, ElementState& e) override;
  void OnDrawHook(Graphics& g, ElementState& e, int32_t hook) override;

 private:
  // Worked out from the fields each update: the title with its page, the
  // grouped amounts, the gauges in hundredths, the language's side of the
  // satisfaction line and the cells' flags.
  String title_, remainExpText_, yearlySalesText_, costText_, salaryText_;
  Array<int32_t> chemistryGauges_;
  int32_t expGauge_ = 0;
  bool isEn_ = false, isNotEn_ = true, noLevel_ = true, notLevelLock_ = true, noProduct_ = true, hasRank_ = false;
  // What the texts were last made from.
  int32_t derivedPage_ = -2, derivedMaxPage_ = -2;
  int32_t derivedAmounts_[4] = {0, 0, 0, 0};
  String derivedBaseName_, derivedLanguage_;
  void Derive();
};

class SubFormBuildingInfoSub : public SubFormBuildingInfo {
 public:
  using callback = std::function<void()>;

  // The information of `building`, paging through the town's facilities.
  SubFormBuildingInfoSub(std::shared_ptr<MapBuilding> building, callback cb);

  bool Update() override;
  void Draw(Graphics& g) override;
  void UpdatePage() override;
  bool OnClick(KeyID keyId) override;
  using SubFormBuildingInfo::OnClick;
  bool OnTouch(KeyID keyId) override;
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormBuildingInfo::OnTouch(keyId), false; }
  bool OnSelectedScrollList(int32_t id) override { return SubFormBuildingInfo::OnSelectedScrollList(id), false; }
  void OnChangedNumByScrollBar(int32_t num, int32_t scrollBarId) override;

  // Whether the screen has anything to show: false when the town has no
  // facility (the opener then leaves it unopened, and a screen left
  // without one closes itself).
  bool HasFacility() const { return !buildingList_.empty(); }
  // The facility shown (none without one).
  std::shared_ptr<MapBuilding> Shown() const;
  // The gathering of the shown facility's figures.
  void InitBuildingInfo();

  callback callback_;
  std::vector<std::shared_ptr<MapBuilding>> buildingList_;
  std::vector<std::shared_ptr<Item>> itemList_;
  std::shared_ptr<Map> map_;
  std::vector<TimeLineEventId> timeLineList_;
  bool isCheckTarget_ = false;
  std::shared_ptr<ChipModel> chipModel_;
  std::shared_ptr<SubFormCommandSub> commandSub_;
  // The tab the bar chose last, jumped to by the next update.
  int32_t chosenTab_ = 0;

 private:
  bool closing_ = false;
  // Closes with a logged error when the shown facility's type has gone.
  void CloseBroken(const char* why);
};

}  // namespace ardel::game
