// Clipping to the stencil: the clip rectangle set through the screen matrix,
// its intersection and stack, the clip switch over targets with and without
// a stencil buffer, the stencil write made only when the integer clip differs
// from the one the stencil holds (at once on the screen, through the batch in
// a GL batch or a dynamic layer), the figure clip, the clip in display
// coordinates, and the engine GUI group that follows the clip.
#include <algorithm>
#include <cmath>
#include <exception>

#include "framework/base/Arith.h"
#include "framework/base/ScopeExit.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/Material.h"
#include "framework/graphics/MaterialManager.h"
#include "framework/graphics/Shader.h"
#include "framework/graphics/Texture.h"
#include "framework/graphics/backend/ImmediateMode.h"
#include "framework/graphics/backend/PixelMatrix.h"
#include "framework/graphics/mesh/MeshManager.h"
#include "framework/graphics/services/GuiLabelServices.h"
#include "framework/graphics/services/ScreenAreaServices.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"

namespace ardel::stage::ui {

namespace {

template <class T>
void PushEntry(std::vector<T>& stack, int32_t& count, const T& value) {
  if (count == static_cast<int32_t>(stack.size()))
    stack.push_back(value);
  else
    stack[static_cast<std::size_t>(count)] = value;
  ++count;
}

void LogDrawCall(const char16_t* name) {
  if (util::Log::IsLoggingDrawCall) util::Log::AddLogDrawCall(String(name), 1);
}

}  // namespace

// The clip rectangle.

graphics::Rectangle Graphics::ClipRegion() const {
  const auto& c = clipRect_;
  return {static_cast<int32_t>(std::trunc(c[0] + 0.01f)), static_cast<int32_t>(std::trunc(c[1] + 0.01f)),
          static_cast<int32_t>(std::trunc(c[0] + c[2] + 0.01f)), static_cast<int32_t>(std::trunc(c[1] + c[3] + 0.01f))};
}

bool Graphics::CheckClip() {
  if (clipEnable_) return true;
  if (clipWarning_ == 0) util::Log::Info(String(u"クリップが無効です"));
  ++clipWarning_;
  return false;
}

void Graphics::SetClipPixels(float x, float y, float w, float h) {
  CheckClip();  // the rectangle is recorded also while clipping is off
  clipRect_ = {x, y, w, h};
}

void Graphics::SetClip(float x, float y, float w, float h) {
  BeginRenderMatrix(x, y);
  ScopeExit end{[this] { EndRenderMatrix(); }};
  const graphics::RectangleF r = GetTransRect(x, y, w, h);
  SetClipPixels(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

void Graphics::PushClip(float x, float y, float w, float h) {
  PushClip();
  SetClip(x, y, w, h);
}

void Graphics::ClipRect(float x, float y, float width, float height, bool push) {
  if (push) PushClip();
  const std::array<float, 4> c = clipRect_;
  BeginRenderMatrix(x, y);
  ScopeExit end{[this] { EndRenderMatrix(); }};
  const graphics::RectangleF r = GetTransRect(x, y, width, height);
  const float l = std::max(r.left, c[0]), t = std::max(r.top, c[1]);
  const float rr = std::min(r.right, c[0] + c[2]), b = std::min(r.bottom, c[1] + c[3]);
  SetClipPixels(l, t, std::max(0.0f, rr - l), std::max(0.0f, b - t));
}

void Graphics::ClearClip() {
  SetClipPixels(static_cast<float>(renderRect_[0]), static_cast<float>(renderRect_[1]),
                static_cast<float>(renderRect_[2]), static_cast<float>(renderRect_[3]));
}

void Graphics::PushClip() { PushEntry(clipStack_, clipCount_, clipRect_); }

void Graphics::PopClip() {
  if (clipCount_ <= 0) return;
  const std::array<float, 4> c = clipStack_[static_cast<std::size_t>(--clipCount_)];
  SetClipPixels(c[0], c[1], c[2], c[3]);
}

const std::array<int32_t, 4>& Graphics::GetClip() {
  auto& r = getClipTmp_;
  r = {FloatTo<int32_t>(clipRect_[0]), FloatTo<int32_t>(clipRect_[1]), FloatTo<int32_t>(clipRect_[2]),
       FloatTo<int32_t>(clipRect_[3])};
  const std::shared_ptr<ScreenAreaServices> area = Service<ScreenAreaServices>::Get();
  if (area->ScreenLimit()) {
    const float shift = static_cast<float>(area->ScreenWidth() - area->CanvasWidth()) * 0.5f;
    r[0] = FloatTo<int32_t>(clipRect_[0] - shift);
  }
  if (Config::Platform() == Config::Platforms::x86 && area->DesktopWindowHeight() < area->ScreenHeight()) {
    const float shift = static_cast<float>(area->ScreenHeight() - area->CanvasHeight()) * 0.5f;
    r[1] = FloatTo<int32_t>(clipRect_[1] - shift);
  }
  return r;
}

// The clip switch.

bool Graphics::IsStencil() const {
  if (!render_) return true;
  const std::shared_ptr<Texture>& texture = render_->GetImage();
  if (!texture || texture->GetKind() != Texture::Kind::RenderTexture) return true;
  return static_cast<const RenderTexture&>(*texture).SupportsStencil();
}

bool Graphics::SetClipEnable(bool enable) {
  if (enable && !IsStencil()) return false;
  isClipRegionGL_ = false;  // the stencil is rewritten at the next draw
  clipEnable_ = enable;
  return true;
}

void Graphics::PushClipEnable() {
  if (clipEnableCount_ == static_cast<int32_t>(clipEnableStack_.size()))
    clipEnableStack_.push_back(clipEnable_);
  else
    clipEnableStack_[static_cast<std::size_t>(clipEnableCount_)] = clipEnable_;
  ++clipEnableCount_;
}

bool Graphics::PushClipEnable(bool enable) {
  PushClipEnable();
  return SetClipEnable(enable);
}

void Graphics::PopClipEnable() {
  if (clipEnableCount_ <= 0) return;
  const bool value = clipEnableStack_[static_cast<std::size_t>(--clipEnableCount_)];
  if (!value || IsStencil()) {
    clipEnable_ = value;
    isClipRegionGL_ = false;
  }
}

// The stencil.

void Graphics::UpdateGLClip() {
  if (settingShapeClip_ || useFigureClip_) return;
  const graphics::Rectangle region = ClipRegion();
  if (isClipRegionGL_ && clipRegionGL_.Equals(&region)) return;
  clipRegionGL_ = region;
  isClipRegionGL_ = true;
  if (!clipEnable_) return;
  if (IsRenderGUIMode()) {
    ++clipWrites_;
    ClearAndFillStencilRegion(region);
    LogDrawCall(u"* UpdateGLClip");
    return;
  }
  const bool layer = offscreen_ != nullptr;
  if (!layer && !(isGUI_ && glRender_)) return;  // a static layer or a picture writes no stencil
  auto flush = [this, layer] {
    if (layer)
      offscreen_->Flush();
    else
      FlushGLRender(true);
  };
  ++clipWrites_;
  flush();
  // A batch's clip over the whole screen marks it with the back end's clear
  // (the mark taken as the batched quad takes it); a layer draws its quad.
  bool marked = false;
  if (!layer && !renderForceMaterial_) {
    settingShapeClip_ = true, shapeClipMaskMode_ = false;
    ScopeExit off{[this] { settingShapeClip_ = false; }};
    marked = ClearStencilToMark(region);
  }
  if (!marked) {
    GLClear(true, false, true, -1);
    settingShapeClip_ = true, shapeClipMaskMode_ = false;
    ScopeExit off{[this] { settingShapeClip_ = false; }};
    FillClipRect(static_cast<float>(region.left), static_cast<float>(region.top), static_cast<float>(region.Width()),
                 static_cast<float>(region.Height()));
  }
  flush();
}

// Writes the stencil over `region` (target pixels, top-left origin) with a
// white quad through the stencil-writing material, on the pixel matrix.
void Graphics::FillStencilRegion(const graphics::Rectangle& region) {
  const EngineColor white[1] = {EngineColor{1, 1, 1, 1}};
  const std::shared_ptr<Material> material = MaterialManager::GetInstance().GetMaterial(*this, nullptr, white, true);
  if (!material || !material->SetPass(0)) return;
  const float l = static_cast<float>(region.left), r = static_cast<float>(region.right);
  const float H = static_cast<float>(height_);
  const float t = H - static_cast<float>(region.top), b = H - static_cast<float>(region.bottom);
  backend::WithPixelMatrix(width_, height_, [&](backend::ImmediateMode& im) {
    im.Begin(backend::ImmediateMode::Mode::Quads);
    im.Color(1, 1, 1, 1);
    im.Vertex3(l, b, 0);
    im.Vertex3(r, b, 0);
    im.Vertex3(r, t, 0);
    im.Vertex3(l, t, 0);
    im.End();
  });
}

bool Graphics::ClearStencilToMark(const graphics::Rectangle& region) {
  if (!isGUI_ || region.left > 0 || region.top > 0 || region.right < width_ || region.bottom < height_) return false;
  // The region's quad stands nearer than the cleared depth and replaces
  // the stencil wherever it is drawn, so over the whole target it leaves
  // the stencil at its reference everywhere.
  const EngineColor white[1] = {EngineColor{1, 1, 1, 1}};
  MaterialManager& materials = MaterialManager::GetInstance();
  const std::shared_ptr<Material> clear = materials.GetMaterial(*this, true, false, true);
  const std::shared_ptr<Material> mark = materials.GetMaterial(*this, nullptr, white, true);
  if (!clear || !mark || !clear->SetPass(0) || !mark->SetPass(0)) return false;
  // The mark's shader's stencil (read in place: a binding copies the pass).
  const backend::StencilState& stencil = mark->GetShader()->State().stencil;
  if (!stencil.enabled || stencil.function != backend::CompareFunction::Always ||
      stencil.pass != backend::StencilOperation::Replace || stencil.writeMask != 0xFF) {
    return false;
  }
  bool cleared = false;
  backend::WithPixelMatrix(width_, height_, [&](backend::ImmediateMode& im) {
    cleared = BackendClear(im.Projection() * im.Model(), true, true, stencil.reference);
  });
  if (cleared) LogDrawCall(u"* GLClear");
  return cleared;
}

void Graphics::ClearAndFillStencilRegion(const graphics::Rectangle& region) {
  if (ClearStencilToMark(region)) return;
  GLClear(true, false, true, -1);
  FillStencilRegion(region);
}

// The figure clip.

void Graphics::SetFigureClipBegin(bool clear) {
  if (!CheckClip()) return;
  if (offscreen_) offscreen_->Flush();
  FlushGLRender(true);
  settingShapeClip_ = true, shapeClipMaskMode_ = false;
  // The current clip region starts out visible.
  if (clear) {
    GLClear(true, false, true, -1);
  } else {
    ClearAndFillStencilRegion(ClipRegion());
    LogDrawCall(u"* SetFigureClipBegin");
  }
}

void Graphics::SetFigureClipEnd() {
  if (!CheckClip()) return;
  if (offscreen_) offscreen_->Flush();
  FlushGLRender(true);
  settingShapeClip_ = false, useFigureClip_ = true, shapeClipMaskMode_ = false;
}

void Graphics::ClearFigureClip() {
  if (!CheckClip()) return;
  useFigureClip_ = false;
  isClipRegionGL_ = false;
}

// Engine GUI groups.

void Graphics::UpdateGUIGroup() {
  if (settingShapeClip_ || useFigureClip_) return;
  const graphics::Rectangle region = ClipRegion();
  if (isGuiGroupRect_ && guiGroupRect_.Equals(&region)) return;
  const std::shared_ptr<GuiLabelServices> labels = Service<GuiLabelServices>::Get();
  if (guiBeginGroup_) {
    guiBeginGroup_ = false;
    try {
      labels->EndGroup();
    } catch (const std::exception&) {
      // the engine's complaint about the group it closes changes nothing here
    }
  }
  guiGroupRect_ = region;
  isGuiGroupRect_ = true;
  labels->BeginGroup(static_cast<float>(region.left), static_cast<float>(region.top),
                     static_cast<float>(region.Width()), static_cast<float>(region.Height()));
  guiBeginGroup_ = true;
}

void Graphics::InitGUIGroup() {
  isGuiGroupRect_ = false;
  guiBeginGroup_ = false;
}

void Graphics::EndGUIGroup() {
  if (guiBeginGroup_) {
    guiBeginGroup_ = false;
    try {
      Service<GuiLabelServices>::Get()->EndGroup();
    } catch (const std::exception&) {
      // as above
    }
  }
  isGuiGroupRect_ = false;
}

}  // namespace ardel::stage::ui
