// What the lower areas ask of the display (the share capture's size): its
// drawing size in pixels. The shell's canvas (framework/app, `Canvas`)
// derives from this class and installs itself with Canvas::Install; until
// then the built-in answers have no size.
#pragma once

#include <cstdint>

#include "framework/base/Service.h"

namespace ardel::stage::ui {

class CanvasServices {
 public:
  virtual ~CanvasServices() = default;

  // The application's drawing width and height in pixels.
  virtual int32_t GetWidth() { return 0; }
  virtual int32_t GetHeight() { return 0; }
};

}  // namespace ardel::stage::ui
