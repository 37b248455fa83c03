// The walk to the deal: the window "移動中" with the scene (the venue's
// picture under the background picture that fades out), the chosen
// resident walking across, stopping to say "がんばります" and walking on,
// and the line that the resident is heading to the venue; an 80-frame
// timeline that may be skipped from frame 28 and closes itself on 79.
#pragma once

#include <memory>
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
    CITIZEN_TOP,
    CITIZEN_ARM_IMG_ID,
    CITIZEN_HEAD_IMG_ID,
    CITIZEN_NAME
  };
  enum TimeLineEventId : int32_t { NONE_ID = -1, wait = 0, walk = 1, MAX_ID = 2 };

  SubFormOwnerDealStart();

  bool viewCitizen_ = false;
  int32_t citizenSebId_ = -1;
  int32_t citizenBodyImgId_ = -1, citizenTop_ = 0, citizenArmImgId_ = -1, citizenHeadImgId_ = -1;
  String citizenName_ = MyFormBase::LT(u"0");
};

// The walk to the deal's rules: the resident's walk sprite and pictures
// taken when made, the wait motion from the `wait` event and the walk again
// from `walk`, the drum roll on the second update, the skip by a tap, SOFT2,
// SELECT or the back key once "次へ" shows, and the jingle stopped on
// finishing. It reports nothing and changes no game state.
class Citizen;

class SubFormOwnerDealStartSub : public SubFormOwnerDealStart {
 public:
  explicit SubFormOwnerDealStartSub(std::shared_ptr<Citizen> citizen);

  bool Update() override;
  bool OnTouch(KeyID keyId) override;
  using SubFormOwnerDealStart::OnTouch;
  void OnFinish() override;
  using SubFormOwnerDealStart::OnFinish;

  std::shared_ptr<Citizen> citizen_;

 protected:
  void OnTimeLineEventId(int32_t eventId) override;
  // The sprite of motion `motionId` for the resident's age.
  void SetMotion(int32_t motionId);
};

}  // namespace ardel::game
