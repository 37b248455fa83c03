// What the shell's pointer input needs of the form framework's surfaces: the
// surface manager hands raw pointer events to its surfaces, answers whether a
// right-click rectangle lies under a point, the first surface's wheel mode,
// and lets every surface drop its touch lists. The form framework installs
// its surface manager; without one nothing is delivered.
#pragma once

#include <cstdint>

#include "framework/app/MotionEvent.h"
#include "framework/base/Service.h"

namespace ardel::stage::ui {

class Graphics;

class SurfaceServices {
 public:
  virtual ~SurfaceServices() = default;
  // Whether there is a surface at all.
  virtual bool HasSurface() { return false; }
  // Hands the event to every surface, the last first.
  virtual void DeliverTouchEvent(const surface::MotionEvent& evt) { (void)evt; }
  virtual void DeliverTrackballEvent(const surface::MotionEvent& evt) { (void)evt; }
  // Whether a rectangle that takes right clicks contains the screen point.
  virtual bool CheckTouchRightComponent(int32_t x, int32_t y) {
    (void)x, (void)y;
    return false;
  }
  // The first surface's own wheel mode (0: it leaves the choice open).
  virtual int32_t FirstSurfaceWheelMode() { return 0; }
  // Every surface starts with empty touch lists.
  virtual void ClearTouchEvents() {}
};

// The framework pack's drawing of one touch ripple (age of `max` frames).
class TouchRippleServices {
 public:
  virtual ~TouchRippleServices() = default;
  virtual void DrawRipple(Graphics& g, int32_t x, int32_t y, int32_t age, int32_t max) {
    (void)g, (void)x, (void)y, (void)age, (void)max;
  }
};

}  // namespace ardel::stage::ui
