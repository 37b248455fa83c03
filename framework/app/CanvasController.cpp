// The canvas's game pads: sampling, guarded queries, the pad pass of the
// frame's decision, button hints and the screen cursor.
#include "framework/app/CanvasController.h"

#include <cmath>
#include <exception>

#include "framework/app/Canvas.h"
#include "framework/app/IApplication.h"
#include "framework/app/KInput.h"
#include "framework/app/services/ControllerHostServices.h"
#include "framework/app/services/HostServices.h"
#include "framework/app/services/LibraryPackServices.h"
#include "framework/base/Service.h"
#include "framework/base/graph/Graph.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Matrix.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/text/Language.h"

namespace ardel::stage::ui {

namespace {

using stage::graph::Graph;

std::shared_ptr<ControllerHostServices> Pads() { return Service<ControllerHostServices>::Get(); }

// Without a current application the installed form stack service is used, which lets the cursor
// and hint code run before an application exists.
std::shared_ptr<FormStackServices> ControllerForms() {
  IApplication* app = IApplication::GetCurrentApp();
  return app ? app->GetFormManager() : Service<FormStackServices>::Installed();
}

std::shared_ptr<FormServices> ControllerTopForm() {
  std::shared_ptr<FormStackServices> m = ControllerForms();
  return m ? m->GetTopFormServices() : nullptr;
}

// The host's axis names, made once.
const String AXIS_AXIS12{u"axis12"};
const String AXIS_AXIS13{u"axis13"};
const String AXIS_DPAD1_HORIZONTAL{u"dpad1_horizontal"};
const String AXIS_DPAD1_VERTICAL{u"dpad1_vertical"};
const String AXIS_JOYSTICK1_RIGHT_TRIGGER{u"joystick1_right_trigger"};
const String AXIS_LEFTSTICK1HORIZONTAL{u"leftstick1horizontal"};
const String AXIS_LEFTSTICK1VERTICAL{u"leftstick1vertical"};
const String AXIS_RIGHTSTICK1HORIZONTAL{u"rightstick1horizontal"};
const String AXIS_RIGHTSTICK1VERTICAL{u"rightstick1vertical"};

// One axis binding: the host's axis name and its sign.
struct AxisBinding {
  // Points at one of the constants above; null means that the index has no axis, and
  // GetJoystickAxis then gives 0.
  const String* name;
  float sign;
};

// Two buttons can share one axis through opposite signs. With joystick1_right_trigger at -0.7,
// index 8 reads 0.7 and index 9 reads -0.7, so only index 8 passes the threshold of a held button.
AxisBinding EditorAxis(int32_t index) {
  switch (index) {
    case 8:
      return {&AXIS_JOYSTICK1_RIGHT_TRIGGER, -1};
    case 9:
      return {&AXIS_JOYSTICK1_RIGHT_TRIGGER, 1};
    case 12:
      return {&AXIS_DPAD1_HORIZONTAL, -1};
    case 13:
      return {&AXIS_DPAD1_VERTICAL, 1};
    case 14:
      return {&AXIS_DPAD1_HORIZONTAL, 1};
    case 15:
      return {&AXIS_DPAD1_VERTICAL, -1};
    case 16:
      return {&AXIS_LEFTSTICK1HORIZONTAL, 1};
    case 17:
      return {&AXIS_LEFTSTICK1VERTICAL, 1};
    case 20:
      return {&AXIS_RIGHTSTICK1HORIZONTAL, 1};
    case 21:
      return {&AXIS_RIGHTSTICK1VERTICAL, 1};
    default:
      return {nullptr, 0};
  }
}

// The same indices under the device's own axis names. The names are only the host's labels and
// need not fit the button: 12 and 14 share rightstick1vertical, 13 and 15 share dpad1_horizontal.
AxisBinding DeviceAxis(int32_t index) {
  switch (index) {
    case 8:
      return {&AXIS_AXIS13, 1};
    case 9:
      return {&AXIS_AXIS12, 1};
    case 12:
      return {&AXIS_RIGHTSTICK1VERTICAL, -1};
    case 13:
      return {&AXIS_DPAD1_HORIZONTAL, -1};
    case 14:
      return {&AXIS_RIGHTSTICK1VERTICAL, 1};
    case 15:
      return {&AXIS_DPAD1_HORIZONTAL, 1};
    case 16:
      return {&AXIS_LEFTSTICK1HORIZONTAL, 1};
    case 17:
      return {&AXIS_LEFTSTICK1VERTICAL, 1};
    case 20:
      return {&AXIS_JOYSTICK1_RIGHT_TRIGGER, 1};
    case 21:
      return {&AXIS_RIGHTSTICK1HORIZONTAL, 1};
    default:
      return {nullptr, 0};
  }
}

// Keeps any index inside the 24-entry arrays. The remainder of a negative number is negative in
// C++, hence the correction: -1 gives 23, 24 gives 0. The indices meant for hint pictures
// therefore land on real buttons when used in a query.
std::size_t Slot(int32_t index) {
  const int32_t i = index % 24;
  return static_cast<std::size_t>(i < 0 ? i + 24 : i);
}

// The controller keys and their button indices, searched in this order.
constexpr std::array<std::array<int32_t, 2>, 22> KEY_TO_JOYSTICK = {{
    {4097, 0},  {4098, 1},  {4100, 2},   {4104, 3},    {4112, 6},    {4128, 7},    {4160, 8},  {4224, 9},
    {4352, 10}, {4608, 11}, {65536, 12}, {131072, 13}, {262144, 14}, {524288, 15}, {8193, 16}, {8196, 17},
    {8194, 18}, {8200, 19}, {8208, 20},  {8256, 21},   {8224, 22},   {8320, 23},
}};

}  // namespace

CanvasController::CanvasController() {
  // Static and filled once, by the first canvas made. Later canvases keep that value even if
  // Config::DEBUG has been switched since.
  if (!bootFirstDebug_) bootFirstDebug_ = Config::DEBUG;
  InitJoystick();
}

// An unchecked cast: the object must be a Canvas, and its constructor must have got far enough for
// the member that is called.
Canvas& CanvasController::Self() { return static_cast<Canvas&>(*this); }

bool CanvasController::IsJoystickEnable() { return Config::JOYSTICK_ENABLE; }

int32_t CanvasController::GetJoystickIndex(int32_t key) {
  if ((key & 12288) == 0) return -1;
  for (const auto& row : KEY_TO_JOYSTICK) {
    // A row matches when all its bits are set in the key, and the first match wins. 8194 gives 18,
    // while 4099, which holds both 4097 and 4098, gives 0.
    if ((row[0] & ~key) == 0) return row[1];
  }
  return -1;
}

// ---- raw host state ----

bool CanvasController::GetJoystickButton(int32_t index, bool ignoreKeyCode) {
  (void)ignoreKeyCode;
  const std::size_t i = Slot(index);
  if (JOYSTICK_CODE[i] != 0) return Pads()->ButtonHeld(JOYSTICK_CODE[i]);
  const int32_t n = static_cast<int32_t>(i);
  // These buttons have no host code and are read as axes. The comparison is signed and strict, so
  // a value of exactly 0.5 is not held.
  if (n == 8 || n == 9 || (n >= 12 && n <= 15)) return GetJoystickAxis(n) > JOYSTICK_AXIS_ASOBI;
  return false;
}

float CanvasController::GetJoystickAxis(int32_t index) {
  std::shared_ptr<ControllerHostServices> pads = Pads();
  const bool device = !Config::STAGE_EDITOR && pads->DeviceAxisNames();
  const AxisBinding b = device ? DeviceAxis(index) : EditorAxis(index);
  if (!b.name) return 0.0f;
  const float value = b.sign * pads->Axis(*b.name);
  if (device && (index == 13 || index == 15)) {
    const float raw = pads->Axis(*b.name);
    // Only a moved axis is logged, since the sampling reads these indices every frame.
    if (raw != 0.0f) {
      util::Log::Print(String(u"Input.GetAxis(") + *b.name + u") = " + String::FromUtf8(std::to_string(raw)));
    }
  }
  return value;
}

// ---- guarded queries ----

bool CanvasController::Guarded() {
  // CheckJoystickGuard comes last because it changes state: it ends the guard once the pads are
  // released. While an earlier condition holds it is not called, and the guard stays pending.
  return !IsJoystickEnable() || InvalidJoystick || Self().CheckInputGuard() || CheckJoystickGuard();
}

bool CanvasController::GetJoystickPress(int32_t index) { return !Guarded() && joystickPress_[Slot(index)] > 0; }
bool CanvasController::GetJoystickDown(int32_t index) { return !Guarded() && joystickDown_[Slot(index)]; }
bool CanvasController::GetJoystickUp(int32_t index) { return !Guarded() && joystickUp_[Slot(index)]; }

bool CanvasController::GetJoystickHoldDown(int32_t index, int32_t frame) {
  if (Guarded()) return false;
  const int32_t count = joystickPress_[Slot(index)];
  if (Config::PRINT && count >= 1) {
    util::Log::Print(String(u"GetJoystickHoldDown(") + String::FromUtf8(std::to_string(index)) + u")    " +
                     String::FromUtf8(std::to_string(count)) + u"/" + String::FromUtf8(std::to_string(frame)));
  }
  // The counter grows by one for each sampled frame of a press, so this stays true from the given
  // frame until release. A frame of 0 or less is true even for a button that is not held.
  return count >= frame;
}

int32_t CanvasController::GetJoystickPressCount(int32_t index) {
  return IsJoystickEnable() ? joystickPress_[Slot(index)] : 0;
}

float CanvasController::GetJoystickAnalog(int32_t index, bool asobi) {
  if (!IsJoystickEnable()) return 0.0f;
  const float v = GetJoystickAxis(index);
  // The dead zone gives an exact 0, which GetJoystickAnalogPress relies on when it compares with
  // 0. A value of 0.49 becomes 0, while 0.5 passes unchanged.
  if (asobi && std::fabs(v) < JOYSTICK_AXIS_ASOBI) return 0.0f;
  return v;
}

// The guard holds while any pad input lasts, then for the frame that notices the release and the
// one after. Noticed at frame 100, it still guards at 100 and 101 and opens at 102.
// SetInputGuardJoystickAppFrame starts the same two frames without waiting for a release.
bool CanvasController::CheckJoystickGuard() {
  if (inputGuardJoystick_) {
    if (KInput::anyJoystick) return true;
    inputGuardJoystick_ = false;
    inputGuardJoystickAppFrame_ = IApplication::TotalFrames();
  }
  return IApplication::TotalFrames() - inputGuardJoystickAppFrame_ < 2;
}

std::optional<std::array<float, 3>> CanvasController::GetJoystickPointer(bool enableAsobi) const {
  if (enableAsobi && joystickPointer_[2] < joystickPointerAsobi_) return std::nullopt;
  return joystickPointer_;
}

int32_t CanvasController::GetJoystick2Keycode(int32_t index) const {
  if (index == JOYSTICK_INDEX_ZR) return assignedKeyCodeZR_;
  if (index == JOYSTICK_INDEX_ZL) return assignedKeyCodeZL_;
  return 0;
}

void CanvasController::ChangeControllerType() {
  // Steps through CONTROLLER_TABLE, not through the type values: the types go 0, 2, 0, and type 1
  // is never reached.
  controllerIndex_ = (controllerIndex_ + 1) % static_cast<int32_t>(CONTROLLER_TABLE.size());
  // DecideJoystick refreshes the pointer only in pad mode, so an old stick position would
  // otherwise remain after a switch.
  joystickPointer_ = {};
}

// A type that is not in the table, such as 1, leaves the current type as it is, but the pointer is
// still cleared.
void CanvasController::SetControllerType(int32_t type) {
  for (std::size_t i = 0; i < CONTROLLER_TABLE.size(); ++i) {
    if (CONTROLLER_TABLE[i] == type) controllerIndex_ = static_cast<int32_t>(i);
  }
  joystickPointer_ = {};
}

// ---- sampling ----

void CanvasController::InitJoystick() {
  joystickPointerAsobi_ = 0.1f;
  joystickPointer_ = {};
  // Hints on consoles, and in the editor while it emulates a controller.
  EnableJoystickButtonDraw(Config::IsConsole() || util::Language::IsJoystickEmulation());
  joystickKeyReverse_ = false;
  joystickButtonType_ = JOYSTICK_BUTTON_SWITCH;
  hasJoystick_ = false;
}

// The missing list is itself the off switch that the hint methods test. Turning hints on again
// while they are on keeps the list and its remaining lives.
void CanvasController::EnableJoystickButtonDraw(bool on) {
  if (!on) {
    joystickButtonDraw_.reset();
  } else if (!joystickButtonDraw_) {
    joystickButtonDraw_.emplace();
  }
}

// No up flag is raised for a button held at this moment. If it is still held at the next sample,
// its count starts from 0 and it goes down anew.
void CanvasController::resetJoystickState() {
  joystickPress_ = {};
  joystickDown_ = {};
  joystickUp_ = {};
}

// Only the one-frame flags are dropped. The press counts must survive, as the next sample needs
// them to tell a new press from a held one and to notice a release.
void CanvasController::updateJoystickStateEnded() {
  joystickDown_ = {};
  joystickUp_ = {};
}

void CanvasController::updateJoystickStateBegin() {
  const int32_t interval = Self().GetKeyRepeatInterval();
  for (int32_t index = 0; index < JOYSTICK_INDEX_MAX; ++index) {
    const std::size_t i = static_cast<std::size_t>(index);
    bool held = GetJoystickButton(index, false);
    // In the form editor the keys c and z stand in for ZR and ZL when the pad does not hold them.
    if (!held && Config::USE_FORMEDITOR) {
      if (index == JOYSTICK_INDEX_ZR) held = KInput::GetKey(u'c');
      if (index == JOYSTICK_INDEX_ZL) held = KInput::GetKey(u'z');
    }
    if (held) {
      // Below the repeat interval a held button only counts; otherwise it also raises the down
      // flag. With an interval of 10, down is set on held frame 1, stays clear on frames 2 to 10,
      // and is set on every frame from 11 on.
      if (joystickPress_[i] != 0 && joystickPress_[i] < interval) {
        ++joystickPress_[i];
      } else {
        // The top form is noted on the first frame of a press and not on repeats, so a form opened
        // during the press does not take its place. The members are weak pointers and do not keep
        // the form alive.
        if (joystickPress_[i] == 0) {
          if (index == JOYSTICK_INDEX_X) pressedXButtonForm_ = ControllerTopForm();
          if (index == JOYSTICK_INDEX_Y) pressedYButtonForm_ = ControllerTopForm();
        }
        joystickDown_[i] = true;
        ++joystickPress_[i];
      }
      hasJoystick_ = true;
      lastInputDeviceWork_ = DEVICE_JOYSTICK;
    } else {
      // A count above 0 means that the button was held at the last sample, so up is raised for one
      // frame only.
      if (joystickPress_[i] > 0) joystickUp_[i] = true;
      joystickPress_[i] = 0;
    }
  }
}

void CanvasController::SampleJoystick() {
  // Must come first, or it would wipe the flags that the new sample has just set.
  updateJoystickStateEnded();
  updateJoystickStateBegin();
}

// Acts on the flags left by SampleJoystick, so it has to run after it in the same frame. The keys
// pressed here are sent between BeginPhysicalInput and EndPhysicalInput.
void CanvasController::DecideJoystick() {
  Canvas& canvas = Self();
  canvas.BeginPhysicalInput();
  if (joystickUp_[JOYSTICK_INDEX_Minus]) {
    // The constructor has filled this value, so it can be read directly. Testing the boot value
    // and not Config::DEBUG allows debug to be switched back on after it was switched off.
    if (*bootFirstDebug_) {
      Config::DEBUG = !Config::DEBUG;
      Config::SHOW_FPS = Config::DEBUG;
    }
    if (Config::DEBUG) RaiseJoystickButtonDraw();
  }
  for (int32_t index = 0; index < JOYSTICK_INDEX_MAX; ++index) {
    const std::size_t i = static_cast<std::size_t>(index);
    const int32_t code = index == JOYSTICK_INDEX_ZR   ? assignedKeyCodeZR_
                         : index == JOYSTICK_INDEX_ZL ? assignedKeyCodeZL_
                                                      : 0;
    // The down flag is also set on repeat frames, so a held ZL or ZR sends OnKeyDown again and
    // again but OnKeyUp once.
    if (joystickDown_[i] && code != 0) canvas.OnKeyDown(code);
    if (joystickUp_[i]) {
      if (code != 0) canvas.OnKeyUp(code);
      if (joystickButtonDraw_) {
        for (ButtonHint& h : *joystickButtonDraw_) {
          // Each release of a button wears down its shown hints by one. A new hint has a life of 4
          // and is gone after four releases, until RaiseJoystickButtonDraw fills it up.
          if (h[JOYSTICK_BUTTONDRAW_BUTTON] == index && h[JOYSTICK_BUTTONDRAW_DISP] == 1 &&
              h[JOYSTICK_BUTTONDRAW_LIFE] > 0) {
            --h[JOYSTICK_BUTTONDRAW_LIFE];
          }
        }
      }
    }
  }
  canvas.EndPhysicalInput();
  if (IsJoystick()) {
    const float x = GetJoystickAxis(JOYSTICK_INDEX_StickLLeft), y = GetJoystickAxis(JOYSTICK_INDEX_StickLUp);
    // The third value is the length that GetJoystickPointer compares with its dead zone: (0.3,
    // 0.4) stores 0.5.
    joystickPointer_ = {x, y, std::sqrt(x * x + y * y)};
  }
}

// ---- button hints ----

std::array<int32_t, 2> CanvasController::SteamOffset() {
  std::shared_ptr<HostServices> host = Service<HostServices>::Get();
  // The margin that centres the canvas on the host screen: 1920 against a canvas width of 1280
  // gives 320. It is negative when the canvas is the larger one.
  return {(host->ScreenWidth() - Self().GetWidth()) / 2, (host->ScreenHeight() - Self().GetHeight()) / 2};
}

void CanvasController::SetJoystickButtonDraw(int32_t button, int32_t x, int32_t y, int32_t registerID, int32_t scale) {
  if (!joystickButtonDraw_) return;
  if (Config::APPLI_TYPE == 4) {
    // With no pad connected only X and Y hints are taken, and R only while the right soft key
    // carries one of these labels; the last label is the half-width spelling of the one before.
    if (!Pads()->Connected()) {
      const String& right = Self().GetSoftLabelR();
      const bool menu = !right.IsNull() && (right == u"戻る" || right == u"メニュー" || right == u"ﾒﾆｭｰ");
      if (button != JOYSTICK_INDEX_X && button != JOYSTICK_INDEX_Y && !(button == JOYSTICK_INDEX_R && menu)) return;
    }
    if (steamOffsetEnable_) {
      const std::array<int32_t, 2> off = SteamOffset();
      x += off[0], y += off[1];
    }
  }
  for (ButtonHint& h : *joystickButtonDraw_) {
    // A known hint is shown again at its new place but keeps its life and scale, so registering it
    // on every paint does not undo the fading.
    if (h[JOYSTICK_BUTTONDRAW_BUTTON] == button && h[JOYSTICK_BUTTONDRAW_REGISTER] == registerID) {
      h[JOYSTICK_BUTTONDRAW_DISP] = 1;
      h[JOYSTICK_BUTTONDRAW_X] = x;
      h[JOYSTICK_BUTTONDRAW_Y] = y;
      return;
    }
  }
  // The values must follow the order of the JOYSTICK_BUTTONDRAW_ indices. The top form is told
  // about the button only when the hint is new.
  joystickButtonDraw_->push_back({button, registerID, 1, x, y, JOYSTICK_BUTTON_DRAWLIFE_MAX, scale});
  if (std::shared_ptr<FormServices> top = ControllerTopForm()) top->SetAutoCancelJoystick(button);
}

void CanvasController::ResetJoystickButtonDraw() {
  if (!joystickButtonDraw_) return;
  // Hints are hidden and not erased, so that their worn life is still known when they are
  // registered again.
  for (ButtonHint& h : *joystickButtonDraw_) h[JOYSTICK_BUTTONDRAW_DISP] = 0;
}

void CanvasController::RaiseJoystickButtonDraw() {
  if (!joystickButtonDraw_) return;
  // Hidden hints are refilled too, but stay hidden until SetJoystickButtonDraw shows them.
  for (ButtonHint& h : *joystickButtonDraw_) h[JOYSTICK_BUTTONDRAW_LIFE] = JOYSTICK_BUTTON_DRAWLIFE_MAX;
}

void CanvasController::DrawJoystickButtons(Graphics& g) {
  if (!joystickButtonDraw_) return;
  try {
    float scale = 1.0f;
    // A scale ratio of 100 gives 240/1080, about 0.22, and 450 gives exactly 1, for which no
    // matrix is pushed.
    if (Config::APPLI_TYPE == 4) scale = IApplication::GetScaleRatio(false) / 100.0f * 240.0f / 1080.0f;
    // DrawScreenCursor advances this counter from 0 to 191, so the hints are a tenth larger for
    // the last 24 of every 192 steps.
    if (screenCursorDrawFrame_ >= 168) scale *= 1.1f;
    const bool scaled = scale != 1.0f;
    if (scaled) {
      const Matrix m = Matrix::Scale(scale, scale);
      g.PushMatrix(&m);
    }
    std::shared_ptr<LibraryPackServices> pack = Service<LibraryPackServices>::Get();
    for (const ButtonHint& h : *joystickButtonDraw_) {
      if (h[JOYSTICK_BUTTONDRAW_DISP] != 1 || h[JOYSTICK_BUTTONDRAW_LIFE] <= 0) continue;
      const int32_t own = h[JOYSTICK_BUTTONDRAW_SCALE];
      if (own != 100) {
        const Matrix m = Matrix::Scale(own / 100.0f, own / 100.0f);
        g.PushMatrix(&m);
      }
      // The remaining life is the step of the easing, which is how a hint's look follows the
      // releases counted in DecideJoystick.
      g.SetRenderMode(1, Graph::Easing(0, 255, JOYSTICK_BUTTON_DRAWLIFE_MAX, h[JOYSTICK_BUTTONDRAW_LIFE], 0));
      pack->DrawButtons(g, static_cast<float>(h[JOYSTICK_BUTTONDRAW_X]), static_cast<float>(h[JOYSTICK_BUTTONDRAW_Y]),
                        h[JOYSTICK_BUTTONDRAW_BUTTON], 0, false, false);
      g.SetRenderMode();
      if (own != 100) g.PopMatrix();
    }
    if (scaled) g.PopMatrix();
  } catch (const std::exception&) {
    // A failed hint is left out of this paint.
  }
}

// ---- screen cursor ----

void CanvasController::InitScreenCursor() {
  screenPointer_ = {};
  screenCursor_ = {};
  screenCursorResumptionFrame_ = 0;
  screenCursorDrawFrame_ = 0;
}

void CanvasController::SetScreenPointer(float x, float y) {
  // The pointer keeps the position as given, while the cursor made from it is held inside the
  // canvas.
  screenPointer_ = {x, y};
  SetScreenCursor(x, y);
}

void CanvasController::SetScreenCursor(float x, float y) {
  const float w = static_cast<float>(Self().GetWidth()), h = static_cast<float>(Self().GetHeight());
  if (x < SIDE_LIMIT) x = SIDE_LIMIT;
  if (y < SIDE_LIMIT) y = SIDE_LIMIT;
  // The upper limits are applied last and so win on a tiny canvas. For a width of 240, x stays
  // within 8 to 232: -5 becomes 8 and 300 becomes 232.
  if (x >= w - SIDE_LIMIT) x = w - SIDE_LIMIT;
  if (y >= h - SIDE_LIMIT) y = h - SIDE_LIMIT;
  screenCursor_ = {x, y};
}

void CanvasController::JumpScreenCursor(float x, float y) {
  SetScreenCursor(x, y);
  // Starts the return effect, which DrawScreenCursor counts down.
  screenCursorResumptionFrame_ = SCREENCURSOR_RESUME_MAX;
}

std::optional<std::array<float, 2>> CanvasController::GetScreenCursor() const {
  if (IsJoystick()) return std::nullopt;
  return screenCursor_;
}

void CanvasController::DrawScreenCursor(Graphics& g) {
  // Advanced before the early return, because DrawJoystickButtons uses the counter for its pulse
  // in pad mode as well.
  screenCursorDrawFrame_ = (screenCursorDrawFrame_ + 1) % 192;
  // The return effect runs its twelve steps once, one per drawn frame.
  const int32_t effect = screenCursorResumptionFrame_;
  // The countdown also runs while the cursor is not drawn, so an old effect does not appear when
  // the cursor comes back. The copy above keeps the value from before the step, 12 on the first
  // frame and 1 on the last.
  if (screenCursorResumptionFrame_ > 0) --screenCursorResumptionFrame_;
  if (!IsJoystickEnable() || IsJoystick()) return;
  try {
    float x = static_cast<float>(static_cast<int32_t>(screenCursor_[0]));
    float y = static_cast<float>(static_cast<int32_t>(screenCursor_[1]));
    if (Config::APPLI_TYPE == 4) {
      // Unlike the hints, the cursor takes the offset whether or not steamOffsetEnable_ is set.
      const std::array<int32_t, 2> off = SteamOffset();
      x += static_cast<float>(off[0]), y += static_cast<float>(off[1]);
    }
    bool pressed = false;
    if (std::shared_ptr<FormServices> top = ControllerTopForm()) {
      const int32_t enter = Canvas::KEYCODE_KEYPAD_ENTER;
      // The cursor looks pressed only for a button that confirms on the top form: A in the normal
      // order, or B in the reversed order if the form maps it to backspace. Without a top form it
      // is never pressed.
      if (!joystickKeyReverse_ && top->JoystickAKeycode() == enter)
        pressed = GetJoystickButton(JOYSTICK_INDEX_A, false);
      if (joystickKeyReverse_ && top->JoystickBKeycode() == Canvas::KEYCODE_BACKSPACE) {
        pressed = GetJoystickButton(JOYSTICK_INDEX_B, false);
      }
      // Y counts in either order, and can only add the pressed look, not take it away.
      if (top->JoystickYKeycode() == enter && GetJoystickButton(JOYSTICK_INDEX_Y, false)) pressed = true;
    }
    std::shared_ptr<LibraryPackServices> pack = Service<LibraryPackServices>::Get();
    pack->DrawScreenCursor(g, x, y, pressed);
    if (effect > 0) {
      const float s =
          Graph::Easing(1.0f, 12.0f, static_cast<float>(SCREENCURSOR_RESUME_MAX), static_cast<float>(effect), -80.0f);
      // The scale is given the cursor's position as its centre, so the enlarged copy stays over
      // the spot pointed at. The plain cursor has already been drawn beneath it.
      const Matrix m = Matrix::Scale(s, s, x, y);
      g.PushMatrix(&m);
      g.SetRenderMode(1, static_cast<int32_t>(Graph::Easing(0.0f, 160.0f, static_cast<float>(SCREENCURSOR_RESUME_MAX),
                                                            static_cast<float>(effect), -80.0f)));
      pack->DrawScreenCursor(g, x, y, pressed);
      g.SetRenderMode();
      g.PopMatrix();
    }
  } catch (const std::exception&) {
    // A failed cursor is left out of this paint.
  }
}

}  // namespace ardel::stage::ui
