// The mission screens' makers by class name.
#include "game/screens/missions/MissionScreens.h"

#include <cstdint>

#include "framework/io/runtime/Log.h"
#include "game/forms/SubForm.h"
#include "game/screens/missions/SubFormAchievement.h"
#include "game/screens/missions/SubFormMedalList.h"
#include "game/screens/missions/SubFormMissionComplete.h"
#include "game/screens/missions/SubFormMissionTop.h"
#include "game/state/Mission.h"
#include "game/state/services/ScreenRegistry.h"

namespace ardel::game {

void RegisterMissionScreens() {
  // The notice of a completed mission (its record id); none, with a logged
  // error, for an id without a mission.
  ScreenRegistry::Register(u"SubFormMissionCompleteSub", [](const ScreenRequest& r) -> ScreenRegistry::FormRef {
    const Mission* mission = r.args.empty() || r.args[0] < INT32_MIN || r.args[0] > INT32_MAX
                                 ? nullptr
                                 : Mission::Get(static_cast<int32_t>(r.args[0]));
    if (!mission) {
      stage::util::Log::HostLog(u"MissionComplete: no mission with this id; no notice");
      return nullptr;
    }
    return SubForm::Create<SubFormMissionCompleteSub>(*mission);
  });
  // The medal list, from the main menu's medal entry.
  ScreenRegistry::Register(u"SubFormMedalListSub", [](const ScreenRequest&) -> ScreenRegistry::FormRef {
    return SubForm::Create<SubFormMedalListSub>();
  });
  // The town hall, from the main menu's town-hall entry and a tap on a
  // town hall.
  ScreenRegistry::Register(u"SubFormMissionTopSub", [](const ScreenRequest&) -> ScreenRegistry::FormRef {
    return SubForm::Create<SubFormMissionTopSub>();
  });
  // The achievements, from the main menu's town-rank entry once unlocked.
  ScreenRegistry::Register(u"SubFormAchievementSub", [](const ScreenRequest&) -> ScreenRegistry::FormRef {
    return SubForm::Create<SubFormAchievementSub>();
  });
}

}  // namespace ardel::game
