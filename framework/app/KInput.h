// The frame's snapshot of the host's keyboard: any key held, any keyboard key
// of the key rows, any controller input, the wheel. Taken once per frame by
// the shell's frame handler; the keys themselves are asked of the host.
#pragma once

#include <cstdint>

namespace ardel::stage::ui {

class KInput {
 public:
  KInput() = delete;

  static constexpr int32_t STATE_NONE = 0;
  static constexpr int32_t STATE_DOWN = 1;
  static constexpr int32_t STATE_PRESS = 2;
  static constexpr int32_t STATE_UP = -1;

  static inline bool anyKey = false;
  static inline bool anyJoystick = false;
  static inline bool anyKeyboard = false;
  static inline float wheel_ = 0.0f;
  static inline bool mouseWheelMove_ = false;
  static inline int32_t mouseWheelMoveWait_ = 0;

  static void Update();
  // Whether the host key `code` is held now.
  static bool GetKey(int32_t code);
  static float GetMouseWheel() { return wheel_; }
  static bool IsMouseWheelMove() { return mouseWheelMove_; }
};

}  // namespace ardel::stage::ui
