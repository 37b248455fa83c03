// A recording surface on a surface manager, and frames driven by pointer
// events: each step hands its events to the surfaces, runs the touch pass
// and registers the rectangles again, as the form stack's frame does.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "framework/app/MotionEvent.h"
#include "framework/form/surface/SurfaceManagerBase.h"
#include "framework/graphics/Graphics.h"

namespace ardel::stage::surface::testing {

inline const char* TypeName(int32_t type) {
  static const char* names[] = {"DOWN", "UP",        "ENTER",     "LEAVE",  "MOVE",        "CLICK", "LOST",
                                "DRAG", "GRID_DRAG", "CELL_DRAG", "CANCEL", "PINCH_START", "PINCH", "ON"};
  return type >= 0 && type <= 13 ? names[type] : "?";
}

class RecordingSurface : public SurfaceBase {
 public:
  struct Got {
    int32_t type, id, x, y, dx, dy, pinch;
  };
  std::vector<Got> got;
  std::function<void(TouchEvent&)> onEvent;
  std::string name = "RecordingSurface";

  void OnTouchEvent(TouchEvent& e) override {
    got.push_back({e.type, e.component ? e.component->id : -1, e.x, e.y, e.dx, e.dy, e.pinch});
    if (onEvent) onEvent(e);
  }
  void Draw(ui::Graphics& g) override { (void)g; }
  bool IsGameSurface() override { return true; }
  void RotateClear() override {}
  const char* ClassName() const override { return name.c_str(); }

  // The delivered types, space-separated ("ENTER ON DOWN").
  std::string Types() const {
    std::string s;
    for (const Got& e : got) s += (s.empty() ? "" : " ") + std::string(TypeName(e.type));
    return s;
  }
};

class TestManager : public SurfaceManagerBase {
 public:
  void AdjustSurfaceLayout() override {}
  std::function<bool(int32_t)> pulse;

 protected:
  bool CheckPadButtonPulse(int32_t button) override { return pulse && pulse(button); }
};

inline MotionEvent Touch(int32_t action, float x, float y) {
  return MotionEvent(action, Array<int32_t>{0}, Array<float>{x, y}, Array<float>(), false);
}

inline MotionEvent Touch2(int32_t action, float x0, float y0, float x1, float y1) {
  return MotionEvent(action, Array<int32_t>{0, 1}, Array<float>{x0, y0, x1, y1}, Array<float>(), false);
}

class SurfaceRig {
 public:
  TestManager manager;
  std::vector<std::shared_ptr<RecordingSurface>> surfaces;
  // Registers the rectangles of one frame on the surfaces.
  std::function<void()> registration;
  ui::Graphics g;

  explicit SurfaceRig(int32_t surfaceCount = 1) {
    for (int32_t i = 0; i < surfaceCount; ++i) {
      auto s = std::make_shared<RecordingSurface>();
      s->SetSize(1000, 1000);
      surfaces.push_back(s);
      manager.GetSurfaceList().push_back(s);
    }
  }
  RecordingSurface& S(size_t i = 0) { return *surfaces.at(i); }

  void Register() {
    manager.ClearTouchComponent();
    manager.BeginTouchRegist(g);
    if (registration) registration();
    manager.EndTouchRegist(g);
  }
  // One frame: the events arrive, the pass runs, the screens draw again.
  void Step(std::initializer_list<MotionEvent> events) {
    for (RecordingSurface* s : All()) s->got.clear();
    for (const MotionEvent& e : events) manager.DeliverTouchEvent(e);
    manager.DoEvents();
    Register();
  }

 private:
  std::vector<RecordingSurface*> All() {
    std::vector<RecordingSurface*> v;
    for (auto& s : surfaces) v.push_back(s.get());
    return v;
  }
};

}  // namespace ardel::stage::surface::testing
