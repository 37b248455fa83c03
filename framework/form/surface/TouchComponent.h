// One touch rectangle that a screen registered on a surface while drawing:
// its id and value (together its key), its place in the surface's game
// coordinates, its options and the UI component that registered it.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/form/surface/TouchOption.h"
#include "framework/graphics/component/TouchValue.h"

namespace ardel::stage::ui {
class UIComponent;
}

namespace ardel::stage::surface {

using ui::TouchValue;

class SurfaceBase;

class TouchComponent {
 public:
  static constexpr int32_t PAINT_NONE = 0x7FFFFFFF;

  SurfaceBase* surface_ = nullptr;
  int32_t id = -1;
  int32_t x = 0, y = 0, width = 0, height = 0;
  int32_t value = 0;
  TouchOption::Ref option;
  int32_t paintX = PAINT_NONE, paintY = PAINT_NONE;
  int32_t paintFrame = 0;
  bool isLock = false;
  int32_t hasCount = 0;
  // The UI component that was current when the rectangle was registered
  // (none outside components).
  std::weak_ptr<ui::UIComponent> component;

  TouchComponent() = default;
  // A locked copy with a copy of the option.
  TouchComponent(const TouchComponent& other);
  TouchComponent& operator=(const TouchComponent&) = delete;
  void Init();

  int64_t GetKey() const { return GetKey(id, value); }
  static constexpr int64_t GetKey(int32_t id, int32_t value) {
    return static_cast<int64_t>((static_cast<uint64_t>(static_cast<uint32_t>(id)) << 32) |
                                static_cast<uint32_t>(value));
  }
  static constexpr int32_t GetId(int64_t key) { return static_cast<int32_t>(static_cast<uint64_t>(key) >> 32); }
  static constexpr int32_t GetValue(int64_t key) { return static_cast<int32_t>(static_cast<uint64_t>(key)); }

  // The component that registered it, none when it is gone.
  std::shared_ptr<ui::UIComponent> Component() const { return component.lock(); }
  // The UI component being drawn or updated now, as a rectangle records it.
  static std::weak_ptr<ui::UIComponent> CurrentComponent();

  int32_t GetPriority() const;
  bool Check(int32_t bit) const { return option && option->Check(bit); }
  void SetPaint(int32_t px, int32_t py) { paintX = px, paintY = py; }
  void SetPaint(int32_t px, int32_t py, int32_t frame) { paintX = px, paintY = py, paintFrame = frame; }
  // Whether the local point (px, py) lies inside.
  bool Contains(int32_t px, int32_t py) const { return x <= px && px - x < width && y <= py && py - y < height; }
};

using TouchComponentRef = std::shared_ptr<TouchComponent>;

}  // namespace ardel::stage::surface
