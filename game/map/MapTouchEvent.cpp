// Opening a building the player touched: a facility first receives the
// targets its type has reached and hands over a ripe crop or a finished item
// (MapOpen); otherwise the screen of the building's kind is made by its
// class name with the building's base cell and map and pushed just above
// the form that asked.
#include "framework/form/FormBase.h"
#include "game/map/Map.h"
#include "game/map/MapOpen.h"
#include "game/state/services/ScreenRegistry.h"

namespace ardel::game {

using CATEGORY = ChipModelData::CATEGORY;

String Map::TouchScreenOf(const Building& b) {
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

bool Map::ExecuteTouchEvent(stage::form::FormBase& form, Map& map, Building& building) {
  if (building.pos_ == nullptr || building.modelData_ == nullptr) return false;
  if (building.modelData_->type_ == ChipModelData::TYPE::SLOPE) return false;
  // A facility receives its targets first; a ripe crop or a finished item
  // is taken instead of opening the screen.
  if (MapOpen::TakeOnTap(map, building)) return true;
  std::vector<int64_t> args = {building.pos_->X, building.pos_->Y, IndexOf(&map)};
  // The residents' request list opens on its post page.
  if (building.modelData_->IsModelCategory(CATEGORY::MAIL_BOX)) args.push_back(1);
  const String name = TouchScreenOf(building);
  const ScreenRegistry::FormRef screen = ScreenRegistry::Make(ScreenRequest{name, std::move(args), String()});
  if (screen == nullptr) return false;
  form.Push(screen);
  return true;
}

}  // namespace ardel::game
