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

}  // namespace ardel::game
