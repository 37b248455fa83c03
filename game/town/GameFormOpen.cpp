// Opening a tapped building: the rebuilding screen when the building can be
// rebuilt and the map offers a rebuild, else the map's opening of the
// building (its targets, a ripe crop or a finished item, else the screen of
// its kind), each screen made by its class name with the building's base
// cell and map; where no screen is registered the tap opens nothing.
// Several buildings under the cursor are offered in the building list.
#include "game/map/Map.h"
#include "game/state/AppData.h"
#include "game/state/ScreenOpenings.h"
#include "game/state/services/ScreenRegistry.h"
#include "game/town/GameForm.h"

namespace ardel::game {

bool GameForm::OpenBuildingScreen(MapBuilding& building) {
  if (map_ == nullptr || building.pos_ == nullptr || building.modelData_ == nullptr) return false;
  if (building.modelData_->type_ == ChipModelData::TYPE::SLOPE) return false;
  const std::vector<int64_t> where = {building.pos_->X, building.pos_->Y, mapIdx_};
  if (building.isPossibleRebuilding_) {
    building.informRebuildMark_ = 1;
    bool offered = false;
    for (const auto& [rebuild, possible] : map_->GetRebuildingList(&building, *building.modelData_, false)) {
      offered = offered || (rebuild != nullptr && possible);
    }
    if (offered && ScreenRegistry::MakeAndPush(RebuildingScreen(where)) != nullptr) {
      return true;
    }
  }
  return Map::ExecuteTouchEvent(*this, *map_, building);
}

void GameForm::InstallBuildingHooks() {
  openBuilding_ = [this](MapBuilding& b) { return OpenBuildingScreen(b); };
  selectBuilding_ = [](std::vector<std::shared_ptr<MapBuilding>> list,
                       std::function<void(std::shared_ptr<MapBuilding>)> chosen) {
    // The list screen gets the base cells front first; without it the
    // front building opens.
    std::vector<int64_t> cells;
    for (const auto& b : list) {
      if (b != nullptr && b->pos_ != nullptr) cells.insert(cells.end(), {b->pos_->X, b->pos_->Y});
    }
    if (ScreenRegistry::MakeAndPush(SelectBuildingListScreen(cells)) == nullptr && !list.empty() && chosen) {
      chosen(list.front());
    }
  };
}

}  // namespace ardel::game
