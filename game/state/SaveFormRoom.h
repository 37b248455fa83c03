// The room the game's and the system's saves are written into as forms
// before they go to their records, kept from one save to the next: a save
// lets go of its forms once their records are written, so the next takes
// the same room again.
#pragma once

#include "framework/io/storage/FileSystem.h"

namespace ardel::game {

class AppData;

// The room of the thread that saves.
stage::io::FileRoom& SaveFormRoom();
// Room for the forms of `app`'s game and system saves as they stand, both
// held at once as a save holds them, and in the room the record store writes
// records through for the longer of them, so that the next saves of about
// their size take none. A save that cannot be written now readies nothing
// (the save itself reports it).
void ReadySaveFormRoom(const AppData& app);

}  // namespace ardel::game
