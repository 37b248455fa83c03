// The yearly report's layout: an announcement panel with a falling title,
// two characters and sparkles, then the report window whose six rows slide
// in and count up their points, the running total in a bar that rises at
// the end, the best total with its bar and a blinking "BEST", and the
// closing balloon. A tap anywhere presses key 0.
#pragma once

#include <cstdint>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

namespace layout {
extern const Layout kSubFormYearlyEvent;
}

class SubFormYearlyEvent : public LayoutScreen {
 public:
  enum FIELD : int16_t {
    YEAR,
    NAME_LIST,
    RESULT_LIST,
    PTS_LIST,
    ARW_FRAME,
    VIEW_ITEM_LIST,
    VIEW_ARROW_LIST,
    POSITION_LIST,
    CURRENT_TOTAL,
    IS_BEST_PTS,
    VIEW_PREV_BEST,
    PREV_BEST,
    PREV_BEST_WIDTH,
  };
  // The timeline's named events.
  enum TimeLineEventId : int32_t { NONE_ID = -1, calculation = 0, calculation_end = 1, fix = 2, MAX_ID = 3 };

  SubFormYearlyEvent();

  int32_t year_ = 0;
  Array<String> nameList_, resultList_;
  Array<int32_t> ptsList_, arwFrame_, positionList_;
  Array<bool> viewItemList_, viewArrowList_;
  int64_t totalPts_ = 0;
  int64_t currentTotal_ = 0;
  bool isBestPts_ = false;
  bool viewPrevBest_ = false;
  int64_t prevBest_ = 0;
  int32_t prevBestWidth_ = 0;

 protected:
  // The tiled background over the whole view, the points panel's slide and
  // the best bar's width.
  void OnDrawData(Graphics& g, ElementState& e) override;
};

// The yearly report's rules: every category's points, arrows and the
// year's total are worked out at construction (the opener reads totalPts_
// at once); the update counts the rows up after the announcement, follows
// the running total against the best, and runs four times as fast while the
// select key or a finger is held. A fresh tap or key after the fix closes
// it. It changes no game state.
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
