// A texture of the GL device: RGBA8, bilinear filtering, clamped edges.
// Resize draws the old picture into a new texture of the new size through a
// framebuffer object, sampling bilinearly. Every operation makes the device's
// context current first and leaves the framebuffer bindings and viewport as
// it found them.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/io/services/IGraphicsDevice.h"

namespace ardel::platform {

class GlContext;

class GlTexture : public stage::ui::ITexture {
 public:
  // The largest side accepted (further capped by what the context supports).
  static constexpr int32_t MAX_SIDE = 16384;

  // A texture of that size, transparent black. Needs `context` alive.
  GlTexture(const std::shared_ptr<GlContext>& context, int32_t width, int32_t height);
  ~GlTexture() override;
  GlTexture(const GlTexture&) = delete;
  GlTexture& operator=(const GlTexture&) = delete;

  int32_t Width() const override { return width_; }
  int32_t Height() const override { return height_; }
  void Upload(const stage::ui::RgbaPixels& pixels) override;
  stage::ui::RgbaPixels ReadPixels() const override;
  void Resize(int32_t width, int32_t height) override;

  // The GL texture name, for drawing with it (valid while the device lives).
  uint32_t Name() const { return name_; }

  // Fails with ArgumentOutOfRangeException unless both sides are 1 to the
  // largest size that the context and MAX_SIDE allow.
  static void CheckSize(const GlContext& context, int32_t width, int32_t height);

 private:
  // The context, current; InvalidOperationException once the device is gone.
  std::shared_ptr<GlContext> Current() const;

  std::weak_ptr<GlContext> context_;
  uint32_t name_ = 0;
  int32_t width_ = 0;
  int32_t height_ = 0;
};

}  // namespace ardel::platform
