// What the clip's display coordinates ask of the shell and the plugin bridge:
// whether drawing is limited to the game area inside a wider screen, the
// screen's and the application's size, and the desktop window's height. The
// shell (framework/app, IApplication and Canvas) and the bridge
// (ArdelPlugin::GetSteamScreenSize) install their answers; until then the
// screen is the display, the application fills it and nothing is limited.
#pragma once

#include <cstdint>

#include "framework/base/Service.h"
#include "framework/graphics/services/DisplaySizeServices.h"

namespace ardel::stage::ui {

class ScreenAreaServices {
 public:
  virtual ~ScreenAreaServices() = default;
  // IApplication.screenLimit_.
  virtual bool ScreenLimit() { return false; }
  virtual int32_t ScreenWidth() { return Service<native::DisplaySizeServices>::Get()->WidthPixels(); }
  virtual int32_t ScreenHeight() { return Service<native::DisplaySizeServices>::Get()->HeightPixels(); }
  // Canvas.GetWidth() and GetHeight().
  virtual int32_t CanvasWidth() { return ScreenWidth(); }
  virtual int32_t CanvasHeight() { return ScreenHeight(); }
  // The height of the desktop window (the bridge's desktop screen size).
  virtual int32_t DesktopWindowHeight() { return ScreenHeight(); }
};

}  // namespace ardel::stage::ui
