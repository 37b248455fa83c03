// What the shell's pointer input needs of the form framework's surfaces: the
// surface manager hands raw pointer events to its surfaces, answers whether a
// right-click rectangle lies under a point, whether a point lies in the game
// view, the first surface's wheel mode,
// and lets every surface drop its touch lists. The form framework installs
// its surface manager; without one nothing is delivered.
#pragma once

#include <cstdint>

#include "framework/app/MotionEvent.h"
#include "framework/base/DefaultsServed.h"
#include "framework/base/Service.h"

namespace ardel::stage::ui {

class Graphics;

// Where a surface lies: its screen position and size, its scale ratio in
// percent and its size in game pixels.
struct SurfaceGeometry {
  int32_t x = 0, y = 0, width = 0, height = 0;
  float scaleRatio = 100.0f;
  int32_t gameWidth = 0, gameHeight = 0;
};

class SurfaceServices {
 public:
  virtual ~SurfaceServices() = default;
  // Whether there is a surface at all.
  virtual bool HasSurface() {
    ARDEL_DEFAULT_SERVED();
    return false;
  }
  // Hands the event to every surface, the last first.
  virtual void DeliverTouchEvent(const surface::MotionEvent& evt) {
    ARDEL_DEFAULT_SERVED();
    (void)evt;
  }
  virtual void DeliverTrackballEvent(const surface::MotionEvent& evt) {
    ARDEL_DEFAULT_SERVED();
    (void)evt;
  }
  // Whether a rectangle that takes right clicks contains the screen point.
  virtual bool CheckTouchRightComponent(int32_t x, int32_t y) {
    ARDEL_DEFAULT_SERVED();
    (void)x, (void)y;
    return false;
  }
  // Whether the screen point lies in the first surface's rectangle (left
  // and top inclusive); false without a surface.
  virtual bool CheckInGameView(int32_t x, int32_t y) {
    ARDEL_DEFAULT_SERVED();
    (void)x, (void)y;
    return false;
  }
  // The first surface's own wheel mode (0: it leaves the choice open).
  virtual int32_t FirstSurfaceWheelMode() {
    ARDEL_DEFAULT_SERVED();
    return 0;
  }
  // The first surface's wheel orientation (0 either, 1 vertical, 2
  // horizontal); 0 without a surface.
  virtual int32_t FirstSurfaceWheelOrientation() {
    ARDEL_DEFAULT_SERVED();
    return 0;
  }
  // The first surface's geometry; false (and `out` untouched) without one.
  virtual bool FirstSurfaceGeometry(SurfaceGeometry& out) {
    ARDEL_DEFAULT_SERVED();
    (void)out;
    return false;
  }
  // Whether the surface being drawn has a touch on its rectangle (id,
  // value); false outside a surface's drawing.
  virtual bool CurrentSurfaceCheckTouch(int32_t id, int32_t value) {
    ARDEL_DEFAULT_SERVED();
    (void)id, (void)value;
    return false;
  }
  // Every surface drops its pending touch events and its touch lists (the
  // next two passes see no touch).
  virtual void ClearTouchEvents() { ARDEL_DEFAULT_SERVED(); }
  // Lays the surfaces out again (the game places them).
  virtual void DoAdjustSurfaceLayout() { ARDEL_DEFAULT_SERVED(); }
  // A key's press and release as a key bit (injections and the keyboard's
  // rows) and as a host key code with its event (the keyboard's rows).
  virtual void OnKeyDown(int32_t key) {
    ARDEL_DEFAULT_SERVED();
    (void)key;
  }
  virtual void OnKeyUp(int32_t key) {
    ARDEL_DEFAULT_SERVED();
    (void)key;
  }
  virtual void OnKeyDown(int32_t keyCode, const void* evt) {
    ARDEL_DEFAULT_SERVED();
    (void)keyCode, (void)evt;
  }
  virtual void OnKeyUp(int32_t keyCode, const void* evt) {
    ARDEL_DEFAULT_SERVED();
    (void)keyCode, (void)evt;
  }
};

}  // namespace ardel::stage::ui
