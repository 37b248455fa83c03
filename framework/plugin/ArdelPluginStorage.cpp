// Preferences and files, the plugin's clock, battery, toast, vibration and
// the device-only log.
#include <ctime>
#include <filesystem>

#include "framework/base/Exceptions.h"
#include "framework/base/JSystem.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/storage/FileSystem.h"
#include "framework/io/storage/SafeName.h"
#include "framework/plugin/ArdelPlugin.h"
#include "framework/plugin/util/StringUtil.h"

namespace ardel::stage::native {

namespace {

// Reaches the plugin's preferences, files, clock and small device services, with a fallback off a
// device: the local file system, the system clock, the host's log or a neutral result. Each call
// runs as a UI task, where Device() is tested before the bridge is used. The clock and battery
// getters skip the task when already on the UI thread. Saving a picture first builds and checks
// its name, then returns that name as the sign of success.
std::shared_ptr<JavaBridgeServices> B() { return PluginBase::Bridge(); }

}  // namespace

void ArdelPlugin::PluginPutPreference(const String& fullKey, const ByteArray& data) {
  PluginBase::OnUi([&] {
    if (Device()) B()->CallStatic(utility_, u"putPreference", {JavaValue(fullKey), JavaValue(data)});
  });
}

ByteArray ArdelPlugin::PluginGetPreference(const String& fullKey) {
  return PluginBase::OnUi([&]() -> ByteArray {
    if (!Device()) return ByteArray();
    // The key's existence is asked first, so a missing key gives a default-made array without
    // getPreference being called for it.
    if (!B()->CallStatic(utility_, u"existPreference", {JavaValue(fullKey)}).As<bool>()) return ByteArray();
    return B()->CallStatic(utility_, u"getPreference", {JavaValue(fullKey)}).As<ByteArray>();
  });
}

void ArdelPlugin::PluginRemovePreference(const String& fullKey) {
  PluginBase::OnUi([&] {
    if (Device()) B()->CallStatic(utility_, u"removePreference", {JavaValue(fullKey)});
  });
}

Array<String> ArdelPlugin::PluginPreferenceKeys() {
  const String list = PluginBase::OnUi([]() -> String {
    if (!Device()) return String();
    return B()->CallStatic(utility_, u"getPreferenceKeys", {}).As<String>();
  });
  // The empty list text decodes to one null item and no reply to none: both
  // are an empty store.
  const Array<String> items = util::StringUtil::GetStrArray(list);
  std::vector<String> kept;
  for (int32_t i = 0; !items.IsNull() && i < items.Length(); ++i) {
    if (!items[i].IsNull()) kept.push_back(items[i]);
  }
  return Array<String>::FromVector(kept);
}

bool ArdelPlugin::FileExists(const String& path) {
  return PluginBase::OnUi([&]() -> bool {
    if (Device()) return B()->CallStatic(utility_, u"fileExists", {JavaValue(path)}).As<bool>();
    // Off a device an empty path is refused before it reaches the file system. The error-code form
    // below turns a failed lookup into false instead of an exception, and a folder is not counted
    // as a file.
    if (path.IsNullOrEmpty()) return false;
    std::error_code error;
    return std::filesystem::is_regular_file(std::filesystem::path(path.ToUtf8()), error);
  });
}

ByteArray ArdelPlugin::ReadFile(const String& path) {
  // A missing file gives a default-made array and no read is tried. The test is a UI task of its
  // own that ends before the reading one starts.
  if (!FileExists(path)) return ByteArray();
  return PluginBase::OnUi([&]() -> ByteArray {
    if (Device()) return B()->CallStatic(utility_, u"readFile", {JavaValue(path)}).As<ByteArray>();
    return io::FileSystem::Instance()->ReadFile(std::filesystem::path(path.ToUtf8()));
  });
}

bool ArdelPlugin::PluginSetClockTime(int64_t time, int32_t precision) {
  LogAndroidOnly(u"[ArdelPlugin.SetClockTime] 1");
  const bool taken = PluginBase::OnUi([&]() -> bool {
    LogAndroidOnly(u"[ArdelPlugin.SetClockTime] [RunOnUiThread] 1-1");
    if (!Device()) return false;
    LogAndroidOnly(u"[ArdelPlugin.SetClockTime] [RunOnUiThread] 1-2");
    B()->CallStatic(utility_, u"setClockTime", {JavaValue(time), JavaValue(precision)});
    LogAndroidOnly(u"[ArdelPlugin.SetClockTime] [RunOnUiThread] 1-3");
    // True says that the call was made on a device, not that the plugin accepted the time: its
    // reply is not looked at.
    return true;
  });
  LogAndroidOnly(u"[ArdelPlugin.SetClockTime] 2");
  return taken;
}

int64_t ArdelPlugin::PluginGetClockTime() {
  auto worker = []() -> int64_t {
    // The fallback is the system clock in milliseconds, so callers get a usable time on every
    // build.
    if (!Device()) return java::lang::JSystem::CurrentTimeMillis();
    return B()->CallStatic(utility_, u"getClockTime", {}).As<int64_t>();
  };
  return ui::UiThread::CheckUiThread() ? worker() : PluginBase::OnUi(worker);
}

Array<int32_t> ArdelPlugin::GetBatteryInfo() {
  auto worker = []() -> Array<int32_t> {
    // Two items even off a device, so a caller may index both without testing the length.
    if (!Device()) return Array<int32_t>(2);
    return B()->CallStatic(utility_, u"getBatteryInfo", {}).As<Array<int32_t>>();
  };
  return ui::UiThread::CheckUiThread() ? worker() : PluginBase::OnUi(worker);
}

void ArdelPlugin::ShowToast(const String& text, int32_t duration) {
  PluginBase::OnUi([&] {
    if (Device()) {
      B()->CallStatic(utility_, u"showToast", {JavaValue(text), JavaValue(duration)});
    } else {
      // The host's log has no use for the duration, so it is dropped here.
      stage::util::Log::HostLog(text);
    }
  });
}

void ArdelPlugin::Vibrator(const Array<int64_t>& pattern) {
  PluginBase::OnUi([&] {
    if (Device()) B()->CallStatic(utility_, u"vibrator", {JavaValue(pattern)});
  });
}

void ArdelPlugin::LogAndroidOnly(const String& text) {
  // Needs both an Android device and the print setting, so the numbered steps of
  // PluginSetClockTime stay silent elsewhere.
  if (PluginBase::IsAndroidDevice() && Config::PRINT) stage::util::Log::Info(text);
}

String ArdelPlugin::SavedFileName(const String& file, int64_t timeMillis) {
  return ArdelPluginServices::SavedFileName(file, timeMillis);
}

void ArdelPlugin::DeleteTmpCaptureDirectory() {
  PluginBase::OnUi([] {
    std::error_code error;
    const std::filesystem::path folder(ArdelPluginServices::TmpCaptureFolder().ToUtf8());
    // The error-code forms do not report file system failures by throwing; a folder that cannot be
    // removed is left without notice.
    if (std::filesystem::exists(folder, error)) std::filesystem::remove_all(folder, error);
  });
}

String ArdelPlugin::PluginSaveToSd(const ByteArray& png, const String& file) {
  // Thrown on the caller's thread, before a UI task is made.
  if (png.IsNull()) throw ArgumentNullException("png");
  return PluginBase::OnUi([&]() -> String {
    const String name = SavedFileName(file, java::lang::JSystem::CurrentTimeMillis());
    // The check stands before the device test, so names are checked on every build, even where
    // nothing will be saved.
    io::SafeName::CheckName(name);
    if (!Device()) return String();
    const bool saved = B()->CallStatic(utility_, u"saveToSd", {JavaValue(name), JavaValue(png)}).As<bool>();
    // The caller gets the name with the time worked in, since the one it passed is not the one
    // saved. A default-made string means that nothing was saved.
    return saved ? name : String();
  });
}

}  // namespace ardel::stage::native
