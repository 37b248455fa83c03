// The new-building celebration's fields class: its fields bound to the
// layout, and the bob of "NEW".
#include "game/screens/construction/SubFormNewBuilding.h"

#include <cmath>

#include "game/forms/ScreenArith.h"

namespace ardel::game {

SubFormNewBuilding::SubFormNewBuilding() : LayoutScreen(layout::kSubFormNewBuilding, SOFT::NONE, SOFT::NONE) {
  using Self = SubFormNewBuilding;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {BUILDING_NAME, &Self::buildingName_},
      {BUILDING_SEB_ID, &Self::buildingSebId_},
      {BUILDING_IMG_ID, &Self::buildingImgId_},
      {PARAM_NAME, &Self::paramName_},
      {PARAM_ICON, &Self::paramIcon_},
      {PARAM_VALUE, &Self::paramValue_},
      {CITIZEN_HEAD_IMG_ID_LIST, &Self::citizenHeadImgIdList_},
      {CITIZEN_ARM_IMG_ID_LIST, &Self::citizenArmImgIdList_},
      {CITIZEN_BODY_IMG_ID_LIST, &Self::citizenBodyImgIdList_},
      {VIEW_CITIZEN_LIST, &Self::viewCitizenList_},
      {CITIZEN_FRAME_LIST, &Self::citizenFrameList_},
      {CITIZEN_SEB_ID_LIST, &Self::citizenSebIdList_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

// The clip's top plus 2 sin(frame counter x pi / 20).
void SubFormNewBuilding::OnDrawData(Graphics& g, ElementState& e) {
  (void)g;
  if (e.def->uid != 64) return;
  const auto& clip = Elem(4);
  e.y = clip.y + ScreenInt(2 * std::sin(static_cast<double>(e.frameAmplitude) * 0.15707963267948966));
}

}  // namespace ardel::game
