// The item screens' makers by class name.
#pragma once

#include <cstdint>

#include "game/state/services/ScriptScreenServices.h"

namespace ardel::game {

void RegisterItemScreens();

// The typed openings: each answers the request that opens its screen, for
// ScreenRegistry::MakeAndPush, ScriptScreenServices::Push or a maker found
// by the request's name, so that a caller names no class by its text.

// The inventory for the building at (x, y) of the map `mapIndex`.
ScreenRequest ItemListForBuildingScreen(int64_t x, int64_t y, int64_t mapIndex);
// The inventory for the resident `citizenId`.
ScreenRequest ItemListForResidentScreen(const String& citizenId);
// The count picker for the item `itemId`, from 1 to `most`.
ScreenRequest ItemCountScreen(int64_t itemId, int64_t most);
// The buildings the item `itemId` can be used on.
ScreenRequest ItemBuildingListScreen(int64_t itemId);
// The use of `count` of the item `itemId` on the building type `chipModelId`.
ScreenRequest UseItemOnBuildingScreen(int64_t itemId, int64_t count, int64_t chipModelId);

}  // namespace ardel::game
