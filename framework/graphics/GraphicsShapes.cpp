// Shapes in the current colour (or a given one): rectangles and outlines,
// triangles, lines and line graphs, elliptical arcs and pies, rounded
// rectangles and the fill-area bracket. Each is emitted once per render pass,
// as an immediate primitive or into the current mesh builder; passes and the
// render matrix end also on failure, and only a shape drawn whole counts.
#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/base/Arith.h"
#include "framework/base/ScopeExit.h"
#include "framework/base/math/ArdelMath.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Material.h"
#include "framework/graphics/MaterialManager.h"
#include "framework/graphics/backend/ImmediateMode.h"
#include "framework/graphics/mesh/MeshManager.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"

namespace ardel::stage::ui {

namespace {

constexpr float kPi = 3.14159265358979323846f;
float Cos(float deg) { return std::cos(deg * kPi / 180.0f); }
float Sin(float deg) { return std::sin(deg * kPi / 180.0f); }

// Shared scratch of the shape operations (main thread only).
std::vector<Graphics::Vertex3>& Scratch() {
  // Capacity and old contents survive between shapes, so users clear it first. EmitShape gets
  // pointers into it, so it must not change until that returns.
  static std::vector<Graphics::Vertex3> v;
  return v;
}
std::vector<Graphics::Vertex3>& ScratchImmediate() {
  static std::vector<Graphics::Vertex3> v;
  return v;
}
std::vector<int32_t>& ScratchIndices() {
  static std::vector<int32_t> v;
  return v;
}

// Ends the render matrix step of a shape, also when the shape fails.
struct RenderMatrixScope {
  Graphics& g;
  ~RenderMatrixScope() { g.EndRenderMatrix(); }
};

// A shape drawn whole adds to the frame's shape count.
void CountShape() {
  if (Config::COUNT_ENABLE) ++Config::drawShapeCount_;
}

// Draws with `color` as the current colour and puts the old one back.
template <class F>
void WithColor(Graphics& g, int32_t color, F&& draw) {
  // Nested use works: an inner call saves the outer colour and returns to it, also when draw
  // throws.
  const int32_t saved = g.GetColor();
  g.SetColor(color);
  ScopeExit restore{[&g, saved] { g.SetColor(saved); }};
  draw();
}

const int32_t kQuad[6] = {0, 1, 2, 0, 2, 3};

}  // namespace

// Takes a shape in up to two forms. The mesh builder uses shared vertices with triangle indices;
// immediate mode ignores the indices and needs corners in the order prim expects, from immediate
// or, when that is null, from vertices. Coordinates must already be transformed to GL.
void Graphics::EmitShape(const Vertex3* vertices, int32_t count, const int32_t* indices, int32_t indexCount,
                         ShapePrim prim, const Vertex3* immediate, int32_t immediateCount, bool clipRegion,
                         const char16_t* logName, const Vertex3* join) {
  const EngineColor color = ArgbToColor(color_);
  for (RenderPass& pass : GetRenderPass(color)) {
    ScopeExit end{[&pass] { pass.End(); }};
    const std::span<const EngineColor> colors = pass.BeginShape();
    // The pass list is made from one colour, so entry 0, as this pass returns it, applies to the
    // whole shape.
    const EngineColor c = colors[0];
    std::shared_ptr<Material> material = pass.PassMaterial
                                             ? pass.PassMaterial
                                             : MaterialManager::GetInstance().GetMaterial(
                                                   *this, nullptr, colors.first(1), clipRegion || settingShapeClip_);
    if (!material) continue;
    if (IsRenderGUIMode()) {
      if (!material->SetPass(0)) continue;
      backend::ImmediateMode& im = backend::ImmediateMode::Instance();
      im.Begin(prim == ShapePrim::Quads       ? backend::ImmediateMode::Mode::Quads
               : prim == ShapePrim::Triangles ? backend::ImmediateMode::Mode::Triangles
                                              : backend::ImmediateMode::Mode::Lines);
      im.Color(c.r, c.g, c.b, c.a);
      const Vertex3* v = immediate ? immediate : vertices;
      const int32_t n = immediate ? immediateCount : count;
      for (int32_t i = 0; i < n; ++i) im.Vertex3(v[i].x, v[i].y, v[i].z);
      im.End();
      if (join) {
        im.Begin(backend::ImmediateMode::Mode::Triangles);
        im.Color(c.r, c.g, c.b, c.a);
        for (int32_t i = 0; i < 3; ++i) im.Vertex3(join[i].x, join[i].y, join[i].z);
        im.End();
      }
      if (util::Log::IsLoggingDrawCall) util::Log::AddLogDrawCall(String(logName), 1);
    } else {
      MeshBuilder& b = CurrentMeshManager().GetMeshBuilder(material);
      b.ReadyAddition();
      for (int32_t i = 0; i < count; ++i) b.AddVertex(vertices[i].x, vertices[i].y, vertices[i].z, c.r, c.g, c.b, c.a);
      b.AddIndicies(indices, indexCount);
    }
  }
}

void Graphics::FillRect(float x, float y, float width, float height) {
  BeginRenderMatrix(x, y);
  RenderMatrixScope scope{*this};
  UpdateGLClip();
  std::array<Vertex3, 4> v;
  GetTransRectGL(x, y, width, height, v, true, nullptr);
  EmitShape(v.data(), 4, kQuad, 6, ShapePrim::Quads, nullptr, 0, false, u"* FillRect");
  CountShape();
}

void Graphics::FillRect(float x, float y, float width, float height, int32_t color) {
  WithColor(*this, color, [&] { FillRect(x, y, width, height); });
}

// The right and bottom edges lie outside the filled area: 10 to 50 gives a width of 40, covering
// pixels 10..49.
void Graphics::FillRectPoint(float left, float top, float right, float bottom) {
  FillRect(left, top, right - left, bottom - top);
}

void Graphics::FillRectPoint(float left, float top, float right, float bottom, int32_t color) {
  WithColor(*this, color, [&] { FillRectPoint(left, top, right, bottom); });
}

// Runs no render matrix step or UpdateGLClip and is not counted. It flips y itself: with a flip
// height of 600, y 100 and height 50 put the edges at 500 and 450.
void Graphics::FillClipRect(float x, float y, float width, float height) {
  const float h = GLFlipHeight();
  const Vertex3 v[4] = {{x, h - y, 0}, {x + width, h - y, 0}, {x + width, h - y - height, 0}, {x, h - y - height, 0}};
  const int32_t saved = color_;
  color_ = WHITE;
  ScopeExit restore{[this, saved] { color_ = saved; }};
  EmitShape(v, 4, kQuad, 6, ShapePrim::Quads, nullptr, 0, true, u"* FillClipRect");
}

void Graphics::FillTriangle(float x1, float y1, float x2, float y2, float x3, float y3) {
  const float ox = x1, oy = y1;
  BeginRenderMatrix(x1, y1);
  RenderMatrixScope scope{*this};
  UpdateGLClip();
  // Just the first corner went through BeginRenderMatrix, so the other two follow its move: if
  // (10, 10) goes to (15, 12), a second corner (20, 10) becomes (25, 12).
  const float dx = x1 - ox, dy = y1 - oy;
  Vertex3 v[3];
  const float px[3] = {x1, x2 + dx, x3 + dx}, py[3] = {y1, y2 + dy, y3 + dy};
  for (int i = 0; i < 3; ++i) {
    const auto p = GetTransPointGL(px[i], py[i]);
    v[i] = {p[0], p[1], 0};
  }
  static const int32_t tri[3] = {0, 1, 2};
  EmitShape(v, 3, tri, 3, ShapePrim::Triangles, nullptr, 0, false, u"* FillTriangle");
  CountShape();
}

void Graphics::FillTriangle(float x1, float y1, float x2, float y2, float x3, float y3, int32_t color) {
  WithColor(*this, color, [&] { FillTriangle(x1, y1, x2, y2, x3, y3); });
}

void Graphics::FillTriangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3) {
  FillTriangle(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2), static_cast<float>(y2),
               static_cast<float>(x3), static_cast<float>(y3));
}

void Graphics::FillTriangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t color) {
  WithColor(*this, color, [&] { FillTriangle(x1, y1, x2, y2, x3, y3); });
}

void Graphics::DrawRect(float x, float y, float width, float height) {
  BeginRenderMatrix(x, y);
  RenderMatrixScope scope{*this};
  UpdateGLClip();
  std::array<Vertex3, 4> o, in;
  // The outline is one pixel thick and spans width + 1 by height + 1: for (0, 0, 10, 5) the outer
  // box is 11 x 6 and the hole, starting at (1, 1), is 9 x 4.
  GetTransRectGL(x, y, width + 1, height + 1, o, true, nullptr);
  GetTransRectGL(x + 1, y + 1, width - 1, height - 1, in, true, nullptr);
  const Vertex3 v[8] = {o[0], o[1], o[2], o[3], in[0], in[1], in[2], in[3]};
  // Outer corners are 0..3, and inner corner i + 4 faces outer corner i. A side is two triangles:
  // 0-1-5 and 0-5-4 fill the strip between outer edge 0-1 and inner edge 4-5.
  static const int32_t ring[24] = {0, 1, 5, 0, 5, 4, 1, 2, 6, 1, 6, 5, 2, 3, 7, 2, 7, 6, 3, 0, 4, 3, 4, 7};
  const Vertex3 quads[16] = {o[0], o[1], in[1], in[0], o[1], o[2], in[2], in[1],
                             o[2], o[3], in[3], in[2], o[3], o[0], in[0], in[3]};
  EmitShape(v, 8, ring, 24, ShapePrim::Quads, quads, 16, false, u"* DrawRect");
  CountShape();
}

void Graphics::DrawRect(float x, float y, float width, float height, int32_t color) {
  WithColor(*this, color, [&] { DrawRect(x, y, width, height); });
}

void Graphics::DrawLine(float x1, float y1, float x2, float y2, float lineWidth) {
  const float dx = x2 - x1, dy = y2 - y1;
  // A thin straight line becomes a rectangle with both end pixels included: (2, 5) to (8, 5) fills
  // 7 x 1. Line graphs skip this path because the next join needs lastLinePoints_, which FillRect
  // does not record.
  if (lineWidth == 1 && !beginLineGraph_ && (dx == 0 || dy == 0)) {
    FillRect(x1, y1, dx + 1, dy + 1);
    return;
  }
  const float p1x = x1, p1y = y1;  // before the render matrix moves the start
  BeginRenderMatrix(x1, y1);
  RenderMatrixScope scope{*this};
  UpdateGLClip();
  const float len = std::sqrt(dx * dx + dy * dy);
  // Unit normal of the line. One too short to have a direction gets 0, which avoids a division by
  // zero and leaves a quad without area.
  const float nx = len > 0.00001f ? dy / len : 0, ny = len > 0.00001f ? -dx / len : 0;
  // Whole pixels go to side a and the rest to side b: a width of 3 splits into 1 and 2, a width of
  // 1 into 0 and 1.
  const float h = std::trunc(lineWidth / 2);
  const float a[2] = {-nx * h, -ny * h}, b[2] = {nx * (lineWidth - h), ny * (lineWidth - h)};
  // The matrix step may have moved x1 but not x2, so the end is x1 + dx.
  const float px[4] = {x1 + a[0], x1 + dx + a[0], x1 + dx + b[0], x1 + b[0]};
  const float py[4] = {y1 + a[1], y1 + dy + a[1], y1 + dy + b[1], y1 + b[1]};
  Vertex3 v[4];
  for (int i = 0; i < 4; ++i) {
    const auto p = GetTransPointGL(px[i], py[i]);
    v[i] = {p[0], p[1], 0};
  }
  Vertex3 join[3];
  const bool joined = beginLineGraph_ && IsRenderGUIMode() && LineJoin(p1x, p1y, x2, y2, x1, y1, a, b, join);
  EmitShape(v, 4, kQuad, 6, ShapePrim::Quads, nullptr, 0, false, u"* DrawLine", joined ? join : nullptr);
  // Kept in the caller's coordinates, since LineJoin compares the next line's unmoved start with
  // this end. Order: start, end, side a start and end, side b start and end. The join above must
  // be worked out before this overwrites the previous line.
  lastLinePoints_ = std::array<float, 12>{p1x,       p1y,       x2,         y2,         p1x + a[0], p1y + a[1],
                                          x2 + a[0], y2 + a[1], p1x + b[0], p1y + b[1], x2 + b[0],  y2 + b[1]};
  CountShape();
}

// Where two lines meet at an angle, their edges cross on the inner side of the bend and leave a
// wedge open on the outer side. The triangle runs from that crossing to the two outer corners at
// the joint. Without a crossing on either side there is no triangle.
bool Graphics::LineJoin(float x1, float y1, float x2, float y2, float mx, float my, const float (&a)[2],
                        const float (&b)[2], Vertex3 (&out)[3]) const {
  if (!lastLinePoints_) return false;
  const std::array<float, 12>& last = *lastLinePoints_;
  // An exact comparison: the new line must start at the very values where the last one ended.
  if (last[2] != x1 || last[3] != y1) return false;
  const Array<float> none;
  // CheckHitLine leaves the crossing in this shared array, so it has to be read before the next
  // call.
  const Array<float>& cross = math::ArdelMath::checkHitLineF_tmp;
  // Places a local point relative to the start, as the start was moved.
  auto place = [&](float x, float y) {
    const auto p = GetTransPointGL(mx + (x - x1), my + (y - y1));
    return Vertex3{p[0], p[1], 0};
  };
  if (math::ArdelMath::CheckHitLine(x1 + a[0], y1 + a[1], x2 + a[0], y2 + a[1], last[4], last[5], last[6], last[7],
                                    none)) {
    out[0] = place(cross[0], cross[1]);
    out[1] = place(x1 + b[0], y1 + b[1]);
    out[2] = place(last[10], last[11]);
    return true;
  }
  if (math::ArdelMath::CheckHitLine(x1 + b[0], y1 + b[1], x2 + b[0], y2 + b[1], last[8], last[9], last[10], last[11],
                                    none)) {
    out[0] = place(cross[0], cross[1]);
    out[1] = place(x1 + a[0], y1 + a[1]);
    out[2] = place(last[6], last[7]);
    return true;
  }
  return false;
}

void Graphics::DrawLine(float x1, float y1, float x2, float y2, float lineWidth, int32_t color) {
  WithColor(*this, color, [&] { DrawLine(x1, y1, x2, y2, lineWidth); });
}

// Clearing the last line keeps a new graph from joining a line drawn earlier. This is a flag, not
// a counter, so graphs do not nest.
void Graphics::BeginLineGraph() {
  lastLinePoints_.reset();
  beginLineGraph_ = true;
}

void Graphics::EndLineGraph() {
  lastLinePoints_.reset();
  beginLineGraph_ = false;
}

// Segments for a full turn, growing with size: 100 x 100 gives 8 * (400 / 50 + 1) + 8 = 80, a size
// of 0 gives 16, and a width plus height of -50 gives 0.
int32_t Graphics::ArcSegments(float width, float height) {
  return FloatTo<int32_t>(8.0f * (2.0f * (width + height) / 50.0f + 1.0f) + 8.0f);  // not-a-number: 0
}

namespace {

// Normalised start and end of an arc: the arc clamped to a full turn, the
// start in 0..360, a negative arc reversed.
void ArcRange(float& start, float arc, float& end) {
  // fmin and fmax return the other operand for not-a-number, so such an arc becomes a full turn.
  arc = std::fmax(-360.0f, std::fmin(360.0f, arc));
  start = std::fmod(start, 360.0f);
  if (start < 0) start += 360.0f;
  // This can take start below 0: 30 with an arc of -90 runs from -60 to 30, which Cos and Sin
  // handle as well.
  if (arc < 0) start += arc, arc = -arc;
  end = start + arc;
}

// The angles after `a0` in steps of `s`: the first on a multiple of s, the
// last at `end`.
template <class F>
void ArcAngles(float a0, float end, float s, F&& each) {
  // From 10 to 40 in steps of 8, trunc(18 / 8) + 1 = 3, so the calls are 24, 32 and 40. The angle
  // a0 itself is left to the caller, which has already placed that point.
  float next = s * (std::trunc((a0 + s) / s) + 1);
  if (next < a0) next += s;
  for (;;) {
    const float a = std::fmin(next, end);
    each(a);
    // Tested after the call, so an arc of zero length still gets one call, at end. The negated
    // form also stops on not-a-number.
    if (!(a < end)) break;
    // A step too small to move the angle (a huge ellipse) ends the arc at once.
    const float after = next + s;
    next = after > next ? after : end;
  }
}

}  // namespace

void Graphics::DrawArc(float x, float y, float width, float height, float startAngle, float arcAngle, float lineWidth) {
  // No screen holds an ellipse that needs more segments than this (width plus
  // height above 200,000 pixels); the bound keeps absurd sizes from flooding the batch.
  constexpr int32_t kMaxSegments = 65536;
  const int32_t n = std::min(ArcSegments(width, height), kMaxSegments);
  if (n <= 0) return;  // a negative size: no step to walk with
  const float s = 360.0f / static_cast<float>(n);
  float start = startAngle, end = 0;
  ArcRange(start, arcAngle, end);
  BeginRenderMatrix(x, y);
  RenderMatrixScope scope{*this};
  UpdateGLClip();
  const float cx = x + width / 2, cy = y + height / 2, rx = width / 2, ry = height / 2;
  // The value of sub pulls the point inward, so the stroke lies inside the ellipse. The sine is
  // subtracted because y grows downwards, which puts 90 degrees at the top.
  auto point = [&](float a, float sub) {
    const auto p = GetTransPointGL(cx + (rx - sub) * Cos(a), cy - (ry - sub) * Sin(a));
    return Vertex3{p[0], p[1], 0};
  };
  auto& v = Scratch();
  auto& im = ScratchImmediate();
  auto& idx = ScratchIndices();
  v.clear(), im.clear(), idx.clear();
  v.push_back(point(start, lineWidth));
  v.push_back(point(start, 0));
  float prev = start;
  int32_t k = 0;
  ArcAngles(start, end, s, [&](float a) {
    v.push_back(point(a, lineWidth));
    v.push_back(point(a, 0));
    // Even entries are inner points, odd ones outer. The first segment has k = 1 and u = 1, giving
    // 0, 1, 3 and 0, 3, 2; neighbouring segments share their points.
    const int32_t u = 2 * ++k - 1;
    for (int32_t i : {u - 1, u, u + 2, u - 1, u + 2, u + 1}) idx.push_back(i);
    for (const Vertex3& q : {point(prev, lineWidth), point(a, lineWidth), point(a, 0), point(prev, 0)}) im.push_back(q);
    prev = a;
  });
  // With zero width both edges coincide and a quad would have no area, so the same four points go
  // out as two lines along the segment.
  EmitShape(v.data(), static_cast<int32_t>(v.size()), idx.data(), static_cast<int32_t>(idx.size()),
            lineWidth == 0 ? ShapePrim::Lines : ShapePrim::Quads, im.data(), static_cast<int32_t>(im.size()), false,
            u"* DrawArc");
  CountShape();
}

// A fan of triangles around the centre with a fixed step of 8 degrees, whatever the size. A full
// turn from 0 has its first rim angle at 16 and its last at 360, which makes 44 triangles.
void Graphics::FillArc(float x, float y, float width, float height, float startAngle, float arcAngle) {
  float start = startAngle, end = 0;
  ArcRange(start, arcAngle, end);
  BeginRenderMatrix(x, y);
  RenderMatrixScope scope{*this};
  UpdateGLClip();
  const float cx = x + width / 2, cy = y + height / 2, rx = width / 2, ry = height / 2;
  auto rim = [&](float a) {
    const auto p = GetTransPointGL(cx + rx * Cos(a), cy - ry * Sin(a));
    return Vertex3{p[0], p[1], 0};
  };
  const auto c = GetTransPointGL(cx, cy);
  const Vertex3 centre{c[0], c[1], 0};
  auto& v = Scratch();
  auto& im = ScratchImmediate();
  auto& idx = ScratchIndices();
  v.clear(), im.clear(), idx.clear();
  v.push_back(centre);
  v.push_back(rim(start));
  int32_t k = 0;
  ArcAngles(start, end, 8.0f, [&](float a) {
    ++k;
    im.push_back(centre);
    // Still the previous rim point; after the next push back() is the new one, so this order
    // matters.
    im.push_back(v.back());
    v.push_back(rim(a));
    im.push_back(v.back());
    for (int32_t i : {0, k, k + 1}) idx.push_back(i);
  });
  EmitShape(v.data(), static_cast<int32_t>(v.size()), idx.data(), static_cast<int32_t>(idx.size()),
            ShapePrim::Triangles, im.data(), static_cast<int32_t>(im.size()), false, u"* FillArc");
  CountShape();
}

void Graphics::FillArc(float x, float y, float width, float height, float startAngle, float arcAngle, int32_t color) {
  WithColor(*this, color, [&] { FillArc(x, y, width, height, startAngle, arcAngle); });
}

// Four quarter pies and three rectangles that do not overlap, so a translucent colour is not laid
// twice. For 100 x 60 at the origin with r = 10, the pie boxes start at (0, 0), (80, 0), (80, 40)
// and (0, 40), and the rectangles are 10 x 40, 80 x 60 and 10 x 40. It counts as seven shapes.
void Graphics::FillRoundRect(float x, float y, float width, float height, float r) {
  const float d = 2 * r;
  FillArc(x, y, d, d, 90, 90);
  FillArc(x + width - d, y, d, d, 0, 90);
  FillArc(x + width - d, y + height - d, d, d, 270, 90);
  FillArc(x, y + height - d, d, d, 180, 90);
  FillRect(x, y + r, r, height - d);
  FillRect(x + r, y, width - d, height);
  FillRect(x + width - r, y + r, r, height - d);
}

void Graphics::FillRoundRect(float x, float y, float width, float height, float r, int32_t color) {
  WithColor(*this, color, [&] { FillRoundRect(x, y, width, height, r); });
}

// Brackets nest by counter: two BeginFill and two EndFill calls take it through 1, 2, 1, 0, and
// just the outermost pair opens and closes the GL render.
void Graphics::BeginFill() {
  if (beginFillCount_ == 0) {
    beginFill_ = true;
    gravityPoints_.clear();
    BeginGLRender(true);
  }
  ++beginFillCount_;
}

void Graphics::EndFill() {
  // The old count is tested, so 1 means the outermost bracket is closing. A matching BeginFill
  // must have come before.
  if (beginFillCount_-- == 1) {
    beginFill_ = false;
    EndGLRender(false);
  }
}

}  // namespace ardel::stage::ui
