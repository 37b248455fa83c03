// The desktop engine host: SDL2 with video, events and game controllers, one
// window with an OpenGL 3.3 core context (the drawing layer's GL back end,
// with the engine entries' GPU face on it), and the main loop
// that drives the application shell: HostCreate once, HostStart before the
// first frame, per turn one HostGuiEvent per input event, then the frame's
// drawing order (HostFrame, HostAfterFrame, the off-screen layers' layout
// and cameras, one repaint), HostFocus on focus changes, HostPause on minimise
// and restore, HostQuit on the window's close or the shell's quit. The loop
// paces frames to the rate the form stack asks for.
//
// Headless (SDL's offscreen driver) it runs a given number of frames as
// fast as it can and can write the last frame as a PNG file.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/app/IApplication.h"
#include "framework/app/services/HostServices.h"
#include "platform/gl/GlDevice.h"
#include "platform/gl/GlRenderBackend.h"
#include "platform/host/SdlControllers.h"
#include "platform/host/SdlPointer.h"

namespace ardel::platform {

struct HostOptions {
  bool headless = false;
  // Frames to run headless (0: until the application quits).
  int32_t frames = 0;
  // Where to write the last frame as PNG (empty: nowhere).
  std::string capture;
  int32_t width = 640;
  int32_t height = 480;
  std::string title = "Island town";
  // Called before each turn's events are read (tests push SDL events here).
  std::function<void(int32_t frame)> beforeFrame;
  // Whether the shell brings up the translator at creation and start.
  bool languageStartup = true;
  // Whether a headless run keeps the application's frame rate as a window
  // does. The program's runs do, so N frames are N frames of the game's time
  // (its screens are paced by the clock); tests drive frames unpaced.
  bool pacedHeadless = false;
  // A stepped run (--fixed-step): every clock of the program reads a stepped
  // time that moves by one frame's period after each frame, and each frame
  // waits for the background work it started, so a run (a replay, a capture)
  // gives the same frames on any machine. No pacing.
  bool fixedStep = false;
  // The host stands in for the editor (--editor): the developer's tools, the
  // input recorder and its replays among them, are on.
  bool editor = false;
  // The development configuration (--debug): DEBUG is on over the game's
  // setting, which is off in the player's program.
  bool debug = false;
  // A headless run that reads the screen now and then (a test's looks
  // before its frames, the capture at the end): a frame's screen is drawn
  // only when it is read, and dropped unread when the next frame runs.
  bool drawReadScreensOnly = false;
  // The stepped clock's start: 2026-04-01 09:00 UTC.
  static constexpr int64_t STEPPED_START_MILLIS = 1775034000000;

  // Set by --help or -h: the program prints Usage() and ends.
  bool help = false;

  // Reads --headless, --frames N, --capture FILE, --size WxH, --editor,
  // --debug, --fixed-step and --help
  // (headless runs of the program keep its frame rate); an unknown or
  // malformed option is an ArgumentException.
  static HostOptions Parse(int argc, const char* const* argv);
  // The options' summary for the terminal.
  static const char* Usage();
};

class SdlHost : public stage::ui::HostServices {
 public:
  // Starts SDL and the GL back end; fails with GraphicsDeviceException when
  // no window or context can be had.
  explicit SdlHost(const HostOptions& options);
  ~SdlHost() override;
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;

  // Drives `app` until it quits (or the headless frames are done); answers
  // the number of frames run.
  int32_t Run(stage::ui::IApplication& app);

  // The drawing layer's back end and the engine entries' face on it.
  const std::shared_ptr<GlRenderBackend>& Backend() const { return backend_; }
  const std::shared_ptr<GlDevice>& Device() const { return device_; }
  const std::shared_ptr<SdlControllers>& Controllers() const { return pads_; }
  bool Headless() const { return options_.headless; }

  // HostServices.
  int32_t ScreenWidth() override { return width_; }
  int32_t ScreenHeight() override { return height_; }
  void SetScreenSize(int32_t width, int32_t height) override;
  float Dpi() override;
  String DeviceModel() override;
  std::array<int32_t, 2> BatteryInfo() override;
  String LaunchArguments() override { return launchArguments_; }
  bool KeyHeld(int32_t code) override { return held_.count(code) != 0; }
  bool AnyKeyHeld() override { return !held_.empty(); }
  float Wheel() override { return frameWheel_; }
  String TypedText() override { return String::FromUtf8(frameTyped_); }
  void Quit() override { quit_ = true; }
  // Headless: prints the failure on standard error, marks the run failed
  // and, when SetEndOnFailure is on, ends it after the current frame.
  void Fail(const String& text) override;
  bool Failed() const { return failed_; }
  void SetEndOnFailure(bool on) { endOnFailure_ = on; }
  bool OpenUrl(const String& url) override;
  bool OpenFolder(const String& path) override;
  void Vibrate(int64_t ms) override;
  void SetTargetFrameRate(int32_t fps) override { targetFps_ = fps; }
  int32_t TargetFrameRate() override { return targetFps_; }
  // The GL swap interval of the window's context.
  int32_t VSyncCount() override;
  void SetVSyncCount(int32_t count) override;
  std::shared_ptr<stage::ui::Graphics> ScreenGraphics() override;
  // The window's full screen (the desktop's, at the display's size): the
  // shell's switch, and Alt+Return.
  bool IsFullscreen() override;
  void SetFullscreen(bool on) override;
  // The window's size as the window last gave it (the screen follows it
  // unless the game chose another size; the picture is then letterboxed).
  int32_t WindowWidth() const { return windowWidth_; }
  int32_t WindowHeight() const { return windowHeight_; }

  void SetLaunchArguments(String text) { launchArguments_ = std::move(text); }
  // A GUI layer fed every window event and drawn over each repaint before
  // it is presented (the fallback overlays).
  // `onBackdrop` is given the game's last frame while a modal turn holds
  // the game (RunModal) and none after it, for the layer to draw beneath.
  void SetGuiHooks(std::function<void(const SDL_Event&)> onEvent, std::function<void()> onFrame,
                   std::function<void(const stage::ui::RgbaPixels*)> onBackdrop = nullptr) {
    guiEvent_ = std::move(onEvent);
    guiFrame_ = std::move(onFrame);
    guiBackdrop_ = std::move(onBackdrop);
  }
  bool RunModal(const std::function<bool()>& finished) override;

 private:
  void ReadEvents(stage::ui::IApplication& app);
  void HandleEvent(stage::ui::IApplication& app, const SDL_Event& e);
  void HandleWindowEvent(stage::ui::IApplication& app, const SDL_WindowEvent& e);
  // A key or button pressed in the window: it is shown and has the focus,
  // whatever the window events said last.
  void TakenIntoUse(stage::ui::IApplication& app);
  void HandleKeyEvent(stage::ui::IApplication& app, const SDL_KeyboardEvent& e);
  // The held keys' set after a key event.
  void TrackHeldKey(const SDL_KeyboardEvent& e);
  // The shifts held now are the typing's, not soft keys.
  void ShiftsTyping();
  // The shifts tapped alone are let go once their frames are over.
  void EndShiftTaps();
  void Resize(int32_t width, int32_t height);
  // The window's size read from the window itself; on a change the screen
  // follows it.
  void FollowWindowSize();
  // Hands the gathered touches to the shell as one pointer event.
  void FlushTouches(stage::ui::IApplication& app);

  HostOptions options_;
  std::shared_ptr<GlRenderBackend> backend_;
  std::shared_ptr<GlDevice> device_;
  int32_t width_;
  int32_t height_;
  int32_t windowWidth_;
  int32_t windowHeight_;
  bool fullscreen_ = false;
  // Paused by the window's minimise, until it is restored or taken into use.
  bool minimised_ = false;
  // Stopped by the window's focus loss, until it gains the focus again or
  // is taken into use.
  bool focusLost_ = false;
  bool quit_ = false;
  bool failed_ = false;
  bool endOnFailure_ = false;
  bool quitDelivered_ = false;
  int32_t targetFps_ = 60;
  // The wheel axis one notch moves.
  static constexpr float kWheelAxisPerNotch = 0.1f;
  float wheel_ = 0.0f;
  float frameWheel_ = 0.0f;
  // The text typed while this frame's events arrive (UTF-8), and the last frame's.
  std::string typed_;
  std::string frameTyped_;
  std::set<int32_t> held_;
  // The shift keys down, and those of them another key or a button went
  // down with; those tapped alone, with the turns they stay held.
  std::set<int32_t> shiftsDown_, shiftsTyping_;
  std::map<int32_t, int32_t> shiftsTapped_;
  static constexpr int32_t kShiftTapTurns = 3;
  // Mouse button events held for the next turn (see ReadEvents).
  std::vector<SDL_Event> laterButtons_;
  // The last event read this turn was the pointer's entry into the window:
  // the motion SDL sends with it is where the pointer rested, not a move.
  bool pointerEntered_ = false;
  String launchArguments_;
  std::shared_ptr<SdlPointer> pointer_ = std::make_shared<SdlPointer>();
  std::function<void(const SDL_Event&)> guiEvent_;
  std::function<void()> guiFrame_;
  std::function<void(const stage::ui::RgbaPixels*)> guiBackdrop_;
  // The application Run drives (none outside it), its frame count, and
  // whether a modal turn holds it.
  stage::ui::IApplication* app_ = nullptr;
  int32_t frame_ = 0;
  bool modal_ = false;
  bool controllers_ = false;
  std::shared_ptr<SdlControllers> pads_;
};

}  // namespace ardel::platform
