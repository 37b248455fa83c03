// Installs the people's services beside the map's: the save passes of the
// prospective residents, hobbies, tourist levels and interview notices
// (around the map's save passes), the town answers about prospective
// residents with their unlock pass in each logic frame, and the people's
// answers to the map. Call after the map's services are installed.
#pragma once

namespace ardel::game {

void InstallPeopleServices();

}  // namespace ardel::game
