// Touches, the mouse and the zoom keys as raw pointer events, and ripples.
#include "framework/app/PointerInput.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <typeinfo>
#include <vector>

#include "framework/app/Canvas.h"
#include "framework/app/GuiOverlay.h"
#include "framework/app/IApplication.h"
#include "framework/app/KInput.h"
#include "framework/app/ShellClock.h"
#include "framework/app/services/FormStackServices.h"
#include "framework/app/services/HostServices.h"
#include "framework/app/services/LibraryPackServices.h"
#include "framework/app/services/PluginShellServices.h"
#include "framework/app/services/SurfaceServices.h"
#include "framework/base/Arith.h"
#include "framework/base/NumberText.h"
#include "framework/graphics/component/UIComponent.h"
#include "framework/graphics/layer/Offscreen.h"
#include "framework/io/runtime/ActionReplay.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/serial/TypeName.h"
#include "framework/io/services/DisplayMetricsServices.h"
#include "framework/io/services/FormManagerServices.h"

namespace ardel::stage::ui {

namespace {

using surface::MotionEvent;

// Turns touches, the mouse, the wheel, the right stick and the zoom keys into MotionEvents for the
// surfaces, and keeps the press state and ripples that go with them. OnInputUpdate sorts touches
// by phase, UpdateMouse plays the mouse as pointer 0, and the zoom inputs share one made-up
// two-finger pinch; their events leave through Send. Touch passes just mark that a finger began or
// ended, and the next UpdateSample or UpdateMouse takes and clears those marks, so one of the two
// should run per sample.
struct Entry {
  int32_t id;
  float x, y;
  float dx, dy, dt;
};

// A touch's event record: position with y downward (after the status-bar
// correction), and the host's delta.
Entry HostEntry(const HostTouch& t, float screenH) {
  const float hostY = t.y - PointerInput::StatusBarCorrection();
  // The host counts y from the bottom: on a screen 1080 high, a corrected y of 300 becomes 780.
  return Entry{
      t.fingerId, static_cast<float>(ToInt(t.x)), screenH - static_cast<float>(ToInt(hostY)), t.deltaX, t.deltaY,
      t.deltaTime};
}

// An event's pointer ids, positions and deltas, in list order.
struct TouchLists {
  std::vector<int32_t> ids;
  std::vector<float> pos, delta;
};

// Lays the entries out as MotionEvent's getters index them: one id, two position floats and three
// delta floats per pointer.
TouchLists Gather(const std::vector<Entry>& list) {
  TouchLists l;
  for (const Entry& e : list) {
    l.ids.push_back(e.id);
    l.pos.insert(l.pos.end(), {e.x, e.y});
    l.delta.insert(l.delta.end(), {e.dx, e.dy, e.dt});
  }
  return l;
}

// Sets one bit above the low byte for each finger id: with base 5, id 0 gives 5 + 256 = 261, and
// ids 0 and 1 together give 773.
int32_t PointerBits(int32_t base, const std::vector<Entry>& list) {
  int32_t action = base;
  for (const Entry& e : list) action |= Shl(1, 8 + Mod(e.id, 32));
  return action;
}

}  // namespace

void PointerInput::Send(int32_t action, const std::vector<int32_t>& ids, const std::vector<float>& pos,
                        const std::vector<float>& delta, bool mouse, bool rightClick) {
  // Mouse and pinch events come with no delta and pass a default Array, not a zero-length one.
  MotionEvent evt(action, Array<int32_t>::FromVector(ids), Array<float>::FromVector(pos),
                  delta.empty() ? Array<float>() : Array<float>::FromVector(delta), mouse);
  evt.isRightClick = rightClick;
  OnTouchEvent(evt);
}

bool PointerInput::OnTouchEvent(const MotionEvent& evt) {
  // With no surface service installed the event is dropped, and the answer is still true.
  if (auto surfaces = Service<SurfaceServices>::Installed()) surfaces->DeliverTouchEvent(evt);
  return true;
}

bool PointerInput::OnTrackballEvent(const MotionEvent& evt) {
  if (auto surfaces = Service<SurfaceServices>::Installed()) surfaces->DeliverTrackballEvent(evt);
  return true;
}

int32_t PointerInput::TouchCount() { return Service<PointerHostServices>::Get()->TouchCount(); }

float PointerInput::StatusBarCorrection() {
  constexpr int32_t kLastCorrectedSystem = 25, kLastUncorrectedHost = 539;
  if (Config::APPLI_TYPE != Config::APPLITYPE_ANDROID) return 0;
  auto plugin = Service<native::PluginShellServices>::Get();
  // The correction applies up to system version 25 and from host version 540; outside that range y
  // is used as the host gives it.
  if (plugin->GetSystemVersion() > kLastCorrectedSystem || plugin->GetStageVarsion() <= kLastUncorrectedHost) return 0;
  std::shared_ptr<Canvas> canvas = Canvas::GetInstance();
  if (canvas->IsFullscreen() || canvas->GetStatusBarPosition() != 0) return 0;
  auto host = Service<HostServices>::Get();
  // Only a screen taller than it is wide is corrected.
  if (host->ScreenWidth() >= host->ScreenHeight()) return 0;
  const IApplication* app = IApplication::GetCurrentApp();
  if (app && app->IsIllegalHiddenStatusBar()) return 0;
  // 25 units scaled to pixels: a density of 2 gives 50.
  return 25 * Service<native::DisplayMetricsServices>::Get()->Density();
}

void PointerInput::OnInputUpdate() {
  auto host = Service<PointerHostServices>::Get();
  // Touches are ignored while blocked, during frames 0 to 10, and after a cancelled three-finger
  // touch for as long as touchCancel_ is set.
  if (invalidTouch_ || host->TouchCount() == 0 || IApplication::TotalFrames() < 11 || touchCancel_) return;
  const float screenH = static_cast<float>(Service<HostServices>::Get()->ScreenHeight());
  const std::vector<HostTouch> touches = host->Touches();
  std::vector<Entry> down, move, up, cancel;
  for (const HostTouch& t : touches) {
    Entry e = HostEntry(t, screenH);
    // Host finger ids can come round again, so a new touch replaces what an earlier one left under
    // its id.
    if (t.phase == HostTouch::Began) onTouchPointer_[t.fingerId] = Pointer{};
    auto rec = onTouchPointer_.find(t.fingerId);
    // A finger whose start was ignored has no record; it keeps the host's delta and is still
    // sorted below.
    if (rec != onTouchPointer_.end()) {
      Pointer& p = rec->second;
      // Compares squared lengths: a delta of (1, 0) is taken as it is, while (0.5, 0.5) gives 0.5
      // and is worked out from the last recorded position instead.
      if (t.deltaX * t.deltaX + t.deltaY * t.deltaY >= 1) {
        p.dx = t.deltaX, p.dy = t.deltaY;
      } else {
        p.dx = (t.x - p.x) * t.deltaTime;
        p.dy = (t.y - p.y) * t.deltaTime;
      }
      p.x = t.x, p.y = t.y;
      e.dx = p.dx, e.dy = p.dy;
    }
    switch (t.phase) {
      case HostTouch::Began:
        down.push_back(e);
        break;
      case HostTouch::Moved:
        move.push_back(e);
        break;
      case HostTouch::Ended:
        up.push_back(e);
        // The map holds the fingers still down; UpdateSample and UpdateMouse read from it whether
        // the primary press is held.
        onTouchPointer_.erase(t.fingerId);
        break;
      case HostTouch::Canceled:
        cancel.push_back(e);
        onTouchPointer_.erase(t.fingerId);
        break;
      // A resting finger sends nothing, though its record was refreshed above.
      default:
        break;
    }
  }
  if (Config::DEBUG && touches.size() >= 3) {
    // In debug runs three fingers cancel the whole touch: the sorted lists are thrown away and the
    // flag makes later passes return at the top.
    touchCancel_ = true;
    down.clear(), move.clear(), up.clear(), cancel.clear();
    for (const HostTouch& t : touches) {
      // This finger's start was never sent, so the surfaces have nothing to cancel for it.
      if (t.phase == HostTouch::Began) continue;
      cancel.push_back(HostEntry(t, screenH));
      onTouchPointer_.erase(t.fingerId);
    }
  }
  // Several touch passes may run before one sample, so the marks are only ever set here and stay
  // until a sample takes them.
  if (!down.empty()) touchBeganSinceSample_ = true;
  if (!up.empty() || !cancel.empty()) touchEndedSinceSample_ = true;
  auto send = [this](int32_t action, const std::vector<Entry>& list) {
    const TouchLists l = Gather(list);
    Send(action, l.ids, l.pos, l.delta, false);
  };
  if (!down.empty()) {
    // With no finger moving, the first new one opens the gesture with ACTION_DOWN and the rest
    // follow as extra pointers. Fingers 0 and 1 landing together send action 0, then 5 + 512 =
    // 517. Beside a moving finger, all new ones are extra pointers.
    if (move.empty()) {
      AddTouchEffect(down[0].x, down[0].y);
      send(MotionEvent::ACTION_DOWN, {down[0]});
      std::vector<Entry> rest(down.begin() + 1, down.end());
      if (!rest.empty()) send(PointerBits(MotionEvent::ACTION_POINTER_DOWN, rest), rest);
    } else {
      send(PointerBits(MotionEvent::ACTION_POINTER_DOWN, down), down);
    }
  }
  if (!move.empty()) send(MotionEvent::ACTION_MOVE, move);
  if (!cancel.empty()) send(MotionEvent::ACTION_CANCEL, cancel);
  if (!up.empty()) {
    // The reverse of the order for presses: the extra pointers lift first, so that ACTION_UP comes
    // last and closes the gesture.
    if (move.empty()) {
      std::vector<Entry> rest(up.begin() + 1, up.end());
      if (!rest.empty()) send(PointerBits(MotionEvent::ACTION_POINTER_UP, rest), rest);
      send(MotionEvent::ACTION_UP, {up[0]});
    } else {
      send(PointerBits(MotionEvent::ACTION_POINTER_UP, up), up);
    }
  }
}

void PointerInput::BlockTouches() {
  // From here OnInputUpdate returns at once, until EndTouchBlockWhenReleased lifts the block.
  invalidTouch_ = true;
  auto host = Service<PointerHostServices>::Get();
  if (host->TouchCount() == 0) return;
  const float screenH = static_cast<float>(Service<HostServices>::Get()->ScreenHeight());
  std::vector<Entry> cancel;
  for (const HostTouch& t : host->Touches()) {
    // Cancels from the host still go through, so the surfaces can drop those fingers; touches in
    // other phases keep their records.
    if (t.phase != HostTouch::Canceled) continue;
    cancel.push_back(HostEntry(t, screenH));
    onTouchPointer_.erase(t.fingerId);
  }
  if (cancel.empty()) return;
  touchEndedSinceSample_ = true;
  const TouchLists l = Gather(cancel);
  Send(MotionEvent::ACTION_CANCEL, l.ids, l.pos, l.delta, false);
}

void PointerInput::EndTouchBlockWhenReleased() {
  auto host = Service<PointerHostServices>::Get();
  // Waits until no finger and no left button is down, so a press begun during the block isn't
  // picked up halfway.
  if (host->TouchCount() == 0 && !host->Mouse().left) invalidTouch_ = false;
}

namespace {

// Whether a component's class is named WorldComponent (in any namespace).
// Each class is named once: the answers are kept, so the check of every
// frame reads no type name.
bool IsWorldComponentType(const std::type_info& type) {
  struct Answer {
    // A type_info lives until the program ends, so keeping its address is enough.
    const std::type_info* type;
    bool world;
  };
  // One list per thread, so no lock is needed.
  static thread_local std::vector<Answer> answers;
  for (const Answer& a : answers)
    if (*a.type == type) return a.world;
  std::string name = util::DemangledTypeName(type);
  const size_t colon = name.rfind("::");
  // Skips the two colons as well, so "a::b::WorldComponent" leaves "WorldComponent".
  if (colon != std::string::npos) name.erase(0, colon + 2);
  answers.push_back({&type, name == "WorldComponent"});
  return answers.back().world;
}

}  // namespace

bool PointerInput::IsZoomCandidate() {
  std::shared_ptr<FormStackServices> stack = Service<FormStackServices>::Get();
  // While a background change edits the stack its forms are not read here.
  if (stack->IsFormChanging() || stack->GetFormsNum() != 1) return false;
  // The stack's component forms, read into storage kept between checks.
  static thread_local std::vector<ComponentForm*> forms;
  stack->CopyComponentForms(forms);
  // The stack counted one form of some kind; this asks that it also be a component form.
  if (forms.size() != 1 || forms[0] == nullptr) return false;
  ComponentForm* form = forms[0];
  for (const std::shared_ptr<Offscreen>& o : Offscreen::List()) {
    if (o && o->LayoutOwner == form) return true;
  }
  for (const std::shared_ptr<UIComponent>& c : form->Components()) {
    if (!c) continue;
    // typeid on a reference to the object gives its real class, not UIComponent, provided the
    // class has virtual methods.
    const UIComponent& component = *c;
    if (IsWorldComponentType(typeid(component))) return true;
  }
  return false;
}

int32_t PointerInput::GetMouseWheelMode() {
  const bool zoom = IsZoomCandidate();
  auto surfaces = Service<SurfaceServices>::Installed();
  if (surfaces && surfaces->HasSurface()) {
    const int32_t mode = surfaces->FirstSurfaceWheelMode();
    // The first surface may choose 1 or 2 itself; another value leaves the choice to the form
    // check. Callers treat 2 as the wheel zooming.
    if (mode == 1 || mode == 2) return mode;
  }
  return zoom ? 2 : 1;
}

void PointerInput::UpdateZoom() {
  auto host = Service<HostServices>::Get();
  const int32_t screenW = host->ScreenWidth(), screenH = host->ScreenHeight();
  // The right stick zooms with a pad. (Phone hosts also zoom with the
  // wheel and the ":" and "=" keys; this desktop host is not one.)
  float zoom = Config::JOYSTICK_ENABLE ? Canvas::GetInstance()->GetJoystickAxis(Canvas::JOYSTICK_INDEX_StickRUp) : 0.0f;
  // The keys zoom unless the shell's own dialog takes them.
  if (GuiOverlay::Instance().Mode() == GuiOverlay::GUI_MODE_NONE) {
    // A key overrides the stick, and with both keys held the minus wins, being tested last.
    // Negative values zoom in.
    if (KInput::GetKey(KEYCODE_PLUS) || KInput::GetKey(KEYCODE_KEYPAD_PLUS)) zoom = -1;
    if (KInput::GetKey(KEYCODE_MINUS) || KInput::GetKey(KEYCODE_KEYPAD_MINUS)) zoom = 1;
  }
  const bool wheelZooms = GetMouseWheelMode() == 2;
  // Half deflection is the least that counts, so a stick slightly off centre doesn't start a
  // pinch.
  if (wheelZooms && std::fabs(zoom) >= 0.5f) {
    if (!onMousePinch_) {
      const float cx = static_cast<float>(screenW / 2);
      const float reach = static_cast<float>(screenW * 500 / 1920);
      // On a screen 1920 wide the centre is 960 and the reach 500: zooming in starts with fingers
      // at 460 and 1460, zooming out at 960 and 1460.
      StartPinch(zoom < 0 ? cx - reach : cx, cx + reach, static_cast<float>(screenH / 2));
    }
    // The sign turns round here: -1 gives a step of +20 at width 1920, which moves the fingers
    // apart.
    PinchStep(zoom * -20.0f * static_cast<float>(screenW) / 1920.0f);
  } else if (onMousePinch_ && ShellClock::Now() - onMousePinchTime_ >= 500) {
    EndPinch();
  }
}

void PointerInput::UpdateSample() {
  // Takes the marks and clears them, so each start or end of a touch is reported by one sample.
  primaryWentDown_ = touchBeganSinceSample_;
  touchBeganSinceSample_ = false;
  primaryWentUp_ = touchEndedSinceSample_;
  touchEndedSinceSample_ = false;
  primaryHeld_ = !onTouchPointer_.empty();
}

void PointerInput::UpdateMouse() {
  auto host = Service<HostServices>::Get();
  const int32_t screenW = host->ScreenWidth(), screenH = host->ScreenHeight();
  const bool wheelZooms = GetMouseWheelMode() == 2;
  primaryWentDown_ = touchBeganSinceSample_;
  touchBeganSinceSample_ = false;
  primaryWentUp_ = touchEndedSinceSample_;
  touchEndedSinceSample_ = false;
  HostMouse m = Service<PointerHostServices>::Get()->Mouse();
  // Must come first: it may replace the whole mouse state and the wheel with a recorded one, and
  // everything below acts on the result.
  CaptureAndReplay(m);
  IgnoreLaterClicksOfAnOpeningRun(m);
  // The editor's paint tool takes the mouse while a shift key is held.
  if (Config::STAGE_EDITOR && !Config::JOYSTICK_ENABLE && IApplication::IsPaintModeEnable() &&
      (KInput::GetKey(Canvas::KEYCODE_LSHIFT) || KInput::GetKey(Canvas::KEYCODE_RSHIFT))) {
    // The paint tool owns the mouse, so touches alone decide whether the press is held.
    primaryHeld_ = !onTouchPointer_.empty();
    return;
  }
  const float x = m.x, y = static_cast<float>(screenH) - m.y;
  // The application's cursor follows the mouse (screen pixels, y down).
  if (m.present) IApplication::SetMouseCursor(type::Point(ToInt(x), ToInt(y), 0));
  auto surfaces = Service<SurfaceServices>::Installed();
  // The right button acts as a touch only over a component that accepts it.
  const bool rightTouch = m.right && surfaces && surfaces->CheckTouchRightComponent(ToInt(x), ToInt(y));
  if ((m.left || m.right) && onMousePinch_) {
    onMousePinch_ = false;
    // A real button ends the made-up pinch at once: the surfaces are told to clear their touches,
    // and no pointer-up events are sent.
    if (surfaces) surfaces->ClearTouchEvents();
  }
  if (m.left || m.right) {
    std::shared_ptr<Canvas> canvas = Canvas::GetInstance();
    if (canvas->CheckInGameView(ToInt(x), ToInt(y))) {
      canvas->SetCurrentInputDevice(Canvas::DEVICE_MOUSE);
    } else if (canvas->PendingInputDevice() == Canvas::DEVICE_UNKNOWN) {
      canvas->SetCurrentInputDevice(Canvas::DEVICE_KEYBOARD);
    }
  }
  const bool pressed = m.left || rightTouch;
  int32_t action = -1;
  // onMouseButton_ is -1 with no press and 0 during one, so ACTION_DOWN goes out once per press.
  if (pressed && onMouseButton_ == -1) {
    onMouseButton_ = 0;
    primaryWentDown_ = true;
    AddTouchEffect(x, y);
    action = MotionEvent::ACTION_DOWN;
  } else if (pressed) {
    // The stored position changes only when an event is sent, so tiny movements add up across
    // passes until they reach a whole pixel.
    const int32_t ddx = ToInt(x - onMousePosition_[0]), ddy = ToInt(y - onMousePosition_[1]);
    if (ddx * ddx + ddy * ddy >= 1) action = MotionEvent::ACTION_MOVE;
  } else if (onMouseButton_ != -1) {
    onMouseButton_ = -1;
    primaryWentUp_ = true;
    action = MotionEvent::ACTION_UP;
  }
  primaryHeld_ = pressed || !onTouchPointer_.empty();
  if (action != -1) {
    onMousePosition_ = {x, y};
    Send(action, {0}, {x, y}, {}, true, rightTouch);
  }
  // With controller support the right button holds keypad 4.
  if (Config::JOYSTICK_ENABLE && m.right != onMouseRight_) {
    std::shared_ptr<Canvas> canvas = Canvas::GetInstance();
    if (m.right) {
      canvas->OnKeyDown(Canvas::KEYCODE_KEYPAD0 + 4);
    } else {
      canvas->OnKeyUp(Canvas::KEYCODE_KEYPAD0 + 4);
    }
  }
  onMouseRight_ = m.right;
  // Wheel zoom waits until no press is running, since both would send events for pointer 0.
  if (onMouseButton_ == -1 && !(Config::JOYSTICK_ENABLE && m.right)) {
    const float wheel = wheelZooms ? KInput::wheel_ : 0.0f;
    if (wheel != 0) {
      if (!onMousePinch_) {
        ui::IApplication* app = IApplication::GetCurrentApp();
        const int32_t appW = app ? app->GetWidth() : screenW;
        // Starts at the application's left edge: on a screen of 1920 with an application of 1280,
        // the fingers are at 320 and 820.
        float x0 = static_cast<float>((screenW - appW) / 2);
        float x1 = x0 + 500;
        // Leaves room at the right for spreading: on a screen of 640 filled by the application,
        // 500 is past 440, so the finger starts at 439.
        if (x1 >= static_cast<float>(screenW - 200)) x1 = static_cast<float>(screenW - 201);
        StartPinch(x0, x1, static_cast<float>(screenH / 2));
      }
      PinchStep(wheel * 200);
    }
  }
}

void PointerInput::StartPinch(float x0, float x1, float y) {
  onMousePinch_ = true;
  onMousePinchPointer_ = {x0, y, x1, y};
  // The first finger goes down alone, then the second with both positions, the same order as for
  // real fingers.
  Send(MotionEvent::ACTION_DOWN, {0}, {x0, y}, {}, true);
  Send(MotionEvent::ACTION_POINTER_2_DOWN, {0, 1}, {x0, y, x1, y}, {}, true);
}

void PointerInput::PinchStep(float step) {
  float& x0 = onMousePinchPointer_[0];
  float& x1 = onMousePinchPointer_[2];
  // Only the right finger moves, and it can't pass the left: at 960 and 970 a step of -20 stops at
  // 960.
  x1 = std::max(x0, x1 + step);
  Send(MotionEvent::ACTION_MOVE, {0, 1}, {x0, onMousePinchPointer_[1], x1, onMousePinchPointer_[3]}, {}, true);
  onMousePinchTime_ = ShellClock::Now();
}

void PointerInput::EndPinch() {
  const auto& p = onMousePinchPointer_;
  Send(MotionEvent::ACTION_POINTER_2_UP, {0, 1}, {p[0], p[1], p[2], p[3]}, {}, true);
  // The next zoom input starts a new pinch from its own starting positions.
  onMousePinch_ = false;
}

void PointerInput::AddTouchEffect(float x, float y) {
  // A rate of 0 or less turns the ripples off; DrawTouchEffect makes the same test, so none pile
  // up undrawn.
  if (Config::TOUCH_EFFECT_FPS <= 0) return;
  touchEffects_.push_back({ToInt(x), ToInt(y), 0});
}

void PointerInput::DrawTouchEffect(Graphics& g) {
  const int32_t rate = Config::TOUCH_EFFECT_FPS;
  if (rate < 1 || touchEffects_.empty()) return;
  std::shared_ptr<LibraryPackServices> pack = Service<LibraryPackServices>::Get();
  // Runs backwards, so erasing an entry doesn't shift those still to be visited.
  for (size_t i = touchEffects_.size(); i-- > 0;) {
    std::array<int32_t, 3>& r = touchEffects_[i];
    ++r[TOUCHEFFECT_WORK_FRAME];
    // The frame is counted up before drawing: at a rate of 30 a ripple is drawn for frames 1 to 14
    // and removed at 15.
    if (r[TOUCHEFFECT_WORK_FRAME] < rate / 2) {
      pack->DrawTouchEffect(g, static_cast<float>(r[TOUCHEFFECT_WORK_X]), static_cast<float>(r[TOUCHEFFECT_WORK_Y]),
                            r[TOUCHEFFECT_WORK_FRAME], rate / 2);
    } else {
      touchEffects_.erase(touchEffects_.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

void PointerInput::CaptureAndReplay(HostMouse& m) {
  std::shared_ptr<FormStackServices> forms = Service<FormStackServices>::Get();
  bool capture = false;
  if (cpatureStart_) {
    // A request counts once. It lifts the pause, and it is dropped if a capture is already
    // running.
    cpatureStart_ = false;
    forms->SetPause(false);
    capture = !forms->IsCapturing();
  }
  // May overwrite the capture wish with the one recorded for this pass, so the test comes after
  // it.
  ReplayStep(m, capture);
  if (!capture) return;
  auto host = Service<HostServices>::Get();
  const int32_t w = host->ScreenWidth(), h = host->ScreenHeight();
  util::Log::Print(String(u"Screen(") + FormatInt(w) + u"," + FormatInt(h) + u")");
  // The capture table of the store's screenshot size: one picture, its
  // size and its name's suffix in one entry.
  Array<String> tables;
  // Another screen size leaves the table list at its default, and the capture is still asked for.
  if (w == 1280 && h == 720) {
    tables = Array<String>{u"1280:720,_1280_720_switch"};
  } else if (w == 1920 && h == 1080) {
    tables = Array<String>{u"1920:1080,_1920_1080_androidLand"};
  }
  if (auto capturer = Service<form::FormManagerServices>::Installed())
    capturer->CaptureCurrentSurface(tables, nullptr, false, false);
}

bool PointerInput::IsFingerTouch() {
  // While a replay plays, live fingers don't count; the replayed buttons decide instead.
  if (Service<PointerHostServices>::Get()->TouchCount() > 0 &&
      ActionReplay::ActiveMode() != ActionReplay::Modes::Play) {
    return true;
  }
  return isReplayInput_;
}

bool PointerInput::IsGameSkip() const {
  if (!Config::STAGE_EDITOR) return false;
  if (Service<PointerHostServices>::Get()->Mouse().right) return true;
  return (KInput::GetKey(Canvas::KEYCODE_LCTRL) || KInput::GetKey(Canvas::KEYCODE_RCTRL)) &&
         IApplication::IsMetaKeyEnable();
}

// A run of quick clicks is one gesture: a screen that came up during the
// run (the first click opened it) takes none of its later presses, as it
// takes no release of a press that began before it opened. Such a press
// and its release are not seen at all; a press that starts a run notes
// the screen on top.
void PointerInput::IgnoreLaterClicksOfAnOpeningRun(HostMouse& m) {
  if (!m.left) {
    // The release ends the ignored press, so the next one is judged afresh.
    ignoringPress_ = false;
    return;
  }
  // Judged only as a press starts, so a screen opening in the middle of a drag doesn't cut it off.
  if (onMouseButton_ == -1 && !ignoringPress_) {
    std::shared_ptr<FormServices> top = Service<FormStackServices>::Get()->GetTopFormServices();
    // The first click notes screen A; if it opens B, a second press with clicks 2 finds B on top
    // and is ignored until released. Replayed input has clicks 0 and starts a new run each time.
    if (m.clicks <= 1)
      clickRunTop_ = top;
    else if (top != clickRunTop_.lock())
      ignoringPress_ = true;
  }
  // UpdateMouse then sees no button, so it sends neither the press nor its release.
  if (ignoringPress_) m.left = false;
}

HostMouse PointerInput::Mouse() const {
  // The replayed state is stored before the click filter runs, so a press that UpdateMouse ignores
  // still shows here.
  return replayedMouse_ ? *replayedMouse_ : Service<PointerHostServices>::Get()->Mouse();
}

void PointerInput::ReplayStep(HostMouse& m, bool& capture) {
  // Cleared every pass, so a replay that stops hands control straight back to the live mouse.
  isReplayInput_ = false;
  replayedMouse_.reset();
  // Presses and releases of this pass follow the live buttons at all times.
  const bool downLeft = m.left && !replayLastLeft_, downRight = m.right && !replayLastRight_;
  const bool upLeft = !m.left && replayLastLeft_, upRight = !m.right && replayLastRight_;
  // Updated before the early returns, or the first recorded pass would compare with stale buttons.
  replayLastLeft_ = m.left, replayLastRight_ = m.right;
  if (!Config::STAGE_EDITOR || ActionReplay::ActiveMode() == ActionReplay::Modes::None) return;
  std::shared_ptr<FormStackServices> forms = Service<FormStackServices>::Get();
  if (forms->IsCapturing()) return;
  if (ActionReplay::ActiveMode() == ActionReplay::Modes::Record && !forms->IsPaused()) {
    ActionReplay::Record live;
    // Recorded as the host gives it, y upward; UpdateMouse turns it round after replay, so both
    // kinds of input take the same path.
    live.position_[0] = m.x, live.position_[1] = m.y;
    live.button_[0] = m.left, live.button_[1] = m.right;
    live.buttonDown_[0] = downLeft, live.buttonDown_[1] = downRight;
    live.buttonUp_[0] = upLeft, live.buttonUp_[1] = upRight;
    live.wheel_ = KInput::wheel_;
    live.capture_ = capture;
    ActionReplay::Push(live);
  }
  // Recording comes through here as well, so the pass acts on the record handed back, not on the
  // live state directly.
  std::optional<ActionReplay::Record> next = ActionReplay::Pop();
  if (!next) {
    // A replay that ran out ends the run (an older one once its records play).
    if ((ActionReplay::ActiveMode() == ActionReplay::Modes::Play || ActionReplay::OldVersion()) &&
        !ActionReplay::OldReplayHeld()) {
      if (IApplication* app = IApplication::GetCurrentApp()) {
        app->Terminate();
        Service<HostServices>::Get()->Quit();
      }
    }
    return;
  }
  m.left = next->button_[0], m.right = next->button_[1];
  m.x = next->position_[0], m.y = next->position_[1];
  // Lets UpdateMouse move the application's cursor even when the host reports no mouse.
  m.present = true;
  m.clicks = 0;  // the recorder keeps no runs of clicks
  replayedMouse_ = m;
  // Replaces the frame's sampled wheel, which UpdateMouse reads after this step.
  KInput::wheel_ = next->wheel_;
  isReplayInput_ = m.left || m.right;
  if (ActionReplay::CaptureEnable()) capture = next->capture_;
}

}  // namespace ardel::stage::ui
