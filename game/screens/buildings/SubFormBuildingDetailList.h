// The single building list: the buildings of one type, one row per
// building, on pages of one type each. From the building list a row sends
// the town's camera to that building and closes every screen; opened with
// a rename item a row opens the rename screen, and each confirmed rename
// uses up one item. "切替" swaps the two column sets of facility pages.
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
extern const Layout kSubFormBuildingDetailList;
}

class SubFormBuildingDetailList : public LayoutScreen {
 public:
  struct TimeLineEventId {
    enum : int32_t { NONE_ID = -1, p1 = 0, p2 = 1, p3 = 2, p4 = 3, MAX_ID = 4 };
  };
  enum FIELD : int16_t {
    TITLE,
    COLUMN_SHOWN,
    BUILDING_NAME_LIST,
    POS_TEXT_LIST,
    VISIT_PRICE_LIST,
    VIEW_CITIZEN_HEAD_LIST,
    CITIZEN_HEAD_IMG_ID_LIST,
    LAND_PRICE_TEXT_LIST,
    BUILDING_POPULAR_LIST,
    COMFORTABLE_LIVING_LIST,
    PRE_CITIZEN_NUM_LIST,
    IS_POSSIBLE_REBUILDING_LIST,
    CITIZEN_TINT_LIST,
  };
  SubFormBuildingDetailList();

  Array<String> buildingNameList_;
  Array<int32_t> buildingPosXList_, buildingPosYList_, buildingVisitPriceList_, citizenHeadImgIdList_, landPriceList_,
      buildingPopularList_, comfortableLivingList_, preCitizenNumList_;
  // The worker's top and hair (CitizenData::FigureTint); no worker: 0.
  Array<int32_t> citizenTintList_;
  Array<bool> viewCitizenHeadList_, isPossibleRebuildingList_;
  String buildingBaseName_ = MyFormBase::LT(u"0");

 protected:
  // The title, the column page's columns and the figures' texts, once the
  // rows are filled.
  void ShowRows();

  String title_;
  // One entry per column page, and a fifth for the coordinates.
  Array<bool> columnShown_ = Array<bool>(5);
  Array<String> posText_, landPriceText_;
};

class SubFormBuildingDetailListSub : public SubFormBuildingDetailList {
 public:
  using Buildings = std::vector<std::shared_ptr<MapBuilding>>;
  using callback = std::function<void()>;
  SubFormBuildingDetailListSub(std::vector<Buildings> allBuildingList, int32_t index, std::shared_ptr<Item> item,
                               callback cb);

  bool Update() override { return TurnPageByLeftRight(), SubFormBuildingDetailList::Update(), true; }
  void UpdatePage() override;
  bool OnTouch(KeyID keyId) override;
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  bool OnSelectedScrollList(int32_t id) override;
  // The rename screen's report for the building it renamed.
  void OnRenamed(bool isChange);

  std::vector<Buildings> allBuildingList_;
  std::shared_ptr<Item> item_;
  callback callback_;
  int32_t index_ = 0;

 private:
  // Fills the rows of the current page (the column page first).
  void FillPage();
};

}  // namespace ardel::game
