// The race screen's fields class: its fields bound to the layout and the
// box's drawing hooks.
#include "game/screens/contests/SubFormMarathonExecuted.h"

namespace ardel::game {

SubFormMarathonExecuted::SubFormMarathonExecuted() : LayoutScreen(layout::kSubFormMarathonExecuted) {
  using Self = SubFormMarathonExecuted;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {CITIZEN_NAME, &Self::citizenName_},
      {CITIZEN_HEAD_IMG_ID, &Self::citizenHeadImgId_},
      {TEXT_LIST, &Self::textList_},
      {TEXT_COLOR_LIST, &Self::textColorList_},
      {VIEW_CITIZEN_LIST, &Self::viewCitizenList_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

// The box is drawn (white, clipping): the race goes inside it.
void SubFormMarathonExecuted::OnDrawElement(Graphics& g, ElementState& e) {
  if (e.def->uid != BOX) return;
  OnDrawBox(g, e.x, e.y);
  OnDrawBox(ModelDrawData{&g, e.x, e.y, BOX_WIDTH, BOX_HEIGHT, -1, -1, -1, 0, 1.0f});
}

}  // namespace ardel::game
