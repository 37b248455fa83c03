// The construction screens that the game opens by class name.
#pragma once

namespace ardel::game {

// Registers the build menu ("SubFormChipModelListSub") and the
// celebration ("SubFormNewBuildingSub", the type's id) and the rebuild
// screen ("SubFormRebuildingSub", a building's x, y, map index and 1 for
// the hints)
// with the screens opened by name and installs the placement display's maker over the town
// HUD services in force; the game calls it once at start-up.
void RegisterConstructionScreens();

}  // namespace ardel::game
