// The partnership-up notice's generated class: its fields bound to the
// layout.
#include "game/screens/owners/SubFormOwnerPartnershipUp.h"

namespace ardel::game {

SubFormOwnerPartnershipUp::SubFormOwnerPartnershipUp()
    : LayoutScreen(layout::kSubFormOwnerPartnershipUp, SOFT::MODORU, SOFT::NONE) {
  Bind(BUILDING_NAME, buildingName_);
  Bind(OWNER_IMG_ID, ownerImgId_);
}

}  // namespace ardel::game
