// The desktop graphics device: an OpenGL 3.3 core context (in a window or
// headless, see GlContext) whose drawing surface is a framebuffer object of
// the requested size. Present copies it to the window and swaps.
//
// Destroying the device ends its context; textures still held then only
// answer their size.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/io/services/IGraphicsDevice.h"
#include "platform/gl/GlContext.h"

namespace ardel::platform {

class GlDevice : public stage::ui::IGraphicsDevice {
 public:
  // Fails with ArgumentOutOfRangeException for a surface size outside 1 to
  // GlTexture::MAX_SIDE, with GraphicsDeviceException when no context can be had.
  explicit GlDevice(const GlContextOptions& options = GlContextOptions());
  ~GlDevice() override;
  GlDevice(const GlDevice&) = delete;
  GlDevice& operator=(const GlDevice&) = delete;

  int32_t Width() const override { return width_; }
  int32_t Height() const override { return height_; }
  void Clear(float red, float green, float blue, float alpha) override;
  stage::ui::RgbaPixels ReadScreen() override;
  void Present() override;
  std::shared_ptr<stage::ui::ITexture> CreateTexture(int32_t width, int32_t height) override;

  // For drawing with GL: makes the context current and binds the surface's
  // framebuffer with a viewport over all of it. GL's y axis points up, so
  // row 0 of the framebuffer is the bottom of the screen.
  void BindScreen();
  const std::shared_ptr<GlContext>& Context() const { return context_; }

 private:
  std::shared_ptr<GlContext> context_;
  int32_t width_ = 0;
  int32_t height_ = 0;
  uint32_t screenTexture_ = 0;
  uint32_t screenFramebuffer_ = 0;
};

}  // namespace ardel::platform
