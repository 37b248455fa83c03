// The frame's snapshot of the host's keyboard: any key held, any keyboard key
// of the key rows, any controller input, the wheel. Taken once per frame by
// the shell's frame handler; the keys themselves are asked of the host.
#pragma once

#include <cstdint>
#include <map>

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
  // Whether `code` went down (up) since the frame before: held now and not
  // at the last Update (or the reverse). A code is watched from its first
  // question on, so that question answers false.
  static bool GetKeyDown(int32_t code);
  static bool GetKeyUp(int32_t code);
  // Forgets the watched codes (a new run).
  static void ResetWatched();
  static float GetMouseWheel() { return wheel_; }
  static bool IsMouseWheelMove() { return mouseWheelMove_; }

 private:
  // Per watched code: held at the Update before the last, held at the last.
  static inline std::map<int32_t, std::pair<bool, bool>> watched_;
};

}  // namespace ardel::stage::ui
