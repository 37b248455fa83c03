// How the library pack's routines put sprites and pictures on the screen:
// one Seb frame (one layer or all, -1) with the pack's pictures, at a point
// or placed by an anchor, and a part of a picture scaled into a box, through
// the drawing layer. Tests install a painter of their own to see what the
// routines draw.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/base/Service.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/seb/Seb.h"

namespace ardel::R::Library {

class ArdellibPainter {
 public:
  virtual ~ArdellibPainter() = default;
  virtual void DrawSeb(stage::ui::Graphics& g, stage::ui::Seb& seb, int32_t frame, int32_t layer, float x, float y) {
    seb.Draw(g, x, y, frame, layer);
  }
  // One whole frame placed by its anchor (the pushed matrices apply around the point).
  virtual void DrawSebAnchor(stage::ui::Graphics& g, stage::ui::Seb& seb, int32_t frame, float x, float y,
                             int32_t anchor) {
    seb.DrawAnchor(g, x, y, frame, anchor);
  }
  virtual void DrawImage(stage::ui::Graphics& g, const std::shared_ptr<stage::ui::Image>& image, int32_t sx, int32_t sy,
                         int32_t sw, int32_t sh, float dx, float dy, float dw, float dh) {
    g.DrawScaledImage(image, dx, dy, dw, dh, static_cast<float>(sx), static_cast<float>(sy), static_cast<float>(sw),
                      static_cast<float>(sh));
  }
};

}  // namespace ardel::R::Library
