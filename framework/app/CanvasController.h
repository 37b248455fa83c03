// The canvas's game-pad side: 24 pad buttons sampled once per frame with
// press counters and one-frame down and up flags, the guarded pad queries,
// the pad pass of the frame's key decision (ZL and ZR press keypad keys),
// the stick pointer, the controller type, the fading button hints drawn at
// the end of each paint, and the on-screen cursor for pointing with a pad.
// Canvas derives from it; all of it lives on the UI thread.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "framework/app/services/FormStackServices.h"
#include "framework/base/String.h"

namespace ardel::stage::ui {

class Canvas;
class Graphics;

class CanvasController {
 public:
  static constexpr int32_t JOYSTICK_INDEX_A = 0, JOYSTICK_INDEX_B = 1, JOYSTICK_INDEX_X = 2, JOYSTICK_INDEX_Y = 3,
                           JOYSTICK_INDEX_StickL = 4, JOYSTICK_INDEX_StickR = 5, JOYSTICK_INDEX_L = 6,
                           JOYSTICK_INDEX_R = 7, JOYSTICK_INDEX_ZL = 8, JOYSTICK_INDEX_ZR = 9, JOYSTICK_INDEX_Plus = 10,
                           JOYSTICK_INDEX_Minus = 11, JOYSTICK_INDEX_Left = 12, JOYSTICK_INDEX_Up = 13,
                           JOYSTICK_INDEX_Right = 14, JOYSTICK_INDEX_Down = 15, JOYSTICK_INDEX_StickLLeft = 16,
                           JOYSTICK_INDEX_StickLUp = 17, JOYSTICK_INDEX_StickLRight = 18,
                           JOYSTICK_INDEX_StickLDown = 19, JOYSTICK_INDEX_StickRLeft = 20, JOYSTICK_INDEX_StickRUp = 21,
                           JOYSTICK_INDEX_StickRRight = 22, JOYSTICK_INDEX_StickRDown = 23, JOYSTICK_INDEX_MAX = 24;
  // Pictures for hints only.
  static constexpr int32_t JOYSTICK_INDEX_LeftSL = 24, JOYSTICK_INDEX_LeftSR = 25, JOYSTICK_INDEX_RightSL = 26,
                           JOYSTICK_INDEX_RightSR = 27, JOYSTICK_INDEX_Dpad = 28, JOYSTICK_INDEX_Lanalog = 29,
                           JOYSTICK_INDEX_Ranalog = 30, JOYSTICK_INDEX_Home = 31, JOYSTICK_INDEX_DpadN = 32,
                           JOYSTICK_INDEX_DpadALL = 33, JOYSTICK_INDEX_DpadUD = 34, JOYSTICK_INDEX_DpadLR = 35,
                           JOYSTICK_INDEX_LanalogN = 36, JOYSTICK_INDEX_LanalogALL = 37, JOYSTICK_INDEX_LanalogUD = 38,
                           JOYSTICK_INDEX_LanalogLR = 39, JOYSTICK_INDEX_RanalogN = 40, JOYSTICK_INDEX_RanalogALL = 41,
                           JOYSTICK_INDEX_RanalogUD = 42, JOYSTICK_INDEX_RanalogLR = 43;
  // Host key codes of the buttons (0: none).
  static constexpr std::array<int32_t, 24> JOYSTICK_CODE = {330, 331, 333, 332, 0, 0, 334, 335, 0, 0, 0, 0,
                                                            0,   0,   0,   0,   0, 0, 0,   0,   0, 0, 0, 0};
  static constexpr int32_t JOYSTICK_BUTTON_OFF = 0, JOYSTICK_BUTTON_SWITCH = 1, JOYSTICK_BUTTON_PS4 = 2,
                           JOYSTICK_BUTTON_XBOX = 3, JOYSTICK_BUTTON_MAX = 4;
  static constexpr int32_t CONTROLLER_TYPE_JOYSTICK = 0, CONTROLLER_TYPE_REMOTECONTROLLER = 1,
                           CONTROLLER_TYPE_SCREENCURSOR = 2, CONTROLLER_TYPE_MAX = 3;
  static constexpr std::array<int32_t, 2> CONTROLLER_TABLE = {0, 2};
  static constexpr int32_t JOYSTICK_BUTTONDRAW_BUTTON = 0, JOYSTICK_BUTTONDRAW_REGISTER = 1,
                           JOYSTICK_BUTTONDRAW_DISP = 2, JOYSTICK_BUTTONDRAW_X = 3, JOYSTICK_BUTTONDRAW_Y = 4,
                           JOYSTICK_BUTTONDRAW_LIFE = 5, JOYSTICK_BUTTONDRAW_SCALE = 6, JOYSTICK_BUTTONDRAW_MAX = 7,
                           JOYSTICK_BUTTON_DRAWLIFE_MAX = 4;
  // The kinds of input device.
  static constexpr int32_t DEVICE_UNKNOWN = 0, DEVICE_TOUCH = 1, DEVICE_KEYBOARD = 2, DEVICE_MOUSE = 3,
                           DEVICE_JOYSTICK = 4;
  static constexpr float JOYSTICK_AXIS_ASOBI = 0.5f;
  static constexpr int32_t SIDE_LIMIT = 8, SCREENCURSOR_RESUME_MAX = 12, SCREENCURSOR_SPEED = 16,
                           SCREENCURSOR_HIDE_COUNT = 100;
  using ButtonHint = std::array<int32_t, JOYSTICK_BUTTONDRAW_MAX>;
  // The configuration's debug switch as it was when the first canvas was made.
  static bool BootFirstDebug() { return bootFirstDebug_.value_or(false); }

  CanvasController();

  // ---- raw host state ----
  bool GetJoystickButton(int32_t index, bool ignoreKeyCode);
  float GetJoystickAxis(int32_t index);

  // ---- guarded queries ----
  bool GetJoystickPress(int32_t index);
  bool GetJoystickDown(int32_t index);
  bool GetJoystickUp(int32_t index);
  bool GetJoystickHoldDown(int32_t index, int32_t frame);
  bool GetJoystickAnalogPress(int32_t index, bool asobi) { return GetJoystickAnalog(index, asobi) != 0.0f; }
  // Switched only.
  int32_t GetJoystickPressCount(int32_t index);
  float GetJoystickAnalog(int32_t index, bool asobi);

  bool CheckJoystickGuard();
  void SetInputGuardJoystick() { inputGuardJoystick_ = true; }
  void SetInputGuardJoystickAppFrame(int32_t frame) { inputGuardJoystickAppFrame_ = frame; }
  static bool IsJoystickEnable();
  bool InvalidJoystick = false;
  bool HasJoystick() const { return hasJoystick_; }
  // The kind of the previous frame's input (0 unknown, 1 touch, 2 keyboard,
  // 3 mouse, 4 pad). The frame's input sets the device it came from, which
  // the next key decision makes current. Read from any thread (a loader's
  // translated texts follow it).
  int32_t GetCurrentInputDevice() const { return lastInputDevice_.load(std::memory_order_relaxed); }
  void SetCurrentInputDevice(int32_t device) { lastInputDeviceWork_ = device; }
  int32_t PendingInputDevice() const { return lastInputDeviceWork_; }

  // The controller button index of a controller key value, or -1.
  static int32_t GetJoystickIndex(int32_t key);

  // The left stick (x, y, length), none while its length is below the dead
  // zone and `enableAsobi` is set.
  std::optional<std::array<float, 3>> GetJoystickPointer(bool enableAsobi) const;
  void SetJoystickAsobi(float asobi) { joystickPointerAsobi_ = asobi; }
  void SetJoystickKeyReverse(bool reverse) { joystickKeyReverse_ = reverse; }
  bool IsJoystickKeyReverse() const { return joystickKeyReverse_; }
  int32_t GetJoystickKeyOK() const { return joystickKeyReverse_ ? 1 : 0; }
  int32_t GetJoystickKeyCancel() const { return joystickKeyReverse_ ? 0 : 1; }
  void SetJoystickKeyCode(int32_t zl, int32_t zr) { assignedKeyCodeZL_ = zl, assignedKeyCodeZR_ = zr; }
  // The host key codes ZL and ZR press (0: none).
  int32_t AssignedKeyCodeZL() const { return assignedKeyCodeZL_; }
  int32_t AssignedKeyCodeZR() const { return assignedKeyCodeZR_; }
  // The debug skip mode of a held ZR (the application's shortcut sets it):
  // the keyboard's "4" counts as held meanwhile.
  bool joystickSkip_ = false;
  int32_t GetJoystick2Keycode(int32_t index) const;
  void ChangeControllerType();
  void SetControllerType(int32_t type);
  int32_t GetControllerType() const { return CONTROLLER_TABLE[static_cast<std::size_t>(controllerIndex_)]; }
  bool IsJoystick() const { return GetControllerType() == CONTROLLER_TYPE_JOYSTICK; }
  bool IsRemocon() const { return GetControllerType() == CONTROLLER_TYPE_REMOTECONTROLLER; }
  bool IsScreenCursor() const { return GetControllerType() == CONTROLLER_TYPE_SCREENCURSOR; }
  bool IsPointingMode() const { return !IsJoystick(); }
  bool IsJcMouse() const { return false; }
  // The form on top when X / Y last went down.
  std::shared_ptr<FormServices> PressedXButtonForm() const { return pressedXButtonForm_.lock(); }
  std::shared_ptr<FormServices> PressedYButtonForm() const { return pressedYButtonForm_.lock(); }

  void InitJoystick();
  void resetJoystickState();
  void updateJoystickStateBegin();
  void updateJoystickStateEnded();
  // Ends the previous pad frame and samples the pads (the start of the
  // frame's decision, with controller support).
  void SampleJoystick();
  // The pad pass of the frame's decision (with controller support).
  void DecideJoystick();

  // ---- button hints ----
  void SetJoystickButtonDraw(int32_t button, int32_t x, int32_t y, int32_t registerID, int32_t scale);
  void ResetJoystickButtonDraw();
  void RaiseJoystickButtonDraw();
  void DrawJoystickButtons(Graphics& g);
  const std::vector<ButtonHint>* JoystickButtonDraw() const {
    return joystickButtonDraw_ ? &*joystickButtonDraw_ : nullptr;
  }
  // Hints are kept (consoles, pad emulation) or not.
  void EnableJoystickButtonDraw(bool on);
  void ChangeJoystickButtonType() { joystickButtonType_ = (joystickButtonType_ + 1) % JOYSTICK_BUTTON_MAX; }
  int32_t GetJoystickButtonType() const { return joystickButtonType_; }
  void SetJoystickButtonType(int32_t type) { joystickButtonType_ = type; }
  void SetSteamOffsetEnable(bool on) { steamOffsetEnable_ = on; }
  bool IsSteamOffsetEnable() const { return steamOffsetEnable_; }

  // ---- screen cursor ----
  void InitScreenCursor();
  void SetScreenPointer(float x, float y);
  void SetScreenCursor(float x, float y);
  void JumpScreenCursor(float x, float y);
  // None while the controller type is the pad.
  std::optional<std::array<float, 2>> GetScreenCursor() const;
  void DrawScreenCursor(Graphics& g);
  int32_t ScreenCursorResumptionFrame() const { return screenCursorResumptionFrame_; }
  int32_t ScreenCursorDrawFrame() const { return screenCursorDrawFrame_; }

 protected:
  // The key decision makes the device of the input gathered since the last
  // decision current.
  void SettleInputDevice() { lastInputDevice_.store(lastInputDeviceWork_, std::memory_order_relaxed); }

 private:
  Canvas& Self();
  bool Guarded();
  std::array<int32_t, 2> SteamOffset();

  std::array<int32_t, 24> joystickPress_{};
  std::array<bool, 24> joystickDown_{};
  std::array<bool, 24> joystickUp_{};
  bool hasJoystick_ = false;
  std::atomic<int32_t> lastInputDevice_{0};
  int32_t lastInputDeviceWork_ = 0;
  bool inputGuardJoystick_ = false;
  int32_t inputGuardJoystickAppFrame_ = 0;
  std::weak_ptr<FormServices> pressedXButtonForm_, pressedYButtonForm_;
  int32_t assignedKeyCodeZL_ = 256, assignedKeyCodeZR_ = 260;
  bool joystickKeyReverse_ = false;
  std::array<float, 3> joystickPointer_{};
  float joystickPointerAsobi_ = 0.1f;
  int32_t controllerIndex_ = 0;
  int32_t joystickButtonType_ = 1;
  std::optional<std::vector<ButtonHint>> joystickButtonDraw_;
  bool steamOffsetEnable_ = true;
  std::array<float, 2> screenPointer_{}, screenCursor_{};
  int32_t screenCursorResumptionFrame_ = 0;
  int32_t screenCursorDrawFrame_ = 0;
  static inline std::optional<bool> bootFirstDebug_;
};

}  // namespace ardel::stage::ui
