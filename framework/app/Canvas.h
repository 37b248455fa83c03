// The display's canvas: the singleton that holds the frame's key state (the
// keypads, the key rows of the keyboard, the input guards), opens and closes
// each paint of the screen, keeps the soft-key captions that the back and
// menu keys are matched against, and offers the device services a screen
// may call (browser, vibrator). What the lower areas ask of it (its drawing
// size) is declared in framework/io/services/CanvasServices.h; the shell
// installs its canvas, which then serves those calls too.
#pragma once

#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "framework/app/CanvasController.h"
#include "framework/app/EditorPad.h"
#include "framework/app/Keypad.h"
#include "framework/app/PointerInput.h"
#include "framework/app/services/AdViewServices.h"
#include "framework/app/services/FormStackServices.h"
#include "framework/app/services/StatusBarServices.h"
#include "framework/app/services/SurfaceServices.h"
#include "framework/base/Service.h"
#include "framework/base/String.h"
#include "framework/graphics/Font.h"
#include "framework/io/services/CanvasServices.h"

namespace ardel::stage::ui {

class Graphics;

class Canvas : public CanvasServices, public CanvasController {
 public:
  // ---- key bits ----
  static constexpr int32_t KEYID_0 = 0, KEYID_ASTERISK = 10, KEYID_POUND = 11, KEYID_LEFT = 16, KEYID_UP = 17,
                           KEYID_RIGHT = 18, KEYID_DOWN = 19, KEYID_SELECT = 20, KEYID_SOFT1 = 21, KEYID_SOFT2 = 22,
                           KEYID_SOFT3 = 23, KEYID_SOFT4 = 24, KEYID_USER1 = 25, KEYID_USER2 = 26, KEYID_USER3 = 27,
                           KEYID_USER6 = 30, KEYID_B_BACK = 31;
  static constexpr int32_t KEY_0 = 1, KEY_1 = 2, KEY_2 = 4, KEY_3 = 8, KEY_4 = 16, KEY_5 = 32, KEY_6 = 64, KEY_7 = 128,
                           KEY_8 = 256, KEY_9 = 512, KEY_ASTERISK = 1024, KEY_POUND = 2048, KEY_GAMEPAD1 = 4096,
                           KEY_GAMEPAD2 = 8192, KEY_GAMEPAD = 12288, KEY_LEFT = 65536, KEY_UP = 131072,
                           KEY_RIGHT = 262144, KEY_DOWN = 524288, KEY_SELECT = 1048576, KEY_SOFT1 = 2097152,
                           KEY_SOFT2 = 4194304, KEY_SOFT3 = 8388608, KEY_SOFT4 = 16777216, KEY_USER1 = 33554432,
                           KEY_USER2 = 67108864, KEY_USER3 = 134217728, KEY_USER4 = 268435456, KEY_USER5 = 536870912,
                           KEY_USER6 = 1073741824, KEY_B_BACK = INT32_MIN, KEY_BACK = Keypad::KEY_BACK;
  static constexpr int32_t KEY_A = 4097, KEY_B = 4098, KEY_X = 4100, KEY_Y = 4104, KEY_L = 4112, KEY_R = 4128,
                           KEY_ZL = 4160, KEY_ZR = 4224, KEY_PLUS = 4352, KEY_MINUS = 4608;
  static constexpr int32_t KEY_LSTICK_LEFT = 8193, KEY_LSTICK_RIGHT = 8194, KEY_LSTICK_UP = 8196,
                           KEY_LSTICK_DOWN = 8200, KEY_RSTICK_LEFT = 8208, KEY_RSTICK_RIGHT = 8224,
                           KEY_RSTICK_UP = 8256, KEY_RSTICK_DOWN = 8320;
  // The soft keys' ids.
  static constexpr int32_t SOFT_KEY_1 = 0, SOFT_KEY_2 = 1, SOFT_KEY_3 = 2, SOFT_KEY_4 = 3;

  // The same keys for typed calls.
  enum class Keys : int32_t {
    None = -1,
    Num0 = KEY_0,
    Num1 = KEY_1,
    Num2 = KEY_2,
    Num3 = KEY_3,
    Num4 = KEY_4,
    Num5 = KEY_5,
    Num6 = KEY_6,
    Num7 = KEY_7,
    Num8 = KEY_8,
    Num9 = KEY_9,
    Asterisk = KEY_ASTERISK,
    Pound = KEY_POUND,
    Left = KEY_LEFT,
    Up = KEY_UP,
    Right = KEY_RIGHT,
    Down = KEY_DOWN,
    Select = KEY_SELECT,
    Soft1 = KEY_SOFT1,
    Soft2 = KEY_SOFT2,
    Soft3 = KEY_SOFT3,
    Soft4 = KEY_SOFT4,
    User1 = KEY_USER1,
    User2 = KEY_USER2,
    User3 = KEY_USER3,
    User4 = KEY_USER4,
    User5 = KEY_USER5,
    User6 = KEY_USER6,
    BBack = KEY_B_BACK,
    Back = KEY_BACK,
    A = KEY_A,
    B = KEY_B,
    X = KEY_X,
    Y = KEY_Y,
    L = KEY_L,
    R = KEY_R,
    ZL = KEY_ZL,
    ZR = KEY_ZR,
    Plus = KEY_PLUS,
    Minus = KEY_MINUS
  };

  // ---- host key codes ----
  static constexpr int32_t KEYCODE_BACKSPACE = 8, KEYCODE_RETURN = 13, KEYCODE_ESCAPE = 27, KEYCODE_SPACE = 32,
                           KEYCODE_KEYPAD0 = 256, KEYCODE_KEYPAD_DIVIDE = 267, KEYCODE_KEYPAD_MULTIPLY = 268,
                           KEYCODE_KEYPAD_ENTER = 271, KEYCODE_UP = 273, KEYCODE_DOWN = 274, KEYCODE_RIGHT = 275,
                           KEYCODE_LEFT = 276, KEYCODE_HOME = 278, KEYCODE_F6 = 287, KEYCODE_F11 = 292,
                           KEYCODE_F12 = 293, KEYCODE_RSHIFT = 303, KEYCODE_LSHIFT = 304, KEYCODE_RCTRL = 305,
                           KEYCODE_LCTRL = 306;

  // The application frame in which a web page was last opened.
  static inline std::atomic<int32_t> lastOpenBrowserFrame_{-1};

  Canvas();
  ~Canvas() override;

  // The canvas singleton: the installed one, else the built-in one, made
  // by the first call with `make`; none while there is neither and `make`
  // is false.
  static std::shared_ptr<Canvas> GetInstance() { return GetInstance(true); }
  static std::shared_ptr<Canvas> GetInstance(bool make);
  // Installs the shell's canvas (absent: back to the built-in one).
  static void Install(std::shared_ptr<Canvas> canvas) { Service<CanvasServices>::Install(std::move(canvas)); }

  // CanvasServices: the app size from the host (with an aspect ratio: the
  // height from the width).
  int32_t GetWidth() override;
  int32_t GetHeight() override;
  void SetAspectRatio(int32_t width, int32_t height) { aspectRatio_ = static_cast<float>(height * 100) / width; }
  void SetAspectRatio() { aspectRatio_ = NAN; }
  bool HasAspectRatio() const { return !std::isnan(aspectRatio_); }

  void Update() {}
  void LockAndUnlock() {}
  // The frame wait the host syncs to: none.
  int32_t GetSyncMillSecound(int32_t framerate) const { return (void)framerate, 0; }
  // Linear filtering follows the host's anti-aliasing: the switch has no
  // effect, and it is on while the host anti-aliases.
  void SetLinearFilterEnable(bool enable) { (void)enable; }
  bool IsLinearFilterEnable() const;
  // The plugin bridge's blocking text entry.
  String ImeOnBlock(const String& text, int32_t displayMode, int32_t inputMode);

  // The status bar and full screen as the plugin bridge reports them.
  int32_t GetStatusBarHeight() { return Service<native::StatusBarServices>::Get()->GetStatusBarHeight(); }
  int32_t GetStatusBarPosition() { return Service<native::StatusBarServices>::Get()->GetStatusBarPosition(); }
  bool IsFullscreen() { return Service<native::StatusBarServices>::Get()->IsFullscreen(); }
  // Switches full screen, except while the form stack captures the screen.
  void Fullscreen(bool on);
  bool IsGetStatusBarHeight() const { return true; }
  // The canvas itself never learns the bar's position.
  bool IsGetStatusBarPosition() const { return statusBarPosition_ != -1; }

  // ---- keys ----
  Keypad& CurrentKeypad() { return currentKeypad_ ? *currentKeypad_ : keypad_; }
  void SetCurrentKeypad(Keypad* keypad) { currentKeypad_ = keypad; }
  // The keypad of the visible, enabled modal UI component of highest
  // priority over the forms of the stack, else the canvas's own.
  Keypad& GetFocusKeypad();
  int32_t GetKeyState() { return CurrentKeypad().GetKeyState(); }
  int32_t GetKeypadState() { return CurrentKeypad().GetKeypadState(); }
  bool CheckKeyState(int32_t key);
  bool CheckKeyPulse(int32_t key);
  bool GetKeyPulse(int32_t key);
  bool CheckKeyRepeat(int32_t key) { return CheckKeyRepeat(key, defaultKeyRepeatInterval_); }
  bool CheckKeyRepeat(int32_t key, int32_t interval);
  bool CheckKeyDouble(int32_t key) { return CheckKeyDouble(key, defaultKeyDoubleInterval_); }
  bool CheckKeyDouble(int32_t key, int32_t interval);
  bool CheckKeyState(Keys key) { return CheckKeyState(static_cast<int32_t>(key)); }
  bool CheckKeyPulse(Keys key) { return CheckKeyPulse(static_cast<int32_t>(key)); }
  bool GetKeyPulse(Keys key) { return GetKeyPulse(static_cast<int32_t>(key)); }
  bool CheckKeyRepeat(Keys key) { return CheckKeyRepeat(static_cast<int32_t>(key)); }
  bool CheckKeyDouble(Keys key) { return CheckKeyDouble(static_cast<int32_t>(key)); }
  bool CheckPhysicalKey() { return CurrentKeypad().physicalInput_; }
  void SetKeyRepeatInterval(int32_t frames) { defaultKeyRepeatInterval_ = frames; }
  int32_t GetKeyRepeatInterval() const { return defaultKeyRepeatInterval_; }
  void SetKeyDoubleInterval(int32_t frames) { defaultKeyDoubleInterval_ = frames; }
  int32_t GetKeyDoubleInterval() const { return defaultKeyDoubleInterval_; }

  // Injection into the focus keypad (nothing for -1).
  void KeyDown(int32_t key, bool pulse);
  void KeyUp(int32_t key);
  void KeyClick(int32_t key);
  void KeyClickImmediate(int32_t key);
  void KeyDown(Keys key, bool pulse) { KeyDown(static_cast<int32_t>(key), pulse); }
  void KeyUp(Keys key) { KeyUp(static_cast<int32_t>(key)); }
  void KeyClick(Keys key) { KeyClick(static_cast<int32_t>(key)); }
  void KeyClickImmediate(Keys key) { KeyClickImmediate(static_cast<int32_t>(key)); }
  void SetDisableKeyBits(int32_t bits) { disableKeyBits_ = bits; }
  void BeginPhysicalInput() { beginPhysicalInput_ = true; }
  void EndPhysicalInput() { beginPhysicalInput_ = false; }
  bool HasKeyboard() const { return pressKeyboardCount_ > 0; }
  // Any key or pad input this frame, or a finger; else whether this frame's
  // pointer came from the replay (also while a replay plays back).
  bool IsAnyInput();
  // CheckKeyState(KEY_SELECT) also answers A (B when OK and cancel are
  // swapped): set at construction for form-editor and framework builds.
  bool keyStateSelectToAButton_ = false;

  // ---- input guards ----
  void SetInputGuard(int64_t ms);
  void SetInputGuardKey() { inputGuardAnyKey_ = true; }
  void SetInputGuard(const std::shared_ptr<FormServices>& form, bool guard);
  bool CheckInputGuard();

  // Clears the key state (on the UI thread, waiting for it).
  void ClearKeyBuffer();
  // Settles this frame's keys (on the UI thread, waiting for it).
  void DecideKeyState();

  // ---- keyboard rows ----
  static int32_t GetKeyID(int32_t keyCode);
  // A row's press and release (keypad: the canvas's own when none): the
  // surfaces hear the host key code with its event, then the key bit's id.
  bool OnKeyDown(int32_t keyCode, const KeyEvent& evt, Keypad* keypad);
  bool OnKeyUp(int32_t keyCode, const KeyEvent& evt, Keypad* keypad);
  bool OnKeyDown(int32_t keyCode, Keypad* keypad = nullptr);
  bool OnKeyUp(int32_t keyCode, Keypad* keypad = nullptr);
  const std::vector<std::vector<int32_t>>& ValidKeys() const { return validKeys_; }

  // ---- soft labels ----
  void SetSoftLabel(const String& sk1, const String& sk2, const String& sk3, const String& sk4);
  void SetSoftLabel(int32_t type, const String& label);
  void UpdateSoftLabel();
  const String& GetSoftLabelL() const { return showSoftLabel_[0]; }
  const String& GetSoftLabelR() const { return showSoftLabel_[1]; }
  const String& GetSoftLabel(int32_t id) const { return showSoftLabel_.at(static_cast<size_t>(id)); }
  void RegistBackSoftLabel(const String& label);
  void RegistMenuSoftLabel(const String& label);
  void UnregistBackSoftLabel(const String& label);
  void UnregistMenuSoftLabel(const String& label);
  int32_t GetShowBackSoftKey() const;
  int32_t GetShowMenuSoftKey() const;

  // ---- painting ----
  // Opens the screen paint: the screen's drawing context (made once from the
  // host's, bound to the screen, its render state reset, the default font
  // set, made current), or none when a paint is open already or the host has
  // no screen.
  std::shared_ptr<Graphics> BeginPaint();
  // Opens a paint on `g` (none: the screen paint as above, answering none
  // while one is open): outside the GUI pass the meshes of mesh manager
  // `meshId` (-1: all of them) begin; `meshId` becomes the current manager.
  Graphics* BeginPaint(Graphics* g, int32_t meshId);
  // The same without beginning meshes: static meshes are updated in place.
  Graphics* BeginAlterStaticRender(Graphics* g, int32_t meshId);
  // Closes the screen paint that BeginPaint opened.
  void EndPaint() { EndPaint(graphics_.get(), -1); }
  // Closes a paint: outside the GUI pass the meshes end and their change
  // marks are cleared; the pending batch is flushed; the screen paint ends.
  void EndPaint(Graphics* g, int32_t meshId);
  void EndAlterStaticRender(Graphics* g, int32_t meshId);
  std::shared_ptr<Graphics> GetGraphicsInstance() const { return graphics_; }
  const Font& DefaultFont() const { return defaultFont_; }
  void SetBackground(int32_t c) { background_ = c; }
  void SetBackColor(int32_t c) { background_ = c; }
  int32_t GetBackColor() const { return background_; }
  int32_t BackgroundColor() override { return background_; }

  // ---- device services ----
  // The store whose details pages market links and the store jump open.
  static constexpr const char16_t* STORE_HOST = u"play.google.com";
  // Opens a page in the system browser (on the UI thread, waiting for it):
  // https and http pages (opened as https) and Android market links (opened
  // as the store's details page); false for anything else, for addresses
  // with spaces or control characters, or when the host could not.
  static bool OpenBrowser(const String& url);
  // CanvasServices: the dialog's address and key buffer.
  bool OpenBrowserPage(const String& url) override { return OpenBrowser(url); }
  void ClearKeyInput() override { ClearKeyBuffer(); }
  // The page with the display language added as "_lh" (before the fragment).
  static String WithLanguageParameter(const String& url, const String& langCode);
  // What the browser is given for `url`: the language added, a market link
  // as the store's details page with the house-ad referrer, http as https;
  // inserted values are percent-encoded.
  static String BrowserPage(const String& url, const String& langCode);
  // The maker's review page of this app (false without a review site).
  static bool JumpReview();
  static bool JumpStore(int64_t id) {
    (void)id;
    return false;
  }
  static bool JumpStore(const String& id) {
    (void)id;
    return false;
  }
  static bool JumpStoreArdelworks() { return false; }
  static void VersionUp(const String& url) { (void)url; }
  static void Vibrator(bool flag) {
    if (flag) Vibrator(int64_t{100});
  }
  // A vibration of `ms`: the pattern {0, ms}.
  static void Vibrator(int64_t ms) { Vibrator(std::vector<int64_t>{0, ms}); }
  // A pattern of durations in milliseconds, a pause first, then on and off
  // in turn; queued on the UI thread. The host's vibrator runs the on times
  // as one.
  static void Vibrator(const std::vector<int64_t>& pattern);
  static void BackLight(bool on) { (void)on; }

  // ---- banner ad view ----
  // Queues the making (ads on, no view) or the disposal (ads off, a view) of
  // the banner view on the UI thread and answers true; false when nothing
  // is to change, a change is queued, the application is not ready for ads,
  // or in the editor. A view made for another screen height goes first.
  bool UpdateAdMobView();
  std::shared_ptr<native::AdView> GetAdMobView() const;
  // Disposes the view at once.
  void RemoveAdMobView();
  // The unit id of the configured text for the display language: the text
  // itself, or with "@" the part after "@ja" (Japanese) or "@en" up to white
  // space or the next "@" (empty when that part is missing).
  static String AdUnitId(const String& configured, bool japanese);
  // The host engine version from which the view follows the screen height.
  static constexpr const char16_t* AD_SCREEN_CHECK_VERSION = u"2019.4";

  // ---- debug overlays (debug builds) ----
  // The screen size, the typed text and the controller's raw state, right
  // aligned from (dx, dy); -1 places it 8 px from the right edge, 112 down.
  void DrawDebugInfo(Graphics& g, int32_t dx, int32_t dy);
  // One line per form of the stack, bottom first: its text and soft labels.
  void DrawDebugForm(Graphics& g);
  // The text over a box of `bgColor` as wide as the text and `fontSize` high.
  void DrawStringBG(Graphics& g, const String& text, int32_t x, int32_t y, int32_t fontSize, int32_t textColor,
                    int32_t bgColor, int32_t anchor);

  // ---- pointer input ----
  PointerInput& Pointer() { return pointer_; }
  void OnInputUpdate() { pointer_.OnInputUpdate(); }
  bool OnTouchEvent(const surface::MotionEvent& evt) { return pointer_.OnTouchEvent(evt); }
  bool OnTrackballEvent(const surface::MotionEvent& evt) { return pointer_.OnTrackballEvent(evt); }
  int32_t GetMouseWheelMode() { return pointer_.GetMouseWheelMode(); }
  bool IsFingerTouch() { return pointer_.IsFingerTouch(); }
  // Whether the screen point lies in the first surface (the game view).
  static bool CheckInGameView(int32_t x, int32_t y) {
    std::shared_ptr<SurfaceServices> surfaces = Service<SurfaceServices>::Installed();
    return surfaces && surfaces->HasSurface() && surfaces->CheckInGameView(x, y);
  }
  // The last input pointed (touch or mouse), or the screen cursor points.
  bool IsPointingDevice() const {
    return GetCurrentInputDevice() == DEVICE_TOUCH || GetCurrentInputDevice() == DEVICE_MOUSE || IsScreenCursor();
  }
  bool IsGameSkip() const { return pointer_.IsGameSkip(); }
  bool IsTimeSkip() const { return pointer_.IsTimeSkip(); }
  bool IsMessageSkip() const { return pointer_.IsMessageSkip(); }
  void InitTouchEffect() { pointer_.InitTouchEffect(); }
  void AddTouchEffect(float x, float y) { pointer_.AddTouchEffect(x, y); }
  void DrawTouchEffect(Graphics& g) { pointer_.DrawTouchEffect(g); }

 private:
  // Controller keys; `query` 0 held, 1 pulse, 2 repeat.
  bool RouteController(int32_t key, int32_t query, int32_t& answer);
  void Decide();
  void DecideRow(size_t row);
  // Whether the pad presses the row named `first` this frame.
  bool ControllerPressesRow(int32_t first);
  // The codes a row's press or release drops (with the result to answer).
  bool IgnoredKeyCode(int32_t keyCode, bool& result);
  static bool ControlKeysAreSoftKeys();

  Keypad keypad_;
  Keypad* currentKeypad_ = nullptr;
  int32_t defaultKeyRepeatInterval_ = 10;
  int32_t defaultKeyDoubleInterval_ = 4;
  int32_t disableKeyBits_ = 0;
  bool beginPhysicalInput_ = false;
  int32_t pressKeyboardCount_ = 0;
  // The keypad the rows of this frame's decision press (the focus keypad).
  Keypad* frameKeypad_ = nullptr;
  int32_t checkUpDownKeyCount_ = 0;
  int32_t frameWheelMode_ = 0;
  // The horizontal wheel locked to the dialog it scrolled.
  bool verticalWheelScrollLock_ = false;
  std::weak_ptr<FormServices> verticalWheelScrollDialog_;
  int64_t inputGuardTime_ = 0;
  bool inputGuardAnyKey_ = false;
  std::vector<std::shared_ptr<FormServices>> inputGuardForms_;
  bool hasKeyboard_ = false;

  std::vector<std::vector<int32_t>> validKeys_;
  std::vector<bool> onValidKeys_;
  // The editor's pad mapping (editor host only): a row is also pressed by
  // the pad button its role names.
  std::unique_ptr<EditorPad> editorPad_;
  bool EditorPadPressesRow(int32_t first);

  std::array<String, 4> softLabel_{String::Empty(), String::Empty(), String(), String()};
  std::array<String, 4> showSoftLabel_{String::Empty(), String::Empty(), String(), String()};
  std::vector<String> backSoftLabels_;
  std::vector<String> menuSoftLabels_;
  float aspectRatio_ = NAN;
  int32_t statusBarPosition_ = -1;

  Graphics* OpenPaint(Graphics* g, int32_t meshId, bool beginMeshes);
  void ClosePaint(Graphics* g, int32_t meshId, bool alter);

  std::shared_ptr<Graphics> graphics_;
  std::shared_ptr<Graphics> graphicsBuffer_;
  Font defaultFont_;
  int32_t background_ = 0;
  PointerInput pointer_;
  // The ad view and its queued change, shared with the queued step (which
  // may outlive a canvas destroyed before the UI queue drains).
  struct AdState {
    std::mutex lock;
    std::shared_ptr<native::AdView> view;
    std::atomic<bool> changeQueued{false};
  };
  std::shared_ptr<AdState> ad_ = std::make_shared<AdState>();
};

}  // namespace ardel::stage::ui
