// The game's online features made known to the program: the language
// button over the title. The program calls it once before the application
// starts, after the game's screens.
#pragma once

namespace ardel::game {

void SetUpGameServices();

}  // namespace ardel::game
