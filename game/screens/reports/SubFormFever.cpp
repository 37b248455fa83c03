// The fever notice's fields class: its start text bound to the layout,
// and the bob of "FEVER".
#include "game/screens/reports/SubFormFever.h"

#include <cmath>

#include "game/forms/ScreenArith.h"

namespace ardel::game {

SubFormFever::SubFormFever() : LayoutScreen(layout::kSubFormFever, SOFT::NONE, SOFT::NONE) {
  using Self = SubFormFever;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {START_TEXT, &Self::startText_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

// Its place plus 4 sin(frame counter x pi / 20).
void SubFormFever::OnDrawData(Graphics& g, ElementState& e) {
  (void)g;
  if (e.def->uid != 4) return;
  e.y += ScreenInt(4 * std::sin(static_cast<double>(e.frameAmplitude) * 3.14159265358979323846 / 20));
}

}  // namespace ardel::game
