// The render queues that order what the drawing layer renders: opaque geometry
// first, then alpha-tested pictures, then everything that blends. A shader
// ordered "one step before" its queue takes the number just below it.
#pragma once

#include <cstdint>

namespace ardel::stage::ui::backend {

struct RenderQueue {
  static constexpr int32_t GEOMETRY = 2000;
  static constexpr int32_t ALPHA_TEST = 2450;
  static constexpr int32_t TRANSPARENT = 3000;

  // The queue one step before `queue`.
  static constexpr int32_t StepBefore(int32_t queue) { return queue - 1; }
};

}  // namespace ardel::stage::ui::backend
