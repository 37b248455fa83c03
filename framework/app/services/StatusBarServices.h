// What the canvas asks of the plugin bridge about the system's status bar:
// its position (0: at the top of the screen) and height in pixels, and
// whether the app runs full screen, and the full-screen switch. The bridge
// (framework/plugin) installs the device's answers; off the device, as on
// desktop store builds, the bar sits at 0 with no height and full screen is
// the host window's.
#pragma once

#include <cstdint>

#include "framework/app/services/HostServices.h"
#include "framework/base/DefaultsServed.h"
#include "framework/base/Service.h"

namespace ardel::stage::native {

class StatusBarServices {
 public:
  virtual ~StatusBarServices() = default;
  virtual int32_t GetStatusBarPosition() {
    ARDEL_DEFAULT_SERVED();
    return 0;
  }
  virtual int32_t GetStatusBarHeight() {
    ARDEL_DEFAULT_SERVED();
    return 0;
  }
  virtual bool IsFullscreen() {
    ARDEL_DEFAULT_SERVED();
    return Service<ui::HostServices>::Get()->IsFullscreen();
  }
  virtual void Fullscreen(bool on) {
    ARDEL_DEFAULT_SERVED();
    Service<ui::HostServices>::Get()->SetFullscreen(on);
  }
};

}  // namespace ardel::stage::native
