// The partnership-up notice's fields class: its fields bound to the
// layout.
#include "game/screens/owners/SubFormOwnerPartnershipUp.h"

namespace ardel::game {

SubFormOwnerPartnershipUp::SubFormOwnerPartnershipUp()
    : LayoutScreen(layout::kSubFormOwnerPartnershipUp, SOFT::MODORU, SOFT::NONE) {
  using Self = SubFormOwnerPartnershipUp;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {BUILDING_NAME, &Self::buildingName_},
      {OWNER_IMG_ID, &Self::ownerImgId_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

}  // namespace ardel::game
