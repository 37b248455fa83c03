// The keypad's decide, pulse, repeat and double-press rules.
#include "framework/app/Keypad.h"

namespace ardel::stage::ui {

// Turns the key bits collected since the last call into the frame's held bits, new presses and one
// history entry, which the query methods then read. DecideKeyState must run once per frame,
// because the repeat and double-press rules count history entries as frames.
void Keypad::DecideKeyState() {
  const int32_t state = keyStateWork_ | keyEventState_;
  // Needs the previous keyState_, so it comes before the assignment below. Held 1 and now 3 gives
  // a pulse of 2.
  keyPulse_ = state & ~keyState_ & ~keyPulseInvalid_;
  keyState_ = state;
  // The soft keys last for one decide, with no release needed.
  keyStateWork_ &= ~(KEY_SOFT1 | KEY_SOFT2);
  keyPulseInvalid_ = 0;
  keyEventState_ = 0;
  keyBack_ = keyBackWork_;
  keyBackWork_ = false;
  physicalInput_ = physicalInputWork_;
  physicalInputWork_ = false;
  keyBuffer_[static_cast<size_t>(keyBufIndex_)] = state;
  keyBufIndex_ = (keyBufIndex_ + 1) % KEYBUFFER_SIZE;
}

bool Keypad::CheckKeyPulse(int32_t key) {
  if (key == KEY_BACK) {
    const bool b = keyBack_;
    keyBack_ = false;
    return b;
  }
  const bool hit = (key & keyPulse_) != 0;
  // Clears the asked bits, so a second caller in the same frame gets false.
  keyPulse_ &= ~key;
  return hit;
}

bool Keypad::GetKeyPulse(int32_t key) {
  if (key == KEY_BACK) {
    const bool b = keyBack_;
    keyBack_ = false;
    return b;
  }
  return (key & keyPulse_) != 0;
}

bool Keypad::CheckKeyRepeat(int32_t key, int32_t interval) const {
  if (InvalidKeyRepeat) return (key & keyState_) != 0;
  if ((key & History(1)) == 0) return false;
  if ((key & History(2)) == 0 || interval <= 1) return true;
  // True on the first frame of a press, then again once the key alone has been held for interval +
  // 1 frames. With interval 5, frames 2 to 5 answer false and frame 6 onward true.
  for (int32_t n = 3; n <= interval + 1 && n <= KEYBUFFER_SIZE; ++n) {
    const int32_t h = History(n);
    if (h == 0 || (h & ~key) != 0) return false;
  }
  return true;
}

bool Keypad::CheckKeyDouble(int32_t key, int32_t interval) const {
  if ((key & History(1)) == 0 || (key & History(2)) != 0) return false;
  if (interval < 1) return false;
  // Looks for the earlier press behind the gap: with interval 10, entries 3 to 12. Another key
  // found first ends the search.
  for (int32_t n = 3; n <= interval + 2 && n <= KEYBUFFER_SIZE; ++n) {
    const int32_t h = History(n);
    if ((h & ~key) != 0) return false;
    if (h != 0) return true;
  }
  return false;
}

void Keypad::ClearKeyBuffer() {
  keyBuffer_.fill(0);
  keyBufIndex_ = 0;
  keyPulse_ = 0;
  keyEventState_ = 0;
  keyStateWork_ = 0;
  keyState_ = 0;
}

String Keypad::ToString() const {
  return String(u"[") + (owner_.IsNullOrEmpty() ? String(u"default") : owner_) + u"] " +
         String::FromUtf8(std::to_string(keyPulse_));
}

}  // namespace ardel::stage::ui
