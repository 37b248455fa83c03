// What the controller state needs of the engine host's game pads: whether a
// pad is attached, its buttons as host key codes (JOYSTICK_BUTTON_0 on), its
// named input axes and whether any pad input is held. The desktop host
// (platform/host) installs its own; the built-in answers are those of a
// host without pads: nothing attached, nothing held, every axis 0.
#pragma once

#include <cstdint>

#include "framework/base/DefaultsServed.h"
#include "framework/base/Service.h"
#include "framework/base/String.h"

namespace ardel::stage::ui {

class ControllerHostServices {
 public:
  // Host key code of the pad's first button; button n is this plus n.
  static constexpr int32_t JOYSTICK_BUTTON_0 = 330;

  virtual ~ControllerHostServices() = default;
  virtual bool Connected() {
    ARDEL_DEFAULT_SERVED();
    return false;
  }
  // Whether the pad button with host key code `code` is held.
  virtual bool ButtonHeld(int32_t code) {
    ARDEL_DEFAULT_SERVED();
    (void)code;
    return false;
  }
  // The named input axis (-1 .. 1; 0 for a name the host does not bind).
  virtual float Axis(const String& name) {
    ARDEL_DEFAULT_SERVED();
    (void)name;
    return 0.0f;
  }
  // Whether any button is held or any axis is off its rest.
  virtual bool AnyInput() {
    ARDEL_DEFAULT_SERVED();
    return false;
  }
  // Whether the host binds the device's axis names (phones and consoles)
  // rather than the editor's.
  virtual bool DeviceAxisNames() {
    ARDEL_DEFAULT_SERVED();
    return false;
  }
};

}  // namespace ardel::stage::ui
