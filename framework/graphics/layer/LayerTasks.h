// What the painting of an off-screen layer queues on its picture for the
// screen's GUI pass and touch handling: texts, speech balloons and touch
// areas, each a list with a count of the entries in force (entries beyond
// the count are kept for reuse).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/base/String.h"

namespace ardel::stage::ui {

class Font;

// A touch area registered by a layer's paint; its registration count drops
// once for every frame in which the layer is painted again.
struct LayerTouchComponent {
  virtual ~LayerTouchComponent() = default;
  int32_t hasCount = 0;
};

struct LayerTasks {
  struct TextTask {
    String text;
    float X = 0, Y = 0;
    int32_t anchor = 0;
    int32_t color = 0;
    std::shared_ptr<const Font> font;
  };
  struct BalloonTask {
    std::shared_ptr<void> balloon;
    float X = 0, Y = 0;
    int32_t targetLayer = 0;
  };
  struct TouchTask {
    const void* surface = nullptr;
    std::shared_ptr<LayerTouchComponent> component;
  };

  std::vector<TextTask> texts;
  int32_t textCount = 0;
  std::vector<BalloonTask> balloons;
  int32_t balloonCount = 0;
  std::vector<TouchTask> touches;
  int32_t touchCount = 0;
};

}  // namespace ardel::stage::ui
