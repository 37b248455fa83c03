// Registering the game's screens, in the order their town panels stack: the
// HUD's panels first, then the construction screens, whose placement bar
// wraps the HUD's makers.
#include "game/screens/ScreenSetup.h"

#include "game/hud/SubFormMainTopBar.h"
#include "game/hud/SubFormTalk.h"
#include "game/screens/construction/ConstructionScreens.h"
#include "game/screens/facilities/FacilityScreens.h"
#include "game/screens/rewards/SubFormGet.h"
#include "game/screens/visitors/SubFormPreCitizenList.h"
#include "game/screens/visitors/SubFormUIInvite.h"

namespace ardel::game {

void SetUpGameScreens() {
  RegisterRewardScreens();
  InstallTownHud();
  RegisterHudScreens();
  RegisterConstructionScreens();
  RegisterFacilityScreens();
  RegisterVisitorScreens();
  RegisterMoveInScreens();
}

}  // namespace ardel::game
