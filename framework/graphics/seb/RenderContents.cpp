// The bundles of a Seb frame and a drawing callback.
#include "framework/graphics/seb/RenderContents.h"

#include "framework/base/ScopeExit.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/seb/Seb.h"

namespace ardel::stage::ui {

namespace {

// Measures a frame once, at construction, and later draws it and the callback under one blend
// mode. Rectangle is a stored copy, so changing seb or Frame afterwards does not update it.
// Without a Seb the area is empty.
type::Rect FrameRect(const std::shared_ptr<Seb>& seb, int32_t frame) {
  if (!seb) return type::Rect(0, 0, 0, 0);
  const std::array<int16_t, 4>& r = seb->GetBoundingRect(frame);
  return type::Rect(r[0], r[1], r[2], r[3]);
}

}  // namespace

// Rectangle reads the member seb, as the parameter has been moved from; this relies on seb being
// declared before Rectangle.
RenderContents::RenderContents(std::shared_ptr<Seb> s, int32_t frame, int32_t blendMode, int32_t blendColor)
    : seb(std::move(s)), Frame(frame), BlendMode(blendMode), BlendColor(blendColor), Rectangle(FrameRect(seb, frame)) {}

RenderContents::RenderContents(RenderMethodDelegate method, const type::Rect& rect, int32_t blendMode,
                               int32_t blendColor)
    : BlendMode(blendMode), BlendColor(blendColor), Rectangle(rect), RenderMethod(std::move(method)) {}

RenderContents::RenderContents(std::shared_ptr<Seb> s, int32_t frame, RenderMethodDelegate method, int32_t blendMode,
                               int32_t blendColor)
    : seb(std::move(s)),
      Frame(frame),
      BlendMode(blendMode),
      BlendColor(blendColor),
      Rectangle(FrameRect(seb, frame)),
      RenderMethod(std::move(method)) {}

// Only the corner moves: rectangle (-10, -20, 30, 40) at (100, 50) gives (90, 30, 30, 40).
type::RectF RenderContents::AreaAt(float x, float y) const {
  return type::RectF(x + static_cast<float>(Rectangle.X), y + static_cast<float>(Rectangle.Y),
                     static_cast<float>(Rectangle.Width), static_cast<float>(Rectangle.Height));
}

void RenderContents::Draw(Graphics& g, float x, float y) const {
  const bool blend = BlendMode != 0;
  if (blend) g.PushBlendMode(BlendMode, BlendColor);
  // Guards run in reverse order, so local coordinates end before the blend mode is popped, also
  // when the callback throws.
  ScopeExit pop{[&g, blend] {
    if (blend) g.PopBlendMode();
  }};
  if (seb) seb->Draw(g, x, y, Frame, -1);
  if (!RenderMethod) return;
  const bool local = g.CheckLocalMatrix();
  // May change x and y through the pointers, so the frame is drawn before this and AreaAt is
  // called after it.
  if (local) g.BeginLocalCoordination(&x, &y);
  ScopeExit end{[&g, local] {
    if (local) g.EndLocalCoordination();
  }};
  RenderMethod(g, AreaAt(x, y));
}

String RenderContents::ToString() const {
  if (!seb) return u"ardel.stage.ui.RenderContents";
  const String& name = seb->GetName();
  return name.IsNull() ? String::Empty() : name;
}

}  // namespace ardel::stage::ui
