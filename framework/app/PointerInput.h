// The canvas's pointer input: the host's touches become raw pointer events
// on each pointer event of the application; the mouse, its wheel and the
// zoom keys are sampled once per frame's key decision (the wheel and the
// keys drive an emulated two-finger pinch); every event goes to the
// surfaces. It also keeps the small ripples drawn where a finger or the
// mouse goes down.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include <optional>
#include "framework/app/MotionEvent.h"

#include "framework/app/services/PointerHostServices.h"

namespace ardel::stage::ui {

class FormServices;
class Graphics;

class PointerInput {
 public:
  static constexpr int32_t TOUCHEFFECT_WORK_X = 0, TOUCHEFFECT_WORK_Y = 1, TOUCHEFFECT_WORK_FRAME = 2,
                           TOUCHEFFECT_WORK_MAX = 3;
  // Host key codes of the zoom keys.
  static constexpr int32_t KEYCODE_PLUS = 43, KEYCODE_MINUS = 45, KEYCODE_KEYPAD_MINUS = 269, KEYCODE_KEYPAD_PLUS = 270;

  // Converts the host's current touches into events.
  void OnInputUpdate();
  // The zoom keys and the right stick (the frame's key decision, first).
  void UpdateZoom();
  // Samples the mouse (the frame's key decision, on hosts with one).
  void UpdateMouse();
  // The frame's sample of the touches alone (phones, which have no mouse).
  void UpdateSample();
  // Asks for a screen capture at the next mouse sample.
  void CaptureStart() { cpatureStart_ = true; }
  // Hands an event to every surface; true.
  bool OnTouchEvent(const surface::MotionEvent& evt);
  bool OnTrackballEvent(const surface::MotionEvent& evt);
  // 1: the wheel scrolls (arrow keys), 2: the wheel zooms. The first
  // surface's own choice decides; without one the wheel zooms over a zoom
  // candidate.
  int32_t GetMouseWheelMode();
  // Whether the stack holds one form only and that form owns an off-screen
  // layer's layout or holds a component of the type named "WorldComponent".
  static bool IsZoomCandidate();
  // A finger touches (not while a replay plays back), else whether this
  // frame's pointer came from the replay.
  bool IsFingerTouch();
  // The mouse as this frame's sample took it: the input recorder's record
  // while one records or plays, else the host's. Screens that follow the
  // mouse (mouse-over focus) read it here, so a replay sees the mouse its
  // recording saw.
  HostMouse Mouse() const;
  // The editor's debug skip: the right button held, or a control key with
  // meta keys on.
  bool IsGameSkip() const;
  bool IsTimeSkip() const { return false; }
  bool IsMessageSkip() const { return false; }

  void InitTouchEffect() { touchEffects_.clear(); }
  void AddTouchEffect(float x, float y);
  void DrawTouchEffect(Graphics& g);
  const std::vector<std::array<int32_t, 3>>& TouchEffects() const { return touchEffects_; }

  // The touch block, set when the key state is cleared: touches are ignored
  // until no finger touches and the left button is up. Setting it forgets the
  // host touches cancelled at that moment and sends them as one cancel.
  void BlockTouches();
  // The frame's key decision: the block ends once no finger touches and the
  // left button is up.
  void EndTouchBlockWhenReleased();
  bool IsInvalidTouch() const { return invalidTouch_; }
  bool IsTouchCancel() const { return touchCancel_; }
  void ClearTouchCancel() { touchCancel_ = false; }
  // Whether this pass's mouse came from the input recorder's replay.
  bool IsReplayInput() const { return isReplayInput_; }
  // Whether the primary button went down or a finger touched down in this
  // frame: decided at the frame's mouse sample, from the mouse's left button
  // (or a right press over a right-click rectangle) and the touches that
  // began since the previous sample.
  bool PrimaryWentDown() const { return primaryWentDown_; }
  // Whether the primary button or a finger is down at this frame's sample,
  // and whether one was let go (or a finger lifted or cancelled) since the
  // previous sample.
  bool PrimaryHeld() const { return primaryHeld_; }
  bool PrimaryWentUp() const { return primaryWentUp_; }
  // Fingers on the screen now, as the host reports them.
  static int32_t TouchCount();
  // How far a touch's host y is lowered for the status bar: 25 x the
  // display density on an Android host of system version 25 or below and
  // host version above 539, not in full screen, with the bar at position 0
  // on a portrait screen that has not hidden its bar unexpectedly; else 0.
  static float StatusBarCorrection();

 private:
  struct Pointer {
    float x = 0, y = 0, dx = 0, dy = 0;
  };
  void Send(int32_t action, const std::vector<int32_t>& ids, const std::vector<float>& pos,
            const std::vector<float>& delta, bool mouse, bool rightClick = false);
  void StartPinch(float x0, float x1, float y);
  void PinchStep(float step);
  void EndPinch();
  // The recorder's step of the mouse pass (editor only): records the live
  // mouse, or replaces it by the next replayed record.
  // The capture request and the recorder's step of the mouse pass.
  void CaptureAndReplay(HostMouse& m);
  void ReplayStep(HostMouse& m, bool& capture);
  // Hides from the frame a left press that continues a run of quick clicks
  // begun under another top screen, until it is let go.
  void IgnoreLaterClicksOfAnOpeningRun(HostMouse& m);

  std::map<int32_t, Pointer> onTouchPointer_;
  bool invalidTouch_ = false;
  bool touchCancel_ = false;
  int32_t onMouseButton_ = -1;
  std::array<float, 2> onMousePosition_{0, 0};
  bool onMouseRight_ = false;
  bool onMousePinch_ = false;
  std::array<float, 4> onMousePinchPointer_{0, 0, 0, 0};
  int64_t onMousePinchTime_ = 0;
  bool cpatureStart_ = false;
  std::vector<std::array<int32_t, 3>> touchEffects_;
  bool isReplayInput_ = false;
  std::optional<HostMouse> replayedMouse_;
  // The top screen when the latest run of quick clicks began, and whether
  // the press now held is one of that run's hidden from a later screen.
  std::weak_ptr<FormServices> clickRunTop_;
  bool ignoringPress_ = false;
  bool replayLastLeft_ = false, replayLastRight_ = false;
  bool touchBeganSinceSample_ = false;
  bool primaryWentDown_ = false;
  bool touchEndedSinceSample_ = false;
  bool primaryWentUp_ = false;
  bool primaryHeld_ = false;
};

}  // namespace ardel::stage::ui
