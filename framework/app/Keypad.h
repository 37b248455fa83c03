// One input owner's keypad: the key bits collected since the last decide, the
// frame's held bits and new presses, one-decide injections, the back flag and
// a 60-frame history that answers repeat and double-press questions.
#pragma once

#include <array>
#include <cstdint>

#include "framework/base/String.h"
#include "framework/graphics/services/ComponentHostServices.h"

namespace ardel::stage::ui {

// One press or release of a host key as the key rows report it.
class KeyEvent {
 public:
  static constexpr int32_t ACTION_DOWN = 0, ACTION_UP = 1;
  // Host key codes with a name of their own.
  static constexpr int32_t KEYCODE_HOME = 278, KEYCODE_BACK = 27, KEYCODE_FOCUS = 311;
  KeyEvent(int32_t action, int32_t keyCode) : action_(action), keyCode_(keyCode) {}
  int32_t GetAction() const { return action_; }
  int32_t GetKeyCode() const { return keyCode_; }
  int32_t GetRepeatCount() const { return 0; }

 private:
  int32_t action_;
  int32_t keyCode_;
};

class Keypad : public ComponentKeypad {
 public:
  static constexpr int32_t KEYBUFFER_SIZE = 60;
  // The pseudo key that asks for the back flag.
  static constexpr int32_t KEY_BACK = 32769;
  static constexpr int32_t KEY_SOFT1 = 1 << 21;
  static constexpr int32_t KEY_SOFT2 = 1 << 22;

  // While set, every repeat query answers the plain held state (one frame of
  // wheel emulation).
  static inline bool InvalidKeyRepeat = false;

  Keypad() = default;
  explicit Keypad(String owner) : owner_(std::move(owner)) {}

  // Ends the collection period.
  void DecideKeyState() override;
  int32_t GetKeyState() const { return keyState_; }
  int32_t GetKeypadState() const { return keyStateWork_; }
  bool CheckKeyState(int32_t key) const { return (key & keyState_) != 0; }
  // The pulse test that consumes the pulse (KEY_BACK: the back flag).
  bool CheckKeyPulse(int32_t key);
  // The same test leaving the pulse (the back flag is still consumed).
  bool GetKeyPulse(int32_t key);
  bool CheckKeyRepeat(int32_t key, int32_t interval) const;
  bool CheckKeyDouble(int32_t key, int32_t interval) const;
  void ClearKeyBuffer();
  String ToString() const;

  // The state fields, set by the canvas's injections and key rows.
  int32_t keyStateWork_ = 0;
  int32_t keyState_ = 0;
  int32_t keyPulse_ = 0;
  int32_t keyPulseInvalid_ = 0;
  int32_t keyEventState_ = 0;
  bool keyBack_ = false;
  bool keyBackWork_ = false;
  bool physicalInput_ = false;
  bool physicalInputWork_ = false;

 private:
  // The history entry `n` frames back (1: the frame just decided).
  int32_t History(int32_t n) const {
    return keyBuffer_[static_cast<size_t>(((keyBufIndex_ - n) % KEYBUFFER_SIZE + KEYBUFFER_SIZE) % KEYBUFFER_SIZE)];
  }

  String owner_;
  int32_t keyBufIndex_ = 0;
  std::array<int32_t, KEYBUFFER_SIZE> keyBuffer_{};
};

}  // namespace ardel::stage::ui
