// The yearly report's rules: every category's points, arrows and the
// year's total are worked out at construction (the opener reads totalPts_
// at once); the update counts the rows up after the announcement, follows
// the running total against the best, and runs four times as fast while the
// select key or a finger is held. A fresh tap or key after the fix closes
// it. It changes no game state.
#pragma once

#include <cstdint>

#include "framework/base/Array.h"
#include "game/screens/reports/SubFormYearlyEvent.h"

namespace ardel::game {

class SubFormYearlyEventSub : public SubFormYearlyEvent {
 public:
  static constexpr int32_t IDLE_SPAN = 20, APPEAR_SPAN = 20, COUNT_SPAN = 20, ITEM_SPAN = 40, ITEM_INTERVAL = 25;

  SubFormYearlyEventSub();

  bool Update() override;
  bool OnTouchEvent(stage::surface::TouchEvent& e) override;
  bool OnTouch(KeyID keyId) override;
  using SubFormYearlyEvent::OnTouch;
  void OnFinish() override;
  using SubFormYearlyEvent::OnFinish;
  bool OnSelectedScrollList(int32_t id) override { return SubFormEx::OnSelectedScrollList(id), false; }
  // The shared closing of the key and the tap.
  void Touch(bool isButton);

  int32_t itemNum_ = 0;
  Array<int32_t> finalPtsList_;
  int32_t calculationFrame_ = 0;
  bool isNewRecord_ = false;
  int32_t newRecordFrame_ = 0;
  int64_t prevBestOrg_ = 0;
  bool isTouch_ = false;
  bool isFixed_ = false;
  bool canExit_ = false;
  bool canButtonExit_ = false;

 protected:
  void OnTimeLineEventId(int32_t eventId) override;

 private:
  void Step();
  void CountUp();
};

}  // namespace ardel::game
