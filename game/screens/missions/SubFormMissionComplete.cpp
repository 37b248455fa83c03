// The mission complete notice's fields class: the mission's name bound
// to the layout.
#include "game/screens/missions/SubFormMissionComplete.h"

namespace ardel::game {

SubFormMissionComplete::SubFormMissionComplete()
    : LayoutScreen(layout::kSubFormMissionComplete, SOFT::NONE, SOFT::MODORU) {
  using Self = SubFormMissionComplete;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {MISSION_NAME, &Self::missionName_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

}  // namespace ardel::game
