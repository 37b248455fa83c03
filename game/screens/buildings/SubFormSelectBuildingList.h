// The building choice: when a tap on the town meets several buildings, the
// town dims and a small window lists them front first (a picture of each,
// its type's name and its own name) under the secretary's hint; choosing a
// row reports that building and closes, "戻る" closes without a report.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

class MapBuilding;

namespace layout {
extern const Layout kSubFormSelectBuildingList;
}

class SubFormSelectBuildingList : public LayoutScreen {
 public:
  enum FIELD : int16_t { BUILDING_BASE_NAME_LIST, BUILDING_NAME_LIST, BUILDING_SEB_ID_LIST, BUILDING_IMG_ID_LIST };
  SubFormSelectBuildingList();
  void DrawBefore(Graphics& g) override;

  Array<String> buildingBaseNameList_, buildingNameList_;
  Array<int32_t> buildingSebIdList_, buildingImgIdList_;
};

class SubFormSelectBuildingListSub : public SubFormSelectBuildingList {
 public:
  using callback = std::function<void(std::shared_ptr<MapBuilding> selectBuilding)>;
  SubFormSelectBuildingListSub(std::vector<std::shared_ptr<MapBuilding>> buildingList, callback cb);

  bool Update() override { return SubFormSelectBuildingList::Update(), true; }
  bool OnSelectedScrollList(int32_t id) override;
  bool OnTouch(KeyID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormEx::OnTouch(keyId), false; }

  std::vector<std::shared_ptr<MapBuilding>> buildingList_;
  callback callback_;
};

}  // namespace ardel::game
