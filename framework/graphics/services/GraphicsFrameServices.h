// What the drawing layer asks of the application shell's frame loop: the
// frame counter, and a handler run after every frame update (the font-texture
// cache's expiry). The shell installs its answers with
// Service<GraphicsFrameServices>::Install; without a shell the frame stays 0
// and no handler runs.
#pragma once

#include <cstdint>
#include <functional>

#include "framework/base/Service.h"

namespace ardel::stage::ui {

class GraphicsFrameServices {
 public:
  virtual ~GraphicsFrameServices() = default;
  virtual int32_t TotalFrames() { return 0; }
  // Adds `handler` to the work run after each frame update.
  virtual void AddUpdatedEvent(std::function<void()> handler) { (void)handler; }
};

}  // namespace ardel::stage::ui
