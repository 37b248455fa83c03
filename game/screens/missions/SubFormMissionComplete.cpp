// The mission complete notice's generated class: the mission's name bound
// to the layout.
#include "game/screens/missions/SubFormMissionComplete.h"

namespace ardel::game {

SubFormMissionComplete::SubFormMissionComplete()
    : LayoutScreen(layout::kSubFormMissionComplete, SOFT::NONE, SOFT::MODORU) {
  Bind(MISSION_NAME, missionName_);
}

}  // namespace ardel::game
