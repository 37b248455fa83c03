// Shapes in the current colour: rectangles and outlines, triangles, lines,
// elliptical arcs and pies, rounded rectangles and the fill-area bracket.
// Each is emitted once per render pass, as an immediate primitive or into the
// current mesh builder; passes and the render matrix end also on failure.
#include <cmath>
#include <vector>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Material.h"
#include "framework/graphics/MaterialManager.h"
#include "framework/graphics/backend/ImmediateMode.h"
#include "framework/graphics/mesh/MeshManager.h"

namespace ardel::stage::ui {

namespace {

constexpr float kPi = 3.14159265358979323846f;
float Cos(float deg) { return std::cos(deg * kPi / 180.0f); }
float Sin(float deg) { return std::sin(deg * kPi / 180.0f); }

// Shared scratch of the shape operations (main thread only).
std::vector<Graphics::Vertex3>& Scratch() {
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

}  // namespace

void Graphics::EmitShape(const Vertex3* vertices, int32_t count, const int32_t* indices, int32_t indexCount,
                         ShapePrim prim, const Vertex3* immediate, int32_t immediateCount, bool clipRegion) {
  const EngineColor color = ArgbToColor(color_);
  for (RenderPass& pass : GetRenderPass(color)) {
    struct EndPass {
      RenderPass& p;
      ~EndPass() { p.End(); }
    } end{pass};
    const std::span<const EngineColor> colors = pass.BeginShape();
    const EngineColor c = colors[0];
    std::shared_ptr<Material> material =
        pass.PassMaterial ? pass.PassMaterial
                          : MaterialManager::GetInstance().GetMaterial(*this, nullptr, colors.first(1),
                                                                       clipRegion || settingShapeClip_);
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
  static const int32_t quad[6] = {0, 1, 2, 0, 2, 3};
  EmitShape(v.data(), 4, quad, 6, ShapePrim::Quads, nullptr, 0, false);
}

void Graphics::FillRect(float x, float y, float width, float height, int32_t color) {
  const int32_t saved = color_;
  SetColor(color);
  struct Restore {
    Graphics& g;
    int32_t c;
    ~Restore() { g.SetColor(c); }
  } restore{*this, saved};
  FillRect(x, y, width, height);
}

void Graphics::FillRectPoint(float left, float top, float right, float bottom) {
  FillRect(left, top, right - left, bottom - top);
}

void Graphics::FillClipRect(float x, float y, float width, float height) {
  const float h = GLFlipHeight();
  const Vertex3 v[4] = {{x, h - y, 0}, {x + width, h - y, 0}, {x + width, h - y - height, 0}, {x, h - y - height, 0}};
  static const int32_t quad[6] = {0, 1, 2, 0, 2, 3};
  const int32_t saved = color_;
  color_ = WHITE;
  struct Restore {
    Graphics& g;
    int32_t c;
    ~Restore() { g.color_ = c; }
  } restore{*this, saved};
  EmitShape(v, 4, quad, 6, ShapePrim::Quads, nullptr, 0, true);
}

void Graphics::FillTriangle(float x1, float y1, float x2, float y2, float x3, float y3) {
  const float ox = x1, oy = y1;
  BeginRenderMatrix(x1, y1);
  RenderMatrixScope scope{*this};
  UpdateGLClip();
  const float dx = x1 - ox, dy = y1 - oy;
  Vertex3 v[3];
  const float px[3] = {x1, x2 + dx, x3 + dx}, py[3] = {y1, y2 + dy, y3 + dy};
  for (int i = 0; i < 3; ++i) {
    const auto p = GetTransPointGL(px[i], py[i]);
    v[i] = {p[0], p[1], 0};
  }
  static const int32_t tri[3] = {0, 1, 2};
  EmitShape(v, 3, tri, 3, ShapePrim::Triangles, nullptr, 0, false);
}

void Graphics::DrawRect(float x, float y, float width, float height) {
  BeginRenderMatrix(x, y);
  RenderMatrixScope scope{*this};
  UpdateGLClip();
  std::array<Vertex3, 4> o, in;
  GetTransRectGL(x, y, width + 1, height + 1, o, true, nullptr);
  GetTransRectGL(x + 1, y + 1, width - 1, height - 1, in, true, nullptr);
  const Vertex3 v[8] = {o[0], o[1], o[2], o[3], in[0], in[1], in[2], in[3]};
  static const int32_t ring[24] = {0, 1, 5, 0, 5, 4, 1, 2, 6, 1, 6, 5, 2, 3, 7, 2, 7, 6, 3, 0, 4, 3, 4, 7};
  const Vertex3 quads[16] = {o[0], o[1], in[1], in[0], o[1], o[2], in[2], in[1],
                             o[2], o[3], in[3], in[2], o[3], o[0], in[0], in[3]};
  EmitShape(v, 8, ring, 24, ShapePrim::Quads, quads, 16, false);
}

void Graphics::DrawLine(float x1, float y1, float x2, float y2, float lineWidth) {
  const float dx = x2 - x1, dy = y2 - y1;
  if (lineWidth == 1 && (dx == 0 || dy == 0)) {
    FillRect(x1, y1, dx + 1, dy + 1);
    return;
  }
  BeginRenderMatrix(x1, y1);
  RenderMatrixScope scope{*this};
  UpdateGLClip();
  const float len = std::sqrt(dx * dx + dy * dy);
  const float nx = len > 0.00001f ? dy / len : 0, ny = len > 0.00001f ? -dx / len : 0;
  const float h = std::trunc(lineWidth / 2);
  const float ax = -nx * h, ay = -ny * h, bx = nx * (lineWidth - h), by = ny * (lineWidth - h);
  const float px[4] = {x1 + ax, x1 + dx + ax, x1 + dx + bx, x1 + bx}, py[4] = {y1 + ay, y1 + dy + ay, y1 + dy + by, y1 + by};
  Vertex3 v[4];
  for (int i = 0; i < 4; ++i) {
    const auto p = GetTransPointGL(px[i], py[i]);
    v[i] = {p[0], p[1], 0};
  }
  static const int32_t quad[6] = {0, 1, 2, 0, 2, 3};
  EmitShape(v, 4, quad, 6, ShapePrim::Quads, nullptr, 0, false);
}

int32_t Graphics::ArcSegments(float width, float height) {
  return static_cast<int32_t>(8.0f * (2.0f * (width + height) / 50.0f + 1.0f) + 8.0f);
}

namespace {

// Normalised start and end of an arc: the arc clamped to a full turn, the
// start in 0..360, a negative arc reversed.
void ArcRange(float& start, float arc, float& end) {
  arc = std::fmax(-360.0f, std::fmin(360.0f, arc));
  start = std::fmod(start, 360.0f);
  if (start < 0) start += 360.0f;
  if (arc < 0) start += arc, arc = -arc;
  end = start + arc;
}

// The angles after `a0` in steps of `s`: the first on a multiple of s, the
// last at `end`.
template <class F>
void ArcAngles(float a0, float end, float s, F&& each) {
  float next = s * (std::trunc((a0 + s) / s) + 1);
  if (next < a0) next += s;
  for (;;) {
    const float a = std::fmin(next, end);
    each(a);
    if (a >= end) break;
    next += s;
  }
}

}  // namespace

void Graphics::DrawArc(float x, float y, float width, float height, float startAngle, float arcAngle,
                       float lineWidth) {
  const int32_t n = ArcSegments(width, height);
  if (n <= 0) return;  // a negative size: no step to walk with
  const float s = 360.0f / static_cast<float>(n);
  float start = startAngle, end = 0;
  ArcRange(start, arcAngle, end);
  BeginRenderMatrix(x, y);
  RenderMatrixScope scope{*this};
  UpdateGLClip();
  const float cx = x + width / 2, cy = y + height / 2, rx = width / 2, ry = height / 2;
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
    const int32_t u = 2 * ++k - 1;
    for (int32_t i : {u - 1, u, u + 2, u - 1, u + 2, u + 1}) idx.push_back(i);
    for (const Vertex3& q : {point(prev, lineWidth), point(a, lineWidth), point(a, 0), point(prev, 0)}) im.push_back(q);
    prev = a;
  });
  EmitShape(v.data(), static_cast<int32_t>(v.size()), idx.data(), static_cast<int32_t>(idx.size()),
            lineWidth == 0 ? ShapePrim::Lines : ShapePrim::Quads, im.data(), static_cast<int32_t>(im.size()), false);
}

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
    im.push_back(v.back());
    v.push_back(rim(a));
    im.push_back(v.back());
    for (int32_t i : {0, k, k + 1}) idx.push_back(i);
  });
  EmitShape(v.data(), static_cast<int32_t>(v.size()), idx.data(), static_cast<int32_t>(idx.size()),
            ShapePrim::Triangles, im.data(), static_cast<int32_t>(im.size()), false);
}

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

void Graphics::BeginFill() {
  if (beginFillCount_ == 0) {
    beginFill_ = true;
    gravityPoints_.clear();
    BeginGLRender(true);
  }
  ++beginFillCount_;
}

void Graphics::EndFill() {
  if (beginFillCount_-- == 1) {
    beginFill_ = false;
    EndGLRender(false);
  }
}

}  // namespace ardel::stage::ui
