// What the clip's display coordinates ask of the shell and the plugin bridge:
// whether drawing is limited to the game area inside a wider screen, the
// screen's and the application's size, and the desktop window's height. The
// shell (framework/app, IApplication and Canvas) and the bridge
// (ArdelPlugin::GetSteamScreenSize) install their answers; until then the
// screen is the display, the application's size is the installed canvas's
// (the whole screen without one), nothing is limited and the window is as
// high as the screen.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/base/DefaultsServed.h"
#include "framework/base/Service.h"
#include "framework/graphics/services/DisplaySizeServices.h"
#include "framework/io/services/CanvasServices.h"

namespace ardel::stage::ui {

class ScreenAreaServices {
 public:
  virtual ~ScreenAreaServices() = default;
  // IApplication.screenLimit_.
  virtual bool ScreenLimit() {
    ARDEL_DEFAULT_SERVED();
    return false;
  }
  virtual int32_t ScreenWidth() {
    ARDEL_DEFAULT_SERVED();
    return Service<native::DisplaySizeServices>::Get()->WidthPixels();
  }
  virtual int32_t ScreenHeight() {
    ARDEL_DEFAULT_SERVED();
    return Service<native::DisplaySizeServices>::Get()->HeightPixels();
  }
  // Canvas.GetWidth() and GetHeight().
  virtual int32_t CanvasWidth() {
    ARDEL_DEFAULT_SERVED();
    const std::shared_ptr<CanvasServices> canvas = Service<CanvasServices>::Installed();
    return canvas ? canvas->GetWidth() : ScreenWidth();
  }
  virtual int32_t CanvasHeight() {
    ARDEL_DEFAULT_SERVED();
    const std::shared_ptr<CanvasServices> canvas = Service<CanvasServices>::Installed();
    return canvas ? canvas->GetHeight() : ScreenHeight();
  }
  // The height of the desktop window (the bridge's desktop screen size).
  virtual int32_t DesktopWindowHeight() {
    ARDEL_DEFAULT_SERVED();
    return ScreenHeight();
  }
};

}  // namespace ardel::stage::ui
