// The building lists' makers by class name.
#include "game/screens/buildings/BuildingScreens.h"

#include "game/forms/SubForm.h"
#include "game/map/Building.h"
#include "game/map/Map.h"
#include "game/screens/buildings/SubFormBuildingList.h"
#include "game/screens/buildings/SubFormBuildingTypeList.h"
#include "game/screens/buildings/SubFormSelectBuildingList.h"
#include "game/screens/services/ScreenHost.h"
#include "game/state/services/ScreenRegistry.h"
#include "game/town/GameForm.h"

namespace ardel::game {

void RegisterBuildingScreens() {
  // The bare building list layout of the form editor's id.
  SubFormEx::RegisterFormEditor(static_cast<int32_t>(SubFormEx::FORM_EDITOR::BuildingList),
                                [] { return SubForm::Create<SubFormBuildingList>(); });
  // The categories of the main menu's "建物一覧".
  ScreenRegistry::Register(u"SubFormBuildingTypeListSub", [](const ScreenRequest&) -> ScreenRegistry::FormRef {
    return SubForm::Create<SubFormBuildingTypeListSub>();
  });
  // The choice between the buildings at the base cells (x, y pairs, front
  // first) of the town's map; the chosen one opens as if tapped alone.
  // None for fewer than two buildings found.
  ScreenRegistry::Register(u"SubFormSelectBuildingListSub", [](const ScreenRequest& r) -> ScreenRegistry::FormRef {
    auto town = ScreenHost::Get()->TownForm();
    if (!town || !town->map_) return nullptr;
    std::vector<std::shared_ptr<MapBuilding>> list;
    for (size_t i = 0; i + 1 < r.args.size(); i += 2) {
      if (auto b = town->map_->FindBuilding(static_cast<int32_t>(r.args[i]), static_cast<int32_t>(r.args[i + 1])))
        list.push_back(b);
    }
    if (list.size() < 2) return nullptr;
    std::weak_ptr<GameForm> weak = town;
    return SubForm::Create<SubFormSelectBuildingListSub>(std::move(list), [weak](std::shared_ptr<MapBuilding> b) {
      if (auto t = weak.lock(); t && b) t->ExecuteTouchEventBuilding(b);
    });
  });
}

}  // namespace ardel::game
