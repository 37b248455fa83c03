// The host's game pads through SDL_GameController: the first attached pad
// is opened (and the next one when it is removed), its buttons answer as
// host key codes from JOYSTICK_BUTTON_0 (A, B, Y, X, the shoulders, back,
// start, the stick presses) and its sticks, triggers and d-pad as the named
// input axes the canvas reads. Without a pad every answer is false or 0.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>

#include "framework/app/services/ControllerHostServices.h"

namespace ardel::platform {

// One reading of a pad: its buttons and its axes (-1 .. 1, triggers 0 .. 1).
struct PadState {
  std::array<bool, SDL_CONTROLLER_BUTTON_MAX> buttons{};
  std::array<float, SDL_CONTROLLER_AXIS_MAX> axes{};

  // The host key code's button (false for a code without a button).
  bool Button(int32_t code) const;
  // The named axis (0 for a name without a binding).
  float Axis(const String& name) const;
  // A button held or an axis past half its travel.
  bool Any() const;
};

class SdlControllers : public stage::ui::ControllerHostServices {
 public:
  // `available`: whether SDL's game-controller subsystem is running.
  explicit SdlControllers(bool available);
  ~SdlControllers() override;
  SdlControllers(const SdlControllers&) = delete;
  SdlControllers& operator=(const SdlControllers&) = delete;

  // Pads added and removed.
  void HandleEvent(const SDL_Event& e);
  // Closes the pad; nothing is opened afterwards (before SDL shuts down).
  void Close();
  // Shakes the pad for `ms` milliseconds, where it can.
  void Rumble(uint32_t ms);

  bool Connected() override { return controller_ != nullptr; }
  bool ButtonHeld(int32_t code) override { return Read().Button(code); }
  float Axis(const String& name) override { return Read().Axis(name); }
  bool AnyInput() override { return Read().Any(); }

 private:
  void Open();
  PadState Read() const;

  bool available_;
  SDL_GameController* controller_ = nullptr;
};

}  // namespace ardel::platform
