// The construction screens' makers by class name.
#include "game/screens/construction/ConstructionScreens.h"

#include "game/data/BuildingData.h"
#include "game/data/Data.h"
#include "game/forms/SubForm.h"
#include "game/forms/layout/Res.h"
#include "game/map/ChipModel.h"
#include "game/map/Map.h"
#include "game/screens/construction/BuildInfoPanel.h"
#include "game/screens/construction/SubFormBuildingRankUp.h"
#include "game/screens/construction/SubFormBuildingTargetAllComplete.h"
#include "game/screens/construction/SubFormBuildingTargetComplete.h"
#include "game/screens/construction/SubFormChipModelList.h"
#include "game/screens/construction/SubFormNewBuilding.h"
#include "game/screens/construction/SubFormRebuilding.h"
#include "game/screens/construction/SubFormRebuildingList.h"
#include "game/screens/services/ScreenHost.h"
#include "game/state/AppData.h"
#include "game/state/services/ScreenRegistry.h"
#include "game/town/GameForm.h"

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
  // The rebuild screen of the building at (x, y) of map `mapIdx` (the
  // town's map when absent), with the hints added when a fourth argument is
  // 1; none when no rebuild is offered.
  ScreenRegistry::Register(u"SubFormRebuildingSub", [](const ScreenRequest& r) -> ScreenRegistry::FormRef {
    auto [map, building] = ScreenHost::Get()->TappedBuilding(r);
    if (!building) return nullptr;
    const bool hints = r.args.size() > 3 && r.args[3] == 1;
    auto screen = SubForm::Create<SubFormRebuildingSub>(*map, building, hints, r.notice);
    if (screen->rebuildingList_.empty()) return nullptr;
    ScreenHost::PlaySe(Res::RES_SND::SE_CLICK_LOW);
    return screen;
  });
  // The rebuild candidate list of the main menu.
  ScreenRegistry::Register(u"SubFormRebuildingListSub", [](const ScreenRequest&) -> ScreenRegistry::FormRef {
    return SubForm::Create<SubFormRebuildingListSub>();
  });
  // The notice of one achieved target (the type's id, the target's and
  // the result's record ids); none for an unknown type or target.
  ScreenRegistry::Register(u"SubFormBuildingTargetCompleteSub", [](const ScreenRequest& r) -> ScreenRegistry::FormRef {
    if (r.args.size() < 2) return nullptr;
    auto model = ChipModel::GetInstance(static_cast<int32_t>(r.args[0]));
    if (!model || !model->data_) return nullptr;
    const BuildingTargetData* target = Data::GetInstance().buildingTargetData().TryAt(static_cast<int32_t>(r.args[1]));
    if (!target) return nullptr;
    const BuildingTargetResultData* result =
        r.args.size() > 2 && r.args[2] >= 0
            ? Data::GetInstance().buildingTargetResultData().TryAt(static_cast<int32_t>(r.args[2]))
            : nullptr;
    return SubForm::Create<SubFormBuildingTargetCompleteSub>(*model, *target, result);
  });
  // The notice that every target of a type (its id) is achieved.
  ScreenRegistry::Register(
      u"SubFormBuildingTargetAllCompleteSub", [](const ScreenRequest& r) -> ScreenRegistry::FormRef {
        auto model = r.args.empty() ? nullptr : ChipModel::GetInstance(static_cast<int32_t>(r.args[0]));
        if (!model || !model->data_) return nullptr;
        return SubForm::Create<SubFormBuildingTargetAllCompleteSub>(*model);
      });
  // The rank-up of a type (its id) whose rank has just been raised.
  ScreenRegistry::Register(u"SubFormBuildingRankUpSub", [](const ScreenRequest& r) -> ScreenRegistry::FormRef {
    auto model = r.args.empty() ? nullptr : ChipModel::GetInstance(static_cast<int32_t>(r.args[0]));
    if (!model || !model->data_ || !model->HasRank()) return nullptr;
    return SubForm::Create<SubFormBuildingRankUpSub>(*model);
  });
  // The placement display, over whatever town HUD services are installed.
  if (!std::dynamic_pointer_cast<ConstructionTownHud>(Service<TownHudServices>::Installed())) {
    Service<TownHudServices>::Install(std::make_shared<ConstructionTownHud>(Service<TownHudServices>::Installed()));
  }
}

}  // namespace ardel::game
