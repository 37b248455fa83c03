// The save passes of the lists the map keeps in the game state: the
// building types, the maps with their final pass, and the combinations.
#pragma once

namespace ardel::game {

// Installs them as the game state's SavePassServices (the application's
// set-up, and tests and benchmarks that run whole games).
void InstallMapSavePasses();

}  // namespace ardel::game
