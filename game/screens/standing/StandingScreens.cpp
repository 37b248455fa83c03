// The town standing screens' makers by class name.
#include "game/screens/standing/StandingScreens.h"

#include "game/forms/SubForm.h"
#include "game/map/Building.h"
#include "game/map/Map.h"
#include "game/screens/services/ScreenHost.h"
#include "game/screens/standing/StandingTownHud.h"
#include "game/screens/standing/SubFormAreaBonus.h"
#include "game/screens/standing/SubFormRanking.h"
#include "game/screens/standing/SubFormRankingList.h"
#include "game/screens/standing/SubFormTownInfo.h"
#include "game/screens/standing/SubFormTownRank.h"
#include "game/state/AppData.h"
#include "game/state/services/ScreenRegistry.h"
#include "game/town/GameForm.h"

namespace ardel::game {

void RegisterStandingScreens() {
  // The town information of the main menu.
  ScreenRegistry::Register(u"SubFormTownInfoSub", [](const ScreenRequest&) -> ScreenRegistry::FormRef {
    return SubForm::Create<SubFormTownInfoSub>();
  });
  // The land-price ranking of the event scripts.
  ScreenRegistry::Register(u"SubFormRankingSub", [](const ScreenRequest&) -> ScreenRegistry::FormRef {
    return SubForm::Create<SubFormRankingSub>();
  });
  // The ranking tier list: browsed (a negative id, or none) or played after
  // the tier of that id was won.
  ScreenRegistry::Register(u"SubFormRankingListSub", [](const ScreenRequest& r) -> ScreenRegistry::FormRef {
    return SubForm::Create<SubFormRankingListSub>(r.args.empty() ? -1 : static_cast<int32_t>(r.args[0]));
  });
  // The town rank screen: with the apply button from the main menu (1),
  // without it from the event scripts (0).
  ScreenRegistry::Register(u"SubFormTownRankSub", [](const ScreenRequest& r) -> ScreenRegistry::FormRef {
    return SubForm::Create<SubFormTownRankSub>(!r.args.empty() && r.args[0] == 1);
  });
  // The area bonus breakdown of the building at (x, y) of map `mapIdx` (the
  // town's map when absent or -1); none without a building there.
  ScreenRegistry::Register(u"SubFormAreaBonusSub", [](const ScreenRequest& r) -> ScreenRegistry::FormRef {
    auto [map, building] = ScreenHost::Get()->TappedBuilding(r);
    if (!building) return nullptr;
    return SubForm::Create<SubFormAreaBonusSub>(map, building);
  });
  // The town-rank-up report, over whatever town HUD services are installed.
  if (!std::dynamic_pointer_cast<StandingTownHud>(Service<TownHudServices>::Installed())) {
    Service<TownHudServices>::Install(std::make_shared<StandingTownHud>(Service<TownHudServices>::Installed()));
  }
}

ScreenRequest RankingListScreen(int64_t rankingId) {
  return ScreenRequest{u"SubFormRankingListSub", {rankingId}, String()};
}

}  // namespace ardel::game
