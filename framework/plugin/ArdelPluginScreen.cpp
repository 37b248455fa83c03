// Screen and application sizes, system bars, full screen, scale ratio and
// the safe area of a bezel-less screen.
#include <algorithm>

#include "framework/app/IApplication.h"
#include "framework/app/panel/FepPanel.h"
#include "framework/app/services/HostServices.h"
#include "framework/form/FormManagerBase.h"
#include "framework/plugin/ArdelPlugin.h"

namespace ardel::stage::native {

namespace {

// Answers size and system bar questions from the host's services or from the plugin's utility
// class, depending on the build and the device. Plugin lengths pass through Scaled, so they follow
// the application's resolution ratio. Many answers are kept in atomics that hold a "not read" mark
// until first asked, and the reset methods put that mark back. The scale ratio is built on the
// application size and has its own cache under ratioLock_. Several methods run their worker
// directly when already on the UI thread and go through OnUi otherwise.
std::shared_ptr<ui::HostServices> Host() { return Service<ui::HostServices>::Get(); }
bool PanelOpen() { return panel::FepPanel::Current() != nullptr; }

// Callers test Device() first: this goes straight to the bridge, and Device() is also what binds
// the utility class.
int32_t UtilityInt(const char16_t* method) {
  return PluginBase::Bridge()->CallStatic(ArdelPlugin::UtilityClass(), method, {}).As<int32_t>();
}

// The status bar's questions answer 0 at once on the desktop store build and
// on phone builds whose system draws the bar itself (SDK above 25).
bool NoStatusBar() {
  if (Config::APPLI_TYPE == Config::APPLITYPE_STEAM) return true;
  return Config::APPLI_TYPE == Config::APPLITYPE_ANDROID && ArdelPlugin::GetSDK() > 25;
}

}  // namespace

int32_t ArdelPlugin::GetSystemBarHeight() {
  const int32_t known = systemBarHeight_.load();
  // The mark differs from a height of 0, so a device without a bar is also asked just once until
  // Reset.
  if (known != NOT_READ) return known;
  auto worker = []() -> int32_t { return Device() ? Scaled(UtilityInt(u"getSystemBarHeight")) : 0; };
  const int32_t h = ui::UiThread::CheckUiThread() ? worker() : PluginBase::OnUi(worker);
  systemBarHeight_.store(h);
  return h;
}

int32_t ArdelPlugin::GetStatusBarHeight() {
  if (NoStatusBar()) return 0;
  const int32_t h = PluginBase::OnUi([]() -> int32_t {
    if (!Device()) return 0;
    // Stage versions up to 529 answer 0 without a call; 530 is the first that is asked.
    if (GetStageVarsion() <= 529) return 0;
    return std::max(0, Scaled(UtilityInt(u"getStatusBarHeight")));
  });
  // The value is stored but not used as a shortcut here, so each call that gets past NoStatusBar
  // reads the height again.
  statusBarHeight_.store(h);
  return h;
}

int32_t ArdelPlugin::GetStatusBarPosition() {
  if (NoStatusBar()) return 0;
  const int32_t known = statusBarPosition_.load();
  if (known != NOT_READ) return known;
  auto worker = []() -> int32_t { return Device() ? UtilityInt(u"getStatusBarPosition") : 0; };
  const int32_t p = ui::UiThread::CheckUiThread() ? worker() : PluginBase::OnUi(worker);
  statusBarPosition_.store(p);
  return p;
}

void ArdelPlugin::Fullscreen(bool enable) {
  const bool device = Device();
  // A device build made for full screen ignores both requests, on and off.
  if (device && Config::FULLSCREEN) return;
  auto apply = [device](bool on) {
    Host()->SetFullscreen(on);
    if (device) PluginBase::Bridge()->CallStatic(utility_, u"fullscreen", {JavaValue(on)});
  };
  if (ui::UiThread::CheckUiThread()) {
    apply(enable);
    return;
  }
  // The task reads the wish when it runs, not when it was queued. If two threads ask at nearly the
  // same time, both tasks may apply the later value.
  fullscreenParam1_.store(enable);
  PluginBase::OnUi([apply] { apply(fullscreenParam1_.load()); });
}

bool ArdelPlugin::IsFullscreen() {
  return PluginBase::OnUi([] { return Host()->IsFullscreen(); });
}

int32_t ArdelPlugin::GetWidth() {
  return PluginBase::OnUi([]() -> int32_t {
    // While the panel is open the host is not asked and the last size read without it is returned.
    // That is 0 if nothing has been read since Reset.
    if (PanelOpen()) return lastCanvasWidth_.load();
    const int32_t w = Host()->ScreenWidth();
    lastCanvasWidth_.store(w);
    return w;
  });
}

int32_t ArdelPlugin::GetHeight() {
  return PluginBase::OnUi([]() -> int32_t {
    if (PanelOpen()) return lastCanvasHeight_.load();
    const int32_t h = Host()->ScreenHeight();
    lastCanvasHeight_.store(h);
    return h;
  });
}

int32_t ArdelPlugin::ReadAppWidth() {
  if (!Device()) return Host()->ScreenWidth();
  return Scaled(UtilityInt(u"getAppWidth"));
}

int32_t ArdelPlugin::ReadAppHeight() {
  if (!Device()) return Host()->ScreenHeight();
  // For this build from SDK 26 the height comes from the host, while ReadAppWidth still asks the
  // plugin for the width.
  if (Config::BUILD_TYPE == Config::BUILDTYPE_SUGO && GetSDK() >= 26) return Host()->ScreenHeight();
  return Scaled(UtilityInt(u"getAppHeight"));
}

int32_t ArdelPlugin::GetAppWidth() {
  const int32_t known = appWidth_.load();
  // The editor reads the size afresh on each call. Elsewhere the first value stays until a reset
  // or until UpdateAppSize swaps it.
  if (known != -1 && !Config::STAGE_EDITOR) return known;
  const int32_t w = ui::UiThread::CheckUiThread() ? ReadAppWidth() : PluginBase::OnUi(&ReadAppWidth);
  appWidth_.store(w);
  return w;
}

int32_t ArdelPlugin::GetAppHeight() {
  const int32_t known = appHeight_.load();
  if (known != -1 && !Config::STAGE_EDITOR) return known;
  const int32_t h = ui::UiThread::CheckUiThread() ? ReadAppHeight() : PluginBase::OnUi(&ReadAppHeight);
  appHeight_.store(h);
  return h;
}

void ArdelPlugin::UpdateAppSize() {
  const int32_t w = appWidth_.load(), h = appHeight_.load();
  if (w == -1 || h == -1) return;
  std::shared_ptr<ui::HostServices> host = Host();
  const bool screenPortrait = host->ScreenWidth() < host->ScreenHeight();
  // After a turn the kept pair is swapped instead of read again: 1080 x 1920 kept with a 1920 x
  // 1080 screen becomes 1920 x 1080. Equal sides count as landscape in both tests. If either side
  // is still unread, nothing is done and the next getter reads it.
  if (screenPortrait != (w < h)) {
    appWidth_.store(h);
    appHeight_.store(w);
  }
}

void ArdelPlugin::ResetAppSize() {
  appWidth_.store(-1);
  appHeight_.store(-1);
  // Both sizes are read again at once, whereas ResetResolution leaves that to the next caller and
  // also forgets the status bar's height.
  GetAppWidth();
  GetAppHeight();
}

void ArdelPlugin::ResetResolution() {
  appWidth_.store(-1);
  appHeight_.store(-1);
  statusBarHeight_.store(NOT_READ);
}

float ArdelPlugin::GetScaleRatio(int32_t width, int32_t height) {
  const int32_t frame = ui::IApplication::TotalFrames();
  // Read before ratioLock_ is taken, since either getter may wait for the UI thread, and a UI task
  // wanting the same lock would then block.
  const int32_t appW = GetAppWidth(), appH = GetAppHeight();
  {
    std::lock_guard<std::mutex> g(ratioLock_);
    if (width == scaleRatioReqWidth_ && height == scaleRatioReqHeight_ && appW == scaleRatioAppWidth_ &&
        appH == scaleRatioAppHeight_ && frame == scaleRatioFrame_) {
      return scaleRatio_;
    }
    scaleRatioFrame_ = frame;
    // With the panel open the ratio follows from the base of the last full calculation. In a
    // portrait game, width 720 at ratio 150 left a base of 72000 / 150 = 480, so width 960 now
    // gives 96000 / 480 = 200. The app size, which the panel may change, plays no part.
    if (PanelOpen() && scaleRatioBase_ > 0) {
      const int32_t side = (Config::LANDSCAPE_GAME ? height : width) * 100;
      return static_cast<float>(side) / scaleRatioBase_;
    }
    scaleRatioReqWidth_ = width;
    scaleRatioReqHeight_ = height;
    scaleRatioAppWidth_ = appW;
    scaleRatioAppHeight_ = appH;
  }
  auto worker = [width, height, appW, appH]() -> float {
    if (Device()) {
      // (The advert's height counts only with adverts on; they are off here.)
      const int32_t adHeight = 0;
      // Asked once a frame: the name and the argument list are kept.
      static const String method(u"getScaleRatio");
      thread_local JavaArgs args;
      args.assign({JavaValue(width), JavaValue(height), JavaValue(int32_t{0}), JavaValue(-adHeight)});
      const float r = PluginBase::Bridge()->CallStatic(utility_, method, args).As<float>();
      // Both factors are percentages, hence the division: 150 from the plugin at a resolution
      // ratio of 50 gives 75.
      return r * ResolutionScaleRatio() / 100.0f;
    }
    // The smaller ratio wins, so the whole requested area fits. An app of 1080 x 1920 asked for
    // 720 x 1080 has 150 by width and about 177.8 by height, and returns 150.
    return std::min(static_cast<float>(appW) * 100.0f / static_cast<float>(width),
                    static_cast<float>(appH) * 100.0f / static_cast<float>(height));
  };
  const float ratio = ui::UiThread::CheckUiThread() ? worker() : PluginBase::OnUi(worker);
  // The lock is taken anew because it must not be held while the worker runs, possibly on another
  // thread.
  std::lock_guard<std::mutex> g(ratioLock_);
  scaleRatio_ = ratio;
  scaleRatioBase_ = static_cast<float>((Config::LANDSCAPE_GAME ? height : width) * 100) / ratio;
  return ratio;
}

type::Size ArdelPlugin::GetSteamScreenSize() {
  std::shared_ptr<ui::HostServices> host = Host();
  const int32_t w = host->ScreenWidth(), h = host->ScreenHeight();
  // With the screen limit on, the width is held to 2.5 times the height: 3000 x 1000 becomes 2500
  // x 1000.
  const int32_t limit = h * 250 / 100;
  if (w > limit && ui::IApplication::IsScreenLimit()) return type::Size(limit, h);
  // A screen narrower than 4:3 loses height instead: 1000 x 1000 is below 1333 wide and becomes
  // 1000 x 750, while 1920 x 1080 stays as it is.
  const int32_t height = w < h * 100 / 75 ? w * 75 / 100 : h;
  return type::Size(w, height);
}

bool ArdelPlugin::IsBezelless() {
  if (GetModel() == u"CPH1851") return true;
  if (!Config::STAGE_EDITOR) return false;
  std::shared_ptr<ui::HostServices> host = Host();
  std::shared_ptr<form::FormManagerBase> forms = form::FormManagerBase::GetInstance();
  const bool capturing = forms && forms->IsCapturing();
  // The product is taken in 64 bits so that large sides cannot overflow it. It is the same for
  // both orientations, and a running capture turns the answer off.
  return static_cast<int64_t>(host->ScreenWidth()) * host->ScreenHeight() == 2740500 && !capturing;
}

Array<int32_t> ArdelPlugin::GetSafeArea(bool asymmetrical) {
  (void)asymmetrical;
  if (!IsBezelless()) return Array<int32_t>();
  std::shared_ptr<ui::HostServices> host = Host();
  // A square screen takes the landscape margins here, while GetSensorHousing treats it as
  // portrait.
  if (host->ScreenWidth() < host->ScreenHeight()) return Array<int32_t>{0, 44, 0, 34};
  return Array<int32_t>{44, 0, 44, 21};
}

Alignment ArdelPlugin::GetSensorHousing() {
  if (!IsBezelless()) return Alignment::None;
  std::shared_ptr<ui::HostServices> host = Host();
  if (host->ScreenWidth() <= host->ScreenHeight()) return Alignment::Top;
  if (Config::STAGE_EDITOR) return sensorHousingAlignment_.load();
  // Landscape left is the shell's orientation 3.
  ui::IApplication* app = ui::IApplication::GetCurrentApp();
  // Without a current application the answer is Right, as for any orientation other than 3.
  return app && app->GetOrientation() == 3 ? Alignment::Left : Alignment::Right;
}

}  // namespace ardel::stage::native
