// The SDL2 main loop and the host's device answers.
#include "platform/host/SdlHost.h"

#include "framework/app/services/PluginShellServices.h"

#include <sys/utsname.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "framework/app/Canvas.h"
#include "framework/app/KInput.h"
#include "framework/base/Exceptions.h"
#include "framework/base/JSystem.h"
#include "framework/form/services/SaveRecorderServices.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/layer/FrameOrder.h"
#include "framework/io/runtime/Log.h"
#include "platform/host/HostInterrupt.h"
#include "platform/host/SdlKeys.h"
#include "platform/image/StbImageCodec.h"
#include "platform/plugin/DesktopOpener.h"

namespace ardel::platform {

namespace {

int32_t ParseCount(const std::string& text, const char* what) {
  int32_t v = 0;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || p != text.data() + text.size() || v < 0) {
    throw ArgumentException(std::string("bad value for ") + what + ": " + text);
  }
  return v;
}

}  // namespace

HostOptions HostOptions::Parse(int argc, const char* const* argv) {
  HostOptions o;
  o.pacedHeadless = true;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&](const char* what) -> std::string {
      if (i + 1 >= argc) throw ArgumentException(std::string(what) + " needs a value");
      return argv[++i];
    };
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--frames") {
      o.frames = ParseCount(value("--frames"), "--frames");
    } else if (a == "--editor") {
      o.editor = true;
    } else if (a == "--debug") {
      o.debug = true;
    } else if (a == "--fixed-step") {
      o.fixedStep = true;
    } else if (a == "--capture") {
      o.capture = value("--capture");
    } else if (a == "--size") {
      const std::string s = value("--size");
      const size_t x = s.find('x');
      if (x == std::string::npos) throw ArgumentException("--size needs WIDTHxHEIGHT");
      o.width = ParseCount(s.substr(0, x), "--size");
      o.height = ParseCount(s.substr(x + 1), "--size");
      if (o.width < 1 || o.height < 1) throw ArgumentException("--size needs a positive size");
    } else {
      throw ArgumentException("unknown option: " + a);
    }
  }
  return o;
}

const char* HostOptions::Usage() {
  return "Usage: island [options]\n"
         "  --headless        run without a window (SDL's offscreen driver)\n"
         "  --frames N        stop after N frames (0: run until the game quits)\n"
         "  --capture FILE    write the last frame as a PNG picture\n"
         "  --editor          run as in the editor: the input recorder and replays are on\n"
         "  --debug           the development configuration: DEBUG on (the debug buttons,\n"
         "                    the screens' names, the title's debug lines)\n"
         "  --fixed-step      step the clock by one frame per frame, waiting for loads\n"
         "                    (the same run gives the same frames on any machine)\n"
         "  --size WxH        window size in pixels (default 640x480)\n"
         "  -h, --help        show this summary\n"
         "Environment: ARDEL_DATA_DIR (saves and preferences), ARDEL_ASSET_DIR (the game's data).\n";
}

SdlHost::SdlHost(const HostOptions& options)
    : options_(options),
      width_(options.width),
      height_(options.height),
      windowWidth_(options.width),
      windowHeight_(options.height) {
  if (options.headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(SDL_INIT_EVENTS) != 0) throw stage::ui::GraphicsDeviceException(std::string("SDL: ") + SDL_GetError());
  // Controllers are optional: without them the host runs on.
  controllers_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  GlContextOptions gl;
  gl.width = options.width;
  gl.height = options.height;
  gl.headless = options.headless;
  gl.title = String::FromUtf8(options.title);
  try {
    backend_ = std::make_shared<GlRenderBackend>(gl);
    device_ = std::make_shared<GlDevice>(backend_);
    backend_->ClearScreen({0, 0, 0, 1}, true);
    if (options.headless && options.drawReadScreensOnly) backend_->HoldScreen(true);
  } catch (...) {
    device_.reset();
    backend_.reset();
    if (controllers_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    throw;
  }
  pads_ = std::make_shared<SdlControllers>(controllers_);
  Service<stage::ui::PointerHostServices>::Install(pointer_);
}

SdlHost::~SdlHost() {
  // The stepped clock of a fixed-step run ends with its host: a host made
  // later in the same process (a test's or a benchmark's next run without
  // fixed steps) reads the machine's clock again.
  if (options_.fixedStep) java::lang::JSystem::StopSteppedClock();
  Service<stage::ui::PointerHostServices>::Uninstall(pointer_.get());
  pads_->Close();
  pads_.reset();
  device_.reset();
  backend_.reset();
  if (controllers_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

int32_t SdlHost::Run(stage::ui::IApplication& app) {
  app.SetLanguageStartup(options_.languageStartup);
  app.SetEditorHost(options_.editor);
  app.SetDebugHost(options_.debug);
  if (options_.fixedStep) java::lang::JSystem::UseSteppedClock(HostOptions::STEPPED_START_MILLIS);
  app.HostCreate();
  app.HostStart();
  // One turn's drawing work: the shell's frame (its updates and the Updated
  // event), the after-frame handler and the render time's start, then the
  // off-screen layers' layout and cameras, then the screen's repaint.
  stage::ui::FrameOrder order;
  order.updates = [&app] { app.HostFrame(); };
  order.updatedEvent = [&app] {
    app.HostAfterFrame();
    app.HostPreRender();
  };
  order.repaint = [this, &app] {
    // Each repaint starts from a black screen with clear depth and stencil.
    backend_->ClearScreen({0, 0, 0, 1}, true);
    app.HostGuiEvent(true);
    if (guiFrame_) guiFrame_();
  };
  frame_ = 0;
  int32_t& frame = frame_;
  app_ = &app;
  const InterruptScope interrupts;
  while (!quit_) {
    const uint64_t begin = SDL_GetTicks64();
    if (options_.beforeFrame) options_.beforeFrame(frame);
    ReadEvents(app);
    // A window whose size changed without a size event (or after one that
    // named another size) is drawn for at its own size.
    FollowWindowSize();
    // A termination asked of the process closes the program as closing its
    // window does: the game quits through its own path.
    if (TakeInterrupt()) quit_ = true;
    FlushTouches(app);
    if (quit_) break;
    frameWheel_ = wheel_;
    wheel_ = 0.0f;
    frameTyped_.swap(typed_);
    typed_.clear();
    // Nobody read the frame before this one.
    if (options_.headless && options_.drawReadScreensOnly) backend_->LeaveScreenOut();
    order.RunFrame();
    if (!options_.headless) {
      backend_->Present();
    } else if (options_.pacedHeadless && !options_.fixedStep) {
      // While the driver draws, the UI thread's queue is served (a loader
      // waiting on it goes on), as in the frame's spare time.
      backend_->EndUnpresentedFrame([&app] { app.HostIdle(1); });
    }
    if (options_.fixedStep) {
      app.HostSettle();
      java::lang::JSystem::AdvanceSteppedClock(1000 / std::max(1, targetFps_));
    }
    ++frame;
    if (options_.frames > 0 && frame >= options_.frames) break;
    if ((!options_.headless || options_.pacedHeadless) && !options_.fixedStep && targetFps_ > 0) {
      const uint64_t period = 1000 / static_cast<uint64_t>(targetFps_);
      const uint64_t spent = SDL_GetTicks64() - begin;
      // The frame's spare time serves the UI thread's queue (a loader
      // waiting on it goes on at once) instead of only sleeping.
      if (spent < period) app.HostIdle(static_cast<int64_t>(period - spent));
    }
  }
  app_ = nullptr;
  if (!options_.capture.empty()) {
    StbImageCodec().WritePng(device_->ReadScreen(), String::FromUtf8(options_.capture));
  }
  if (!quitDelivered_) {
    quitDelivered_ = true;
    app.HostQuit();
  }
  return frame;
}

// A turn of the caller's own, inside the frame that holds it: the game does
// not run, so the events go to the overlays and the held keys only, and the
// screen shows the game's last frame with the overlays over it.
bool SdlHost::RunModal(const std::function<bool()>& finished) {
  if (!app_ || modal_) return false;
  modal_ = true;
  struct Leave {
    SdlHost* host;
    ~Leave() {
      host->modal_ = false;
      if (host->guiBackdrop_) host->guiBackdrop_(nullptr);
    }
  } leave{this};
  if (guiBackdrop_) {
    // A headless run may have left the last frame undrawn: no picture then.
    try {
      const stage::ui::RgbaPixels last = device_->ReadScreen();
      guiBackdrop_(&last);
    } catch (const Exception&) {
      guiBackdrop_(nullptr);
    }
  }
  const std::shared_ptr<stage::ui::Canvas> canvas = stage::ui::Canvas::GetInstance();
  for (;;) {
    if (finished()) return true;
    if (quit_) return false;
    if (options_.frames > 0 && frame_ >= options_.frames) return false;
    const uint64_t begin = SDL_GetTicks64();
    if (options_.beforeFrame) options_.beforeFrame(frame_);
    EndShiftTaps();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (guiEvent_) guiEvent_(e);
      if (e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE)) quit_ = true;
      if (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) TrackHeldKey(e.key);
    }
    if (TakeInterrupt()) quit_ = true;
    if (quit_) return false;
    // The keys' pulses for the overlay's own keys (Return, Escape, arrows).
    stage::ui::KInput::Update();
    if (canvas) canvas->DecideKeyState();
    if (options_.headless && options_.drawReadScreensOnly) backend_->LeaveScreenOut();
    backend_->ClearScreen({0, 0, 0, 1}, true);
    if (guiFrame_) guiFrame_();
    if (!options_.headless) backend_->Present();
    if (options_.fixedStep) java::lang::JSystem::AdvanceSteppedClock(1000 / std::max(1, targetFps_));
    ++frame_;
    if (!options_.headless && !options_.fixedStep && targetFps_ > 0) {
      const uint64_t period = 1000 / static_cast<uint64_t>(targetFps_);
      const uint64_t spent = SDL_GetTicks64() - begin;
      if (spent < period) SDL_Delay(static_cast<Uint32>(period - spent));
    }
  }
}

void SdlHost::Fail(const String& text) {
  if (!options_.headless) return;
  std::fprintf(stderr, "error: %s\n", text.IsNull() ? "" : text.ToUtf8().c_str());
  std::fflush(stderr);
  failed_ = true;
  if (endOnFailure_) quit_ = true;
}

// The turn's events. The shell samples the mouse's buttons once a frame, so
// a button let go in the turn it went down would never be seen pressed: a
// quick click (or one that lands in a long frame) would be lost, and a
// release and a new press in one turn would merge. A button changes once a
// turn: its second change, and the mouse button events after it, wait for
// the next turn.
void SdlHost::ReadEvents(stage::ui::IApplication& app) {
  // A shift tapped alone is let go after its few frames.
  EndShiftTaps();
  std::vector<SDL_Event> waiting;
  waiting.swap(laterButtons_);
  uint32_t changed = 0;
  auto read = [&](const SDL_Event& e) {
    const bool button =
        (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP) && e.button.which != SDL_TOUCH_MOUSEID;
    if (button) {
      const uint32_t bit = e.button.button >= 1 && e.button.button <= 32 ? SDL_BUTTON(e.button.button) : 0u;
      if (!laterButtons_.empty() || (changed & bit) != 0) {
        // A bounded wait: a flood of clicks is not kept without end.
        if (laterButtons_.size() < 256) laterButtons_.push_back(e);
        pointerEntered_ = false;
        return;
      }
      changed |= bit;
    }
    HandleEvent(app, e);
  };
  for (const SDL_Event& e : waiting) read(e);
  SDL_Event e;
  while (SDL_PollEvent(&e)) read(e);
  pointerEntered_ = false;
}

// One SDL event. Each kind has its own branch (new input kinds add theirs).
void SdlHost::HandleEvent(stage::ui::IApplication& app, const SDL_Event& e) {
  if (guiEvent_) guiEvent_(e);
  // A window that opens under the pointer, or that the pointer comes back
  // into, is told the pointer's place by a motion right after the entry.
  // That motion is no move in the window: a player who plays by keys alone
  // while the pointer rests where the desktop left it has no pointer in the
  // game (the lists and buttons under it take no focus), as a phone has no
  // touch until a finger comes down. The pointer counts from its first move
  // or button in the window.
  const bool restingPlace = pointerEntered_ && e.type == SDL_MOUSEMOTION;
  pointerEntered_ = e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_ENTER;
  switch (e.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_WINDOWEVENT:
      HandleWindowEvent(app, e.window);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (e.type == SDL_KEYDOWN) TakenIntoUse(app);
      HandleKeyEvent(app, e.key);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
      if (pointer_->NeedsFlush(e.tfinger)) FlushTouches(app);
      // The window's point in the screen's pixels, through the letterbox.
      const Letterbox box = Letterbox::Fit(width_, height_, windowWidth_, windowHeight_);
      SDL_TouchFingerEvent finger = e.tfinger;
      finger.x = box.PictureX(finger.x * static_cast<float>(windowWidth_)) / static_cast<float>(width_);
      finger.y = box.PictureY(finger.y * static_cast<float>(windowHeight_)) / static_cast<float>(height_);
      pointer_->Finger(e.type, finger, width_, height_);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: {
      // SDL's mouse copies of touches: the finger events tell those.
      if (e.motion.which == SDL_TOUCH_MOUSEID || restingPlace) break;
      if (e.type == SDL_MOUSEBUTTONDOWN) {
        TakenIntoUse(app);
        ShiftsTyping();
      }
      const Letterbox box = Letterbox::Fit(width_, height_, windowWidth_, windowHeight_);
      SDL_Event mouse = e;
      if (e.type == SDL_MOUSEMOTION) {
        mouse.motion.x = static_cast<Sint32>(std::floor(box.PictureX(static_cast<float>(e.motion.x))));
        mouse.motion.y = static_cast<Sint32>(std::floor(box.PictureY(static_cast<float>(e.motion.y))));
      } else {
        mouse.button.x = static_cast<Sint32>(std::floor(box.PictureX(static_cast<float>(e.button.x))));
        mouse.button.y = static_cast<Sint32>(std::floor(box.PictureY(static_cast<float>(e.button.y))));
      }
      pointer_->MouseEvent(mouse, height_);
      app.HostGuiEvent(false, e.type != SDL_MOUSEMOTION || (e.motion.state & SDL_BUTTON_LMASK) != 0);
      break;
    }
    case SDL_TEXTINPUT:
      // A frame keeps a bounded amount of typed text.
      if (typed_.size() < 4096) typed_ += e.text.text;
      break;
    case SDL_MOUSEWHEEL:
      // The wheel axis moves a tenth a notch: a notch pinches the town by
      // a tenth of its zoom, and a list scrolls a row.
      wheel_ += kWheelAxisPerNotch * static_cast<float>(e.wheel.y);
      app.HostGuiEvent(false);
      break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
      pads_->HandleEvent(e);
      break;
    default:
      break;
  }
}

void SdlHost::FlushTouches(stage::ui::IApplication& app) {
  if (!pointer_->Pending()) return;
  app.HostGuiEvent(false, true);
  pointer_->Advance();
}

void SdlHost::HandleWindowEvent(stage::ui::IApplication& app, const SDL_WindowEvent& e) {
  switch (e.event) {
    case SDL_WINDOWEVENT_CLOSE:
      quit_ = true;
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      if (minimised_) {
        minimised_ = false;
        app.HostPause(false);
      }
      focusLost_ = false;
      app.HostFocus(true);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      focusLost_ = true;
      app.HostFocus(false);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      minimised_ = true;
      app.HostPause(true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
      minimised_ = false;
      app.HostPause(false);
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // The event's size is SDL's idea of the window's, which may be one the
      // window never takes: the window itself is asked.
      FollowWindowSize();
      break;
    default:
      break;
  }
}

// A minimised or unfocused window takes no keys, and a minimised one no
// clicks: one that does is shown and in use, whatever the window events
// said. (SDL reports an unmapped window as minimised; a window manager that
// unmaps the window for a switch of full screen may bring its restore only
// when the window is activated again. SDL reports no focus a window has
// only by the pointer's place (X with no window manager, or after one
// ends), so the focus lost at a switch or a minimise may never be reported
// back. Until then the game stayed paused or stopped, deaf to every key.)
void SdlHost::TakenIntoUse(stage::ui::IApplication& app) {
  if (minimised_) {
    minimised_ = false;
    app.HostPause(false);
  }
  if (focusLost_) {
    focusLost_ = false;
    app.HostFocus(true);
  }
}

// A shift key is a soft key when tapped alone, and only the typing's shift
// when another key or a button goes down while it is held ("+" typed as the
// shifted "=" to zoom would otherwise also press the town's "切替"). So the
// game sees a shift held for a few frames (as long as a quick press) when it
// is let go untouched.
void SdlHost::TrackHeldKey(const SDL_KeyboardEvent& e) {
  const int32_t code = HostKeyCode(e.keysym.sym);
  const bool shift = e.keysym.sym == SDLK_LSHIFT || e.keysym.sym == SDLK_RSHIFT;
  if (shift && code != 0) {
    if (e.type == SDL_KEYDOWN) {
      if (e.repeat == 0) shiftsTyping_.erase(code), shiftsDown_.insert(code);
    } else if (shiftsDown_.erase(code) != 0 && shiftsTyping_.erase(code) == 0) {
      held_.insert(code);
      shiftsTapped_[code] = kShiftTapTurns;
    }
    return;
  }
  if (e.type == SDL_KEYDOWN) ShiftsTyping();
  if (code != 0) {
    if (e.type == SDL_KEYDOWN) {
      held_.insert(code);
    } else {
      held_.erase(code);
    }
  }
  // "+" typed as the shifted "=" (as on a US keyboard) holds the plus key.
  if (e.keysym.sym == SDLK_EQUALS) {
    const int32_t plus = HostKeyCode(SDLK_PLUS);
    if (e.type == SDL_KEYDOWN && (e.keysym.mod & KMOD_SHIFT) != 0) {
      held_.insert(plus);
    } else if (e.type == SDL_KEYUP) {
      held_.erase(plus);
    }
  }
}

void SdlHost::ShiftsTyping() { shiftsTyping_.insert(shiftsDown_.begin(), shiftsDown_.end()); }

void SdlHost::EndShiftTaps() {
  for (auto it = shiftsTapped_.begin(); it != shiftsTapped_.end();) {
    if (--it->second > 0) {
      ++it;
      continue;
    }
    held_.erase(it->first);
    it = shiftsTapped_.erase(it);
  }
}

void SdlHost::HandleKeyEvent(stage::ui::IApplication& app, const SDL_KeyboardEvent& e) {
  // Alt+Return switches the window's full screen (the desktop's key for it;
  // the game's keys do not use Alt), and is no Return for the game.
  const bool enter = e.keysym.sym == SDLK_RETURN || e.keysym.sym == SDLK_KP_ENTER;
  if (enter && (e.keysym.mod & KMOD_ALT) != 0) {
    if (e.type == SDL_KEYDOWN && e.repeat == 0) {
      if (auto canvas = stage::ui::Canvas::GetInstance()) canvas->Fullscreen(!IsFullscreen());
    }
    return;
  }
  TrackHeldKey(e);
  app.HostGuiEvent(false);
}

void SdlHost::FollowWindowSize() {
  if (!device_) return;
  int32_t width = 0, height = 0;
  device_->Context()->WindowSize(width, height);
  // A minimised window may have no size: the last real size stays.
  if (width <= 0 || height <= 0) return;
  if (width == windowWidth_ && height == windowHeight_) return;
  windowWidth_ = width;
  windowHeight_ = height;
  Resize(width, height);
}

void SdlHost::Resize(int32_t width, int32_t height) {
  if (width <= 0 || height <= 0) return;
  if (width == width_ && height == height_) return;
  try {
    backend_->ResizeScreen(width, height);
  } catch (const Exception& ex) {
    // A size the device cannot draw keeps the old screen.
    stage::util::Log::Print(String(u"screen size kept: ") + stage::util::Log::ExceptionText(ex));
    return;
  }
  width_ = width;
  height_ = height;
  // A new screen size is a change of resolution: the plugin reads the
  // display metrics again and forgets the sizes it keeps, so the next frame
  // sees the new application size.
  auto plugin = Service<stage::native::PluginShellServices>::Get();
  plugin->UpdateDisplayMetrics();
  plugin->ResetResolution();
}

void SdlHost::SetScreenSize(int32_t width, int32_t height) { Resize(width, height); }

bool SdlHost::IsFullscreen() {
  SDL_Window* window = device_ ? device_->Context()->Window() : nullptr;
  if (!window) return fullscreen_;
  return (SDL_GetWindowFlags(window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

void SdlHost::SetFullscreen(bool on) {
  SDL_Window* window = device_ ? device_->Context()->Window() : nullptr;
  fullscreen_ = on;
  if (!window) return;
  // The screen follows the size the window then has, not the one SDL's
  // event names (without a window manager the window keeps its size).
  if (SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    stage::util::Log::Print(String(u"full screen not switched: ") + String::FromUtf8(SDL_GetError()));
  }
}

float SdlHost::Dpi() {
  float ddpi = 0;
  if (SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) != 0 || !(ddpi > 0)) return 96.0f;
  return ddpi;
}

String SdlHost::DeviceModel() {
  utsname u{};
  if (uname(&u) != 0) return u"desktop";
  return String::FromUtf8(std::string(u.sysname) + " " + u.machine);
}

std::array<int32_t, 2> SdlHost::BatteryInfo() {
  int pct = -1;
  const SDL_PowerState st = SDL_GetPowerInfo(nullptr, &pct);
  return {st == SDL_POWERSTATE_CHARGING ? 2 : 0, pct < 0 ? 0 : pct};
}

int32_t SdlHost::VSyncCount() {
  if (!device_ || SDL_GL_GetCurrentContext() == nullptr) return 0;
  return SDL_GL_GetSwapInterval();
}

void SdlHost::SetVSyncCount(int32_t count) {
  if (!device_ || SDL_GL_GetCurrentContext() == nullptr) return;
  // A driver without adaptive or fixed intervals keeps its own: pacing then
  // comes from the target frame rate alone.
  (void)SDL_GL_SetSwapInterval(count);
}

bool SdlHost::OpenUrl(const String& url) {
  // Only web pages, handed to the system's opener as its one argument (no
  // shell in between); anything else is refused and logged.
  if (!platform::DesktopOpener::Acceptable(url)) return platform::DesktopOpener::Open(url);
  if (options_.headless) {
    // Nothing to open a page over: the host's log says which one it was.
    stage::util::Log::HostLog(String(u"[OpenURL headless] ") + stage::util::Log::RedactUrl(url));
    return true;
  }
  return platform::DesktopOpener::Open(url);
}

bool SdlHost::OpenFolder(const String& path) {
  if (path.IsNullOrEmpty() || options_.headless) return false;
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::absolute(path.ToUtf8(), error);
  if (error || !std::filesystem::is_directory(folder, error)) return false;
  // A folder of this machine as a file address (no shell in between).
  return SDL_OpenURL(("file://" + folder.string()).c_str()) == 0;
}

void SdlHost::Vibrate(int64_t ms) {
  if (ms <= 0) return;
  pads_->Rumble(static_cast<uint32_t>(std::min<int64_t>(ms, 10000)));
}

std::shared_ptr<stage::ui::Graphics> SdlHost::ScreenGraphics() {
  // The screen context draws through the installed back end (this host's).
  if (stage::ui::backend::RenderBackend::Current() != backend_.get()) return nullptr;
  return std::make_shared<stage::ui::Graphics>();
}

}  // namespace ardel::platform
