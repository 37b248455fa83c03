// ardel-maplayout's work: a readable map source (a picture of the ground in
// characters, the heights and locked areas as digits, and a list of the
// buildings that stand) turned into the map layout the game reads.
#pragma once

#include <string>

namespace ardel::tools::maplayout {

// The layout text for a source text; a source that cannot be read throws
// std::runtime_error naming its line.
std::string Convert(const std::string& source);

}  // namespace ardel::tools::maplayout
