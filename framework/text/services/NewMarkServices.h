// What the translator draws of the framework's library pack (framework/form):
// the animated NEW label (16 frames) at a position, frame and scale. The
// library pack installs its drawing with Service<NewMarkServices>::Install;
// until then nothing is drawn.
#pragma once

#include <cstdint>

#include "framework/base/DefaultsServed.h"
#include "framework/base/Service.h"

namespace ardel::stage::ui {
class Graphics;
}

namespace ardel::stage::util {

class NewMarkServices {
 public:
  virtual ~NewMarkServices() = default;
  virtual void DrawNewText(ui::Graphics& /*g*/, float /*x*/, float /*y*/, int32_t /*frame*/, float /*scale*/) {
    ARDEL_DEFAULT_SERVED();
  }
};

}  // namespace ardel::stage::util
