// The notice that a resident candidate likes the town enough to move in: in
// a small window the event picture, where the candidate walks in, the
// caption "新しい住民候補", the balloon "気に入りました" and the message
// asking for a vacant lot. It closes itself at the end of its timeline; a
// tap during its closing wait ends the wait. SubFormPreCitizenSatisfactionMaxSub
// fills the candidate's figure and plays the jingle.
#pragma once

#include <memory>

#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

class PreCitizen;

namespace layout {
extern const Layout kSubFormPreCitizenSatisfactionMax;
}

class SubFormPreCitizenSatisfactionMax : public LayoutScreen {
 public:
  enum TimeLineEventId : int32_t { NONE_ID = -1, wait = 0, MAX_ID = 1 };
  enum FIELD : int16_t { HEAD, BODY, ARM, SEB };
  static constexpr int32_t UID_WALKER = 6, UID_MESSAGE = 15, UID_CAPTION = 7, UID_BALLOON = 18;

  SubFormPreCitizenSatisfactionMax();

  int32_t citizenHeadImgId_ = 0, citizenBodyImgId_ = 0, citizenArmImgId_ = 0;
  int32_t citizenDataId_ = 0;
  int32_t citizenSebId_ = 0;
};

class SubFormPreCitizenSatisfactionMaxSub : public SubFormPreCitizenSatisfactionMax {
 public:
  explicit SubFormPreCitizenSatisfactionMaxSub(const PreCitizen& preCitizen);

  bool Update() override;
  bool OnTouch(KeyID keyId) override;
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormPreCitizenSatisfactionMax::OnTouch(keyId), false; }
  void OnFinish() override;
  using SubFormPreCitizenSatisfactionMax::OnFinish;
  bool OnSelectedScrollList(int32_t id) override {
    return SubFormPreCitizenSatisfactionMax::OnSelectedScrollList(id), false;
  }
};

// Registers "SubFormPreCitizenSatisfactionMaxSub", for the candidate of the
// resident type whose id is the request's first number (nothing opens for
// a type the town keeps no candidate of).
void RegisterSatisfactionMaxScreens();

}  // namespace ardel::game
