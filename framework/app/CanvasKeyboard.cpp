// The frame's key decision: the keyboard rows sampled from the host, their
// presses and releases as key bits, and the back and menu keys matched
// against the shown soft-key captions.
#include <algorithm>

#include "framework/app/Canvas.h"
#include "framework/app/GuiOverlay.h"
#include "framework/app/IApplication.h"
#include "framework/app/KInput.h"
#include "framework/app/services/SurfaceServices.h"
#include "framework/base/StringEx.h"
#include "framework/io/runtime/Config.h"

namespace ardel::stage::ui {

// Turns the host's raw input into keypad bits once per call of Decide. Decide picks the keypad,
// then DecideRow merges keyboard, wheel, editor pad and controller into one pressed flag for each
// row of validKeys_. That flag is compared with onValidKeys_, so a row calls OnKeyDown or OnKeyUp
// only when it changes. These set or clear bits of keyStateWork_ through GetKeyID, and OnKeyDown
// also sends back and menu keys to a soft key or the form manager. DecideKeyState runs after the
// rows, the controller and the mouse.
bool Canvas::ControlKeysAreSoftKeys() {
  return !Config::JOYSTICK_ENABLE && IApplication::IsPaintModeEnable() && IApplication::IsMetaKeyEnable();
}

// Returns a bit number, not a mask: callers shift 1 by it, so keypad 5 gives 5 and then the mask
// 32. -1 means the code has no key bit and must be tested before shifting. The Shift and Ctrl
// answers depend on the configuration and may differ between calls.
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
      return Config::JOYSTICK_ENABLE || IApplication::IsMetaKeyEnable() ? KEYID_SOFT1 : -1;
    case KEYCODE_RSHIFT:
      return Config::JOYSTICK_ENABLE || IApplication::IsMetaKeyEnable() ? KEYID_SOFT2 : -1;
    case KEYCODE_LCTRL:
      return ControlKeysAreSoftKeys() ? KEYID_SOFT1 : -1;
    case KEYCODE_RCTRL:
      return ControlKeysAreSoftKeys() ? KEYID_SOFT2 : -1;
    case u'z':
    case KEYCODE_F11:
      return KEYID_SOFT3;
    case u'c':
    case KEYCODE_F12:
      return KEYID_SOFT4;
    case u'r':
      return KEYID_USER6;
    case u'v':
      return KEYID_USER2;
    case u't':
      return KEYID_USER3;
    case KEYCODE_BACKSPACE:
      // With the form editor, backspace sets no key bit, but OnKeyDown still handles it as a back
      // key because it tests the key code itself.
      return Config::USE_FORMEDITOR ? -1 : KEYID_B_BACK;
    default:
      return -1;
  }
}

void Canvas::Decide() {
  SettleInputDevice();
  // Cleared before the rows are walked, because a wheel step in DecideRow sets it again for this
  // frame.
  Keypad::InvalidKeyRepeat = false;
  if (editorPad_) editorPad_->Update();
  // The wheel's lock to a dialog ends with the dialog or with any other input.
  if (verticalWheelScrollLock_) {
    std::shared_ptr<FormStackServices> forms = Service<FormStackServices>::Get();
    std::shared_ptr<FormServices> top = forms->GetTopFormServices();
    // The weak pointer gives null once the dialog is gone, which differs from any live top form
    // and so ends the lock.
    if (top != verticalWheelScrollDialog_.lock() || KInput::anyJoystick || KInput::anyKey) {
      verticalWheelScrollLock_ = false;
      verticalWheelScrollDialog_.reset();
    }
  }
  pointer_.EndTouchBlockWhenReleased();
  if (IsJoystickEnable()) SampleJoystick();
  // Chosen once, so every row of this frame writes to the same keypad even if a key handler moves
  // the focus midway. It is reset to null after the loop.
  frameKeypad_ = &GetFocusKeypad();
  frameWheelMode_ = GetMouseWheelMode();
  // Escape cancels the shell's own dialog; its keys stay guarded until let go.
  GuiOverlay& overlay = GuiOverlay::Instance();
  if (overlay.Mode() != GuiOverlay::GUI_MODE_NONE && KInput::GetKey(KEYCODE_ESCAPE)) {
    overlay.CancelGUI_Dialog();
    SetInputGuardKey();
  }
  for (size_t row = 0; row < validKeys_.size(); ++row) DecideRow(row);
  frameKeypad_ = nullptr;
  // The editor cycles the pad's button style with F6.
  if (Config::STAGE_EDITOR && KInput::GetKeyUp(KEYCODE_F6)) ChangeJoystickButtonType();
  pointer_.UpdateZoom();
  if (IsJoystickEnable()) DecideJoystick();
  // This host has a mouse (phone hosts sample their touches alone).
  pointer_.UpdateMouse();
  // Has to follow the row loop, which fills the working bits. Run earlier, it would miss this
  // frame's changes.
  CurrentKeypad().DecideKeyState();
  if (KInput::anyKeyboard || KInput::anyJoystick || IsFingerTouch()) IApplication::SetMouseCursor(type::Point::Null);
}

// Tells whether the controller plays the row whose first code is given. Directions are read from
// the stick or a held button and so last as long as they are held, while the other buttons are
// asked through GetJoystickUp.
bool Canvas::ControllerPressesRow(int32_t first) {
  if (!IsJoystickEnable()) return false;
  std::shared_ptr<FormServices> top = Service<FormStackServices>::Get()->GetTopFormServices();
  // A and B stand for enter and backspace only where the top form says so.
  const bool aEnter = top && top->JoystickAKeycode() == KEYCODE_KEYPAD_ENTER;
  const bool bBack = top && top->JoystickBKeycode() == KEYCODE_BACKSPACE;
  // Each helper keeps its own form condition even when the buttons are swapped. With the reverse
  // setting on, A presses the backspace row, but only if the top form maps A to keypad enter.
  auto upA = [&] { return aEnter && GetJoystickUp(JOYSTICK_INDEX_A); };
  auto upB = [&] { return bBack && GetJoystickUp(JOYSTICK_INDEX_B); };
  const bool swapped = IsJoystickKeyReverse();
  switch (first) {
    case KEYCODE_BACKSPACE:
      return swapped ? upA() : upB();
    case u'm':
      // X counts only when the form recorded for its press is still the top one, so a press that
      // belongs to another form does not open this form's menu.
      return !IsRemocon() && top && top->JoystickXKeycode() == u'm' && GetJoystickUp(JOYSTICK_INDEX_X) &&
             PressedXButtonForm() == top;
    case KEYCODE_KEYPAD_ENTER:
      if (!IsJoystick()) return false;
      return (swapped ? upB() : upA()) || (top && top->JoystickYKeycode() == KEYCODE_KEYPAD_ENTER &&
                                           GetJoystickUp(JOYSTICK_INDEX_Y) && PressedYButtonForm() == top);
    case KEYCODE_UP:
      return IsJoystick() &&
             (GetJoystickAxis(JOYSTICK_INDEX_StickLUp) < -0.5f || GetJoystickButton(JOYSTICK_INDEX_Up, false));
    case KEYCODE_DOWN:
      return IsJoystick() &&
             (GetJoystickAxis(JOYSTICK_INDEX_StickLUp) > 0.5f || GetJoystickButton(JOYSTICK_INDEX_Down, false));
    case KEYCODE_RIGHT:
      return IsJoystick() &&
             (GetJoystickAxis(JOYSTICK_INDEX_StickLLeft) > 0.5f || GetJoystickButton(JOYSTICK_INDEX_Right, false));
    case KEYCODE_LEFT:
      return IsJoystick() &&
             (GetJoystickAxis(JOYSTICK_INDEX_StickLLeft) < -0.5f || GetJoystickButton(JOYSTICK_INDEX_Left, false));
    case KEYCODE_F11:
      return GetJoystickUp(JOYSTICK_INDEX_ZL);
    case KEYCODE_F12:
      return GetJoystickUp(JOYSTICK_INDEX_ZR);
    case KEYCODE_RSHIFT:
      return GetJoystickUp(JOYSTICK_INDEX_R);
    case KEYCODE_LSHIFT:
      return GetJoystickUp(JOYSTICK_INDEX_L);
    default:
      return false;
  }
}

// Maps the row's first code to a pad role and returns the held state, so the row stays pressed
// until the button is let go. Codes without a role give false.
bool Canvas::EditorPadPressesRow(int32_t first) {
  if (!editorPad_) return false;
  const EditorPad& pad = *editorPad_;
  const String* role = nullptr;
  if (first == KEYCODE_BACKSPACE) {
    role = &pad.B;
  } else if (first == u'z' || first == KEYCODE_LSHIFT || first == KEYCODE_LCTRL) {
    role = &pad.L;
  } else if (first == u'x' || first == KEYCODE_RSHIFT || first == KEYCODE_RCTRL) {
    role = &pad.R;
  } else if (first >= KEYCODE_KEYPAD0 && first <= KEYCODE_KEYPAD0 + 9) {
    // The offset from keypad zero is the index: keypad 7 reads Num[7]. The range test above keeps
    // it within the ten entries.
    role = &pad.Num[first - KEYCODE_KEYPAD0];
  } else if (first == KEYCODE_KEYPAD_ENTER) {
    role = &pad.A;
  } else if (first == KEYCODE_UP) {
    role = &pad.Up;
  } else if (first == KEYCODE_RIGHT) {
    role = &pad.Right;
  } else if (first == KEYCODE_DOWN) {
    role = &pad.Down;
  } else if (first == KEYCODE_LEFT) {
    role = &pad.Left;
  }
  return role && pad.GetKey(*role);
}

// Decides one row and reports only its changes. The codes of a row are alternatives for one key:
// the first that is held ends the search, and the events carry codes[0] whichever code was found.
// A row must therefore hold at least one code.
void Canvas::DecideRow(size_t row) {
  const std::vector<int32_t>& codes = validKeys_[row];
  // A chord is Shift and Ctrl held together on the same side. It keeps the Shift codes from
  // pressing their rows and, when the surface leaves the direction open, turns the wheel sideways.
  const bool chord = (KInput::GetKey(KEYCODE_LSHIFT) && KInput::GetKey(KEYCODE_LCTRL)) ||
                     (KInput::GetKey(KEYCODE_RSHIFT) && KInput::GetKey(KEYCODE_RCTRL));
  // While the shell's own overlay is open its text field takes the typing:
  // only the arrows and return move through it. The screen cursor moves by
  // the controller, so the keys that would move or confirm are left out.
  const bool overlayOpen = GuiOverlay::Instance().Mode() != GuiOverlay::GUI_MODE_NONE;
  const bool screenCursor = IsScreenCursor();
  bool pressed = false;
  for (int32_t code : codes) {
    // This range test relies on the arrow codes lying together, from up to left.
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
    const bool held = hostHeld || (code == u'4' && joystickSkip_);
    if (held && !((code == KEYCODE_LSHIFT || code == KEYCODE_RSHIFT) && chord)) {
      pressed = true;
      ++pressKeyboardCount_;
      break;
    }
    // A code not held (or a shift of a chord) may stand for the wheel,
    // unless the wheel zooms.
    if (frameWheelMode_ == 2) continue;
    const float wheel = KInput::wheel_;
    if (wheel == 0.0f) continue;
    // Without an installed service or a surface the orientation is 0, which leaves the direction
    // to the test below. 1 forces vertical, and any other value gives horizontal.
    const int32_t orientation = [] {
      std::shared_ptr<SurfaceServices> surfaces = Service<SurfaceServices>::Installed();
      return surfaces && surfaces->HasSurface() ? surfaces->FirstSurfaceWheelOrientation() : 0;
    }();
    // With orientation 0, a checkUpDownKeyCount_ of 2, no chord and no lock, a wheel of -1 presses
    // the down row. If one of these conditions fails, the same step presses the right row instead.
    const bool vertical =
        orientation == 1 || (orientation == 0 && checkUpDownKeyCount_ > 0 && !chord && !verticalWheelScrollLock_);
    if (vertical) {
      if ((code == KEYCODE_DOWN && wheel < 0) || (code == KEYCODE_UP && wheel > 0)) {
        pressed = true;
        Keypad::InvalidKeyRepeat = true;
        ++pressKeyboardCount_;
        break;
      }
    } else if ((code == KEYCODE_RIGHT && wheel < 0) || (code == KEYCODE_LEFT && wheel > 0)) {
      pressed = true;
      Keypad::InvalidKeyRepeat = true;
      ++pressKeyboardCount_;
      // A sideways step locks the wheel to the current top form, so later steps stay sideways even
      // if checkUpDownKeyCount_ rises. A chord is a deliberate, momentary choice of direction and
      // sets no lock.
      if (!chord) {
        verticalWheelScrollLock_ = true;
        verticalWheelScrollDialog_ = Service<FormStackServices>::Get()->GetTopFormServices();
      }
      break;
    }
  }
  // The pads are asked only when no keyboard code or wheel step pressed the row, and only by its
  // first code.
  if (!pressed && EditorPadPressesRow(codes[0])) {
    pressed = true;
    ++pressKeyboardCount_;
  }
  if (!pressed && ControllerPressesRow(codes[0])) pressed = true;
  // True only while this row's events are sent. OnKeyDown copies it into physicalInputWork_, so
  // calls made outside this span are not marked as physical input.
  beginPhysicalInput_ = true;
  // Only a change sends an event. A key held for three frames gives one OnKeyDown in the first and
  // one OnKeyUp in the fourth.
  if (pressed && !onValidKeys_[row]) {
    onValidKeys_[row] = true;
    if (codes[0] == KEYCODE_KEYPAD_ENTER) hasKeyboard_ = true;
    const KeyEvent evt(KeyEvent::ACTION_DOWN, codes[0]);
    OnKeyDown(codes[0], evt, frameKeypad_);
  } else if (!pressed && onValidKeys_[row]) {
    onValidKeys_[row] = false;
    const KeyEvent evt(KeyEvent::ACTION_UP, codes[0]);
    OnKeyUp(codes[0], evt, frameKeypad_);
  }
  beginPhysicalInput_ = false;
}

// The return value says whether to drop the key, and result is then what the caller must return:
// true for phone keys on a sub-form, false for the keys a bare phone has no use for. When false is
// returned, result is left alone.
bool Canvas::IgnoredKeyCode(int32_t keyCode, bool& result) {
  // Form-editor screens take no digits or phone keys from the keyboard.
  if (Config::USE_FORMEDITOR && !Config::STAGE_EDITOR) {
    std::shared_ptr<FormServices> top = Service<FormStackServices>::Get()->GetTopFormServices();
    const bool phoneKey = keyCode == 42 || keyCode == 35 || (keyCode >= u'0' && keyCode <= u'9') ||
                          (keyCode >= KEYCODE_KEYPAD0 && keyCode <= KEYCODE_KEYPAD0 + 9) ||
                          keyCode == KEYCODE_KEYPAD_DIVIDE || keyCode == KEYCODE_KEYPAD_MULTIPLY;
    if (phoneKey && top && top->IsSubFormEx()) {
      result = true;
      return true;
    }
  }
  // A phone without keyboard or pad has no use for these.
  if ((keyCode == u'e' || keyCode == u'q' || keyCode == KEYCODE_F11 || keyCode == KEYCODE_F12) &&
      !Config::STAGE_EDITOR && Config::APPLI_TYPE == Config::APPLITYPE_ANDROID && !hasKeyboard_ && !HasJoystick()) {
    result = false;
    return true;
  }
  return false;
}

bool Canvas::OnKeyDown(int32_t keyCode, const KeyEvent& evt, Keypad* keypad) {
  bool result = true;
  if (IgnoredKeyCode(keyCode, result)) return result;
  std::shared_ptr<SurfaceServices> surfaces = Service<SurfaceServices>::Installed();
  if (surfaces) surfaces->OnKeyDown(keyCode, &evt);
  Keypad& k = keypad ? *keypad : keypad_;
  const int32_t id = GetKeyID(keyCode);
  // disableKeyBits_ uses the same bit positions as the keypad, so a disabled key sets no bit and
  // sends no key id to the surface. The raw key code has already been sent above.
  if (id != -1 && (disableKeyBits_ & (1 << id)) == 0) {
    k.keyStateWork_ |= 1 << id;
    k.physicalInputWork_ = beginPhysicalInput_;
    if (surfaces) surfaces->OnKeyDown(id);
  }
  IApplication* app = IApplication::GetCurrentApp();
  const bool ending = app && app->IsTermination();
  // While the application is ending, back and menu keys no longer act on forms, though their key
  // bits are already set above.
  if ((keyCode == KEYCODE_BACKSPACE || keyCode == KEYCODE_ESCAPE || keyCode == u'm') && !ending) {
    std::array<String, 4> shown;
    for (size_t i = 0; i < 4; ++i) {
      // Captions are lowered before comparing, so the entries of backSoftLabels_ and
      // menuSoftLabels_ must be lower case to match. A null caption stays null and matches
      // nothing.
      shown[i] = showSoftLabel_[i].IsNull() ? String() : java::lang::StringEx::ToLowerCase(showSoftLabel_[i]);
    }
    const std::vector<String>& labels = keyCode == u'm' ? menuSoftLabels_ : backSoftLabels_;
    int32_t soft = -1;
    // The order of the labels decides before the position of the keys: if the first label is shown
    // on the third soft key and the second label on the first, the third key wins.
    for (const String& label : labels) {
      for (size_t i = 0; i < 4 && soft == -1; ++i) {
        // Relies on the four soft-key masks being neighbouring bits in caption order: i = 2 shifts
        // KEY_SOFT1 by two places.
        if (!shown[i].IsNull() && shown[i] == label) soft = KEY_SOFT1 << i;
      }
      if (soft != -1) break;
    }
    if (keyCode != u'm') GetFocusKeypad().keyBackWork_ = true;
    // A matching caption takes the press, and the form manager is not asked. Without a match only
    // back keys go on, and a menu key does nothing more.
    if (soft != -1) {
      KeyDown(soft, true);
    } else if (keyCode != u'm') {
      std::shared_ptr<FormStackServices> m = app ? app->GetFormManager() : Service<FormStackServices>::Installed();
      // The input guard holds back only this direct route to the form manager. The argument tells
      // Escape from backspace.
      if (m && !CheckInputGuard()) m->ProcessBackKey(keyCode == KEYCODE_ESCAPE);
    }
  }
  return true;
}

// Clears the bit that the matching OnKeyDown set, under the same ignore and disable tests. Back
// and menu handling happens on the press alone.
bool Canvas::OnKeyUp(int32_t keyCode, const KeyEvent& evt, Keypad* keypad) {
  bool result = true;
  if (IgnoredKeyCode(keyCode, result)) return result;
  (void)evt;
  Keypad& k = keypad ? *keypad : keypad_;
  const int32_t id = GetKeyID(keyCode);
  if (id != -1 && (disableKeyBits_ & (1 << id)) == 0) {
    k.keyStateWork_ &= ~(1 << id);
    if (auto surfaces = Service<SurfaceServices>::Installed()) surfaces->OnKeyUp(id);
  }
  return true;
}

bool Canvas::OnKeyDown(int32_t keyCode, Keypad* keypad) {
  return OnKeyDown(keyCode, KeyEvent(KeyEvent::ACTION_DOWN, keyCode), keypad);
}

bool Canvas::OnKeyUp(int32_t keyCode, Keypad* keypad) {
  return OnKeyUp(keyCode, KeyEvent(KeyEvent::ACTION_UP, keyCode), keypad);
}

}  // namespace ardel::stage::ui
