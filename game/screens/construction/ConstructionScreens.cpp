// The construction screens' makers by class name.
#include "game/screens/construction/ConstructionScreens.h"

#include "game/forms/SubForm.h"
#include "game/screens/construction/BuildInfoPanel.h"
#include "game/screens/construction/SubFormChipModelListSub.h"
#include "game/state/services/ScreenRegistry.h"

namespace ardel::game {

void RegisterConstructionScreens() {
  ScreenRegistry::Register(u"SubFormChipModelListSub", [](const ScreenRequest&) -> ScreenRegistry::FormRef {
    return SubForm::Create<SubFormChipModelListSub>();
  });
  // The placement display, over whatever town HUD services are installed.
  if (!std::dynamic_pointer_cast<ConstructionTownHud>(Service<TownHudServices>::Installed())) {
    Service<TownHudServices>::Install(std::make_shared<ConstructionTownHud>(Service<TownHudServices>::Installed()));
  }
}

}  // namespace ardel::game
