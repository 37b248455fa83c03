// What the lower areas read of a picture of the drawing layer (the log's
// draw-call counts): its name. The drawing layer's pictures
// (framework/graphics, `Image`) derive from this class.
#pragma once

#include "framework/base/String.h"

namespace ardel::stage::ui {

class ImageServices {
 public:
  virtual ~ImageServices() = default;
  // The picture's name (may be empty or absent).
  virtual String ImageName() const = 0;
};

}  // namespace ardel::stage::ui
