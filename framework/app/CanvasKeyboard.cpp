// The frame's key decision: the keyboard rows sampled from the host, their
// presses and releases as key bits, and the back and menu keys matched
// against the shown soft-key captions.
#include <algorithm>

#include "framework/app/Canvas.h"
#include "framework/app/GuiOverlay.h"
#include "framework/app/IApplication.h"
#include "framework/app/KInput.h"
#include "framework/base/StringEx.h"
#include "framework/io/runtime/Config.h"

namespace ardel::stage::ui {

int32_t Canvas::GetKeyID(int32_t keyCode) {
  if (keyCode >= KEYCODE_KEYPAD0 && keyCode <= KEYCODE_KEYPAD0 + 9) return keyCode - KEYCODE_KEYPAD0;
  switch (keyCode) {
    case 42:
    case KEYCODE_KEYPAD_MULTIPLY:
      return KEYID_ASTERISK;
    case 35:
    case KEYCODE_KEYPAD_DIVIDE:
      return KEYID_POUND;
    case KEYCODE_UP:
      return KEYID_UP;
    case KEYCODE_RIGHT:
      return KEYID_RIGHT;
    case KEYCODE_DOWN:
      return KEYID_DOWN;
    case KEYCODE_LEFT:
      return KEYID_LEFT;
    case KEYCODE_RETURN:
    case KEYCODE_SPACE:
    case KEYCODE_KEYPAD_ENTER:
      return KEYID_SELECT;
    case KEYCODE_LSHIFT:
      return KEYID_SOFT1;
    case KEYCODE_RSHIFT:
      return KEYID_SOFT2;
    case u'z':
    case KEYCODE_F11:
      return KEYID_SOFT3;
    case u'c':
    case KEYCODE_F12:
      return KEYID_SOFT4;
    case KEYCODE_BACKSPACE:
      return Config::USE_FORMEDITOR ? -1 : KEYID_B_BACK;
    default:
      return -1;
  }
}

void Canvas::Decide() {
  SettleInputDevice();
  Keypad::InvalidKeyRepeat = false;
  pointer_.EndTouchBlockWhenReleased();
  frameKeypad_ = &GetFocusKeypad();
  for (size_t row = 0; row < validKeys_.size(); ++row) DecideRow(row);
  frameKeypad_ = nullptr;
  pointer_.UpdateMouse();
  if (IsJoystickEnable()) DecideJoystick();
  CurrentKeypad().DecideKeyState();
}

void Canvas::DecideRow(size_t row) {
  const std::vector<int32_t>& codes = validKeys_[row];
  const bool chord = (KInput::GetKey(KEYCODE_LSHIFT) && KInput::GetKey(KEYCODE_LCTRL)) ||
                     (KInput::GetKey(KEYCODE_RSHIFT) && KInput::GetKey(KEYCODE_RCTRL));
  // While the shell's own overlay is open its text field takes the typing:
  // only the arrows and return move through it. The screen cursor moves by
  // the controller, so the keys that would move or confirm are left out.
  const bool overlayOpen = GuiOverlay::Instance().Mode() != GuiOverlay::GUI_MODE_NONE;
  const bool screenCursor = IsScreenCursor();
  bool pressed = false;
  for (int32_t code : codes) {
    const bool arrow = code >= KEYCODE_UP && code <= KEYCODE_LEFT;
    if (overlayOpen && !arrow && code != KEYCODE_RETURN) continue;
    if (screenCursor && (arrow || code == KEYCODE_KEYPAD_ENTER || code == KEYCODE_RETURN || code == u'a' ||
                         code == u'd' || code == u's' || code == u'w')) {
      continue;
    }
    const bool hostHeld = KInput::GetKey(code);
    if (hostHeld) {
      KInput::anyKeyboard = true;
      SetCurrentInputDevice(DEVICE_KEYBOARD);
    }
    // The debug skip of a held ZR holds the 4 key.
    if (hostHeld || (code == u'4' && joystickSkip_)) {
      if ((code == KEYCODE_LSHIFT || code == KEYCODE_RSHIFT) && chord) continue;
      pressed = true;
      ++pressKeyboardCount_;
      break;
    }
    // The wheel as the arrows: vertical while a screen asked about up or down.
    const float wheel = KInput::wheel_;
    if (wheel == 0.0f) continue;
    const bool vertical = checkUpDownKeyCount_ > 0 && !chord;
    const bool hit = vertical ? ((code == KEYCODE_DOWN && wheel < 0) || (code == KEYCODE_UP && wheel > 0))
                              : ((code == KEYCODE_RIGHT && wheel < 0) || (code == KEYCODE_LEFT && wheel > 0));
    if (hit) {
      pressed = true;
      Keypad::InvalidKeyRepeat = true;
      ++pressKeyboardCount_;
      break;
    }
  }
  beginPhysicalInput_ = true;
  if (pressed && !onValidKeys_[row]) {
    onValidKeys_[row] = true;
    if (codes[0] == KEYCODE_KEYPAD_ENTER) hasKeyboard_ = true;
    OnKeyDown(codes[0], frameKeypad_);
  } else if (!pressed && onValidKeys_[row]) {
    onValidKeys_[row] = false;
    OnKeyUp(codes[0], frameKeypad_);
  }
  beginPhysicalInput_ = false;
}

bool Canvas::OnKeyDown(int32_t keyCode, Keypad* keypad) {
  Keypad& k = keypad ? *keypad : keypad_;
  const int32_t id = GetKeyID(keyCode);
  if (id != -1 && (disableKeyBits_ & (1 << id)) == 0) {
    k.keyStateWork_ |= 1 << id;
    k.physicalInputWork_ = beginPhysicalInput_;
  }
  IApplication* app = IApplication::GetCurrentApp();
  const bool ending = app && app->IsTermination();
  if ((keyCode == KEYCODE_BACKSPACE || keyCode == KEYCODE_ESCAPE || keyCode == u'm') && !ending) {
    std::array<String, 4> shown;
    for (size_t i = 0; i < 4; ++i) {
      shown[i] = showSoftLabel_[i].IsNull() ? String() : java::lang::StringEx::ToLowerCase(showSoftLabel_[i]);
    }
    const std::vector<String>& labels = keyCode == u'm' ? menuSoftLabels_ : backSoftLabels_;
    int32_t soft = -1;
    for (const String& label : labels) {
      for (size_t i = 0; i < 4 && soft == -1; ++i) {
        if (!shown[i].IsNull() && shown[i] == label) soft = KEY_SOFT1 << i;
      }
      if (soft != -1) break;
    }
    if (keyCode != u'm') GetFocusKeypad().keyBackWork_ = true;
    if (soft != -1) {
      KeyDown(soft, true);
    } else if (keyCode != u'm') {
      std::shared_ptr<FormStackServices> m = app ? app->GetFormManager() : Service<FormStackServices>::Installed();
      if (m && !CheckInputGuard()) m->ProcessBackKey(keyCode == KEYCODE_ESCAPE);
    }
  }
  return true;
}

bool Canvas::OnKeyUp(int32_t keyCode, Keypad* keypad) {
  Keypad& k = keypad ? *keypad : keypad_;
  const int32_t id = GetKeyID(keyCode);
  if (id != -1 && (disableKeyBits_ & (1 << id)) == 0) k.keyStateWork_ &= ~(1 << id);
  return true;
}

}  // namespace ardel::stage::ui
