// The shell's answers to the clip's display coordinates: whether drawing is
// limited to the game area, the host's screen size and the canvas's size.
// The desktop window is as high as the screen (no plugin answers otherwise
// off the device).
#pragma once

#include <cstdint>

#include "framework/graphics/services/ScreenAreaServices.h"

namespace ardel::stage::ui {

class ShellScreenArea : public ScreenAreaServices {
 public:
  bool ScreenLimit() override;
  int32_t ScreenWidth() override;
  int32_t ScreenHeight() override;
  int32_t CanvasWidth() override;
  int32_t CanvasHeight() override;
};

}  // namespace ardel::stage::ui
