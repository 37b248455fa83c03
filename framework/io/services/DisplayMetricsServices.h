// What the asset readers ask of the display through the plugin bridge: its
// logical density as the Android display metrics give it (1.0 for 160 dots per
// inch). The bridge (framework/plugin, `DisplayMetrics`) installs its
// implementation with Service<DisplayMetricsServices>::Install; until then,
// and on this desktop build, the fixed desktop value 1.6 serves.
#pragma once

#include "framework/base/DefaultsServed.h"
#include "framework/base/Service.h"

namespace ardel::stage::native {

class DisplayMetricsServices {
 public:
  virtual ~DisplayMetricsServices() = default;
  virtual float Density() {
    ARDEL_DEFAULT_SERVED();
    return 1.6f;
  }
};

}  // namespace ardel::stage::native
