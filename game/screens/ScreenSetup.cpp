// Registering the game's screens, in the order their town panels stack: the
// HUD's panels first, then the construction screens, whose placement bar
// wraps the HUD's makers.
#include "game/screens/ScreenSetup.h"

#include "game/hud/SubFormMainTopBar.h"
#include "game/hud/SubFormTalk.h"
#include "game/screens/buildings/BuildingScreens.h"
#include "game/screens/construction/ConstructionScreens.h"
#include "game/screens/contests/ContestScreens.h"
#include "game/screens/facilities/FacilityScreens.h"
#include "game/screens/items/ItemScreens.h"
#include "game/screens/meetings/MeetingScreens.h"
#include "game/screens/missions/MissionScreens.h"
#include "game/screens/owners/OwnerScreens.h"
#include "game/screens/reports/ReportScreens.h"
#include "game/screens/requests/RequestScreens.h"
#include "game/screens/residents/ResidentScreens.h"
#include "game/screens/rewards/SubFormGet.h"
#include "game/screens/standing/StandingScreens.h"
#include "game/screens/visitors/SubFormPreCitizenList.h"
#include "game/screens/visitors/SubFormUIInvite.h"
#include "game/screens/weddings/WeddingScreens.h"

namespace ardel::game {

// Runs the set-up of each screen group in one fixed sequence, with no result and no guard against
// a second call. The HUD is installed before the construction group, which needs the HUD's makers
// in place to wrap them. A new group that wraps another's makers has to come after it in the same
// way.
void SetUpGameScreens() {
  RegisterRewardScreens();
  InstallTownHud();
  RegisterHudScreens();
  RegisterConstructionScreens();
  RegisterWeddingScreens();
  RegisterFacilityScreens();
  RegisterVisitorScreens();
  // This step only stores makers. The choice between buildings looks up the town form when a
  // request arrives, so no town has to exist yet.
  RegisterBuildingScreens();
  RegisterMeetingScreens();
  RegisterReportScreens();
  RegisterStandingScreens();
  RegisterItemScreens();
  RegisterOwnerScreens();
  RegisterMoveInScreens();
  RegisterContestScreens();
  RegisterMissionScreens();
  RegisterResidentScreens();
  RegisterRequestScreens();
}

}  // namespace ardel::game
