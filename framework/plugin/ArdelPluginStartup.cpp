// The plugin's start and end, its named parameters, and the scaling rule of
// device pixels.
#include "framework/app/IApplication.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/runtime/StageUtil.h"
#include "framework/plugin/AdMobPlugin.h"
#include "framework/plugin/ArdelPlugin.h"
#include "framework/plugin/JavaPlugin.h"

namespace ardel::stage::native {

// Looks up the plugin's three Java classes, starts and ends the plugin through them, and passes
// named parameters. Device() is the usual gate for the rest of the class: it refuses off Android
// and binds the classes on first use. Init must come before SetParam and GetParam are of use,
// unless something else has bound the classes, because those two do not bind. Reset returns the
// shared state to its unread marks.
void ArdelPlugin::Bind() {
  std::shared_ptr<JavaBridgeServices> bridge = PluginBase::Bridge();
  JavaRef config = bridge->FindClass(CONFIG_CLASS);
  JavaRef utility = bridge->FindClass(UTILITY_CLASS);
  JavaRef version = bridge->FindClass(VERSION_CLASS);
  // The members change only after all three lookups have succeeded, so a throwing one leaves them
  // as they were. utility_ is set last because it is the one tested to see whether binding is
  // done.
  config_ = config, version_ = version, utility_ = utility;
}

bool ArdelPlugin::Device() {
  if (!PluginBase::IsAndroidDevice()) return false;
  if (!utility_) Bind();
  return true;
}

void ArdelPlugin::Init(int32_t language, bool log) {
  app_ = ui::IApplication::GetCurrentApp();
  if (PluginBase::IsAndroidDevice()) Bind();
  JavaPlugin::Init();
  AdMobPlugin::Init();
  started_.store(true);
  PluginBase::OnUi([language, log] {
    if (Device() && config_) {
      std::shared_ptr<JavaBridgeServices> bridge = PluginBase::Bridge();
      bridge->CallStatic(config_, u"init", {JavaValue(language), JavaValue(log)});
      try {
        bridge->SetStatic(config_, u"CLOCK_RECEIVER_ENABLE",
                          JavaValue(static_cast<bool>(Config::CLOCK_RECEIVER_ENABLE)));
      } catch (const java::lang::ThreadAbortSignal&) {
        // Handlers are tried in order, so the abort signal is passed on here, while an ordinary
        // failure to set the field is logged and the start goes on.
        throw;
      } catch (const std::exception& e) {
        stage::util::Log::Info(u"CLOCK_RECEIVER_ENABLE", &e);
      }
    }
    // This must follow the binding, or SetParam would drop the value. It also enters OnUi from
    // within a UI task.
    SetParam(u"STAGE_VERSION", stage::util::StageUtil::StageVersion());
  });
}

void ArdelPlugin::Finish() {
  PluginBase::OnUi([] {
    if (Device() && config_) PluginBase::Bridge()->CallStatic(config_, u"finish", {});
  });
}

void ArdelPlugin::SetParam(const String& key, const String& value) {
  PluginBase::OnUi([&] {
    // Only the editor is asked about: a build without the plugin's class
    // (a desktop build without the layer) keeps nothing either.
    if (Config::STAGE_EDITOR || !PluginBase::HasBridge() || !utility_) return;
    PluginBase::Bridge()->CallStatic(utility_, u"setParam", {JavaValue(key), JavaValue(value)});
  });
}

String ArdelPlugin::GetParam(const String& key) {
  return PluginBase::OnUi([&]() -> String {
    // A missing plugin gives the empty string, not a default-made one.
    if (Config::STAGE_EDITOR || !PluginBase::HasBridge() || !utility_) return String::Empty();
    return PluginBase::Bridge()->CallStatic(utility_, u"getParam", {JavaValue(key)}).As<String>();
  });
}

float ArdelPlugin::ResolutionScaleRatio() {
  ui::IApplication* app = ui::IApplication::GetCurrentApp();
  // 100 means unscaled, so lengths pass unchanged while there is no application.
  return app ? app->GetResolutionScaleRatio() : 100.0f;
}

int32_t ArdelPlugin::Scaled(int32_t value) {
  // The cast cuts off the fraction, and the small addition saves a product that float rounding
  // left just under a whole number. At ratio 75, 48 gives 36 and 101 gives 75.
  return static_cast<int32_t>(ResolutionScaleRatio() * static_cast<float>(value) / 100.0f + 0.01f);
}

void ArdelPlugin::Reset() {
  started_.store(false);
  app_ = nullptr;
  config_ = utility_ = version_ = nullptr;
  sdk_.store(-1);
  isTablet_.store(-1);
  systemBarHeight_.store(NOT_READ);
  statusBarHeight_.store(NOT_READ);
  stageVarsion_.store(NOT_READ);
  statusBarPosition_.store(NOT_READ);
  appWidth_.store(-1);
  appHeight_.store(-1);
  lastCanvasWidth_.store(0);
  lastCanvasHeight_.store(0);
  sensorHousingAlignment_.store(Alignment::Left);
  {
    std::lock_guard<std::mutex> g(stringLock_);
    release_ = String();
    packageName_ = String();
  }
  // stringLock_ has been released by now, so the two locks are never held together here.
  std::lock_guard<std::mutex> g(ratioLock_);
  scaleRatio_ = 0.0f;
  scaleRatioReqWidth_ = scaleRatioReqHeight_ = scaleRatioAppWidth_ = scaleRatioAppHeight_ = 0;
  scaleRatioFrame_ = -1;
  // A base of 0 also closes GetScaleRatio's panel shortcut, which needs one above 0, until a ratio
  // has been calculated again.
  scaleRatioBase_ = 0.0f;
}

}  // namespace ardel::stage::native
