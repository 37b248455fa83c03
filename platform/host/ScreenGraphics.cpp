// Filling rectangles on the GL device's surface.
#include "platform/host/ScreenGraphics.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

namespace ardel::platform {

void ScreenGraphics::FillRect(float x, float y, float width, float height) {
  // Edges round outwards, so partly covered pixels are filled whole: x 2.3 with width 4.5 gives
  // columns 2 up to but not including 7.
  const int32_t x0 = std::max(0, static_cast<int32_t>(std::floor(x)));
  const int32_t y0 = std::max(0, static_cast<int32_t>(std::floor(y)));
  const int32_t x1 = std::min(device_.Width(), static_cast<int32_t>(std::ceil(x + width)));
  const int32_t y1 = std::min(device_.Height(), static_cast<int32_t>(std::ceil(y + height)));
  if (x1 <= x0 || y1 <= y0) return;
  // Alpha is the top byte, then red, green, blue: 0xFF336699 becomes 0.2, 0.4, 0.6 with alpha 1.
  const auto c = static_cast<uint32_t>(color_);
  device_.BindScreen();
  // The scissor box confines glClear, which ignores the viewport and replaces pixels without
  // blending.
  glEnable(GL_SCISSOR_TEST);
  // GL's rows count from the bottom.
  glScissor(x0, device_.Height() - y1, x1 - x0, y1 - y0);
  glClearColor(static_cast<float>((c >> 16) & 255) / 255.0f, static_cast<float>((c >> 8) & 255) / 255.0f,
               static_cast<float>(c & 255) / 255.0f, static_cast<float>((c >> 24) & 255) / 255.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace ardel::platform
