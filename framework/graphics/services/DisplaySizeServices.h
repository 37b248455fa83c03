// What the drawing layer asks of the display metrics of the plugin bridge
// (beside the density that io asks for, DisplayMetricsServices):
// the display's size in pixels, which the screen context and the main camera
// take. The bridge (framework/plugin, `DisplayMetrics`) installs its answers
// with Service<DisplaySizeServices>::Install; until then the off-device answer is
// the size of the installed back end's screen (none: 0 × 0).
#pragma once

#include <cstdint>

#include "framework/base/DefaultsServed.h"
#include "framework/base/Service.h"
#include "framework/graphics/backend/IRenderBackend.h"

namespace ardel::stage::native {

class DisplaySizeServices {
 public:
  virtual ~DisplaySizeServices() = default;
  virtual int32_t WidthPixels() {
    ARDEL_DEFAULT_SERVED();
    const auto* b = stage::ui::backend::RenderBackend::Current();
    return b ? b->ScreenWidth() : 0;
  }
  virtual int32_t HeightPixels() {
    ARDEL_DEFAULT_SERVED();
    const auto* b = stage::ui::backend::RenderBackend::Current();
    return b ? b->ScreenHeight() : 0;
  }
};

}  // namespace ardel::stage::native
