// The plugin's font textures on the desktop: the text drawn by the
// program's own font engine (FreeType and HarfBuzz, the default GUI font of
// the text drawing), its coverage in the text colour, in the plugin's reply
// layout. The outlined form has a black outline of the given width around
// the glyphs, its margin part of the picture (the glyphs start that many
// pixels right of and below the corner). Sizes are device pixels.
#pragma once

#include <cstdint>

#include "framework/base/Array.h"
#include "framework/base/String.h"

namespace ardel::platform {

class DesktopFontTexture {
 public:
  DesktopFontTexture() = delete;

  // The reply [width, height, ARGB pixels row by row from the top]; none
  // when no font engine knows a font or the text has no pixels.
  static ByteArray Make(const String& text, int32_t color, int32_t size, int32_t outlineWidth);
  // [width, height] as two big-endian floats: the text's advance and the
  // font's line height.
  static ByteArray Size(const String& text, int32_t size);
};

}  // namespace ardel::platform
