// The owner's waiting notice's generated class: its fields bound to the
// layout.
#include "game/screens/owners/SubFormOwnerDealReady.h"

namespace ardel::game {

SubFormOwnerDealReady::SubFormOwnerDealReady() : LayoutScreen(layout::kSubFormOwnerDealReady, SOFT::NONE, SOFT::NONE) {
  Bind(OWNER_IMG_ID, ownerImgId_);
  Bind(OWNER_NAME, ownerName_);
}

}  // namespace ardel::game
