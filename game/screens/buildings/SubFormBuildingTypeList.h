// The building categories: four rows, "建物", "家", "植物" and "飾り", each with
// a rebuild mark and count while buildings of that category can be rebuilt
// now; a row opens the building list of that category's buildings above
// this screen, which stays open beneath it.
#pragma once

#include <memory>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

class MapBuilding;

namespace layout {
extern const Layout kSubFormBuildingTypeList;
}

class SubFormBuildingTypeList : public LayoutScreen {
 public:
  enum FIELD : int16_t { NAME_LIST, VIEW_REBUILDING_MARK_LIST, REBUILDING_NUM_LIST, IS_TOP };
  SubFormBuildingTypeList();
  void Draw(Graphics& g) override;

  Array<String> NameList_;
  Array<bool> viewRebuildingMarkList_;
  Array<int32_t> rebuildingNumList_;
  // The secretary beside the window shows only while this screen is on top.
  bool isTop_ = false;
};

class SubFormBuildingTypeListSub : public SubFormBuildingTypeList {
 public:
  using Buildings = std::vector<std::shared_ptr<MapBuilding>>;
  SubFormBuildingTypeListSub();
  bool Update() override { return SubFormBuildingTypeList::Update(), true; }
  bool OnSelectedScrollList(int32_t id) override;
  bool OnTouch(KeyID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormEx::OnTouch(keyId), false; }

  // One list per category, in row order.
  std::vector<Buildings> allbuildingList_;
};

}  // namespace ardel::game
