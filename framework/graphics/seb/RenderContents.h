// A drawable bundle: a Seb frame and/or a drawing callback, with a blend mode
// of the drawing context and the area the contents cover. Drawing pushes the
// blend mode, draws the frame, then calls the callback over the area.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "framework/base/String.h"
#include "framework/base/type/Rect.h"

namespace ardel::stage::ui {

class Graphics;
class Seb;

class RenderContents {
 public:
  using RenderMethodDelegate = std::function<void(Graphics& g, const type::RectF& area)>;

  // Contents of one frame; the area is the frame's bounding rectangle.
  RenderContents(std::shared_ptr<Seb> seb, int32_t frame, int32_t blendMode, int32_t blendColor);
  // Contents drawn by the callback over `rect`; no animation.
  RenderContents(RenderMethodDelegate method, const type::Rect& rect, int32_t blendMode, int32_t blendColor);
  // Both; the area from the frame.
  RenderContents(std::shared_ptr<Seb> seb, int32_t frame, RenderMethodDelegate method, int32_t blendMode,
                 int32_t blendColor);
  // Frame 0 of `seb` without a blend mode.
  static RenderContents FromSeb(std::shared_ptr<Seb> seb) { return RenderContents(std::move(seb), 0, 0, 0); }

  // Draws the contents at (x, y): the frame (all layers), then the callback
  // over the area in the context's local coordinates, under the blend mode.
  void Draw(Graphics& g, float x, float y) const;
  // The area the callback draws over for a drawing at (x, y).
  type::RectF AreaAt(float x, float y) const;
  // The animation's name (empty without one), or the type's name.
  String ToString() const;

  std::shared_ptr<Seb> seb;
  int32_t Frame = 0;
  int32_t BlendMode = 0;
  int32_t BlendColor = 0;
  type::Rect Rectangle;
  RenderMethodDelegate RenderMethod;
};

}  // namespace ardel::stage::ui
