// What the framework's own screens and the library pack use of the touch
// layer: touch rectangles with their options as the screens see them, the
// touch events handed to a screen's hook, and the calls on the current and
// the game's view surface. The surfaces of the touch layer install their
// answers; the built-in answers are those of a screen without surfaces
// (nothing registered, no view surface, nothing held).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/base/Service.h"

namespace ardel::stage::form {

class FormBase;

// Options of a touch rectangle: flags, the keys it stands for, extra touch
// values it sets, and its own handler (called with the event type).
struct LibraryTouchOption {
  static constexpr int32_t FLAG_SAME_ID = 1024;
  int32_t flags = 0;
  std::vector<int32_t> keys;
  std::vector<int32_t> extendValues;
  std::function<void(int32_t type)> handler;
};

// A registered touch rectangle as a handler sees it.
struct LibraryTouchComponent {
  int32_t id = 0;
  int32_t value = 0;
  std::shared_ptr<LibraryTouchOption> option;
};

// One touch event of a rectangle.
struct LibraryTouchEvent {
  static constexpr int32_t TYPE_DOWN = 0, TYPE_UP = 1, TYPE_ENTER = 2, TYPE_CLICK = 5;
  int32_t type = 0;
  const LibraryTouchComponent* component = nullptr;
};

class LibraryTouchServices {
 public:
  using Hook = std::function<bool(const LibraryTouchEvent&)>;
  virtual ~LibraryTouchServices() = default;
  // Whether a surface is current (being drawn).
  virtual bool HasCurrentSurface() { return false; }
  // The current surface's game area.
  virtual int32_t CurrentGameWidth() { return 0; }
  virtual int32_t CurrentGameHeight() { return 0; }
  // Registers a touch rectangle on the current surface.
  virtual void AddTouchComponent(int32_t id, int32_t x, int32_t y, int32_t w, int32_t h, int32_t value,
                                 std::shared_ptr<LibraryTouchOption> option) {
    (void)id, (void)x, (void)y, (void)w, (void)h, (void)value, (void)option;
  }
  // Whether the current surface's rectangle (id, value) is held.
  virtual bool CheckTouch(int32_t id, int32_t value) {
    (void)id, (void)value;
    return false;
  }
  // Whether the surface manager has a surface whose class name contains
  // "GameView" (the first such is the view).
  virtual bool FindViewSurface() { return false; }
  // Offers the view's touch events for `form` to `hook` first (false: consumed).
  virtual void RegistTouchEventHook(FormBase* form, Hook hook) { (void)form, (void)hook; }
  virtual void UnregistTouchEventHook(FormBase* form) { (void)form; }
};

}  // namespace ardel::stage::form
