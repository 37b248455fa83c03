// What the painting of an off-screen layer queues for the screen's touch
// handling: touch areas, a list with a count of the entries in force (entries
// beyond the count are kept for reuse). Texts and speech balloons are queued
// on the layer's picture (Image's text and balloon tasks).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/base/String.h"

namespace ardel::stage::ui {

// A touch area registered by a layer's paint; its registration count drops
// once for every frame in which the layer is painted again.
struct LayerTouchComponent {
  virtual ~LayerTouchComponent() = default;
  int32_t hasCount = 0;
};

struct LayerTasks {
  struct TouchTask {
    const void* surface = nullptr;
    std::shared_ptr<LayerTouchComponent> component;
  };

  std::vector<TouchTask> touches;
  int32_t touchCount = 0;
};

}  // namespace ardel::stage::ui
