// What the application shell needs of the engine host: the screen and its
// size, the device facts, the keyboard's state, quitting, the browser, the
// vibrator, the frame rate and the screen's drawing context. The desktop
// host (platform/host) installs its own; the built-in answers are those of
// a host without a screen: no size (0 x 0), 96 dpi, no key held, no
// browser, no vibrator, no drawing context, no typed text. Callers that divide by a size
// take at least 1.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "framework/base/DefaultsServed.h"
#include "framework/base/Service.h"
#include "framework/base/String.h"

namespace ardel::stage::ui {

class Graphics;

class HostServices {
 public:
  virtual ~HostServices() = default;

  // The screen (window) size in pixels.
  virtual int32_t ScreenWidth() {
    ARDEL_DEFAULT_SERVED();
    return 0;
  }
  virtual int32_t ScreenHeight() {
    ARDEL_DEFAULT_SERVED();
    return 0;
  }
  // Asks the host for a new screen size (the render resolution).
  virtual void SetScreenSize(int32_t width, int32_t height) {
    ARDEL_DEFAULT_SERVED();
    (void)width, (void)height;
  }
  // The display's dots per inch.
  virtual float Dpi() {
    ARDEL_DEFAULT_SERVED();
    return 96.0f;
  }
  // The device model.
  virtual String DeviceModel() {
    ARDEL_DEFAULT_SERVED();
    return u"desktop";
  }
  // [status, level]: status 2 while charging, level in percent.
  virtual std::array<int32_t, 2> BatteryInfo() {
    ARDEL_DEFAULT_SERVED();
    return {0, 0};
  }
  // The launch arguments as one text (absent when none).
  virtual String LaunchArguments() {
    ARDEL_DEFAULT_SERVED();
    return String();
  }

  // Whether the host key `code` (the shell's key numbering) is held now.
  virtual bool KeyHeld(int32_t code) {
    ARDEL_DEFAULT_SERVED();
    (void)code;
    return false;
  }
  // Whether any key is held now.
  virtual bool AnyKeyHeld() {
    ARDEL_DEFAULT_SERVED();
    return false;
  }
  // The mouse wheel's movement of this frame (positive: away from the user).
  virtual float Wheel() {
    ARDEL_DEFAULT_SERVED();
    return 0.0f;
  }
  // The text typed on the keyboard since the previous frame (empty: none).
  virtual String TypedText() {
    ARDEL_DEFAULT_SERVED();
    return String::Empty();
  }

  // Asks the host application to quit (after the current frame).
  virtual void Quit() { ARDEL_DEFAULT_SERVED(); }
  // A failure the program cannot go on from (a boot that cannot load its
  // data, an error the crash guard caught); `text` says what is wrong. A host
  // without a screen tells it on standard error and ends its run with a
  // failure status; a windowed host leaves it to the dialog that shows it.
  virtual void Fail(const String& text) {
    ARDEL_DEFAULT_SERVED();
    (void)text;
  }
  // Opens an https or http page in the system browser; false when it could not.
  virtual bool OpenUrl(const String& url) {
    ARDEL_DEFAULT_SERVED();
    (void)url;
    return false;
  }
  // Vibrates for `ms` milliseconds where the device can.
  virtual void Vibrate(int64_t ms) {
    ARDEL_DEFAULT_SERVED();
    (void)ms;
  }
  // The frame rate the host paces its loop to.
  virtual void SetTargetFrameRate(int32_t fps) {
    ARDEL_DEFAULT_SERVED();
    (void)fps;
  }
  // The frame rate the host paces to now (-1: as fast as it can).
  virtual int32_t TargetFrameRate() {
    ARDEL_DEFAULT_SERVED();
    return -1;
  }
  // The number of vertical syncs between buffer swaps (0: none).
  virtual int32_t VSyncCount() {
    ARDEL_DEFAULT_SERVED();
    return 0;
  }
  virtual void SetVSyncCount(int32_t count) {
    ARDEL_DEFAULT_SERVED();
    (void)count;
  }
  // The screen's drawing context, or none when the host has no screen.
  virtual std::shared_ptr<Graphics> ScreenGraphics() {
    ARDEL_DEFAULT_SERVED();
    return nullptr;
  }
  // Whether the screen fills the display, and the switch (a host without a
  // window only remembers it).
  // Opens a folder of this machine in the system's file browser (the
  // editor's replay folder); false when the host cannot.
  virtual bool OpenFolder(const String& path) {
    ARDEL_DEFAULT_SERVED();
    (void)path;
    return false;
  }
  // The screen orientation the application asks for (the shell's codes: 0
  // portrait, 1 landscape right, 2 portrait upside down, 3 landscape left,
  // -1 automatic); a window without orientation keeps its shape.
  virtual void SetOrientation(int32_t orientation) {
    ARDEL_DEFAULT_SERVED();
    (void)orientation;
  }
  // Starts the audio output again with its current configuration.
  virtual void ResetAudioOutput() { ARDEL_DEFAULT_SERVED(); }
  virtual bool IsFullscreen() {
    ARDEL_DEFAULT_SERVED();
    return fullscreen_;
  }
  virtual void SetFullscreen(bool on) {
    ARDEL_DEFAULT_SERVED();
    fullscreen_ = on;
  }
  // Releases the loaded assets nothing refers to any more. The desktop host
  // frees an asset when its last holder lets go, so it keeps nothing to
  // release.
  virtual void ReleaseUnusedAssets() { ARDEL_DEFAULT_SERVED(); }
  // Holds the caller (on the UI thread, inside a frame) in turns of its own
  // until `finished` answers true: each turn reads the window's events for
  // the shell's overlays and the keys, and draws the overlays over the
  // frame the game drew last. False when the host cannot hold a turn (no
  // running frame loop), or when the program is asked to end meanwhile.
  virtual bool RunModal(const std::function<bool()>& finished) {
    ARDEL_DEFAULT_SERVED();
    (void)finished;
    return false;
  }

 private:
  bool fullscreen_ = false;
};

}  // namespace ardel::stage::ui
