// The all-targets notice's fields class: its fields bound to the layout
// and the building's scale.
#include "game/screens/construction/SubFormBuildingTargetAllComplete.h"

#include <cmath>

namespace ardel::game {

SubFormBuildingTargetAllComplete::SubFormBuildingTargetAllComplete()
    : LayoutScreen(layout::kSubFormBuildingTargetAllComplete, SOFT::MODORU, SOFT::NONE) {
  using Self = SubFormBuildingTargetAllComplete;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {MODEL_SEB_ID, &Self::modelSebId_},
      {MODEL_IMG_ID, &Self::modelImgId_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

void SubFormBuildingTargetAllComplete::OnDrawData(Graphics& g, ElementState& e) {
  (void)g;
  if (e.def->uid == 7) e.drawn.scale = static_cast<int32_t>(std::lround(buildingScale_ * 100.0f));
}

}  // namespace ardel::game
