// The town standing screens that the game opens by class name.
#pragma once

#include <cstdint>

#include "game/state/services/ScriptScreenServices.h"

namespace ardel::game {

// Registers with the screens opened by name the town information
// ("SubFormTownInfoSub"), the land-price ranking ("SubFormRankingSub"), the
// ranking tier list ("SubFormRankingListSub", -1
// to browse or the id of the tier just won), the town rank screen
// ("SubFormTownRankSub", 1 with the apply button) and the area bonus
// breakdown ("SubFormAreaBonusSub", a building's x, y and map index), and
// installs the town-rank-up report's maker over the town HUD services in
// force; the game calls it once at start-up.
void RegisterStandingScreens();

// The typed openings: each answers the request that opens its screen, for
// ScreenRegistry::MakeAndPush, ScriptScreenServices::Push or a maker found
// by the request's name, so that a caller names no class by its text.

// The ranking list, from the ranking `rankingId` (-1: the town's own).
ScreenRequest RankingListScreen(int64_t rankingId);

}  // namespace ardel::game
