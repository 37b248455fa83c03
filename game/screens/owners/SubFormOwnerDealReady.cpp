// The owner's waiting notice's fields class: its fields bound to the
// layout.
#include "game/screens/owners/SubFormOwnerDealReady.h"

namespace ardel::game {

SubFormOwnerDealReady::SubFormOwnerDealReady() : LayoutScreen(layout::kSubFormOwnerDealReady, SOFT::NONE, SOFT::NONE) {
  using Self = SubFormOwnerDealReady;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {OWNER_IMG_ID, &Self::ownerImgId_},
      {OWNER_NAME, &Self::ownerName_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

}  // namespace ardel::game
