// The ad classes of the companion plugin.
#include "framework/plugin/AdMobPlugin.h"

#include "framework/app/IApplication.h"
#include "framework/app/services/HostServices.h"
#include "framework/base/JThread.h"
#include "framework/io/runtime/Log.h"
#include "framework/plugin/ArdelPlugin.h"

namespace ardel::stage::native {

// True only on the device build with the banner class bound. The first call after a start or a
// Reset binds through Init, which also takes the current application again.
bool AdMobPlugin::Device() {
  if (!PluginBase::IsAndroidDevice()) return false;
  if (!adMobView_) Init();
  return adMobView_ != nullptr;
}

void AdMobPlugin::Init() {
  app_.store(ui::IApplication::GetCurrentApp());
  if (!PluginBase::IsAndroidDevice()) return;
  std::shared_ptr<JavaBridgeServices> bridge = PluginBase::Bridge();
  // Both lookups finish before either handle is assigned, so a lookup that throws leaves
  // adMobView_ null and the next Device() call tries again.
  JavaRef view = bridge->FindClass(ADMOBVIEW_CLASS);
  JavaRef interstitial = bridge->FindClass(INTERSTITIAL_CLASS);
  adMobView_ = view, interstitial_ = interstitial;
}

void AdMobPlugin::Reset() {
  app_.store(nullptr);
  adMobView_ = nullptr, interstitial_ = nullptr;
  adSize_.store(0);
  weakOmit_.store(false);
}

JavaRef AdMobPlugin::CreateAdMobView(int32_t adSize, const String& adUnitId, int32_t location) {
  adSize_.store(adSize);
  if (Config::PRINT) stage::util::Log::Info(u"AdMobPlugin CreateAdMobView(" + adUnitId.OrEmpty() + u")");
  // The lambda can capture by reference because OnUi keeps the caller waiting until the task is
  // done.
  return PluginBase::OnUi([&]() -> JavaRef {
    if (!Device()) return nullptr;
    const int32_t height = Service<ui::HostServices>::Get()->ScreenHeight();
    // Set before the view is created, so the parameter is already in place while createAdMobView
    // runs; a height of 1920 is passed as the text "1920".
    ArdelPlugin::SetParam(u"ADMOB_SCREEN_HEIGHT", String::FromUtf8(std::to_string(height)));
    return PluginBase::Bridge()
        ->CallStatic(adMobView_, u"createAdMobView",
                     {JavaValue(adSize), JavaValue(adUnitId), JavaValue(static_cast<bool>(Config::FULLSCREEN)),
                      JavaValue(location)})
        .As<JavaRef>();
  });
}

void AdMobPlugin::RemoveAdMobView(const JavaRef& banner) {
  PluginBase::OnUi([&] {
    if (!Device()) return;
    // The static call takes no banner, which is why it also runs for a null reference; the object
    // is released only after the removal.
    PluginBase::Bridge()->CallStatic(adMobView_, u"removeAdMobView", {});
    if (banner) PluginBase::Bridge()->Release(banner);
  });
}

void AdMobPlugin::Start(const JavaRef& banner) {
  PluginBase::OnUi([&] {
    if (Device()) PluginBase::Bridge()->Call(banner, u"start", {});
  });
}

bool AdMobPlugin::IsStart(const JavaRef& banner) {
  auto worker = [&] { return Device() && PluginBase::Bridge()->Call(banner, u"isStart", {}).As<bool>(); };
  // On the UI thread the worker runs directly; any other thread goes through OnUi and waits for
  // the answer.
  return ui::UiThread::CheckUiThread() ? worker() : PluginBase::OnUi(worker);
}

bool AdMobPlugin::IsLoad(const JavaRef& banner) {
  auto worker = [&] { return Device() && PluginBase::Bridge()->Call(banner, u"isLoad", {}).As<bool>(); };
  return ui::UiThread::CheckUiThread() ? worker() : PluginBase::OnUi(worker);
}

JavaRef AdMobPlugin::LoadInterstitialAd(const String& adUnitId) {
  if (!PluginBase::IsAndroidDevice()) return nullptr;
  return PluginBase::OnUi([&]() -> JavaRef {
    try {
      // Needed even after the build check above, since it binds interstitial_ when nothing has
      // yet.
      if (!Device()) return nullptr;
      return PluginBase::Bridge()
          ->CallStatic(interstitial_, u"startInterstitialAd", {JavaValue(adUnitId)})
          .As<JavaRef>();
    } catch (const java::lang::ThreadAbortSignal&) {
      // A thread abort must travel on and not be reported as a missing interstitial.
      throw;
    } catch (const std::exception&) {
      return nullptr;  // any failure: no interstitial
    }
  });
}

int32_t AdMobPlugin::GetInterstitialAdState(const JavaRef& interstitial) {
  if (!PluginBase::IsAndroidDevice()) return -1;
  // An instance call needs no bound class handle, so Device() is not asked here.
  return PluginBase::OnUi([&] { return PluginBase::Bridge()->Call(interstitial, u"getState", {}).As<int32_t>(); });
}

void AdMobPlugin::ShowInterstitialAd(const JavaRef& interstitial) {
  if (!PluginBase::IsAndroidDevice()) return;
  PluginBase::OnUi([&] { PluginBase::Bridge()->Call(interstitial, u"show", {}); });
}

}  // namespace ardel::stage::native
