// The new-building celebration's generated class: its fields bound to the
// layout, and the bob of "NEW".
#include "game/screens/construction/SubFormNewBuilding.h"

#include <cmath>

#include "game/forms/ScreenArith.h"

namespace ardel::game {

SubFormNewBuilding::SubFormNewBuilding() : LayoutScreen(layout::kSubFormNewBuilding, SOFT::NONE, SOFT::NONE) {
  Bind(BUILDING_NAME, buildingName_);
  Bind(BUILDING_SEB_ID, buildingSebId_);
  Bind(BUILDING_IMG_ID, buildingImgId_);
  Bind(PARAM_NAME, paramName_);
  Bind(PARAM_ICON, paramIcon_);
  Bind(PARAM_VALUE, paramValue_);
  Bind(CITIZEN_HEAD_IMG_ID_LIST, citizenHeadImgIdList_);
  Bind(CITIZEN_ARM_IMG_ID_LIST, citizenArmImgIdList_);
  Bind(CITIZEN_BODY_IMG_ID_LIST, citizenBodyImgIdList_);
  Bind(VIEW_CITIZEN_LIST, viewCitizenList_);
  Bind(CITIZEN_FRAME_LIST, citizenFrameList_);
  Bind(CITIZEN_SEB_ID_LIST, citizenSebIdList_);
}

// The clip's top plus 2 sin(frame counter x pi / 20).
void SubFormNewBuilding::OnDrawData(Graphics& g, ElementState& e) {
  (void)g;
  if (e.def->uid != 64) return;
  const auto& clip = Elem(4);
  e.y = clip.y + ScreenInt(2 * std::sin(static_cast<double>(e.frameAmplitude) * 0.15707963267948966));
}

}  // namespace ardel::game
