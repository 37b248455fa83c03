// What the translator needs of the later areas (application shell, online
// client, plugin bridge): the frame counter and the input device, the
// per-frame hook, analytics page views, the package name and the device
// locale. The shell installs its own with Service<LanguageHostServices>.
// The built-in services give the off-device answers: frame 0, touch input,
// no game-pad glyphs, page views only in the debug log, no package name, the
// plugin's default locale.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/base/DefaultsServed.h"
#include "framework/base/JLocale.h"
#include "framework/base/Service.h"
#include "framework/base/String.h"

namespace ardel::stage::util {

// The input devices that the display tells apart.
enum class InputDevices : int32_t { Unknown = 0, Touch = 1, Keyboard = 2, Mouse = 3, Joystick = 4 };

class LanguageHostServices {
 public:
  virtual ~LanguageHostServices() = default;

  // The application's frame counter.
  virtual int32_t TotalFrames() {
    ARDEL_DEFAULT_SERVED();
    return 0;
  }
  // The input device last used.
  virtual InputDevices LastInputDevice() {
    ARDEL_DEFAULT_SERVED();
    return InputDevices::Touch;
  }
  // Whether game-pad glyphs are shown.
  virtual bool JoystickShown() {
    ARDEL_DEFAULT_SERVED();
    return false;
  }
  // Sets the work run once per frame after the frame's update (empty: none).
  virtual void SetFrameHook(std::function<void()> hook) {
    ARDEL_DEFAULT_SERVED();
    (void)hook;
  }
  // Queues an analytics page view, and starts sending the queue.
  virtual void TrackPageView(int32_t kind, const String& property, const std::vector<String>& path);
  virtual void DispatchPageView() { ARDEL_DEFAULT_SERVED(); }
  // The application package name; absent off the device.
  virtual String GetPackageName() {
    ARDEL_DEFAULT_SERVED();
    return String();
  }
  // The device's locale.
  virtual java::util::JLocale DefaultLocale() {
    ARDEL_DEFAULT_SERVED();
    return java::util::JLocale::GetDefault();
  }
};

}  // namespace ardel::stage::util
