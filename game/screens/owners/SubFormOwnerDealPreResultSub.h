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
#pragma once

#include <memory>

#include "game/screens/owners/SubFormOwnerDealPreResult.h"

namespace ardel::game {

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
