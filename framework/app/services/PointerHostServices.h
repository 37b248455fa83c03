// What the shell's pointer input reads of the engine host: the current
// touches (finger id, position with y upward from the bottom of the screen,
// the host's delta and elapsed time, phase) and the mouse (buttons and
// position, y upward). The desktop host (platform/host) installs its own;
// without one there is no touch and no mouse.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/base/DefaultsServed.h"
#include "framework/base/Service.h"

namespace ardel::stage::ui {

struct HostTouch {
  enum Phase : int32_t { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };
  int32_t fingerId = 0;
  float x = 0, y = 0;
  float deltaX = 0, deltaY = 0;
  float deltaTime = 0;
  Phase phase = Stationary;
};

struct HostMouse {
  bool left = false, right = false;
  // Position in host coordinates: y counts upward from the bottom.
  float x = 0, y = 0;
  // Whether the host has a mouse position at all.
  bool present = false;
  // The latest left press's place in a run of quick presses at one spot, as
  // the host counts them (2 for a double-click's second press); 0 where the
  // host counts none.
  int32_t clicks = 0;
};

class PointerHostServices {
 public:
  virtual ~PointerHostServices() = default;
  // The touches of the pointer event being handled, in host order.
  virtual std::vector<HostTouch> Touches() {
    ARDEL_DEFAULT_SERVED();
    return {};
  }
  virtual int32_t TouchCount() {
    ARDEL_DEFAULT_SERVED();
    return 0;
  }
  virtual HostMouse Mouse() {
    ARDEL_DEFAULT_SERVED();
    return {};
  }
};

}  // namespace ardel::stage::ui
