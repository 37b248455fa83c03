// The construction screens' makers by class name.
#include "game/screens/construction/ConstructionScreens.h"

#include "game/forms/SubForm.h"
#include "game/screens/construction/SubFormChipModelListSub.h"
#include "game/state/services/ScreenRegistry.h"

namespace ardel::game {

void RegisterConstructionScreens() {
  ScreenRegistry::Register(u"SubFormChipModelListSub", [](const ScreenRequest&) -> ScreenRegistry::FormRef {
    return SubForm::Create<SubFormChipModelListSub>();
  });
}

}  // namespace ardel::game
