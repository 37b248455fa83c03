// The game's screens above the town made known to the program: the screens
// opened by class name and the panels the town screen holds. The program
// calls it once before the application starts, after the common screens.
#pragma once

namespace ardel::game {

void SetUpGameScreens();

}  // namespace ardel::game
