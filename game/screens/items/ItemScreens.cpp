// The item screens' makers by class name.
#include "game/screens/items/ItemScreens.h"

#include "game/forms/SubForm.h"
#include "game/screens/items/SubFormItemList.h"
#include "game/state/services/ScreenRegistry.h"

namespace ardel::game {

namespace {

// The main menu's inventory.
ScreenRegistry::FormRef MakeItemList(const ScreenRequest& r) {
  (void)r;
  return SubForm::Create<SubFormItemListSub>();
}

}  // namespace

void RegisterItemScreens() {
  ScreenRegistry::Register(String(u"SubFormItemListSub"), MakeItemList);
}

}  // namespace ardel::game
