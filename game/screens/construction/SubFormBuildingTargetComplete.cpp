// The building-target notice's fields class: its fields bound to the
// layout and the building's scale.
#include "game/screens/construction/SubFormBuildingTargetComplete.h"

#include <cmath>

namespace ardel::game {

SubFormBuildingTargetComplete::SubFormBuildingTargetComplete()
    : LayoutScreen(layout::kSubFormBuildingTargetComplete, SOFT::MODORU, SOFT::NONE) {
  using Self = SubFormBuildingTargetComplete;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {TARGET_NAME, &Self::targetName_},
      {TARGET_RESULT_NAME, &Self::targetResultName_},
      {MODEL_SEB_ID, &Self::modelSebId_},
      {MODEL_IMG_ID, &Self::modelImgId_},
      {TARGET_ICON_FRAME, &Self::targetIconFrame_},
      {PRODUCT_NAME, &Self::productName_},
      {PRODUCT_SEB_ID, &Self::productSebId_},
      {PRODUCT_IMG_ID, &Self::productImgId_},
      {VIEW_PRODUCT_VEHICLE, &Self::viewProductVehicle_},
      {VIEW_PRODUCT_PET, &Self::viewProductPet_},
      {VIEW_PRODUCT_ITEM, &Self::viewProductItem_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

void SubFormBuildingTargetComplete::OnDrawData(Graphics& g, ElementState& e) {
  (void)g;
  if (e.def->uid == 7) e.drawn.scale = static_cast<int32_t>(std::lround(buildingScale_ * 100.0f));
}

}  // namespace ardel::game
