// Opening a tapped building: the rebuilding screen when the building can be
// rebuilt and the map offers a rebuild, else what the map takes (targets
// reached, a ripe crop, a finished item), else the screen of its kind, each
// made by its class name through the screen registry with the building's
// base cell and map; where no screen is registered the tap opens nothing.
// Several buildings under the cursor are offered in the building list.
#include "game/map/Map.h"
#include "game/map/MapOpen.h"
#include "game/state/AppData.h"
#include "game/state/services/ScreenRegistry.h"
#include "game/town/GameForm.h"

namespace ardel::game {

namespace {

using CATEGORY = ChipModelData::CATEGORY;

// The class name of the screen a building of that kind opens.
String ScreenOf(const MapBuilding& b) {
  const ChipModelData& m = *b.modelData_;
  if (b.IsBuilding() && !b.IsHouse()) {
    if (m.IsModelCategory(CATEGORY::WEDDING_HALL)) return u"SubFormWeddingInfoSub";
    if (m.IsModelCategory(CATEGORY::PLANT_ZONE)) return u"SubFormPlantZoneSub";
    if (m.IsModelCategory(CATEGORY::SCHOOL)) return u"SubFormItemDevelopListSub";
    if (m.IsModelCategory(CATEGORY::REAL_ESTATE)) return u"SubFormRealStateSub";
    if (m.IsModelCategory(CATEGORY::VACANT)) return u"SubFormChipModelInfoSub";
    if (m.IsModelCategory(CATEGORY::YAKUBA)) return u"SubFormMissionTopSub";
    if (m.IsModelCategory(CATEGORY::MAIL_BOX)) return u"SubFormAllCitizenRequestListSub";
    return u"SubFormBuildingInfoSub";
  }
  if (b.IsHouse()) return b.IsEmpty() ? u"SubFormPreCitizenListSub" : u"SubFormHouseSub";
  return u"SubFormChipModelInfoSub";
}

}  // namespace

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
    if (offered && ScreenRegistry::MakeAndPush(ScreenRequest{u"SubFormRebuildingSub", where, String()}) != nullptr) {
      return true;
    }
  }
  // The map takes what the building has to hand over first.
  if (MapOpen::TakeOnTap(*map_, building))
    return true;
  std::vector<int64_t> args = where;
  // The residents' request list opens on its post page.
  if (building.modelData_->IsModelCategory(CATEGORY::MAIL_BOX)) args.push_back(1);
  return ScreenRegistry::MakeAndPush(ScreenRequest{ScreenOf(building), args, String()}) != nullptr;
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
    if (ScreenRegistry::MakeAndPush(ScreenRequest{u"SubFormSelectBuildingListSub", cells, String()}) == nullptr &&
        !list.empty() && chosen) {
      chosen(list.front());
    }
  };
}

}  // namespace ardel::game
