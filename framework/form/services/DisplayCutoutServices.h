// What the surfaces ask of the plugin bridge about the screen's cut-outs:
// whether the device has a bezel-less screen, the side of its sensor housing
// (Alignment: 0 none, 1 left, 2 top, 3 right) and the safe-area insets
// [left, top, right, bottom] in units of three pixels; the editor's
// simulation of such a screen moves its housing to the other side. Off the
// device there is no cut-out.
#pragma once

#include <array>
#include <cstdint>

#include "framework/base/DefaultsServed.h"
#include "framework/base/Service.h"

namespace ardel::stage::native {

class DisplayCutoutServices {
 public:
  virtual ~DisplayCutoutServices() = default;
  virtual bool IsBezelless() {
    ARDEL_DEFAULT_SERVED();
    return false;
  }
  virtual int32_t GetSensorHousing() {
    ARDEL_DEFAULT_SERVED();
    return 0;
  }
  // The simulated housing's side (editor only; a real device ignores it).
  virtual void SetSensorHousing(int32_t alignment) {
    ARDEL_DEFAULT_SERVED();
    (void)alignment;
  }
  virtual std::array<int32_t, 4> GetSafeArea(int32_t index) {
    ARDEL_DEFAULT_SERVED();
    (void)index;
    return {0, 0, 0, 0};
  }
};

}  // namespace ardel::stage::native
