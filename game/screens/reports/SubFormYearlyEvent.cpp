// The yearly report's generated class: its fields bound to the layout, the
// background sized to the view, the sliding points panels and the best bar.
#include "game/screens/reports/SubFormYearlyEvent.h"

namespace ardel::game {

SubFormYearlyEvent::SubFormYearlyEvent() : LayoutScreen(layout::kSubFormYearlyEvent, SOFT::NONE, SOFT::NONE) {
  Bind(YEAR, year_);
  Bind(NAME_LIST, nameList_);
  Bind(RESULT_LIST, resultList_);
  Bind(PTS_LIST, ptsList_);
  Bind(ARW_FRAME, arwFrame_);
  Bind(VIEW_ITEM_LIST, viewItemList_);
  Bind(VIEW_ARROW_LIST, viewArrowList_);
  Bind(POSITION_LIST, positionList_);
  Bind(CURRENT_TOTAL, currentTotal_);
  Bind(IS_BEST_PTS, isBestPts_);
  Bind(VIEW_PREV_BEST, viewPrevBest_);
  Bind(PREV_BEST, prevBest_);
  Bind(PREV_BEST_WIDTH, prevBestWidth_);
}

void SubFormYearlyEvent::OnDrawData(Graphics& g, ElementState& e) {
  (void)g;
  switch (e.def->uid) {
    case 20:  // the whole view, one pixel wider
      e.x = leftX_, e.y = topY_;
      e.drawn.width = GetGameWidth() + 1, e.drawn.height = GetGameHeight();
      break;
    case 22: {  // the points panel, positionList[row] right of its place
      const int32_t row = CurrentRow();
      if (row >= 0 && !positionList_.IsNull() && row < positionList_.Length()) e.x += positionList_[row];
      break;
    }
    case 29: {  // the best bar grows leftward from the panel's right edge
      const auto& panel = Elem(25);
      e.drawn.width = prevBestWidth_;
      e.x = panel.x + panel.drawn.width - prevBestWidth_;
      break;
    }
    default:
      break;
  }
}

}  // namespace ardel::game
