// What the drawing layer asks of the application shell's frame loop beside
// CommonFrameService's frame counter: a handler run after every frame update
// (the font-texture cache's expiry). The shell installs its answer with
// Service<GraphicsFrameServices>::Install; without a shell no handler runs.
#pragma once

#include <functional>

#include "framework/base/DefaultsServed.h"
#include "framework/base/Service.h"

namespace ardel::stage::ui {

class GraphicsFrameServices {
 public:
  virtual ~GraphicsFrameServices() = default;
  // Adds `handler` to the work run after each frame update.
  virtual void AddUpdatedEvent(std::function<void()> handler) {
    ARDEL_DEFAULT_SERVED();
    (void)handler;
  }
};

}  // namespace ardel::stage::ui
