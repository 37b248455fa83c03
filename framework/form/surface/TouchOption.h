// The options of one touch rectangle: flag bits, grid and cell drags, free
// arguments, margins, bound keys and pad button, and an own event handler.
// Options are pooled: Create hands out the first free one of the shared pool
// (the surface manager frees them once per frame), so a screen that
// registers the same rectangles gets the same objects every frame.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/base/Array.h"

namespace ardel::stage::surface {

class TouchEvent;

class TouchOption {
 public:
  using OnTouchEventDelegate = std::function<void(TouchEvent&)>;
  using Ref = std::shared_ptr<TouchOption>;

  static constexpr int32_t FLAG_THROUGH = 1, FLAG_MIN_PRIORITY = 2, FLAG_MAX_PRIORITY = 4, FLAG_TOP_PRIORITY = 8,
                           FLAG_MARKER = 16, FLAG_CANCEL_SCREEN_LIMIT = 32, FLAG_CANCEL_COMPONENT = 64,
                           FLAG_TOUCH_RECT = 128, FLAG_TOUCH_F_RECT = 256, FLAG_SCROLL_BAR_ADD_MARGIN = 512,
                           FLAG_SAME_ID = 1024, FLAG_TOUCH_LIGHT = 2048, FLAG_RIGHT_CLICK = 4096,
                           FLAG_CANCEL_TOUCH = 8192;

  int32_t flag = 0;
  int32_t denyFlag = 0;
  float dragGridW = 0, dragGridH = 0;
  float dragTop = NAN, dragBottom = NAN, dragLeft = NAN, dragRight = NAN;
  Array<int32_t> dragCell;
  Array<int32_t> args;
  Array<int32_t> margin;
  int32_t collisionBits = 0;
  Array<int32_t> extendValues;
  Array<int32_t> keys;
  Array<int32_t> button;
  Array<int32_t> keysBuf_{0};
  bool Lock = false;
  int32_t hasCount = 0;
  OnTouchEventDelegate onTouchEvent;

  // A free option outside the pool.
  TouchOption() = default;
  // A locked copy outside the pool (arrays copied, the button shared).
  TouchOption(const TouchOption& other);
  TouchOption& operator=(const TouchOption&) = delete;

  // ---- pooled builders ----
  static Ref Create();
  static Ref Create(Array<int32_t> args) {
    Ref o = Create();
    o->args = std::move(args);
    return o;
  }
  static Ref Create(Array<int32_t> args, int32_t flag) {
    Ref o = Create(std::move(args));
    o->flag = flag;
    return o;
  }
  static Ref Create(int32_t flag) {
    Ref o = Create();
    o->flag = flag;
    return o;
  }
  static Ref Drag(float gridX, float gridY) { return Drag(gridX, gridY, 0); }
  static Ref Drag(float gridX, float gridY, int32_t flag);
  static Ref Drag(int32_t x, int32_t y, int32_t w, int32_t h, int32_t xcells, int32_t ycells) {
    return Drag(x, y, w, h, xcells, ycells, 0);
  }
  static Ref Drag(int32_t x, int32_t y, int32_t w, int32_t h, int32_t xcells, int32_t ycells, int32_t flag);

  // ---- setters (chain) ----
  TouchOption* Arg(Array<int32_t> a) { return args = std::move(a), this; }
  TouchOption* Flag(int32_t f) { return flag = f, this; }
  TouchOption* DenyFlag(int32_t f) { return denyFlag = f, this; }
  TouchOption* ExtendValues(Array<int32_t> v) { return extendValues = std::move(v), this; }
  TouchOption* ExtendValues(int32_t value) { return extendValues = Array<int32_t>{value}, this; }
  TouchOption* Keys(Array<int32_t> k) { return keys = std::move(k), this; }
  TouchOption* Keys(int32_t key) {
    keysBuf_[0] = key;
    keys = keysBuf_;
    return this;
  }
  TouchOption* OnTouchEvent(OnTouchEventDelegate handler) { return onTouchEvent = std::move(handler), this; }
  TouchOption* Margin(int32_t left, int32_t right, int32_t top, int32_t bottom) {
    return margin = Array<int32_t>{left, right, top, bottom}, this;
  }
  TouchOption* Collision(int32_t bits) { return collisionBits |= bits, this; }
  TouchOption* Button(int32_t btn, int32_t x, int32_t y, int32_t anchor, int32_t scale);

  bool Check(int32_t bit) const { return (bit & flag & ~denyFlag) != 0; }
  void Dispose();
  // Back to the reset values (the key buffer stays).
  void Reset();

  // ---- the shared pool ----
  static std::vector<Ref>& Buffer();
  // Frees every pooled option that no off-screen picture holds.
  static void ReleasePool();
};

// Builders answer the option by reference so calls chain on a pooled one.
using TouchOptionRef = TouchOption::Ref;

}  // namespace ardel::stage::surface
