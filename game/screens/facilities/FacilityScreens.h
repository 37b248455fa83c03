// The facility information screens' makers by class name.
#pragma once

#include <cstdint>
#include <vector>

#include "game/state/services/ScriptScreenServices.h"

namespace ardel::game {

void RegisterFacilityScreens();

// The typed openings: each answers the request that opens its screen, for
// ScreenRegistry::MakeAndPush, ScriptScreenServices::Push or a maker found
// by the request's name, so that a caller names no class by its text.

// The information of the building at the tapped place `where` ({x, y[, map
// index]}).
ScreenRequest BuildingInfoScreen(std::vector<int64_t> where);

}  // namespace ardel::game
