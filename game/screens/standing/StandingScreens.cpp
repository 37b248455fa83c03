// The town standing screens' makers by class name.
#include "game/screens/standing/StandingScreens.h"

#include "game/forms/SubForm.h"
#include "game/screens/standing/StandingTownHud.h"
#include "game/screens/standing/SubFormTownInfo.h"
#include "game/screens/standing/SubFormTownRank.h"
#include "game/state/services/ScreenRegistry.h"

namespace ardel::game {

void RegisterStandingScreens() {
  // The town information of the main menu.
  ScreenRegistry::Register(u"SubFormTownInfoSub", [](const ScreenRequest&) -> ScreenRegistry::FormRef {
    return SubForm::Create<SubFormTownInfoSub>();
  });
  // The town rank screen: with the apply button from the main menu (1),
  // without it from the event scripts (0).
  ScreenRegistry::Register(u"SubFormTownRankSub", [](const ScreenRequest& r) -> ScreenRegistry::FormRef {
    return SubForm::Create<SubFormTownRankSub>(!r.args.empty() && r.args[0] == 1);
  });
  // The town-rank-up report, over whatever town HUD services are installed.
  if (!std::dynamic_pointer_cast<StandingTownHud>(Service<TownHudServices>::Installed())) {
    Service<TownHudServices>::Install(std::make_shared<StandingTownHud>(Service<TownHudServices>::Installed()));
  }
}

}  // namespace ardel::game
