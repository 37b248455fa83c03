// The building-target notice's generated class: its fields bound to the
// layout and the building's scale.
#include "game/screens/construction/SubFormBuildingTargetComplete.h"

#include <cmath>

namespace ardel::game {

SubFormBuildingTargetComplete::SubFormBuildingTargetComplete()
    : LayoutScreen(layout::kSubFormBuildingTargetComplete, SOFT::MODORU, SOFT::NONE) {
  Bind(TARGET_NAME, targetName_);
  Bind(TARGET_RESULT_NAME, targetResultName_);
  Bind(MODEL_SEB_ID, modelSebId_);
  Bind(MODEL_IMG_ID, modelImgId_);
  Bind(TARGET_ICON_FRAME, targetIconFrame_);
  Bind(PRODUCT_NAME, productName_);
  Bind(PRODUCT_SEB_ID, productSebId_);
  Bind(PRODUCT_IMG_ID, productImgId_);
  Bind(VIEW_PRODUCT_VEHICLE, viewProductVehicle_);
  Bind(VIEW_PRODUCT_PET, viewProductPet_);
  Bind(VIEW_PRODUCT_ITEM, viewProductItem_);
}

void SubFormBuildingTargetComplete::OnDrawData(Graphics& g, ElementState& e) {
  (void)g;
  if (e.def->uid == 7) e.drawn.scale = static_cast<int32_t>(std::lround(buildingScale_ * 100.0f));
}

}  // namespace ardel::game
