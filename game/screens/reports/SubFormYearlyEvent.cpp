// The yearly report's fields class: its fields bound to the layout, the
// background sized to the view, the sliding points panels and the best bar.
#include "game/screens/reports/SubFormYearlyEvent.h"

namespace ardel::game {

SubFormYearlyEvent::SubFormYearlyEvent() : LayoutScreen(layout::kSubFormYearlyEvent, SOFT::NONE, SOFT::NONE) {
  using Self = SubFormYearlyEvent;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {YEAR, &Self::year_},
      {NAME_LIST, &Self::nameList_},
      {RESULT_LIST, &Self::resultList_},
      {PTS_LIST, &Self::ptsList_},
      {ARW_FRAME, &Self::arwFrame_},
      {VIEW_ITEM_LIST, &Self::viewItemList_},
      {VIEW_ARROW_LIST, &Self::viewArrowList_},
      {POSITION_LIST, &Self::positionList_},
      {CURRENT_TOTAL, &Self::currentTotal_},
      {IS_BEST_PTS, &Self::isBestPts_},
      {VIEW_PREV_BEST, &Self::viewPrevBest_},
      {PREV_BEST, &Self::prevBest_},
      {PREV_BEST_WIDTH, &Self::prevBestWidth_},
  };
  // clang-format on
  BindFields(*this, kFields);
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
