// The construction screens that the game opens by class name.
#pragma once

namespace ardel::game {

// Registers with the screens opened by name the build menu
// ("SubFormChipModelListSub"), the celebration ("SubFormNewBuildingSub",
// the type's id), the rebuild screen ("SubFormRebuildingSub", a building's
// x, y, map index and 1 for the hints) and the rebuild candidate list
// ("SubFormRebuildingListSub"), and installs the placement display's maker
// over the town HUD services in force; the game calls it once at start-up.
void RegisterConstructionScreens();

}  // namespace ardel::game
