// One line of a pack's picture list read into its file name and options
// (filter, format, palette, render queue, atlas id, standard resolution).
#pragma once

#include <cstdint>

#include "framework/base/String.h"
#include "framework/graphics/Image.h"

namespace ardel::stage::ui {

struct PictureEntry {
  String File;
  bool Bin = false;
  bool Res = false;
  Image::Filter Filter = Image::Filter::Default;
  Image::Format Format = Image::Format::Default;
  String PaletteFile;
  int32_t RenderQueue = 0;
  int32_t AtlasId = -1;
  int32_t StandardWidth = 0;
  int32_t StandardHeight = 0;
  // Whether some option matched none of the known ones.
  bool Unknown = false;

  // Reads `entry` ("file,opt,opt..."); options compare in any case. `english`
  // tells whether "e<w>x<h>" applies. A number that does not parse raises
  // FormatException.
  static PictureEntry Parse(const String& entry, bool english);
};

}  // namespace ardel::stage::ui
