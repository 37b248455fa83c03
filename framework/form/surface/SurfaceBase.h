// One drawing and touch area of the screen. Screens register touch
// rectangles on it while they draw (inside the registration window the
// surface manager opens once per frame); it records the pointer input the
// canvas hands it, queuing what arrives during a touch pass, and tracks
// two-finger pinches; once per frame it turns that input into touch events
// (DoBegin, DoEvent per rectangle, DoEnd) and delivers them to the
// rectangle's own handler, the top form's hook or itself. Its place on the
// screen, scale and coordinate conversions are part of it too.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "framework/app/MotionEvent.h"
#include "framework/base/Array.h"
#include "framework/base/type/Padding.h"
#include "framework/base/type/Point.h"
#include "framework/form/surface/TouchComponent.h"
#include "framework/form/surface/TouchEvent.h"
#include "framework/graphics/services/ComponentHostServices.h"

namespace ardel::stage::ui {
class Graphics;
}
namespace ardel::stage::form {
class FormBase;
}

namespace ardel::stage::surface {

// Objects are pooled throughout: rectangles, touch points and events are refilled rather than
// created anew, so a reference kept beyond the current pass may later describe something else.
// Copy what has to last, as TouchDown does.
class SurfaceBase : public ui::ComponentSurface {
 public:
  using Graphics = ui::Graphics;
  using FormRef = std::shared_ptr<form::FormBase>;
  // Answers true to let the event go on to the surface.
  using OnTouchEventDelegate = std::function<bool(TouchEvent&)>;

  // One touch on a rectangle, shared between the touch lists. The id and value are unpacked from
  // the key by Init and must not be set apart from it.
  struct TouchPoint {
    int64_t key = 0;
    int32_t id = 0, value = 0;
    float x = 0, y = 0;
    // Starts at the press position, the same as x and y.
    float dragBaseX = 0, dragBaseY = 0;
    TouchComponentRef component;
    // Sets each field, since the point may come from the pool with old contents.
    void Init(int64_t k, float px, float py, TouchComponentRef c) {
      key = k, id = TouchComponent::GetId(k), value = TouchComponent::GetValue(k);
      x = dragBaseX = px, y = dragBaseY = py;
      component = std::move(c);
    }
  };
  using TouchPointRef = std::shared_ptr<TouchPoint>;

  // A reusable copy of one pointer event (action -1: empty).
  struct MotionEventRecord {
    int32_t action = -1;
    // The primary position, with the touch offset already added to y for pointers other than a
    // mouse. pointerPos holds the raw positions, so GetY() and GetY(0) can differ: with an offset
    // of -18, a touch at 200 gives 182 and 200.
    float x = 0, y = 0;
    float deltaX = 0, deltaY = 0, deltaTime = 0;
    int32_t pointerCount = 0;
    std::vector<int32_t> pointerIds;
    std::vector<float> pointerPos;
    std::vector<float> pointerDelta;
    bool isMousePointer = false;
    bool isRightClick = false;

    void Copy(const MotionEvent& e, int32_t touchOffset);
    void Copy(const MotionEventRecord& r) { *this = r; }
    bool IsEmpty() const { return action == -1; }
    // Marks the record empty but leaves the other fields and the vectors' memory as they were.
    // Check IsEmpty before reading a position, or an old one is taken for new.
    void Clear() { action = -1; }
    int32_t GetAction() const { return action; }
    float GetX() const { return x; }
    float GetY() const { return y; }
    float GetDeltaX() const { return deltaX; }
    float GetDeltaY() const { return deltaY; }
    float GetDeltaTime() const { return deltaTime; }
    int32_t GetPointerCount() const { return pointerCount; }
    bool IsMousePointer() const { return isMousePointer; }
    bool IsRightClick() const { return isRightClick; }
    // at() throws std::out_of_range for a pointer the event didn't have, so compare with
    // pointerCount first.
    float GetX(int32_t i) const { return pointerPos.at(static_cast<size_t>(2 * i)); }
    float GetY(int32_t i) const { return pointerPos.at(static_cast<size_t>(2 * i + 1)); }
    int32_t GetPointerId(int32_t i) const { return pointerIds.at(static_cast<size_t>(i)); }
  };

  // Holds the form strongly; DeliverEvents drops the hook once the form has finished.
  struct TouchEventHook {
    FormRef form_;
    OnTouchEventDelegate method_;
  };

  SurfaceBase();
  ~SurfaceBase() override;
  // Not copyable: it owns mutexes, and its rectangles point back to it through surface_.
  SurfaceBase(const SurfaceBase&) = delete;
  SurfaceBase& operator=(const SurfaceBase&) = delete;

  // ---- the pass (Surface touch pass) ----
  virtual void DoBegin();
  virtual void DoEnd();
  virtual bool DoEvent(const TouchComponentRef& rectangle);
  virtual void OnTouchEvent(TouchEvent& e) = 0;
  void ProcessTouchDown();

  // ---- registration ----
  virtual void BeginTouchRegist(Graphics& g);
  // After this AddTouchComponent returns null, unless drawing goes to a Graphics other than the
  // canvas's own.
  virtual void EndTouchRegist(Graphics& g) { (void)g, registTouch_ = false; }
  virtual void SetTouchRegistEnable(bool b) { registTouch_ = b; }
  bool RegistTouch() const override;
  // Whether the registration window itself is open.
  bool RegistTouchWindow() const { return registTouch_; }
  // The same switch as SetTouchRegistEnable, reached through the component interface.
  void SetRegistTouch(bool b) override { registTouch_ = b; }
  // Returns null when registration isn't open, so check the result before using it. The rectangle
  // belongs to the pool and is filled again in a later frame once nothing holds it.
  TouchComponentRef AddTouchComponent(int32_t id, int32_t x, int32_t y, int32_t width, int32_t height, int32_t value,
                                      const TouchOption::Ref& option);
  TouchComponentRef AddTouchComponent(int32_t id, int32_t x, int32_t y, int32_t width, int32_t height) {
    return AddTouchComponent(id, x, y, width, height, 0, nullptr);
  }
  // Returns the rectangle even when CanRegistComponent refuses it, so a non-null result doesn't
  // prove that it was registered.
  TouchComponentRef AddTouchComponent(const TouchComponentRef& rectangle);
  bool ExistTouchComponent(const TouchComponent& rectangle) const;
  // Empties the list only; the rectangles stay in the pool, and those in a touch list remain valid
  // there.
  void ClearTouchComponent() { components_.clear(); }
  int32_t GetComponentLength() const { return static_cast<int32_t>(components_.size()); }
  // The single argument is a position in the list, not an id; GetComponentId looks for an id. Out
  // of range throws, and the reference is good only until the list changes.
  const TouchComponentRef& GetComponent(int32_t index) const { return components_.at(static_cast<size_t>(index)); }
  TouchComponentRef GetComponent(int32_t id, int32_t value) const;
  TouchComponentRef GetComponentId(int32_t id) const;
  const std::vector<TouchComponentRef>& Components() const { return components_; }
  // Names the pair that works together: a press on the background scrolls the list and passes on
  // to the bar. Events of the background go to OnScrollBg instead of OnTouchEvent.
  void SetScrollComponent(int32_t bgId, Array<int32_t> barIds) {
    scrollBgComponent_ = bgId;
    scrollBarComponents_ = std::move(barIds);
  }
  TouchComponentRef GetScrollBarComponent() const;
  TouchComponentRef GetScrollBgComponent() const { return GetComponentId(scrollBgComponent_); }

  // ---- drawing ----
  virtual void Draw(Graphics& g) = 0;
  virtual bool IsGameSurface() = 0;
  virtual void RotateClear() = 0;
  void OnDraw(Graphics& g);

  // ---- input ----
  virtual void OnReceiveTouchEvent(const MotionEvent& e);
  // Takes a record whose offset is already applied, which is why FinishPass can replay queued
  // events without shifting them a second time.
  void OnReceiveTouchEvent(const MotionEventRecord& r);
  void OnReceiveTrackballEvent(const MotionEvent& e) {
    std::lock_guard<std::mutex> hold(trackballLock_);
    (void)e;
  }
  const MotionEventRecord& Last() const { return last_; }

  // ---- keys and hooks for subclasses ----
  virtual void OnKeyDown(int32_t key) { (void)key; }
  virtual void OnKeyDown(int32_t keyCode, const void* e) { (void)keyCode, (void)e; }
  virtual void OnKeyUp(int32_t keyCode, const void* e) { (void)keyCode, (void)e; }
  void OnKeyUp(int32_t key) { (void)key; }
  // Asked for each rectangle as it is registered. The overload with a form is a separate question
  // with the opposite default; a subclass that overrides one of them hides the other by name
  // unless it adds a using declaration.
  virtual bool CanRegistComponent() { return true; }
  virtual bool CanRegistTouch(const FormRef& form) { return (void)form, true; }
  virtual bool CanForceRegistTouch(const FormRef& form) { return (void)form, false; }
  virtual bool CanRegistComponent(const FormRef& form) { return (void)form, false; }
  virtual int32_t GetMouseWheelMode() { return 0; }
  virtual int32_t GetMouseWheelOrientation() { return 0; }
  bool CanForceRegistTouch();

  void RegistTouchEventHook(const FormRef& form, OnTouchEventDelegate method);
  void UnregistTouchEventHook(const FormRef& form);

  // ---- programmatic press and clear ----
  void TouchDown(int32_t componentId);
  // Drops the touches of the next two passes (not on a pad surface).
  void ClearTouchEvent();
  // The class name that ClearTouchEvent asks ("Pad" surfaces keep their touches).
  virtual const char* ClassName() const { return "SurfaceBase"; }

  // ---- queries ----
  bool IsTouch() const { return touch_; }
  bool IsMultiTouchEnable() const { return multiTouchEnable_; }
  // While this is off the pinch state isn't updated, and its slots keep what they held when it was
  // switched off.
  void SetMultiTouchEnable(bool b) { multiTouchEnable_ = b; }
  bool CheckTouch(int32_t id, int32_t value) const;
  bool CheckTouch(int32_t id) const;
  bool CheckFirstTouch(int32_t id, int32_t value) const;
  bool CheckFirstTouch(int32_t id) const;
  static int32_t SearchTouchKey(const std::vector<TouchPointRef>& list, int64_t key);
  static bool CheckTouchKey(const std::vector<TouchPointRef>& list, int64_t key) {
    return SearchTouchKey(list, key) >= 0;
  }
  static int32_t SearchTouchId(const std::vector<TouchPointRef>& list, int32_t id);
  static bool CheckTouchId(const std::vector<TouchPointRef>& list, int32_t id) { return SearchTouchId(list, id) >= 0; }
  // These queries see only the events of the running pass that aren't delivered yet; a type of -1
  // stands for any.
  TouchEventRef GetTouchEventId(int32_t id, int32_t type = -1) const;
  TouchEventRef GetTouchEventKey(int64_t key, int32_t type = -1) const;
  TouchEventRef GetTouchEventFlag(int32_t flag, int32_t type = -1) const;
  std::vector<TouchEventRef> GetTouchEventsId(int32_t id, int32_t type = -1) const;
  std::vector<TouchEventRef> GetTouchEventsKey(int64_t key, int32_t type = -1) const;
  std::vector<TouchEventRef> GetTouchEventsFlag(int32_t flag, int32_t type = -1) const;
  TouchPointRef CreateTouchPoint(int64_t key, float x, float y, const TouchComponentRef& rectangle);
  TouchEventRef CreateTouchEvent(int32_t type, const TouchComponentRef& component = nullptr);
  const std::vector<TouchPointRef>& StartTouchList() const { return startTouchList_; }
  const std::vector<TouchPointRef>& LastTouchList() const { return lastTouchList_; }
  int32_t GetTouchDownComponentId() const { return touchDownComponentId_; }
  int32_t lastTouchX = 0, lastTouchY = 0;
  // Set to ignore the rest of the current touch: DeliverEvents clears it at the next DOWN, LEAVE
  // or CANCEL. Rectangles with their own handler still get their events.
  bool touchCancelOnce = false;

  // ---- geometry (Surface geometry) ----
  void SetX(int32_t x) { x_ = x; }
  int32_t GetX() const { return x_; }
  void SetY(int32_t y) { y_ = y; }
  int32_t GetY() const { return y_; }
  void SetWidth(int32_t w) { width_ = w; }
  int32_t GetWidth() const { return width_; }
  void SetHeight(int32_t h) { height_ = h; }
  int32_t GetHeight() const { return height_; }
  void SetLocation(int32_t x, int32_t y) { x_ = x, y_ = y; }
  void SetSize(int32_t w, int32_t h) { width_ = w, height_ = h; }
  void SetScaleRatio(float ratio) { scaleRatio_ = ratio; }
  float GetScaleRatio() const { return scaleRatio_; }
  virtual int32_t GetGameWidth();
  virtual int32_t GetGameHeight();
  // Screen point to surface game point, as the touch pass converts.
  std::array<int32_t, 2> ToLocal(float px, float py) const;
  bool CheckTouchComponent(const TouchComponent& rectangle, float x, float y) const;
  // The right and bottom edges are outside: x 10 with width 5 covers 10 to 14. Neighbours
  // therefore don't both match, and a width or height of 0 matches nothing.
  static bool CheckHitPointRect(int32_t x, int32_t y, int32_t rx, int32_t ry, int32_t rw, int32_t rh) {
    return x >= rx && y >= ry && x < rx + rw && y < ry + rh;
  }
  std::array<int32_t, 2> ScreenTouchToLocal(int32_t x, int32_t y);
  std::array<int32_t, 2> LocalTouchToScreen(int32_t x, int32_t y);
  int32_t GetTouchOffset() const;
  void SetTouchOffset(int32_t offset) { touchOffset_ = offset; }
  void BeginWindow(Graphics& g);
  void BeginWindow(Graphics& g, int32_t viewWidth, int32_t viewHeight);
  void EndWindow();
  // Can be true only while Draw runs, since OnDraw empties both lists before and after it.
  bool IsWindowMode() const { return !windowsScaleBackup_.empty() && !windowsScaleGraphics_.empty(); }
  bool IsBezelless() const;
  int32_t GetSensorHousing() const;
  type::Padding GetBezellessSafeArea() const;
  type::Point GetMouseCursor() const;
  type::Point GetMouseCursor(int32_t viewX, int32_t viewY, int32_t cursorX, int32_t cursorY, int32_t camX, int32_t camY,
                             int32_t zoom) const;
  // Null outside OnDraw.
  Graphics* CurrentGraphics() const { return graphics_; }

 protected:
  // The scroll background's DOWN: scrolls the list and presses the bar.
  virtual void OnScrollBg(TouchEvent& e);

 private:
  void AddLeaveEvents(const TouchPoint& point);
  void DeliverEvents();
  void FinishPass();
  void UpdatePinch(const MotionEventRecord& r);
  void DragEvents(const TouchComponentRef& rect, TouchPoint& press, const std::array<int32_t, 2>& L);
  void Emit(int32_t type, const TouchComponentRef& rect, int32_t dx = 0, int32_t dy = 0);
  void RecordPress(const TouchComponentRef& rect, const std::array<int32_t, 2>& L);
  TouchComponentRef RegisteredWithKey(int64_t key) const;
  bool ScreenToLocalInside(const TouchComponent& rect, float px, float py) const;

  // The rectangle pool. isLock marks the entries in use, and componentCursor_ is where the search
  // for a free one goes on.
  std::vector<TouchComponentRef> componentBuffer_;
  size_t componentCursor_ = 0;
  // The rectangles open to hits, in registration order; lookups return the first match.
  std::vector<TouchComponentRef> components_;
  // Room for ordering the registered rectangles, kept from pass to pass.
  std::vector<TouchComponentRef> sortScratch_;
  // Points where presses began; the next list has the latest ones. A point in either list is kept
  // from reuse in touchListBuffer_.
  std::vector<TouchPointRef> startTouchList_;
  std::vector<TouchPointRef> lastTouchList_;
  std::vector<TouchPointRef> touchListBuffer_;
  // Id of the rectangle pressed by TouchDown, or -1. FinishPass resets it one pass after it finds
  // the touch and the left button released.
  int32_t touchDownComponentId_ = -1;
  bool delayEraseTouchDownComponentId_ = false;
  // The press waiting for ProcessTouchDown, as a private copy of the rectangle.
  TouchComponentRef touchDownComponent_;
  bool touch_ = false;
  std::vector<TouchEventRef> touchEvents_;
  // Events before this index were delivered already.
  size_t deliverNext_ = 0;
  // Events made by ProcessTouchDown go here and not straight into touchEvents_.
  std::vector<TouchEventRef> taskBuffer_;
  // Event pools: 0 for ordinary events, 1 for pinches. The counters below tell how many of each
  // are handed out, so the entries before them are taken.
  std::array<std::vector<TouchEventRef>, 2> touchEventBuffer_;
  std::array<int32_t, 2> touchEventBufferNum_{0, 0};
  // First and newest input since the last pass, then the newest input of an earlier pass, which is
  // kept as a fallback position.
  MotionEventRecord start_, last_, last2_;
  // Input that came in while lock_ was set. Its size is the capacity; delayNum_ is the number of
  // waiting records.
  std::vector<MotionEventRecord> delay_;
  int32_t delayNum_ = 0;
  bool lock_ = false;
  bool multiTouchEnable_ = true;
  // For each finger x, y and id, in screen coordinates; an id of -1 marks an empty slot.
  std::array<std::array<int32_t, 3>, 2> pinchPointer_{{{0, 0, -1}, {0, 0, -1}}};
  // Change of the finger distance since the pinch began: positive when the fingers have moved
  // apart, negative when they have closed in.
  int32_t pinchDistance_ = 0;
  std::array<std::array<int32_t, 2>, 2> pinchStartPoint_{};
  bool pinchStart_ = false;

  int32_t x_ = 0, y_ = 0, width_ = 0, height_ = 0;
  float scaleRatio_ = 100;
  std::vector<float> windowsScaleBackup_;
  std::vector<Graphics*> windowsScaleGraphics_;
  // Borrowed from the caller of OnDraw, not owned.
  Graphics* graphics_ = nullptr;
  Array<int32_t> scrollBarComponents_;
  int32_t scrollBgComponent_ = -1;
  int32_t touchOffset_ = -18;
  bool registTouch_ = false;
  std::vector<TouchEventHook> touchEventHooks_;
  int32_t invalidTouchFrames_ = 0;
  bool clearTouchEvent_ = false;
  // receiveLock1_ guards receiveTmp_; receiveLock2_ guards the recording of input into start_,
  // last_, the queue and the pinch state. Take them in that order.
  std::mutex receiveLock1_, receiveLock2_, trackballLock_;
  MotionEventRecord receiveTmp_;
};

using SurfaceRef = std::shared_ptr<SurfaceBase>;

}  // namespace ardel::stage::surface
