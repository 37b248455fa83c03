// The walk to the deal's fields class: its fields bound to the layout.
#include "game/screens/owners/SubFormOwnerDealStart.h"

namespace ardel::game {

SubFormOwnerDealStart::SubFormOwnerDealStart() : LayoutScreen(layout::kSubFormOwnerDealStart, SOFT::NONE, SOFT::NONE) {
  using Self = SubFormOwnerDealStart;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {VIEW_CITIZEN, &Self::viewCitizen_},
      {CITIZEN_SEB_ID, &Self::citizenSebId_},
      {CITIZEN_BODY_IMG_ID, &Self::citizenBodyImgId_},
      {CITIZEN_ARM_IMG_ID, &Self::citizenArmImgId_},
      {CITIZEN_HEAD_IMG_ID, &Self::citizenHeadImgId_},
      {CITIZEN_NAME, &Self::citizenName_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

}  // namespace ardel::game
