// The map's share of opening a tapped building.
#include "game/map/MapOpen.h"

#include "game/map/Map.h"
#include "game/state/AppData.h"
#include "game/state/Item.h"
#include "game/state/services/ScriptScreenServices.h"

namespace ardel::game {

namespace {

// Handles a tap by paying at most one reward, clearing the building's finished work before the
// reward screen is pushed.
constexpr int32_t kHarvestCount = 4, kDevelopedCount = 1;

// The index of the player's item of that record, or -1.
int32_t MapOpen_ItemIndex(const ItemData& data) {
  const auto& items = AppData::GetInstance().itemList_;
  // Empty slots are skipped but still counted, so in {null, A, B} item B gives 2.
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i] && items[i]->data_ && items[i]->data_->id_ == data.id_) return static_cast<int32_t>(i);
  }
  return -1;
}

}  // namespace

bool MapOpen::TakeOnTap(const Map& map, MapBuilding& b) {
  if (!b.modelData_ || !b.IsBuilding() || b.IsHouse()) return false;
  const ChipModelData& m = *b.modelData_;
  if (m.HasBuildingTarget()) b.ExecuteReceiveTarget(map);
  if (m.IsModelCategory(ChipModelData::CATEGORY::PLANT_ZONE) && b.IsPlantProgressMax()) {
    // Read before InitPlant empties the plot, since the reward needs the crop's id.
    const int32_t crop = b.plantModelData_->id_;
    b.InitPlant();
    ScriptScreenServices::Get()->PushChipModelReward(crop, kHarvestCount);
    return true;
  }
  if (m.IsModelCategory(ChipModelData::CATEGORY::SCHOOL) && b.itemDevelop_ && b.itemDevelop_->IsProgressMax()) {
    // This copy keeps the item's data alive once the development is dropped.
    const std::shared_ptr<ItemData> item = b.itemDevelop_->data_;
    b.itemDevelop_ = nullptr;
    if (item) ScriptScreenServices::Get()->PushItemReward(MapOpen_ItemIndex(*item), kDevelopedCount);
    return true;
  }
  // Receiving targets alone doesn't count as taking something, so the building's screen may still
  // open.
  return false;
}

}  // namespace ardel::game
