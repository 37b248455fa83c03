// The host's GPU face for the engine entries (io's IGraphicsDevice: clear,
// read back and show the screen, textures to fill, read and resize) on the
// drawing layer's GL back end: one context and one screen serve both, so what
// the drawing layer paints is what ReadScreen answers and Present shows.
//
// Destroying the device and its back end ends their context; textures still
// held then only answer their size.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/io/services/IGraphicsDevice.h"
#include "platform/gl/GlContext.h"
#include "platform/gl/GlRenderBackend.h"

namespace ardel::platform {

class GlDevice : public stage::ui::IGraphicsDevice {
 public:
  // A device with a back end of its own. Fails with
  // ArgumentOutOfRangeException for a surface size outside 1 to
  // GlTexture::MAX_SIDE, with GraphicsDeviceException when no context can be had.
  explicit GlDevice(const GlContextOptions& options = GlContextOptions());
  // A device on `backend`'s context and screen.
  explicit GlDevice(std::shared_ptr<GlRenderBackend> backend);
  ~GlDevice() override = default;
  GlDevice(const GlDevice&) = delete;
  GlDevice& operator=(const GlDevice&) = delete;

  int32_t Width() const override { return backend_->ScreenWidth(); }
  int32_t Height() const override { return backend_->ScreenHeight(); }
  void Clear(float red, float green, float blue, float alpha) override;
  stage::ui::RgbaPixels ReadScreen() override;
  void Present() override { backend_->Present(); }
  std::shared_ptr<stage::ui::ITexture> CreateTexture(int32_t width, int32_t height) override;

  // For drawing with GL: makes the context current and binds the screen's
  // framebuffer with a viewport over all of it. GL's y axis points up, so
  // row 0 of the framebuffer is the bottom of the screen.
  void BindScreen() { backend_->BindScreen(); }

  const std::shared_ptr<GlRenderBackend>& Backend() const { return backend_; }
  const std::shared_ptr<GlContext>& Context() const { return backend_->Context(); }

 private:
  std::shared_ptr<GlRenderBackend> backend_;
};

}  // namespace ardel::platform
