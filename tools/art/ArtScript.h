// The art description: a small line-based text per resource pack naming
// its pictures (drawn by the painter from parametric shapes: ground tiles,
// buildings, people's part sheets, windows, icons, text, SVG files) and its
// sprite sets (Seb files keyed into those pictures), and the pack folder
// built from it: one PNG per picture, one Seb per sprite set, the list files,
// and blank entries (a 1x1 transparent picture, a one-frame empty sprite set)
// at every position below the pack's size that the description leaves out.
//
//   # a comment
//   pack <name> <pictures> <sprite sets>
//   pic <position> <width> <height> [NAME]
//     box|grad|round|disc|ring|line ...           plain shapes
//     tile <x> <y> <layers> <kind> [<variant> [<phase>]]
//     tiles <x> <y> <kind>                        heights 0..4, cells 48 x 72
//     sea <x> <y>                                 parts 0..8 x phases 0..3, cells 48 x 24
//     building <x> <y> <size> <height> <wall> <roof> <style> [night]
//     scaffold <x> <y> <size> <stage> | tree <x> <y> <h> <stage> | flowers <x> <y> <h> <colour>
//     person <x> <y> <part> <age> <gender> <skin> <hair> <top> <bottom> [silhouette] [glasses] [small] [hair1..4]
//     window <x> <y> <w> <h> <radius> <border> <fill> <border width>
//     button <x> <y> <w> <h> <colour> [pressed] | icon <x> <y> <size> <kind> <colour>
//     gauge <x> <y> <w> <h> <back> <fill> <percent>
//     text <x> <y> <size> <colour> <weight> <outline> <rim> <text ...>
//     ctext <x> <y> <w> <h> <size> <colour> <weight> <outline> <rim> <text ...>
//     glyphs <x> <y> <w> <h> <size> <colour> <weight> <outline> <rim> <characters> [kept]
//     island <x> <y> <w> <h> day|night | svg <x> <y> <w> <h> <file.svg>
//   seb <position> <frames> [NAME]
//     layer | key <frame> <picture> <u> <v> <w> <h> <x> <y> | none <frame>
//     rect <frame> <w> <h> <x> <y> <colour> | strip <frame> <count> <picture> <u> <v> <w> <h> <columns> <x> <y>
//   sprite <position> <picture> bottom|centre|topleft [NAME]   one frame, the whole picture
//   cells <position> <picture> <w> <h> <count> <columns> bottom|centre|topleft [NAME]   a frame per cell
//   ground <position> <picture> [NAME]            parts 0..4 of a `tiles` picture as layers
//   seaseb <position> <picture> [NAME]            4 frames, parts 0..8 of a `sea` picture as layers
//   motion <position> <frames> <poses> [carry] [NAME]   four sets (one per direction)
//   atlas <n> <width> <height> <used w> <used h>  a prebuilt atlas picture and its hint text
// Colours are AARRGGBB; weights "normal" or "bold".
#pragma once

#include <cstdint>
#include <filesystem>
#include <istream>
#include <map>
#include <memory>
#include <string>

#include "tools/art/Painter.h"
#include "tools/sprites/SebWriter.h"

namespace ardel::tools::art {

struct ArtPack {
  std::string name;
  int32_t pictureCount = 0, spriteCount = 0;
  struct Picture {
    std::string name;
    std::unique_ptr<Canvas> canvas;
  };
  struct Sprite {
    std::string name;
    sprites::SebFile seb;
  };
  std::map<int32_t, Picture> pictures;
  std::map<int32_t, Sprite> sprites;
  struct Atlas {
    std::unique_ptr<Canvas> canvas;
    // The corner the description drew into, which the hint keeps taken.
    int32_t usedW = 0, usedH = 0;
  };
  std::map<int32_t, Atlas> atlases;
};

// The hint text of a prebuilt atlas: its height map (the used corner raised)
// and no regions, in the form the atlas reads (the count, "X,Y" lines, the
// region count), lines joined by a line feed.
std::string AtlasHint(const ArtPack::Atlas& atlas);

// Reads a description; `folder` resolves SVG file names. A malformed line
// fails with std::runtime_error naming `source` and the line number.
ArtPack ReadArt(std::istream& in, const std::string& source, const std::filesystem::path& folder);
ArtPack ReadArt(const std::filesystem::path& file);

// Writes the pack folder (emptied first): p<n>.png, s<n>.seb, blank.png,
// blank.seb, ImageAtlas<n>.png/.txt and the list files.
void WriteArtFolder(const ArtPack& pack, const std::filesystem::path& folder);

// The names of the blank entries.
inline constexpr const char* kBlankPicture = "blank.png";
inline constexpr const char* kBlankSprite = "blank.seb";

}  // namespace ardel::tools::art
