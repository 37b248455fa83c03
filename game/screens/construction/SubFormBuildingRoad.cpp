// The road and slope chooser: its rows gathered once from the offered types
// (each loses its NEW flag as the chooser opens), the introduction of the
// selected type, and the choice reported before the screen closes.
#include "game/screens/construction/SubFormBuildingRoad.h"

#include "game/data/ChipModelData.h"
#include "game/map/ChipModel.h"

namespace ardel::game {

// The table ties each field id to a member, not to its present contents. This matters because the
// base is built first, and SubFormBuildingRoadSub assigns the sized arrays only afterwards.
SubFormBuildingRoad::SubFormBuildingRoad() : LayoutScreen(layout::kSubFormBuildingRoad) {
  using Self = SubFormBuildingRoad;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {CHIP_MODEL_NAME_LIST, &Self::chipModelNameList_},
      {CHIP_MODEL_SEB_ID_LIST, &Self::chipModelSebIdList_},
      {CHIP_MODEL_IMG_ID_LIST, &Self::chipModelImgIdList_},
      {IS_NEW_LIST, &Self::isNewList_},
      {IS_WALKABLE, &Self::isWalkable_},
      {VIEW_COST_LIST, &Self::viewCostList_},
      {COST_LIST, &Self::costList_},
      {CHIP_MODEL_INTRO, &Self::chipModelIntro_},
      {IS_JP, &Self::isJp_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

void SubFormBuildingRoad::OnCreateScrollList(ScrollList& list, int32_t index) {
  LayoutScreen::OnCreateScrollList(list, index);
  list.SetFingerPos(RuDoviRediro::KeyFocusRect::FINGER_POS::RIGHT);
}

// All arrays run parallel to chipModelList_, so a row's index is also the index of its type. Each
// entry must be non-null and have its data_.
SubFormBuildingRoadSub::SubFormBuildingRoadSub(std::vector<std::shared_ptr<ChipModel>> chipModelList, callback cb)
    : callback_(std::move(cb)), chipModelList_(std::move(chipModelList)) {
  const int32_t n = static_cast<int32_t>(chipModelList_.size());
  chipModelNameList_ = Array<String>(n);
  chipModelSebIdList_ = Array<int32_t>(n);
  chipModelImgIdList_ = Array<int32_t>(n);
  isNewList_ = Array<bool>(n);
  isWalkable_ = Array<bool>(n);
  viewCostList_ = Array<bool>(n);
  costList_ = Array<int32_t>(n);
  for (int32_t i = 0; i < n; ++i) {
    ChipModel& m = *chipModelList_[i];
    chipModelNameList_[i] = m.GetName();
    chipModelSebIdList_[i] = m.data_->GetPrevSebId();
    chipModelImgIdList_[i] = m.data_->GetImageId();
    // The flag is copied before it is cleared: the type is shared, so this opening still shows NEW
    // and the next one won't.
    isNewList_[i] = m.isNew_;
    m.isNew_ = false;
    isWalkable_[i] = m.data_->isWalkable_;
    viewCostList_[i] = m.GetBuildType() == ChipModel::BUILD_TYPE::BUILD_COST;
    // Types with another build type keep the array's initial value, and their viewCostList_ entry
    // is false.
    if (viewCostList_[i]) costList_[i] = m.GetBuildCost();
  }
  // Gives the first type's text before any Update has run.
  if (n > 0) chipModelIntro_ = chipModelList_[0]->data_->intro_;
}

bool SubFormBuildingRoadSub::Update() {
  if (const ScrollList* list = List()) {
    const int32_t id = list->GetSelectId(true);
    // An id outside the list keeps the last introduction.
    if (id >= 0 && id < static_cast<int32_t>(chipModelList_.size()))
      chipModelIntro_ = chipModelList_[id]->data_->intro_;
  }
  // Runs after the text is set, so the base update already works with the current selection's
  // introduction.
  SubFormBuildingRoad::Update();
  return true;
}

bool SubFormBuildingRoadSub::OnSelectedScrollList(int32_t id) {
  if (id >= 0 && id < static_cast<int32_t>(chipModelList_.size())) {
    // The callback gets the type while the screen is still on the stack; without a callback the
    // choice just closes it. An id outside the list does neither.
    if (callback_) callback_(chipModelList_[id]);
    Pop(false);
  }
  return false;
}

}  // namespace ardel::game
