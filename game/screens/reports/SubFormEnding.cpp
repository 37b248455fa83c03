// The ending's fields class: its score bound to the layout, and the
// background sized to the view as it draws.
#include "game/screens/reports/SubFormEnding.h"

namespace ardel::game {

SubFormEnding::SubFormEnding() : LayoutScreen(layout::kSubFormEnding, SOFT::NONE, SOFT::NONE) { Bind(SCORE, score_); }

void SubFormEnding::OnDrawData(Graphics& g, ElementState& e) {
  (void)g;
  if (e.def->uid != kBackground) return;
  e.x = leftX_ - 4, e.y = topY_ + 1;
  e.drawn.width = GetGameWidth() + 5, e.drawn.height = GetGameHeight() - 1;
}

}  // namespace ardel::game
