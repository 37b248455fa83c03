// The wedding preparation notice: "<0>と<1>が\n結婚式の準備を始めました" over
// the couple in front of the wedding hall, with floating hearts, two
// balloons and a jingle. It changes nothing; a tap anywhere, the select key
// or back closes it once it has been shown for 30 updates.
#pragma once

#include <cstdint>

#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

class Citizen;

namespace layout {
extern const Layout kSubFormWedding;
}

class SubFormWedding : public LayoutScreen {
 public:
  enum TimeLineEventId : int32_t { NONE_ID = -1, MAX_ID = 0 };
  enum FIELD : int16_t {
    CITIZEN_NAME,
    PARTNER_NAME,
    CITIZEN_SEB,
    PARTNER_SEB,
    CITIZEN_HEAD,
    CITIZEN_ARM,
    CITIZEN_BODY,
    CITIZEN_TOP,
    PARTNER_HEAD,
    PARTNER_ARM,
    PARTNER_BODY,
    PARTNER_TOP,
    HALL_SEB,
    HALL_IMG,
  };
  SubFormWedding();

  String citizenName_ = MyFormBase::LT(u"0"), partnerName_ = MyFormBase::LT(u"0");
  int32_t citizenSebId_ = -1, partnerSebId_ = -1;
  int32_t citizenHeadImgId_ = -1, citizenArmImgId_ = -1, citizenBodyImgId_ = -1, citizenTop_ = 0;
  int32_t partnerHeadImgId_ = -1, partnerArmImgId_ = -1, partnerBodyImgId_ = -1, partnerTop_ = 0;
  // The wedding hall's picture.
  int32_t hallSebId_ = -1, hallImgId_ = -1;
};

class SubFormWeddingSub : public SubFormWedding {
 public:
  // Updates the notice is shown before it may close.
  static constexpr int32_t EXIT_UPDATES = 30;

  SubFormWeddingSub(const Citizen& citizen, const Citizen& partner);
  bool Update() override;
  bool OnTouch(KeyID keyId) override;
  using SubFormWedding::OnTouch;
  void OnFinish() override;
  using SubFormWedding::OnFinish;

  bool canExit_ = false;
};

}  // namespace ardel::game
