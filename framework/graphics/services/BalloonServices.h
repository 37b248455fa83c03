// The face of a speech balloon as the drawing layer uses it: a balloon drawn
// into an off-screen layer is queued on the layer's picture as a copy and
// painted when that picture is drawn on the screen, with the layer's
// transform, under an extra scale for the picture's on-screen size and with
// the masks the layer's painting collected. The speech balloon of the text
// layer (framework/text) derives from it; the defaults do nothing.
#pragma once

#include <cstdint>

#include "framework/base/DefaultsServed.h"
#include "framework/graphics/backend/Matrix4.h"

namespace ardel::stage::ui {

class Graphics;

class BalloonServices {
 public:
  virtual ~BalloonServices() = default;
  // A rectangle (x, y, width, height) the balloon's box is trimmed away from.
  virtual void AddMask(int32_t /*x*/, int32_t /*y*/, int32_t /*width*/, int32_t /*height*/) { ARDEL_DEFAULT_SERVED(); }
  // The balloon's second scale factor, multiplied for one replay.
  virtual float Scale2() const {
    ARDEL_DEFAULT_SERVED();
    return 1;
  }
  virtual void SetScale2(float /*scale*/) { ARDEL_DEFAULT_SERVED(); }
  // Draws the balloon whose tail points at (x, y); `matrix` maps its clip,
  // masks and the screen borders.
  virtual void Draw(Graphics& /*g*/, float /*x*/, float /*y*/, const backend::Matrix4& /*matrix*/) {
    ARDEL_DEFAULT_SERVED();
  }
};

}  // namespace ardel::stage::ui
