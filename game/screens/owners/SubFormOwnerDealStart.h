// The walk to the deal: the window "移動中" with the scene (the venue's
// picture under the background picture that fades out), the chosen
// resident walking across, stopping to say "がんばります" and walking on,
// and the line that the resident is heading to the venue; an 80-frame
// timeline that may be skipped from frame 28 and closes itself on 79.
#pragma once

#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

namespace layout {
extern const Layout kSubFormOwnerDealStart;
}

class SubFormOwnerDealStart : public LayoutScreen {
 public:
  enum FIELD : int16_t {
    VIEW_CITIZEN,
    CITIZEN_SEB_ID,
    CITIZEN_BODY_IMG_ID,
    CITIZEN_ARM_IMG_ID,
    CITIZEN_HEAD_IMG_ID,
    CITIZEN_NAME
  };
  enum TimeLineEventId : int32_t { NONE_ID = -1, wait = 0, walk = 1, MAX_ID = 2 };

  SubFormOwnerDealStart();

  bool viewCitizen_ = false;
  int32_t citizenSebId_ = -1;
  int32_t citizenBodyImgId_ = -1, citizenArmImgId_ = -1, citizenHeadImgId_ = -1;
  String citizenName_ = MyFormBase::LT(u"0");
};

}  // namespace ardel::game
