// Touch rectangles: copies, reset and dispatch priority.
#include "framework/form/surface/TouchComponent.h"

namespace ardel::stage::surface {

TouchComponent::TouchComponent(const TouchComponent& other)
    : surface_(other.surface_),
      id(other.id),
      x(other.x),
      y(other.y),
      width(other.width),
      height(other.height),
      value(other.value),
      option(other.option ? std::make_shared<TouchOption>(*other.option) : nullptr),
      paintX(other.paintX),
      paintY(other.paintY),
      paintFrame(other.paintFrame),
      isLock(true),
      hasCount(0),
      component(other.component) {}

void TouchComponent::Init() {
  surface_ = nullptr;
  id = -1;
  x = y = width = height = value = 0;
  option = nullptr;
  paintX = paintY = PAINT_NONE;
  paintFrame = 0;
  isLock = false;
  hasCount = 0;
  component = nullptr;
}

int32_t TouchComponent::GetPriority() const {
  const int32_t f = option ? option->flag : 0;
  if (f & TouchOption::FLAG_TOP_PRIORITY) return 3;
  if (f & TouchOption::FLAG_MAX_PRIORITY) return 2;
  if (f & TouchOption::FLAG_MIN_PRIORITY) return 0;
  return hasCount >= 1 ? -10 : 1;
}

}  // namespace ardel::stage::surface
