// The typed openings of the screens that the areas below the screens' own
// folders open (the game state, the map, the people, the town, the HUD):
// each answers the request that opens its screen, for
// ScreenRegistry::MakeAndPush, ScriptScreenServices::Push or a maker found
// by the request's name, so that a caller names no class by its text. The
// screens that only other screens open have theirs in their family's header.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/base/String.h"
#include "game/state/services/ScriptScreenServices.h"

namespace ardel::game {

// The resident ids of a request's text, tab separated, in order; an empty
// piece (an empty text is one) stays in its place as an empty id.
std::vector<String> ResidentIds(const String& text);
// The text naming `ids` in a request, their twin: tab separated, in order,
// an empty id keeping its place.
String ResidentIdText(const std::vector<String>& ids);

// The HUD's menu.
ScreenRequest MenuScreen();

// The build menu's list of building types.
ScreenRequest ChipModelListScreen();
// The rebuilding of the building at the tapped place `where` ({x, y[, map
// index]}), a 1 after it for the hints for sale.
ScreenRequest RebuildingScreen(std::vector<int64_t> where);
// The notice of the new building type `chipModelId`.
ScreenRequest NewBuildingScreen(int64_t chipModelId);
// A building type's target met: the type, the target and its result.
ScreenRequest BuildingTargetCompleteScreen(int64_t chipModelId, int64_t targetId, int64_t resultId);
// Every target of the building type `chipModelId` met.
ScreenRequest BuildingTargetAllCompleteScreen(int64_t chipModelId);
// The choice among the buildings at `cells` ({x, y} after {x, y}).
ScreenRequest SelectBuildingListScreen(std::vector<int64_t> cells);

// The area bonus of the building at the tapped place `where`.
ScreenRequest AreaBonusScreen(std::vector<int64_t> where);
// The event message of the kind `kind`, with its text.
ScreenRequest EventMessageScreen(int64_t kind, const String& text = String());

// The requests of the residents `citizenIds`, the first shown.
ScreenRequest ResidentRequestsScreen(const String& citizenIds);
// The new friends of the residents `citizenIds`.
ScreenRequest NewFriendListScreen(const String& citizenIds);
// The departure of the residents `citizenIds`.
ScreenRequest LeavingResidentsScreen(const String& citizenIds);
// The residents `citizenIds` retired this year, the year's best marked.
ScreenRequest RetiredResidentsScreen(const String& citizenIds);
// The babies `citizenIds` born.
ScreenRequest NewBabyScreen(const String& citizenIds);
// The new resident `citizenId` moved in.
ScreenRequest NewResidentScreen(const String& citizenId);

// The applicants for a house.
ScreenRequest PreCitizenListScreen();
// The visitor `preCitizenId` fully satisfied.
ScreenRequest PreCitizenSatisfactionMaxScreen(int64_t preCitizenId);
// The tourist information of the building type `chipModelId`.
ScreenRequest TouristInfoScreen(int64_t chipModelId);

// The found items.
ScreenRequest ReceiveScreen();
// The mission `missionId` completed.
ScreenRequest MissionCompleteScreen(int64_t missionId);
// The owner's dividend `payout`.
ScreenRequest DividendScreen(int64_t payout);

}  // namespace ardel::game
