// What the application shell's life cycle and screen answers ask of the
// plugin bridge: its start and end, the scheduled notifications, the
// advertising id, the tablet and system-bar facts, the package name, the
// application size's cache and the display metrics, and whether the device
// stops its sound on resume, its blocking text entry, the host's
// anti-aliasing level and the system and host versions. The bridge (framework/plugin) installs the
// device's answers; off the device (and on this desktop build) nothing is
// scheduled or fetched, there is no tablet and no system bar, the
// advertising id is empty and known at once, and the sizes are the host
// window's (nothing to refresh).
#pragma once

#include <array>
#include <cstdint>

#include "framework/app/services/HostServices.h"
#include "framework/base/DefaultsServed.h"
#include "framework/base/Service.h"
#include "framework/base/String.h"

namespace ardel::stage::native {

class PluginShellServices {
 public:
  virtual ~PluginShellServices() = default;

  // The bridge's start, with the base language (the translator's id) and
  // the log switch.
  virtual void Init(int32_t baseLanguage, bool print) {
    ARDEL_DEFAULT_SERVED();
    (void)baseLanguage, (void)print;
  }
  virtual void Finish() { ARDEL_DEFAULT_SERVED(); }
  // Removes the scheduled notifications of `kind` (`id` 0: all of them).
  virtual void CancelNotifications(int32_t kind, int32_t id) {
    ARDEL_DEFAULT_SERVED();
    (void)kind, (void)id;
  }
  // Whether scheduled notifications may show while the application is away.
  virtual void SetNotificationBackground(bool background) {
    ARDEL_DEFAULT_SERVED();
    (void)background;
  }

  // The advertising id's fetch: started once; the check answers 2 while it
  // runs and less once it has ended.
  virtual void StartAdvertisingId() { ARDEL_DEFAULT_SERVED(); }
  virtual int32_t CheckAdvertisingId() {
    ARDEL_DEFAULT_SERVED();
    return 0;
  }
  virtual String GetAdvertisingId() {
    ARDEL_DEFAULT_SERVED();
    return String::Empty();
  }

  // 1 for a tablet.
  virtual int32_t IsTablet() {
    ARDEL_DEFAULT_SERVED();
    return 0;
  }
  virtual int32_t GetSystemBarHeight() {
    ARDEL_DEFAULT_SERVED();
    return 0;
  }
  virtual String GetPackageName() {
    ARDEL_DEFAULT_SERVED();
    return String::Empty();
  }

  // Refreshes the cached application size, and forgets every cached size
  // after a change of the render resolution.
  virtual void UpdateAppSize() { ARDEL_DEFAULT_SERVED(); }
  virtual void ResetResolution() { ARDEL_DEFAULT_SERVED(); }
  // Reads the display metrics again.
  virtual void UpdateDisplayMetrics() { ARDEL_DEFAULT_SERVED(); }

  virtual bool IsDeviceSoundStopOnResume() {
    ARDEL_DEFAULT_SERVED();
    return false;
  }
  // The device's own text entry, blocking until it closes: the text typed,
  // starting from `text` (off the device nothing is typed: `text`).
  virtual String ImeOnBlock(const String& text, int32_t displayMode, int32_t inputMode) {
    ARDEL_DEFAULT_SERVED();
    (void)displayMode, (void)inputMode;
    return text;
  }
  // The battery, [charging state (2: charging), level], and the text the
  // application was launched with; off the device [0, 0] and "".
  virtual std::array<int32_t, 2> GetBatteryInfo() {
    ARDEL_DEFAULT_SERVED();
    return {0, 0};
  }
  virtual String GetLaunchArguments() {
    ARDEL_DEFAULT_SERVED();
    return String::Empty();
  }
  // The host engine's anti-aliasing level (0: none, as on this desktop build).
  virtual int32_t AntiAliasingLevel() {
    ARDEL_DEFAULT_SERVED();
    return 0;
  }
  // The device's system version (its SDK level) and the host engine's
  // version number; off the device both are 0.
  virtual int32_t GetSystemVersion() {
    ARDEL_DEFAULT_SERVED();
    return 0;
  }
  virtual int32_t GetStageVarsion() {
    ARDEL_DEFAULT_SERVED();
    return 0;
  }
  // The percentage that scales a logical `width` x `height` to the
  // application area; off the device the area is the host screen, and the
  // ratio the smaller of its two sides' shares.
  virtual float GetScaleRatio(int32_t width, int32_t height) {
    ARDEL_DEFAULT_SERVED();
    auto host = Service<stage::ui::HostServices>::Get();
    const float w = static_cast<float>(host->ScreenWidth() > 1 ? host->ScreenWidth() : 1);
    const float h = static_cast<float>(host->ScreenHeight() > 1 ? host->ScreenHeight() : 1);
    const float a = w * 100.0f / static_cast<float>(width), b = h * 100.0f / static_cast<float>(height);
    return a < b ? a : b;
  }
};

}  // namespace ardel::stage::native
