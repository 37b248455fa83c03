// What the canvas asks of the plugin bridge about the system's status bar:
// its position (0: at the top of the screen) and height in pixels, and
// whether the app runs full screen. The bridge (framework/plugin) installs
// the device's answers; off the device, as on desktop store builds, the bar
// sits at 0 with no height and the app is not full screen.
#pragma once

#include <cstdint>

#include "framework/base/Service.h"

namespace ardel::stage::native {

class StatusBarServices {
 public:
  virtual ~StatusBarServices() = default;
  virtual int32_t GetStatusBarPosition() { return 0; }
  virtual int32_t GetStatusBarHeight() { return 0; }
  virtual bool IsFullscreen() { return false; }
};

}  // namespace ardel::stage::native
