// The construction screens' makers by class name.
#include "game/screens/construction/ConstructionScreens.h"

#include "game/forms/SubForm.h"
#include "game/map/ChipModel.h"
#include "game/screens/construction/BuildInfoPanel.h"
#include "game/screens/construction/SubFormChipModelListSub.h"
#include "game/screens/construction/SubFormNewBuildingSub.h"
#include "game/state/services/ScreenRegistry.h"

namespace ardel::game {

void RegisterConstructionScreens() {
  ScreenRegistry::Register(u"SubFormChipModelListSub", [](const ScreenRequest&) -> ScreenRegistry::FormRef {
    return SubForm::Create<SubFormChipModelListSub>();
  });
  // The celebration of a type's first finished building (the type's id).
  ScreenRegistry::Register(u"SubFormNewBuildingSub", [](const ScreenRequest& r) -> ScreenRegistry::FormRef {
    auto model = r.args.empty() ? nullptr : ChipModel::GetInstance(static_cast<int32_t>(r.args[0]));
    if (!model || !model->data_) return nullptr;
    return SubForm::Create<SubFormNewBuildingSub>(*model);
  });
  // The placement display, over whatever town HUD services are installed.
  if (!std::dynamic_pointer_cast<ConstructionTownHud>(Service<TownHudServices>::Installed())) {
    Service<TownHudServices>::Install(std::make_shared<ConstructionTownHud>(Service<TownHudServices>::Installed()));
  }
}

}  // namespace ardel::game
