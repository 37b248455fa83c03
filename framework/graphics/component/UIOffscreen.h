// The holder of a UI component's off-screen layer: whether the component
// draws into a layer, the layer's camera order and density, and the layer
// itself while the component is attached and the holder enabled. Setting a
// different value rebuilds the layer.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/graphics/layer/Offscreen.h"

namespace ardel::stage::ui {

class UIComponent;

class UIOffscreen {
 public:
  explicit UIOffscreen(UIComponent& component) : com_(component) {}
  ~UIOffscreen();
  UIOffscreen(const UIOffscreen&) = delete;
  UIOffscreen& operator=(const UIOffscreen&) = delete;

  bool Enable() const { return enable_; }
  void SetEnable(bool enable);
  int32_t Density() const { return density_; }
  void SetDensity(int32_t density);
  int32_t Order() const { return order_; }
  void SetOrder(int32_t order);
  const std::shared_ptr<ui::Offscreen>& Object() const { return object_; }
  // The layer's picture, none without a layer.
  std::shared_ptr<Image> GetImage() const { return object_ ? object_->GetImage() : nullptr; }
  operator ui::Offscreen*() const { return object_.get(); }  // NOLINT(google-explicit-constructor)

  // Disposes the layer and, when enabled and attached, makes a new one.
  void ResetOffscreen();

 private:
  UIComponent& com_;
  int32_t order_ = 0;
  int32_t density_ = 1;
  bool enable_ = false;
  std::shared_ptr<ui::Offscreen> object_;
};

}  // namespace ardel::stage::ui
