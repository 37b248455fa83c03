// The partnership-up notice: the window "イベント" over the celebration
// picture with the owner applauding and a second character jumping, and the
// message that the partnership with the owner of a building type grew,
// typed out below. A tap anywhere presses soft key 2 ("もどる").
#pragma once

#include <cstdint>

#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

namespace layout {
extern const Layout kSubFormOwnerPartnershipUp;
}

class SubFormOwnerPartnershipUp : public LayoutScreen {
 public:
  enum FIELD : int16_t { BUILDING_NAME, OWNER_IMG_ID };
  enum TimeLineEventId : int32_t { NONE_ID = -1, p1 = 0, p2 = 1, MAX_ID = 2 };
  static constexpr int32_t kMessage = 7;

  SubFormOwnerPartnershipUp();

  String buildingName_ = MyFormBase::LT(u"0");
  int32_t ownerImgId_ = -1;
};

}  // namespace ardel::game
