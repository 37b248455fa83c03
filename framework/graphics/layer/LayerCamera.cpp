// The off-screen layer's orthographic camera.
#include "framework/graphics/layer/LayerCamera.h"

#include "framework/base/ScopeExit.h"
#include "framework/graphics/backend/IRenderBackend.h"

namespace ardel::stage::ui {

void LayerCamera::SetTarget(std::shared_ptr<RenderTexture> target) {
  target_ = std::move(target);
  pixels_.pixelWidth = target_ ? static_cast<float>(target_->TextureWidth()) : 0.0f;
  pixels_.pixelHeight = target_ ? static_cast<float>(target_->TextureHeight()) : 0.0f;
}

backend::Matrix4 LayerCamera::ViewProjection() const {
  // A camera without a target has a pixel height of 0 and falls back to a square view instead of
  // dividing by zero.
  const float aspect = pixels_.pixelHeight > 0 ? pixels_.pixelWidth / pixels_.pixelHeight : 1.0f;
  const float halfH = orthographicSize > 0 ? orthographicSize : 1.0f;
  const float halfW = halfH * aspect;
  const float l = x - halfW, r = x + halfW, b = y - halfH, t = y + halfH;
  const float n = z + NEAR_PLANE, f = z + FAR_PLANE;
  backend::Matrix4 m;
  // Column-major, with the translation in the last four values. The near plane maps to -1 and the
  // far plane to +1, so smaller z stays nearer.
  m.m = {2.0f / (r - l),
         0,
         0,
         0,
         0,
         2.0f / (t - b),
         0,
         0,
         0,
         0,
         2.0f / (f - n),
         0,
         -(r + l) / (r - l),
         -(t + b) / (t - b),
         -(f + n) / (f - n),
         1};
  return m;
}

void LayerCamera::Render() {
  backend::IRenderBackend* be = backend::RenderBackend::Current();
  const bool bound = be != nullptr && target_ && target_->Target();
  // Set up before the target is bound, so the screen comes back even when postRender or
  // imageEffect throws; an unbound render leaves the back end's target alone.
  ScopeExit restore{[be, bound] {
    if (bound) be->SetRenderTarget(nullptr);
  }};
  if (bound) {
    be->SetRenderTarget(target_->Target());
    be->Clear(clearOnRender, true, true, clearColor, 1.0f, 0);
  }
  if (postRender) postRender();
  if (imageEffect && target_) imageEffect(*target_);
}

}  // namespace ardel::stage::ui
