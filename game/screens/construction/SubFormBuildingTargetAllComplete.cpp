// The all-targets notice's fields class: its fields bound to the layout
// and the building's scale.
#include "game/screens/construction/SubFormBuildingTargetAllComplete.h"

#include <algorithm>
#include <cmath>
#include "game/data/ChipModelData.h"
#include "game/data/lib/LibPreview.h"
#include "game/map/ChipModel.h"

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

// The all-targets notice's rules: the type's preview and scale, the ground
// under the building and closing.
SubFormBuildingTargetAllCompleteSub::SubFormBuildingTargetAllCompleteSub(const ChipModel& chipModel)
    : chipModel_(&chipModel) {
  if (const ChipModelData* d = chipModel.data_.get()) {
    modelSebId_ = d->GetPrevSebId();
    modelImgId_ = d->GetImageId();
    buildingScale_ = RuDoviRediro::LibPreview::GetBuildingScale(d->size_, 120, 100);
    groundModel_ = d->GetGroundInPreview();
  }
}

// SELECT closes the notice while the back caption shows.
bool SubFormBuildingTargetAllCompleteSub::OnTouch(KeyID keyId) {
  if (keyId == KeyID::SELECT) return softId2_ == SOFT::MODORU;
  SubFormBuildingTargetAllComplete::OnTouch(keyId);
  return false;
}

// A block of (size + 1) x (size + 1) ground tiles 13 scaled pixels under
// the building's point.
void SubFormBuildingTargetAllCompleteSub::OnDrawBackGround(const ModelDrawData& d) {
  if (!d.g || !groundModel_) return;
  const int32_t size = chipModel_->data_ ? chipModel_->data_->size_ : 0;
  RuDoviRediro::LibPreview::DrawGroundUnder(*d.g, d.x, d.y, groundModel_, size + 1, buildingScale_);
}

}  // namespace ardel::game
