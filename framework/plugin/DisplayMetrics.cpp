// The display metrics, read through the bridge on the calling (UI) thread.
#include "framework/plugin/DisplayMetrics.h"

#include <vector>

#include "framework/app/services/HostServices.h"
#include "framework/plugin/ArdelPlugin.h"

namespace ardel::stage::native {

namespace {

std::shared_ptr<ui::HostServices> MetricsHost() { return Service<ui::HostServices>::Get(); }

}  // namespace

DisplayMetrics::DisplayMetrics() {
  if (!read_.load()) Update();
}

void DisplayMetrics::SetOffDevice() {
  density_.store(1.6f);
  densityDpi_.store(240);
  heightPixels_.store(MetricsHost()->ScreenHeight());
  widthPixels_.store(MetricsHost()->ScreenWidth());
  scaledDensity_.store(1.6f);
  xdpi_.store(1.6f);
  ydpi_.store(1.6f);
}

int32_t DisplayMetrics::ReleaseValue() {
  const std::u16string number = ArdelPlugin::GetReleaseNumber().OrEmpty();
  int32_t value = 0;
  const int32_t weights[] = {100, 10, 1};
  size_t at = 0;
  for (int32_t piece = 0; piece < 3 && at <= number.size(); ++piece) {
    size_t dot = number.find(u'.', at);
    if (dot == std::u16string::npos) dot = number.size();
    int64_t n = 0;
    for (size_t i = at; i < dot; ++i) n = std::min<int64_t>(n * 10 + (number[i] - u'0'), 100000000);
    value += static_cast<int32_t>(n) * weights[piece];
    if (dot == number.size()) break;
    at = dot + 1;
  }
  return value;
}

void DisplayMetrics::Update() {
  read_.store(true);
  // The host's platform, not the build's type: a host with the plugin.
  if (!PluginBase::HasBridge() || Config::STAGE_EDITOR) {
    SetOffDevice();
    return;
  }
  std::shared_ptr<JavaBridgeServices> bridge = PluginBase::Bridge();
  std::vector<JavaRef> made;
  struct ReleaseAll {
    std::vector<JavaRef>& made;
    ~ReleaseAll() {
      for (auto it = made.rbegin(); it != made.rend(); ++it) {
        if (*it) PluginBase::Bridge()->Release(*it);
      }
    }
  } release{made};
  auto keep = [&made](JavaRef r) {
    made.push_back(r);
    return r;
  };
  const JavaRef player = keep(bridge->FindClass(PluginBase::ACTIVITY_CLASS));
  keep(bridge->FindClass(u"android.util.DisplayMetrics"));
  const JavaRef metrics = keep(bridge->New(u"android.util.DisplayMetrics", {}));
  const JavaRef activity = keep(bridge->GetStatic(player, u"currentActivity").As<JavaRef>());
  const JavaRef windows = keep(bridge->Call(activity, u"getWindowManager", {}).As<JavaRef>());
  const JavaRef display = keep(bridge->Call(windows, u"getDefaultDisplay", {}).As<JavaRef>());
  const JavaRef point = keep(bridge->New(u"android.graphics.Point", {}));
  bridge->Call(display, u"getMetrics", {JavaValue(metrics)});
  density_.store(bridge->Get(metrics, u"density").As<float>());
  densityDpi_.store(bridge->Get(metrics, u"densityDpi").As<int32_t>());
  heightPixels_.store(ArdelPlugin::Scaled(bridge->Get(metrics, u"heightPixels").As<int32_t>()));
  widthPixels_.store(ArdelPlugin::Scaled(bridge->Get(metrics, u"widthPixels").As<int32_t>()));
  scaledDensity_.store(bridge->Get(metrics, u"scaledDensity").As<float>());
  xdpi_.store(bridge->Get(metrics, u"xdpi").As<float>());
  ydpi_.store(bridge->Get(metrics, u"ydpi").As<float>());
  if (ReleaseValue() >= 440 && ArdelPlugin::IsFullscreen()) {
    bridge->Call(display, u"getRealSize", {JavaValue(point)});
    widthPixels_.store(ArdelPlugin::Scaled(bridge->Get(point, u"x").As<int32_t>()));
    heightPixels_.store(ArdelPlugin::Scaled(bridge->Get(point, u"y").As<int32_t>()));
    return;
  }
  const int32_t screenW = MetricsHost()->ScreenWidth(), screenH = MetricsHost()->ScreenHeight();
  if (widthPixels_.load() > heightPixels_.load() && widthPixels_.load() < screenW) widthPixels_.store(screenW);
  if (widthPixels_.load() < heightPixels_.load() && heightPixels_.load() < screenH) heightPixels_.store(screenH);
}

}  // namespace ardel::stage::native
