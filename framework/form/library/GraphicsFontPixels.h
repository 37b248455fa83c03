// The pixel work of the text picture generator. The text is drawn in colour
// codes on pure blue (body red, outer outline black, inner outline white);
// these steps cut it out of the screenshot, smooth its stair-stepped edges
// and recolour the codes into the request's real colours:
// - Bounds: the rows and columns of a rectangle holding anything but pure
//   opaque blue.
// - AntiAliasing / Smooth: a line scan marks runs where one short step
//   pattern repeats (a slanted edge drawn without anti-aliasing); marked
//   pixels take the average of themselves and their neighbours.
// - Convert: blue keyed out, the codes recoloured (font colours as vertical
//   gradients over the body's rows, outlines, a shadow two rows down), the
//   result trimmed to its visible pixels.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/base/type/EngineColor.h"
#include "framework/text/picture/GraphicsFont.h"

namespace ardel::stage::form {

// Pixels with rows from the top.
struct PixelGrid {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<ui::EngineColor> px;

  PixelGrid() = default;
  PixelGrid(int32_t w, int32_t h, ui::EngineColor fill = {})
      : width(w), height(h), px(static_cast<size_t>(w) * h, fill) {}
  ui::EngineColor& At(int32_t x, int32_t y) { return px[static_cast<size_t>(y) * width + x]; }
  const ui::EngineColor& At(int32_t x, int32_t y) const { return px[static_cast<size_t>(y) * width + x]; }
};

class GraphicsFontPixels {
 public:
  GraphicsFontPixels() = delete;

  struct Box {
    int32_t left, top, right, bottom;  // inclusive
  };

  // r above both g and b by more than 30/255.
  static bool RedDominant(const ui::EngineColor& c);
  // Every colour channel (not alpha) differs by less than t/255.
  static bool CheckPixel(const ui::EngineColor& p, const ui::EngineColor& q, int32_t t);

  // Marks in `check` (as long as `line`) the stair-step pixels of the line.
  static void AntiAliasing(const std::vector<ui::EngineColor>& line, std::vector<bool>& check);
  // Two rounds, each every row and then every column of `work`; the
  // averages are taken from `original` (the same size, untouched).
  static void Smooth(PixelGrid& work, const PixelGrid& original);

  // The box inside (x, y, w, h) (clipped to the grid) of the pixels other
  // than pure opaque blue; none when there are none (an empty text).
  static std::optional<Box> Bounds(const PixelGrid& shot, int32_t x, int32_t y, int32_t w, int32_t h);
  // The region of that size from (x, y); pixels outside the grid are pure
  // opaque blue.
  static PixelGrid Copy(const PixelGrid& shot, int32_t x, int32_t y, int32_t w, int32_t h);

  // The recoloured, trimmed picture; none when nothing visible is left.
  // `img` is keyed in place (its blue becomes transparency).
  static std::optional<PixelGrid> Convert(const util::GraphicsFont::Data& data, PixelGrid& img);
  // The font colour of a body row (see Convert) for a body of rows
  // topRed .. topRed + bodyHeight - 1.
  static ui::EngineColor FontColor(const util::GraphicsFont::Data& data, int32_t row, int32_t topRed,
                                   int32_t bodyHeight);

  // The screenshot's processing: bounds of the capture rectangle (in screen
  // pixels), the cut with a margin of e * 5 / 100, smoothing and Convert.
  // None when the rectangle shows nothing but blue or nothing is left.
  static std::optional<PixelGrid> Process(const util::GraphicsFont::Data& data, const PixelGrid& shot, int32_t e,
                                          int32_t x, int32_t y, int32_t w, int32_t h);
};

}  // namespace ardel::stage::form
