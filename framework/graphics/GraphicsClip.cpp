// Clipping to the stencil: the clip rectangle set through the screen matrix,
// its intersection, and the stencil write made only when the integer clip
// differs from the one the stencil holds; the culling rectangle.
#include <algorithm>
#include <cmath>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Material.h"
#include "framework/graphics/MaterialManager.h"
#include "framework/graphics/backend/ImmediateMode.h"

namespace ardel::stage::ui {

graphics::Rectangle Graphics::ClipRegion() const {
  const auto& c = clipRect_;
  return {static_cast<int32_t>(std::trunc(c[0] + 0.01f)), static_cast<int32_t>(std::trunc(c[1] + 0.01f)),
          static_cast<int32_t>(std::trunc(c[0] + c[2] + 0.01f)), static_cast<int32_t>(std::trunc(c[1] + c[3] + 0.01f))};
}

void Graphics::SetClip(float x, float y, float w, float h) {
  BeginRenderMatrix(x, y);
  struct End {
    Graphics& g;
    ~End() { g.EndRenderMatrix(); }
  } end{*this};
  const graphics::RectangleF r = GetTransRect(x, y, w, h);
  clipRect_ = {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

void Graphics::PushClip(float x, float y, float w, float h) {
  PushClip();
  SetClip(x, y, w, h);
}

void Graphics::ClipRect(float x, float y, float width, float height, bool push) {
  if (push) PushClip();
  const std::array<float, 4> c = clipRect_;
  BeginRenderMatrix(x, y);
  struct End {
    Graphics& g;
    ~End() { g.EndRenderMatrix(); }
  } end{*this};
  const graphics::RectangleF r = GetTransRect(x, y, width, height);
  const float l = std::max(r.left, c[0]), t = std::max(r.top, c[1]);
  const float rr = std::min(r.right, c[0] + c[2]), b = std::min(r.bottom, c[1] + c[3]);
  clipRect_ = {l, t, std::max(0.0f, rr - l), std::max(0.0f, b - t)};
}

void Graphics::UpdateGLClip() {
  if (settingShapeClip_ || useFigureClip_) return;
  const graphics::Rectangle region = ClipRegion();
  if (isClipRegionGL_ && clipRegionGL_.Equals(&region)) return;
  clipRegionGL_ = region;
  isClipRegionGL_ = true;
  if (!clipEnable_) return;
  if (IsRenderGUIMode()) {
    ++clipWrites_;
    GLClear(true, false, true, -1);
    FillStencilRegion(region);
  } else if (isGUI_ && glRender_) {
    ++clipWrites_;
    FlushGLRender(true);
    GLClear(true, false, true, -1);
    settingShapeClip_ = true, shapeClipMaskMode_ = false;
    struct Off {
      Graphics& g;
      ~Off() { g.settingShapeClip_ = false; }
    } off{*this};
    FillClipRect(static_cast<float>(region.left), static_cast<float>(region.top), static_cast<float>(region.Width()),
                 static_cast<float>(region.Height()));
    settingShapeClip_ = false;
    FlushGLRender(true);
  }
}

void Graphics::SetFigureClipBegin(bool clear) {
  if (!clipEnable_) return;
  FlushGLRender(true);
  settingShapeClip_ = true, shapeClipMaskMode_ = false;
  GLClear(true, false, true, -1);
  // The current clip region starts out visible.
  if (!clear) FillStencilRegion(ClipRegion());
}

// Writes the stencil over `region` (target pixels, top-left origin) with a
// white quad through the stencil-writing material, on the pixel matrix.
void Graphics::FillStencilRegion(const graphics::Rectangle& region) {
  const EngineColor white[1] = {EngineColor{1, 1, 1, 1}};
  const std::shared_ptr<Material> material = MaterialManager::GetInstance().GetMaterial(*this, nullptr, white, true);
  if (!material || !material->SetPass(0)) return;
  backend::ImmediateMode& im = backend::ImmediateMode::Instance();
  im.PushMatrix();
  struct Pop {
    backend::ImmediateMode& im;
    ~Pop() { im.PopMatrix(); }
  } pop{im};
  im.Viewport(0, 0, width_, height_);
  im.LoadPixelMatrix();
  im.LoadIdentity();
  const float l = static_cast<float>(region.left), r = static_cast<float>(region.right);
  const float H = static_cast<float>(height_);
  const float t = H - static_cast<float>(region.top), b = H - static_cast<float>(region.bottom);
  im.Begin(backend::ImmediateMode::Mode::Quads);
  im.Color(1, 1, 1, 1);
  im.Vertex3(l, b, 0);
  im.Vertex3(r, b, 0);
  im.Vertex3(r, t, 0);
  im.Vertex3(l, t, 0);
  im.End();
}

void Graphics::SetFigureClipEnd() {
  if (!clipEnable_) return;
  FlushGLRender(true);
  settingShapeClip_ = false, useFigureClip_ = true, shapeClipMaskMode_ = false;
}

void Graphics::ClearFigureClip() {
  if (!clipEnable_) return;
  useFigureClip_ = false;
  isClipRegionGL_ = false;
}

}  // namespace ardel::stage::ui
