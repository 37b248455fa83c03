// The building choice: the rows taken once from the buildings handed over,
// the dimmed town beneath, and a chosen row reported before closing.
#include "game/screens/buildings/SubFormSelectBuildingList.h"

#include "game/data/ChipModelData.h"
#include "game/forms/surfaces/GameView.h"
#include "game/map/Building.h"

namespace ardel::game {

// Fills four parallel arrays from the buildings handed over, and the layout reads them row by row.
// The same index leads back from a chosen row to its building, which goes to the callback before
// the form closes. Before its own drawing, the form lays a dark veil over the game view.
SubFormSelectBuildingList::SubFormSelectBuildingList() : LayoutScreen(layout::kSubFormSelectBuildingList) {
  using Self = SubFormSelectBuildingList;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {BUILDING_BASE_NAME_LIST, &Self::buildingBaseNameList_},
      {BUILDING_NAME_LIST, &Self::buildingNameList_},
      {BUILDING_SEB_ID_LIST, &Self::buildingSebIdList_},
      {BUILDING_IMG_ID_LIST, &Self::buildingImgIdList_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

SubFormSelectBuildingListSub::SubFormSelectBuildingListSub(std::vector<std::shared_ptr<MapBuilding>> buildingList,
                                                           callback cb)
    : buildingList_(std::move(buildingList)), callback_(std::move(cb)) {
  // Counted from the member, because the parameter has already been moved from.
  const auto n = static_cast<int32_t>(buildingList_.size());
  buildingBaseNameList_ = Array<String>(n);
  buildingNameList_ = Array<String>(n);
  buildingSebIdList_ = Array<int32_t>(n);
  buildingImgIdList_ = Array<int32_t>(n);
  for (int32_t i = 0; i < n; ++i) {
    const auto& b = buildingList_[static_cast<size_t>(i)];
    // A null entry keeps its slot, so rows and buildings stay aligned: with a null at index 1, row
    // 2 still stands for building 2.
    if (!b) continue;
    buildingBaseNameList_[i] = b->GetBaseName();
    buildingNameList_[i] = b->name_;
    if (b->modelData_) {
      buildingSebIdList_[i] = b->modelData_->GetPrevSebId();
      buildingImgIdList_[i] = b->modelData_->GetImageId();
    }
  }
}

void SubFormSelectBuildingList::DrawBefore(Graphics& g) {
  // The town beneath is dimmed.
  auto view = surface::GameView::GetInstance();
  // The colour is black at alpha 130 of 255, so the town stays visible through it.
  g.FillRect(0, 0, static_cast<float>(view->GetGameWidth() + 1), static_cast<float>(view->GetGameHeight()),
             static_cast<int32_t>(0x82000000u));
}

// A valid row reports its building first and then closes the form. An id out of range does
// neither, and the form stays open. The base class is told of the selection in both cases.
bool SubFormSelectBuildingListSub::OnSelectedScrollList(int32_t id) {
  if (id >= 0 && id < static_cast<int32_t>(buildingList_.size())) {
    if (callback_) callback_(buildingList_[static_cast<size_t>(id)]);
    Pop(false);
  }
  SubFormEx::OnSelectedScrollList(id);
  return false;
}

}  // namespace ardel::game
