// The device facts: SDK level and release, tablet, model, package name, the
// Android user, the GL driver's depth buffer, the host engine's version and
// the devices that stop their sound on resume.
#include "framework/base/JInteger.h"
#include "framework/io/runtime/StageUtil.h"
#include "framework/plugin/ArdelPlugin.h"

namespace ardel::stage::native {

namespace {

bool Editor() { return Config::STAGE_EDITOR; }

}  // namespace

int32_t ArdelPlugin::GetSDK() {
  const int32_t known = sdk_.load();
  if (known != -1) return known;
  auto worker = []() -> int32_t {
    if (!Device()) return 21;
    return PluginBase::Bridge()->GetStatic(version_, u"SDK_INT").As<int32_t>();
  };
  const int32_t sdk = ui::UiThread::CheckUiThread() ? worker() : PluginBase::OnUi(worker);
  sdk_.store(sdk);
  return sdk;
}

String ArdelPlugin::GetRelease() {
  {
    std::lock_guard<std::mutex> g(stringLock_);
    if (!release_.IsNull()) return release_;
  }
  auto worker = []() -> String {
    if (!Device()) return u"5.0";
    return PluginBase::Bridge()->GetStatic(version_, u"RELEASE").As<String>();
  };
  const String release = ui::UiThread::CheckUiThread() ? worker() : PluginBase::OnUi(worker);
  std::lock_guard<std::mutex> g(stringLock_);
  if (!release.IsNull()) release_ = release;
  return release;
}

String ArdelPlugin::GetReleaseNumber() {
  const String release = GetRelease();
  std::u16string kept = release.OrEmpty();
  for (size_t i = kept.size(); i-- > 0;) {
    const char16_t c = kept[i];
    if (!((c >= u'0' && c <= u'9') || c == u'.')) kept.erase(i, 1);
  }
  return kept.empty() ? String(u"7.0") : String(kept);
}

bool ArdelPlugin::IsTablet() {
  const int32_t known = isTablet_.load();
  if (known != -1) return known == 1;
  auto worker = []() -> bool {
    if (!Device()) return false;
    return PluginBase::Bridge()->CallStatic(utility_, u"isTablet", {}).As<bool>();
  };
  const bool tablet = ui::UiThread::CheckUiThread() ? worker() : PluginBase::OnUi(worker);
  isTablet_.store(tablet ? 1 : 0);
  return tablet;
}

int32_t ArdelPlugin::GetStageVarsion() {
  const int32_t known = stageVarsion_.load();
  if (known != NOT_READ) return known;
  std::u16string digits;
  const String version = stage::util::StageUtil::StageVersion();
  for (char16_t c : version.OrEmpty()) {
    if (c == u'.') continue;
    if (c < u'0' || c > u'9') break;
    digits += c;
  }
  // No leading digit is a number-format failure.
  const int32_t v = java::lang::JInteger::ParseInt(String(digits));
  stageVarsion_.store(v);
  return v;
}

String ArdelPlugin::GetPackageName() {
  {
    std::lock_guard<std::mutex> g(stringLock_);
    if (!packageName_.IsNull()) return packageName_;
  }
  auto worker = []() -> String {
    if (Device()) {
      return PluginBase::Bridge()->CallStatic(utility_, u"getPackageName", {}).As<String>();
    }
    // Outside the device the identifier lives in the editor's build
    // settings, which exist in the editor only.
    if (Editor())
      return stage::util::StageUtil::bundleIdentifier().IsNull() ? String::Empty()
                                                                 : stage::util::StageUtil::bundleIdentifier();
    return String::Empty();
  };
  const String name = ui::UiThread::CheckUiThread() ? worker() : PluginBase::OnUi(worker);
  std::lock_guard<std::mutex> g(stringLock_);
  if (!name.IsNull()) packageName_ = name;
  return name;
}

String ArdelPlugin::GetModel() {
  return PluginBase::OnUi([]() -> String {
    if (Editor()) return u"Editor";
    if (!Device()) return u"Android";
    Releases r;
    const JavaRef build = r.Keep(PluginBase::Bridge()->FindClass(BUILD_CLASS));
    return PluginBase::Bridge()->GetStatic(build, u"MODEL").As<String>();
  });
}

int64_t ArdelPlugin::GetSerialNumberForUser() {
  return PluginBase::OnUi([]() -> int64_t {
    if (!Device() || GetSDK() < 17) return 0;
    std::shared_ptr<JavaBridgeServices> bridge = PluginBase::Bridge();
    Releases r;
    const JavaRef player = r.Keep(bridge->FindClass(PluginBase::ACTIVITY_CLASS));
    const JavaRef activity = r.Keep(bridge->GetStatic(player, u"currentActivity").As<JavaRef>());
    const JavaRef context = r.Keep(bridge->Call(activity, u"getApplicationContext", {}).As<JavaRef>());
    const String service = bridge->Get(context, u"USER_SERVICE").As<String>();
    const JavaRef users = r.Keep(bridge->Call(context, u"getSystemService", {JavaValue(service)}).As<JavaRef>());
    const JavaRef process = r.Keep(bridge->FindClass(u"android.os.Process"));
    const JavaRef handle = r.Keep(bridge->CallStatic(process, u"myUserHandle", {}).As<JavaRef>());
    return bridge->Call(users, u"getSerialNumberForUser", {JavaValue(handle)}).As<int64_t>();
  });
}

bool ArdelPlugin::SupportsDepth24() {
  return PluginBase::OnUi([]() -> bool {
    if (Editor()) return true;
    if (!Device()) return true;
    std::shared_ptr<JavaBridgeServices> bridge = PluginBase::Bridge();
    Releases r;
    const JavaRef gles = r.Keep(bridge->FindClass(u"android.opengl.GLES20"));
    const int32_t name = bridge->GetStatic(gles, u"GL_EXTENSIONS").As<int32_t>();
    const String extensions = bridge->CallStatic(gles, u"glGetString", {JavaValue(name)}).As<String>();
    // A driver that names no extensions at all is taken at its word: none.
    std::u16string lower = extensions.OrEmpty();
    for (char16_t& c : lower) {
      if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    }
    return lower.find(u"gl_oes_depth24") != std::u16string::npos;
  });
}

bool ArdelPlugin::IsDeviceSoundStopOnResume() { return IsSoundStopModel(Config::GetPlatform()); }

bool ArdelPlugin::IsSoundStopModel(const String& platform) {
  if (platform.IsNull()) return false;
  static const char16_t* const models[] = {u"SC-56B", u"SM-A226B", u"SM-A225F", u"SM-A225M",
                                           u"SCV48",  u"SC-41A",   u"SM-A415x"};
  for (const char16_t* m : models) {
    if (platform.OrEmpty().find(m) != std::u16string::npos) return true;
  }
  return false;
}

}  // namespace ardel::stage::native
