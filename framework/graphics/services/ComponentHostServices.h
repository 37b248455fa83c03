// What the retained UI components ask of the application shell and the form
// stack: a keypad of their own, the canvas's current keypad, and the touch
// surface being drawn with its registration switch. The built-in answers
// are the off-device ones: keypads that latch nothing, a current keypad kept
// here, and no touch surface.
#pragma once

#include <memory>

#include "framework/base/DefaultsServed.h"
#include "framework/base/Service.h"

namespace ardel::stage::ui {

class UIComponent;

// A component's keypad (the shell's keypad stands behind it).
class ComponentKeypad {
 public:
  virtual ~ComponentKeypad() = default;
  // Latches the key state collected since the last call.
  virtual void DecideKeyState() { ARDEL_DEFAULT_SERVED(); }
};

// The touch surface being drawn: while its switch is off, drawing registers
// no touch areas.
class ComponentSurface {
 public:
  virtual ~ComponentSurface() = default;
  virtual bool RegistTouch() const = 0;
  virtual void SetRegistTouch(bool on) = 0;
};

class ComponentHostServices {
 public:
  virtual ~ComponentHostServices() = default;

  virtual std::shared_ptr<ComponentKeypad> MakeKeypad(UIComponent& owner) {
    ARDEL_DEFAULT_SERVED();
    (void)owner;
    return std::make_shared<ComponentKeypad>();
  }
  // The keypad that key queries read during an update.
  virtual ComponentKeypad* CurrentKeypad() {
    ARDEL_DEFAULT_SERVED();
    return current_;
  }
  virtual void SetCurrentKeypad(ComponentKeypad* keypad) {
    ARDEL_DEFAULT_SERVED();
    current_ = keypad;
  }
  // The surface being drawn, none outside a surface's drawing.
  virtual ComponentSurface* CurrentSurface() {
    ARDEL_DEFAULT_SERVED();
    return nullptr;
  }

 private:
  ComponentKeypad* current_ = nullptr;
};

}  // namespace ardel::stage::ui
