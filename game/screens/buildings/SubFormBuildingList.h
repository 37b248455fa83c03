// The building list: the buildings of one category grouped by type, one row
// per type with its name, rank and figures summed or maximised over its
// buildings, on five pages of columns (count and level, land price and
// popularity, upkeep and daily sales, visit price and workers, growth
// targets), a footer counting the types with the page's totals, a search
// by name through the sort and search dialog, and a row opening the single
// building list of that type.
#pragma once

#include <memory>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

class Map;
class MapBuilding;

namespace layout {
extern const Layout kSubFormBuildingList;
}

class SubFormBuildingList : public LayoutScreen {
 public:
  struct TimeLineEventId {
    enum : int32_t { NONE_ID = -1, p1 = 0, p2 = 1, p3 = 2, p4 = 3, p5 = 4, MAX_ID = 5 };
  };
  static constexpr int32_t kBoxes = 5;
  enum FIELD : int16_t {
    TITLE,
    PAGE_SHOWN,
    BUILDING_NAME_LIST,
    BUILDING_RANK_LIST,
    BUILDING_NUM_LIST,
    BUILDING_LEVEL_LIST,
    HAS_LEVEL_LIST,
    IS_BUILDING_LEVEL_LOCK_LIST,
    BUILDING_POPULAR_LIST,
    LAND_PRICE_TEXT_LIST,
    SALES_TEXT_LIST,
    COST_TEXT_LIST,
    VISIT_PRICE_TEXT_LIST,
    VIEW_WORKER_ICON_LIST,
    WORKER_NUM_LIST,
    IS_POSSIBLE_REBUILDING_LIST,
    VIEW_PRESENT_BOX_LIST1,
    PRESENT_BOX_FRAME_LIST1 = VIEW_PRESENT_BOX_LIST1 + kBoxes,
    IS_BUILDING_LIST_ZERO = PRESENT_BOX_FRAME_LIST1 + kBoxes,
    TOTAL_MODEL_NUM,
    TOTAL_SALES_TEXT,
    PRESENT_BOX_NUM,
    PRESENT_BOX_MAX,
    PRESENT_RECEIVABLE_NUM,
    BUILDING_NUM_TEXT_LIST,
  };
  SubFormBuildingList();
  bool Init() override;

  Array<String> buildingNameList_;
  Array<int32_t> buildingRankList_, buildingNumList_, buildingVisitPriceList_, buildingLevelList_, buildingPopularList_,
      buildingLandPriceList_, buildingCostList_, workerNumList_;
  // Sales sums, and the totals below, in 64 bits: three buildings at the
  // daily cap already pass 32.
  Array<int64_t> buildingSalesList_;
  Array<bool> hasLevelList_, isBuildingLevelLockList_, viewWorkerIconList_, isPossibleRebuildingList_;
  Array<bool> viewPresentBoxList_[kBoxes];
  Array<int32_t> presentBoxFrameList_[kBoxes], presentBoxRenderList_[kBoxes];
  bool isBuildingListZero_ = false;
  int32_t totalModelNum_ = 0, presentBoxMax_ = 0, presentBoxNum_ = 0, presentReceivableNum_ = 0;
  int64_t totalSales_ = 0;

 protected:
  void OnDrawData(Graphics& g, ElementState& e) override;
  // The title and the page's columns, after a change of page.
  void ShowPage();
  // The texts of the figures shown with thousands separators.
  void FormatFigures();

  String title_;
  Array<bool> pageShown_ = Array<bool>(5);
  Array<String> buildingNumText_, landPriceText_, salesText_, costText_, visitPriceText_;
  String totalSalesText_;
};

class SubFormBuildingListSub : public SubFormBuildingList {
 public:
  using Buildings = std::vector<std::shared_ptr<MapBuilding>>;
  explicit SubFormBuildingListSub(Buildings allBuildingList);

  // Makes `buildings` the listed set and rebuilds the groups and figures.
  void InitBuildingList(const Buildings& buildings);
  bool Update() override { return TurnPageByLeftRight(), SubFormBuildingList::Update(), true; }
  void Draw(Graphics& g) override;
  void UpdatePage() override;
  bool OnSelectedScrollList(int32_t id) override;
  bool OnClick(KeyID keyId) override;
  bool OnTouch(KeyID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  // The sort and search dialog's answer: NONE 0 and RESET 1 list the whole
  // category again, CHANGED 2 the buildings whose type's name holds `text`.
  void OnNameFilter(int32_t result, const String& text);

  std::shared_ptr<Map> map_;
  Buildings allBuildingList_, buildings_;
  std::vector<Buildings> buildingList_, enumerableBuildingList_;
};

}  // namespace ardel::game
