// The screen's drawing context on the GL device: filled rectangles in the
// current colour (opaque) on the device's surface. Text and fonts draw
// nothing and measure 0 until the drawing layer's GL back end takes over.
#pragma once

#include <cstdint>

#include "framework/graphics/Graphics.h"
#include "platform/gl/GlDevice.h"

namespace ardel::platform {

class ScreenGraphics : public stage::ui::Graphics {
 public:
  explicit ScreenGraphics(GlDevice& device) : device_(device) {}

  using Graphics::SetColor;
  void SetColor(int32_t argb) override { color_ = argb; }
  void FillRect(float x, float y, float width, float height) override;
  void PushFont(int32_t size) override { (void)size; }
  void PopFont() override {}
  int32_t StringWidth(const String& text) override {
    (void)text;
    return 0;
  }
  using Graphics::DrawString;
  void DrawString(const String& text, float x, float y, int32_t anchor) override { (void)text, (void)x, (void)y, (void)anchor; }

 private:
  GlDevice& device_;
  int32_t color_ = static_cast<int32_t>(0xff000000u);
};

}  // namespace ardel::platform
