// One event of one touch rectangle in one frame: its type, the pointer's
// place in surface game coordinates, drag amounts, speed and pinch change.
// Events are pooled by their surface and reused every pass.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "framework/base/String.h"
#include "framework/form/surface/TouchComponent.h"

namespace ardel::stage::surface {

class TouchEvent {
 public:
  static constexpr int32_t TYPE_DOWN = 0, TYPE_UP = 1, TYPE_ENTER = 2, TYPE_LEAVE = 3, TYPE_MOVE = 4, TYPE_CLICK = 5,
                           TYPE_LOST = 6, TYPE_DRAG = 7, TYPE_GRID_DRAG = 8, TYPE_CELL_DRAG = 9, TYPE_CANCEL = 10,
                           TYPE_PINCH_START = 11, TYPE_PINCH = 12, TYPE_ON = 13;
  // Types 0, 2, 4, 7, 8 and 9: the finger is on the rectangle now.
  static constexpr int32_t POSITIVE_MASK = 917;
  using PinchPoints = std::array<std::array<int32_t, 2>, 2>;

  int32_t type = 0;
  int32_t x = 0, y = 0;
  int32_t dx = 0, dy = 0;
  float speedX = 0, speedY = 0;
  int32_t pinch = 0;
  std::unique_ptr<PinchPoints> pinchPointBegin_;
  std::unique_ptr<PinchPoints> pinchPointNow_;
  TouchComponentRef component;

  TouchEvent() = default;
  TouchEvent(int32_t type, TouchComponentRef component) : type(type), component(std::move(component)) {}
  void Init();

  bool IsPositive() const { return IsPositive(type); }
  static constexpr bool IsPositive(int32_t type) {
    return type >= 0 && type < 31 && ((POSITIVE_MASK >> type) & 1) != 0;
  }
  int32_t GetHashCode() const;
  String ToString() const;
};

using TouchEventRef = std::shared_ptr<TouchEvent>;

}  // namespace ardel::stage::surface
