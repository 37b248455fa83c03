// The deal decision roulette: the window "オーナー" with the satisfaction
// gauge and its percentage, the pointer swinging above it, the scene where
// the owner paces and ponders with a balloon, the line that the owner seems
// to hesitate (not after a full gauge) and the negotiator's portrait with
// its thought. Frame 0 holds while the rules swing the pointer; frame 1
// shows the owner facing front with "次へ" for 40 frames; frame 2 closes.
#pragma once

#include <cstdint>

#include <memory>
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
    CITIZEN_TOP,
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
  int32_t citizenArmImgId_ = -1, citizenBodyImgId_ = -1, citizenTop_ = 0, citizenHeadImgId_ = -1;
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

// The deal decision roulette's rules: it shows the decision it is given and
// decides nothing. The stop phase is worked out when made (the arc sine of
// the decision value on the gauge's scale, from one side or the other by
// one draw of the shared generator, with one or two extra swings by a
// second draw for a gauge strictly between 40 and 60 %); after a 10-frame
// wait the pointer swings one sine period every 33 thinking frames with the
// owner swaying in step (or, after a full gauge, the owner ponders 40
// frames mirrored), stops there with the buzzer and the owner's last line,
// and "次へ" (SELECT, SOFT2, BACK or a tap) then ends the 40-frame wait.
// Holding the screen or SELECT runs four steps a frame. The drumroll plays
// on the second update; the town's music comes back on finishing.
class Citizen;
class Owner;

class SubFormOwnerDealPreResultSub : public SubFormOwnerDealPreResult {
 public:
  static constexpr int32_t ANGLE_SPEED = 11;
  static constexpr int32_t PERIOD_FRAMES = (360 + ANGLE_SPEED - 1) / ANGLE_SPEED;
  // Entries of the balloon record Deal_PreResult.
  static constexpr int32_t TEXT_FULL = 0, TEXT_PONDER = 1, TEXT_CLOSE_CALL = 2, TEXT_STOPPED = 3;

  SubFormOwnerDealPreResultSub(const Owner& owner, std::shared_ptr<Citizen> citizen, int32_t satisfaction,
                               int32_t satisfactionMax, int32_t decisionValue);

  bool Update() override;
  bool OnTouchEvent(stage::surface::TouchEvent& e) override;
  bool OnTouch(KeyID keyId) override;
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormOwnerDealPreResult::OnTouch(keyId), false; }
  void OnFinish() override;
  using SubFormOwnerDealPreResult::OnFinish;

  // The balloon record's entry `index` (empty when it has none).
  static String PreResultText(int32_t index);

  int32_t thinkingFrame_ = 0;
  int32_t thinkingWait_ = 0;
  int32_t targetAngle_ = 0;
  int32_t targetFrame_ = 0;
  bool isTouch_ = false;

 private:
  void Step();
};

}  // namespace ardel::game
