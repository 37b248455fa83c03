// The game's online features made known to the program: the language
// button over the title. The program calls it once before the application
// starts, after the game's screens.
#pragma once

namespace ardel::game {

void SetUpGameServices();
// The online screens (905 to 915) that a request can make, registered by
// class name with the screen registry (SetUpGameServices does it first).
void RegisterOnlineScreens();

}  // namespace ardel::game
