// Depth-sorted drawing of a Seb: each depth group of a frame drawn at its own
// depth (the group's depth over a base, or the depth callback at the group's
// reference point), one layer at a given depth, and the anchored forms.
#include <cmath>
#include <limits>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/seb/DepthInfo.h"
#include "framework/graphics/seb/Seb.h"

namespace ardel::stage::ui {

namespace {

// NaN means "no depth given", which leaves every real number, 0 and -1 included, usable as a
// depth. It has to be tested with isnan, as NaN never equals itself.
constexpr float kNoDepth = std::numeric_limits<float>::quiet_NaN();

type::PointF At(float x, float y) { return type::PointF(x, y, 0.0f); }

}  // namespace

void Seb::RenderLayer(Graphics& g, const type::PointF& pos, float depth, int32_t frame, int32_t layer) {
  // The height H lifts only the picture. Depths below use the unlifted pos.Y, so a raised object
  // still sorts by the spot it stands over.
  const float x = pos.X, y = pos.Y - pos.H;
  // A single layer takes the depth as passed; groups and the callback play no part.
  if (layer != -1) {
    g.SetDepth(depth);
    Draw(g, x, y, frame, layer);
    return;
  }
  const bool given = !std::isnan(depth);
  const float base = given ? depth : pos.Y;
  // The shift between the wanted depth and the callback's own value at pos. If the callback gives
  // 200 there and 250 is asked for, a group whose point yields 210 is drawn at 260.
  const float d = given && DepthMethod ? depth - DepthMethod(pos.X, pos.Y) : 0.0f;
  // Scale 1 gives depths in plain units, and rescales kept groups that were last asked for at
  // another scale. A frame out of range has no groups and draws nothing.
  const auto* groups = GetDepthInfo(frame, 1);
  if (groups == nullptr) return;
  for (const std::shared_ptr<DepthInfo>& group : *groups) {
    if (DepthMethod) {
      g.SetDepth(d + DepthMethod(pos.X + static_cast<float>(group->x), pos.Y + static_cast<float>(group->y)));
    } else {
      g.SetDepth(base + static_cast<float>(group->depth));
    }
    // GetLast is inclusive. The layers of a group are drawn one by one under the depth set just
    // above.
    for (int32_t l = group->start; l <= group->GetLast(); ++l) Draw(g, x, y, frame, l);
  }
}

void Seb::RenderLayer(Graphics& g, float x, float y, int32_t frame, int32_t layer) {
  RenderLayer(g, At(x, y), kNoDepth, frame, layer);
}

void Seb::RenderLayer(Graphics& g, float x, float y, float depth, int32_t frame, int32_t layer) {
  RenderLayer(g, At(x, y), depth, frame, layer);
}

void Seb::RenderLayer(Graphics& g, const type::PointF& pos, int32_t frame, int32_t layer) {
  RenderLayer(g, pos, kNoDepth, frame, layer);
}

void Seb::Render(Graphics& g, float x, float y, int32_t frame) { RenderLayer(g, At(x, y), kNoDepth, frame, -1); }

void Seb::Render(Graphics& g, float x, float y, float depth, int32_t frame) {
  RenderLayer(g, At(x, y), depth, frame, -1);
}

void Seb::Render(Graphics& g, const type::PointF& pos, int32_t frame) { RenderLayer(g, pos, kNoDepth, frame, -1); }

void Seb::Render(Graphics& g, const type::PointF& pos, float depth, int32_t frame) {
  RenderLayer(g, pos, depth, frame, -1);
}

// Draws one group picked by the caller. With a depth callback set, the callback alone decides and
// the depth argument has no effect.
void Seb::Render(Graphics& g, const type::PointF& pos, float depth, int32_t frame, const DepthInfo& di) {
  if (DepthMethod) {
    g.SetDepth(DepthMethod(pos.X + static_cast<float>(di.x), pos.Y + static_cast<float>(di.y)));
  } else {
    g.SetDepth(static_cast<float>(di.depth) + depth);
  }
  const float x = pos.X, y = pos.Y - pos.H;
  for (int32_t l = di.start; l <= di.GetLast(); ++l) Draw(g, x, y, frame, l);
}

// The anchor moves only the picture: depths still come from pos and the groups' own reference
// points. Unlike RenderLayer, there is no fallback to pos.Y, so the caller must pass a real depth.
void Seb::RenderAnchor(Graphics& g, const type::PointF& pos, float depth, int32_t frame, int32_t layer,
                       int32_t anchor) {
  const float x = pos.X, y = pos.Y - pos.H;
  if (layer != -1) {
    g.SetDepth(depth);
    DrawAnchor(g, x, y, frame, layer, anchor);
    return;
  }
  const float d = DepthMethod ? depth - DepthMethod(pos.X, pos.Y) : 0.0f;
  const auto* groups = GetDepthInfo(frame, 1);
  if (groups == nullptr) return;
  for (const std::shared_ptr<DepthInfo>& group : *groups) {
    if (DepthMethod) {
      g.SetDepth(d + DepthMethod(pos.X + static_cast<float>(group->x), pos.Y + static_cast<float>(group->y)));
    } else {
      g.SetDepth(depth + static_cast<float>(group->depth));
    }
    for (int32_t l = group->start; l <= group->GetLast(); ++l) DrawAnchor(g, x, y, frame, l, anchor);
  }
}

void Seb::RenderAnchor(Graphics& g, const type::PointF& pos, float depth, int32_t anchor) {
  // Registering first matters, as it may restart the animation and so change currentFrame_.
  PushThisFrameRender();
  RenderAnchor(g, pos, depth, currentFrame_, -1, anchor);
}

}  // namespace ardel::stage::ui
