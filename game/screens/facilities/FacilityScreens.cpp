// The facility information screens' makers by class name: the building
// information of the facility at (x, y) of map `mapIdx` (the town's map
// when absent), made as a tap on the facility asks for it, the house
// screen of the occupied house there, the information of a vacant lot, a
// nature object or a decoration, the tree nursery and the real-estate
// office there; and, by the main menu and the town, the combination list
// and the tourist information.
#include "game/screens/facilities/FacilityScreens.h"

#include <utility>
#include <vector>

#include "framework/io/runtime/Log.h"
#include "game/forms/SubForm.h"
#include "game/map/Building.h"
#include "game/map/ChipModel.h"
#include "game/map/Map.h"
#include "game/screens/facilities/SubFormBuildingInfo.h"
#include "game/screens/facilities/SubFormChipModelInfo.h"
#include "game/screens/facilities/SubFormHouse.h"
#include "game/screens/facilities/SubFormMatchingList.h"
#include "game/screens/facilities/SubFormPlantZone.h"
#include "game/screens/facilities/SubFormRealState.h"
#include "game/screens/facilities/SubFormTouristInfo.h"
#include "game/screens/services/ScreenHost.h"
#include "game/state/services/ScreenRegistry.h"

namespace ardel::game {

void RegisterFacilityScreens() {
  ScreenRegistry::Register(u"SubFormBuildingInfoSub", [](const ScreenRequest& r) -> ScreenRegistry::FormRef {
    auto [map, building] = ScreenHost::Get()->TappedBuilding(r);
    if (!building || !building->modelData_) return nullptr;
    if (!building->GetChipModel()) {
      stage::util::Log::HostLog(u"BuildingInfo: the facility's type is missing from the tables");
      return nullptr;
    }
    auto screen = SubForm::Create<SubFormBuildingInfoSub>(building, nullptr);
    if (!screen->HasFacility()) return nullptr;
    return screen;
  });
  // The occupied house at (x, y), paging through every map's occupied houses.
  ScreenRegistry::Register(u"SubFormHouseSub", [](const ScreenRequest& r) -> ScreenRegistry::FormRef {
    auto [map, building] = ScreenHost::Get()->TappedBuilding(r);
    if (!building || !building->IsHouse() || building->IsEmpty()) return nullptr;
    return SubForm::Create<SubFormHouseSub>(map, SubFormHouseSub::OccupiedHouses(), building);
  });
  // The vacant lot, nature object, decoration or other object at (x, y),
  // paging through the town's objects of its kind.
  ScreenRegistry::Register(u"SubFormChipModelInfoSub", [](const ScreenRequest& r) -> ScreenRegistry::FormRef {
    auto [map, building] = ScreenHost::Get()->TappedBuilding(r);
    if (!building || !building->modelData_) return nullptr;
    return SubForm::Create<SubFormChipModelInfoSub>(SubFormChipModelInfoSub::ListFor(building), building);
  });
  // The tree nursery at (x, y), paging through the town's nurseries.
  ScreenRegistry::Register(u"SubFormPlantZoneSub", [](const ScreenRequest& r) -> ScreenRegistry::FormRef {
    auto [map, building] = ScreenHost::Get()->TappedBuilding(r);
    if (!building || !building->modelData_ ||
        !building->modelData_->IsModelCategory(ChipModelData::CATEGORY::PLANT_ZONE))
      return nullptr;
    return SubForm::Create<SubFormPlantZoneSub>(SubFormPlantZoneSub::Nurseries(), building);
  });
  // The real-estate office at (x, y), listing its map's backup households.
  ScreenRegistry::Register(u"SubFormRealStateSub", [](const ScreenRequest& r) -> ScreenRegistry::FormRef {
    auto [map, building] = ScreenHost::Get()->TappedBuilding(r);
    if (!building || !building->modelData_) return nullptr;
    return SubForm::Create<SubFormRealStateSub>(building, map);
  });
  // The combination list, from the main menu.
  ScreenRegistry::Register(u"SubFormMatchingListSub", [](const ScreenRequest&) -> ScreenRegistry::FormRef {
    return SubForm::Create<SubFormMatchingListSub>();
  });
  // The tourist information: from the main menu without a type, from the
  // town with the type whose first building was just completed.
  ScreenRegistry::Register(u"SubFormTouristInfoSub", [](const ScreenRequest& r) -> ScreenRegistry::FormRef {
    std::shared_ptr<ChipModel> model;
    if (!r.args.empty()) {
      model = ChipModel::GetInstance(static_cast<int32_t>(r.args[0]));
      if (model == nullptr) stage::util::Log::HostLog(u"TouristInfo: the completed type is missing from the tables");
    }
    return SubForm::Create<SubFormTouristInfoSub>(model);
  });
}

ScreenRequest BuildingInfoScreen(std::vector<int64_t> where) {
  return ScreenRequest{u"SubFormBuildingInfoSub", std::move(where), String()};
}

}  // namespace ardel::game
