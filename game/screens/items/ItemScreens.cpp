// The item screens' makers by class name.
#include "game/screens/items/ItemScreens.h"

#include "game/forms/SubForm.h"
#include "game/screens/items/SubFormItemList.h"
#include "game/screens/items/SubFormShop.h"
#include "game/state/services/ScreenRegistry.h"

namespace ardel::game {

namespace {

// The main menu's inventory.
ScreenRegistry::FormRef MakeItemList(const ScreenRequest& r) {
  (void)r;
  return SubForm::Create<SubFormItemListSub>();
}

// The main menu's and the scripts' shop.
ScreenRegistry::FormRef MakeShop(const ScreenRequest& r) {
  (void)r;
  return SubForm::Create<SubFormShopSub>();
}

}  // namespace

void RegisterItemScreens() {
  ScreenRegistry::Register(String(u"SubFormItemListSub"), MakeItemList);
  ScreenRegistry::Register(String(u"SubFormShopSub"), MakeShop);
}

}  // namespace ardel::game
