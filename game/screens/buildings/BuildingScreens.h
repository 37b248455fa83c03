// The building lists' screens, registered by class name: the categories
// that the main menu's building entry opens, and the choice between the
// buildings a tap on the town meets; and the bare building list layout by
// its form-editor id.
#pragma once

namespace ardel::game {

void RegisterBuildingScreens();

}  // namespace ardel::game
