// The deal decision roulette: the window "オーナー" with the satisfaction
// gauge and its percentage, the pointer swinging above it, the scene where
// the owner paces and ponders with a balloon, the line that the owner seems
// to hesitate (not after a full gauge) and the negotiator's portrait with
// its thought. Frame 0 holds while the rules swing the pointer; frame 1
// shows the owner facing front with "次へ" for 40 frames; frame 2 closes.
#pragma once

#include <cstdint>

#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

namespace layout {
extern const Layout kSubFormOwnerDealPreResult;
}

class SubFormOwnerDealPreResult : public LayoutScreen {
 public:
  enum FIELD : int16_t {
    OWNER_IMG_ID,
    SATISFACTION_GAUGE,
    SATISFACTION,
    CITIZEN_ARM_IMG_ID,
    CITIZEN_BODY_IMG_ID,
    CITIZEN_HEAD_IMG_ID,
    OWNER_FUKIDASHI,
    VIEW_OWNER_FUKIDASHI,
    CITIZEN_SEB_ID,
    IS_CONFIRMED,
    VIEW_ARROW
  };
  enum TimeLineEventId : int32_t {
    NONE_ID = -1,
    p1 = 0,
    p2 = 1,
    end = 2,
    game = 3,
    game_end = 4,
    nogame = 5,
    MAX_ID = 6
  };
  static constexpr int32_t kScene = 19, kOwner = 4, kGauge = 27, kArrow = 14;

  SubFormOwnerDealPreResult();

  int32_t ownerImgId_ = -1;
  float satisfactionGauge_ = 0;
  int32_t satisfaction_ = 0;
  int32_t satisfactionMax_ = 100;
  int32_t citizenArmImgId_ = -1, citizenBodyImgId_ = -1, citizenHeadImgId_ = -1;
  int32_t ownerPositionX_ = 0;
  int32_t arrowPositionX_ = 0;
  String ownerFukidashi_ = MyFormBase::LT(u"0");
  bool viewOwnerFukidashi_ = false;
  int32_t ownerFlip_ = 0;
  int32_t citizenSebId_ = -1;
  bool isConfirmed_ = false;
  bool viewArrow_ = false;

 protected:
  // The gauge's fill in thousandths (the gauges read an integer).
  int32_t gaugePermille_ = 0;
  // The owner stands at ownerPositionX_ in the scene, mirrored by
  // ownerFlip_; the pointer at arrowPositionX_ along the gauge.
  void OnDrawData(Graphics& g, ElementState& e) override;
};

}  // namespace ardel::game
