// The check of the built packs against the list of positions the game's
// code names: every listed position holds an authored entry of the listed
// kind (a picture, a sprite set with at least the listed frames, a sound),
// and every pack reaches the size the code's ranges need.
//
//   size <pack> <pictures> <sprite sets>
//   <pack> pic <position> <NAME>
//   <pack> seb <position> <NAME> [<frames>]
//   sound <count>                    the sound pack holds exactly this many
//   sound snd <position> <NAME>
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ardel::tools::art {

// The failures found, one line each naming the position (empty: all good).
// `root` holds one folder per pack, named after it.
std::vector<std::string> CheckPositions(const std::filesystem::path& list, const std::filesystem::path& root);

}  // namespace ardel::tools::art
