// The walk to the deal's generated class: its fields bound to the layout.
#include "game/screens/owners/SubFormOwnerDealStart.h"

namespace ardel::game {

SubFormOwnerDealStart::SubFormOwnerDealStart() : LayoutScreen(layout::kSubFormOwnerDealStart, SOFT::NONE, SOFT::NONE) {
  Bind(VIEW_CITIZEN, viewCitizen_);
  Bind(CITIZEN_SEB_ID, citizenSebId_);
  Bind(CITIZEN_BODY_IMG_ID, citizenBodyImgId_);
  Bind(CITIZEN_ARM_IMG_ID, citizenArmImgId_);
  Bind(CITIZEN_HEAD_IMG_ID, citizenHeadImgId_);
  Bind(CITIZEN_NAME, citizenName_);
}

}  // namespace ardel::game
