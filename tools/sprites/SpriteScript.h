// The sprite description: a small line-based text that names picture sheets
// (drawn from simple shapes and block-font text) and sprite sets (layers of
// keyed sprites cut from those sheets), and the pack folder built from it:
// one PNG per sheet, one Seb file per sprite set and the pack's list files
// (img.inf and seb.inf numbered by the indices given, the others empty).
//
//   # a comment
//   sheet <picture number> <file.png> <width> <height>
//     box <x> <y> <w> <h> <AARRGGBB>
//     outline <x> <y> <w> <h> <thickness> <AARRGGBB>
//     disc <cx> <cy> <r> <AARRGGBB>
//     ring <cx> <cy> <r> <thickness> <AARRGGBB>
//     ellipse <cx> <cy> <rx> <ry> <thickness> <AARRGGBB>
//     line <x0> <y0> <x1> <y1> <thickness> <AARRGGBB>
//     gradient <x> <y> <w> <h> <top AARRGGBB> <bottom AARRGGBB>
//     rounded <x> <y> <w> <h> <radius> <top AARRGGBB> <bottom AARRGGBB>
//     roundline <x> <y> <w> <h> <radius> <thickness> <AARRGGBB>
//     text <x> <y> <scale> <AARRGGBB> <text ...>
//     cells <x> <y> <w> <h> <columns> <back> <fore> <label ...>   ("_": no label)
//   seb <set number> <file.seb> <frames>
//     layer
//       key <frame> <picture> <u> <v> <w> <h> <x> <y> [<blend> <AARRGGBB>]
//       rect <frame> <w> <h> <x> <y> <AARRGGBB>
//       none <frame>
//       strip <first frame> <count> <picture> <u> <v> <w> <h> <columns> <x> <y>
#pragma once

#include <filesystem>
#include <istream>
#include <map>
#include <string>

#include "tools/sprites/SebWriter.h"
#include "tools/sprites/Sheet.h"

namespace ardel::tools::sprites {

struct SpritePack {
  struct NamedSheet {
    std::string file;
    Sheet sheet;
  };
  struct NamedSeb {
    std::string file;
    SebFile seb;
  };
  std::map<int32_t, NamedSheet> sheets;
  std::map<int32_t, NamedSeb> sebs;
};

// Reads a description; a malformed line fails with std::runtime_error naming
// `source` and the line number.
SpritePack ReadDescription(std::istream& in, const std::string& source);
SpritePack ReadDescription(const std::filesystem::path& file);

// Writes the pack folder (made when missing).
void WritePackFolder(const SpritePack& pack, const std::filesystem::path& folder);

}  // namespace ardel::tools::sprites
