// The race screen's generated class: its fields bound to the layout and the
// box's drawing hooks.
#include "game/screens/contests/SubFormMarathonExecuted.h"

namespace ardel::game {

SubFormMarathonExecuted::SubFormMarathonExecuted() : LayoutScreen(layout::kSubFormMarathonExecuted) {
  Bind(CITIZEN_NAME, citizenName_);
  Bind(CITIZEN_HEAD_IMG_ID, citizenHeadImgId_);
  Bind(TEXT_LIST, textList_);
  Bind(TEXT_COLOR_LIST, textColorList_);
  Bind(VIEW_CITIZEN_LIST, viewCitizenList_);
}

// The box is drawn (white, clipping): the race goes inside it.
void SubFormMarathonExecuted::OnDrawElement(Graphics& g, ElementState& e) {
  if (e.def->uid != BOX) return;
  OnDrawBox(g, e.x, e.y);
  OnDrawBox(ModelDrawData{&g, e.x, e.y, BOX_WIDTH, BOX_HEIGHT, -1, -1, -1, 0, 1.0f});
}

}  // namespace ardel::game
