// The desktop's answers to the plugin bridge's Java calls.
#include "platform/plugin/DesktopJavaBridge.h"

#include <SDL.h>
#include <malloc.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cinttypes>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "framework/app/GuiOverlay.h"
#include "framework/app/panel/OverlayFepPanel.h"
#include "framework/app/services/HostServices.h"
#include "framework/base/JSystem.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/services/ArdelPluginServices.h"
#include "framework/io/services/ToastServices.h"
#include "framework/io/storage/DataFolder.h"
#include "framework/io/storage/FileSystem.h"
#include "framework/io/storage/SafeName.h"
#include "framework/plugin/services/EditorWindowServices.h"
#include "framework/plugin/util/StringUtil.h"
#include "platform/plugin/DesktopDialogs.h"
#include "platform/plugin/DesktopFontTexture.h"

namespace ardel::platform {

using stage::native::JavaException;

#if defined(__SANITIZE_THREAD__)
constexpr bool kReuseObjects = false;
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
constexpr bool kReuseObjects = false;
#else
constexpr bool kReuseObjects = true;
#endif
#else
constexpr bool kReuseObjects = true;
#endif

// An object's fields in the order first set. An object is used again once
// no one holds it (Make), with its fields emptied but their room kept.
class DesktopJavaBridge::Fields {
 public:
  JavaValue& operator[](std::string_view name) {
    for (auto& [key, value] : items_) {
      if (key == name) return value;
    }
    return items_.emplace_back(std::string(name), JavaValue()).second;
  }
  const JavaValue* Find(std::string_view name) const {
    for (const auto& [key, value] : items_) {
      if (key == name) return &value;
    }
    return nullptr;
  }
  bool Has(std::string_view name) const { return Find(name) != nullptr; }
  void Clear() { items_.clear(); }

 private:
  std::vector<std::pair<std::string, JavaValue>> items_;
};

struct DesktopJavaBridge::Object : stage::native::JavaObject {
  // One of the bridge's kept kinds (Kinds()), alive as long as the bridge.
  std::string_view kind;
  Fields fields;
};

namespace {

std::shared_ptr<stage::ui::HostServices> Host() { return Service<stage::ui::HostServices>::Get(); }

// The display's dots per inch; 240 where SDL knows none.
float DisplayDpi(float* h, float* v) {
  float d = 0, hd = 0, vd = 0;
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || SDL_GetDisplayDPI(0, &d, &hd, &vd) != 0 || !(d > 0)) {
    *h = *v = 240.0f;
    return 240.0f;
  }
  *h = hd > 0 ? hd : d;
  *v = vd > 0 ? vd : d;
  return d;
}

class EditorWindow : public stage::native::EditorWindowServices {
 public:
  std::optional<std::array<float, 4>> GameViewRect() override {
    SDL_Window* w = SDL_GL_GetCurrentWindow();
    if (!w) return std::nullopt;
    int x = 0, y = 0, width = 0, height = 0;
    SDL_GetWindowPosition(w, &x, &y);
    SDL_GetWindowSize(w, &width, &height);
    return std::array<float, 4>{static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                                static_cast<float>(height)};
  }
};

std::string Utf8(const String& s) { return s.OrEmpty().empty() ? std::string() : s.ToUtf8(); }

}  // namespace

void DesktopJavaBridge::Missing(const std::string& what) {
  throw JavaException("java.lang.NoSuchMethodError: " + what);
}

DesktopJavaBridge::Object& DesktopJavaBridge::Of(const JavaRef& ref) {
  auto* o = dynamic_cast<Object*>(ref.get());
  if (!o) throw JavaException("java.lang.NullPointerException");
  return *o;
}

std::string_view DesktopJavaBridge::Name(const String& name) {
  std::lock_guard<std::mutex> g(lock_);
  const std::u16string& units = name.OrEmpty();
  if (auto it = names_.find(std::u16string_view(units)); it != names_.end()) return it->second;
  return names_.emplace(units, Utf8(name)).first->second;
}

std::string_view DesktopJavaBridge::KindLocked(std::string_view prefix, std::string_view name) {
  scratch_.assign(prefix).append(name);
  if (auto it = kinds_.find(std::string_view(scratch_)); it != kinds_.end()) return *it;
  return *kinds_.insert(scratch_).first;
}

std::shared_ptr<DesktopJavaBridge::Object> DesktopJavaBridge::Make(std::string_view prefix, std::string_view name) {
  std::lock_guard<std::mutex> g(lock_);
  const std::string_view kind = KindLocked(prefix, name);
  ++live_;
  // An object that only the pool still holds is free: no one can reach it
  // again but through the pool (the bridge hands out no weak references).
  // The fence orders its last holder's work before its use again; the
  // ThreadSanitizer does not follow fences, so its build makes every object
  // new.
  for (const std::shared_ptr<Object>& o : pool_) {
    if (!kReuseObjects || o.use_count() != 1) continue;
    std::atomic_thread_fence(std::memory_order_acquire);  // its last holder's writes are done
    o->kind = kind;
    o->fields.Clear();
    return o;
  }
  auto o = std::make_shared<Object>();
  o->kind = kind;
  if (kReuseObjects) pool_.push_back(o);
  return o;
}

void DesktopJavaBridge::Count(std::string_view owner, std::string_view method) {
  std::lock_guard<std::mutex> g(lock_);
  countKey_.assign(owner);
  if (!method.empty()) countKey_.append(1, '.').append(method);
  if (auto it = calls_.find(countKey_); it != calls_.end()) {
    ++it->second;
  } else {
    calls_.emplace(countKey_, 1);
  }
}

int32_t DesktopJavaBridge::Calls(const std::string& member) const {
  std::lock_guard<std::mutex> g(lock_);
  auto it = calls_.find(member);
  return it == calls_.end() ? 0 : it->second;
}

int32_t DesktopJavaBridge::Live() const {
  std::lock_guard<std::mutex> g(lock_);
  return live_;
}

void DesktopJavaBridge::Release(const JavaRef& object) {
  if (!dynamic_cast<Object*>(object.get())) return;
  std::lock_guard<std::mutex> g(lock_);
  --live_;
}

String DesktopJavaBridge::PackageName() { return u"ardel.island"; }

std::pair<String, String> DesktopJavaBridge::SystemLocale() {
  // The messages' locale as the C runtime chooses it: LC_ALL, LC_MESSAGES,
  // then LANG.
  std::string name;
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    if (v && *v) {
      name = v;
      break;
    }
  }
  const std::string base = name.substr(0, name.find_first_of(".@"));
  if (base.empty() || base == "C" || base == "POSIX") return {u"ja", u"JP"};
  const icu::Locale locale = icu::Locale::createCanonical(base.c_str());
  if (locale.isBogus() || std::string(locale.getLanguage()).empty()) return {u"ja", u"JP"};
  return {String::FromUtf8(locale.getLanguage()), String::FromUtf8(locale.getCountry())};
}

String DesktopJavaBridge::SystemTimeZone() {
  if (const char* tz = std::getenv("TZ"); tz && *tz) {
    std::string id = tz[0] == ':' ? tz + 1 : tz;
    const size_t at = id.find("zoneinfo/");
    if (at != std::string::npos) id = id.substr(at + 9);
    return String::FromUtf8(id);
  }
  std::error_code error;
  const std::filesystem::path target = std::filesystem::read_symlink("/etc/localtime", error);
  if (!error) {
    const std::string t = target.string();
    const size_t at = t.find("zoneinfo/");
    if (at != std::string::npos) return String::FromUtf8(t.substr(at + 9));
  }
  std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::detectHostTimeZone());
  icu::UnicodeString id;
  if (zone) zone->getID(id);
  std::string utf8;
  id.toUTF8String(utf8);
  return utf8.empty() ? String(u"GMT") : String::FromUtf8(utf8);
}

int32_t DesktopJavaBridge::RawOffset(const String& id) {
  const std::string utf8 = Utf8(id);
  std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(utf8)));
  return zone ? zone->getRawOffset() : 0;
}

DesktopNotifications& DesktopJavaBridge::Notifications() {
  std::lock_guard<std::mutex> g(lock_);
  if (!notifications_) notifications_ = std::make_unique<DesktopNotifications>();
  return *notifications_;
}

DesktopSqlStore& DesktopJavaBridge::Sql() {
  std::lock_guard<std::mutex> g(lock_);
  if (!sql_) sql_ = std::make_unique<DesktopSqlStore>(stage::io::DataFolder::Path() / "plugin" / "local.db");
  return *sql_;
}

std::filesystem::path DesktopJavaBridge::PreferenceFolder() {
  return stage::io::DataFolder::Path() / "plugin" / "preferences";
}

namespace {

// A key's file name: its UTF-8 bytes in hexadecimal, so that any key is one
// plain name.
std::string KeyFile(const String& key) {
  static const char digits[] = "0123456789abcdef";
  std::string name;
  for (unsigned char c : key.ToUtf8()) name += {digits[c >> 4], digits[c & 15]};
  return name.empty() ? std::string("_") : name;
}

// The key back from its file name; none for a name that is not one.
std::optional<String> FileKey(const std::string& name) {
  if (name == "_") return String::Empty();
  if (name.empty() || name.size() % 2) return std::nullopt;
  std::string bytes;
  for (size_t i = 0; i < name.size(); i += 2) {
    const int hi = std::isxdigit(static_cast<unsigned char>(name[i])) ? std::stoi(name.substr(i, 1), nullptr, 16) : -1;
    const int lo =
        std::isxdigit(static_cast<unsigned char>(name[i + 1])) ? std::stoi(name.substr(i + 1, 1), nullptr, 16) : -1;
    if (hi < 0 || lo < 0) return std::nullopt;
    bytes += static_cast<char>(hi * 16 + lo);
  }
  return String::FromUtf8(bytes);
}

}  // namespace

DesktopJavaBridge::JavaRef DesktopJavaBridge::FindClass(const String& name) {
  static const char* const known[] = {"ardel.android.plugin.Config",
                                      "ardel.android.plugin.Utility",
                                      "android.os.Build$VERSION",
                                      "android.os.Build",
                                      "android.os.Process",
                                      "android.opengl.GLES20",
                                      "android.util.DisplayMetrics",
                                      "java.util.Locale",
                                      "java.util.TimeZone",
                                      "java.lang.Runtime",
                                      "ardel.stage.player.StagePlayer",
                                      "ardel.android.plugin.ad.AdMobView",
                                      "ardel.android.plugin.ad.Interstitial",
                                      "android.content.Intent",
                                      "android.support.v4.content.IntentCompat",
                                      "android.support.v4.content.FileProvider",
                                      "android.net.Uri",
                                      "org.chromium.customtabsclient.shared.CustomTabsHelper"};
  const std::string_view n = Name(name);
  if (std::find(std::begin(known), std::end(known), n) == std::end(known)) {
    throw JavaException("java.lang.ClassNotFoundException: " + std::string(n));
  }
  Count(n, {});
  return Make("class:", n);
}

DesktopJavaBridge::JavaRef DesktopJavaBridge::New(const String& name, const JavaArgs& args) {
  (void)args;
  const std::string_view n = Name(name);
  if (n != "android.util.DisplayMetrics" && n != "android.graphics.Point" && n != "android.content.Intent" &&
      n != "java.io.File" && n != "androidx.browser.customtabs.CustomTabsIntent$Builder") {
    throw JavaException("java.lang.ClassNotFoundException: " + std::string(n));
  }
  Count(n, "<init>");
  auto made = Make(n);
  // An intent keeps its action; a file its path.
  if (n == "android.content.Intent" && !args.empty()) made->fields["action"] = args[0].As<String>();
  if (n == "java.io.File") {
    if (args.empty()) Missing(std::string(n) + ".<init> (arguments)");
    made->fields["path"] = args[0].As<String>();
  }
  return made;
}

DesktopJavaBridge::JavaValue DesktopJavaBridge::CallStatic(const JavaRef& cls, const String& method,
                                                           const JavaArgs& args) {
  // Asked every frame (the scale ratio), so the call's name is put together
  // only for an error; the count builds its key in a kept buffer.
  const std::string_view kind = Of(cls).kind;
  const std::string_view m = Name(method);
  const std::string_view owner = kind.substr(6);
  const auto member = [&] { return std::string(owner) + "." + std::string(m); };
  auto arg = [&args, &member](size_t i) -> const JavaValue& {
    if (i >= args.size()) Missing(member() + " (arguments)");
    return args[i];
  };
  if (kind == "class:ardel.android.plugin.Config") {
    if (m == "init") {
      arg(0).As<int32_t>(), arg(1).As<bool>();
      Count(owner, m);
      return {};
    }
    if (m == "finish") {
      Count(owner, m);
      return {};
    }
  }
  if (kind == "class:ardel.android.plugin.Utility") {
    Count(owner, m);
    if (m == "setParam") {
      std::lock_guard<std::mutex> g(lock_);
      params_[arg(0).As<String>()] = arg(1).As<String>();
      return {};
    }
    if (m == "putPreference") {
      const ByteArray data = arg(1).As<ByteArray>();
      auto fs = stage::io::FileSystem::Instance();
      fs->CreateFolders(PreferenceFolder());
      fs->ReplaceFile(PreferenceFolder() / KeyFile(arg(0).As<String>()), data.IsNull() ? ByteArray(0) : data);
      return {};
    }
    if (m == "existPreference") {
      std::error_code error;
      return std::filesystem::is_regular_file(PreferenceFolder() / KeyFile(arg(0).As<String>()), error);
    }
    if (m == "getPreference") {
      const std::filesystem::path file = PreferenceFolder() / KeyFile(arg(0).As<String>());
      std::error_code error;
      if (!std::filesystem::is_regular_file(file, error)) return ByteArray();
      return stage::io::FileSystem::Instance()->ReadFile(file);
    }
    if (m == "removePreference") {
      std::error_code error;
      std::filesystem::remove(PreferenceFolder() / KeyFile(arg(0).As<String>()), error);
      return {};
    }
    if (m == "getPreferenceKeys") {
      std::vector<String> keys;
      std::error_code error;
      for (const auto& e : std::filesystem::directory_iterator(PreferenceFolder(), error)) {
        if (!e.is_regular_file()) continue;
        if (auto key = FileKey(e.path().filename().string())) keys.push_back(*key);
      }
      std::sort(keys.begin(), keys.end(), [](const String& a, const String& b) { return a.OrEmpty() < b.OrEmpty(); });
      return stage::native::util::StringUtil::GetString(Array<String>::FromVector(keys));
    }
    if (m == "fileExists") {
      std::error_code error;
      const String path = arg(0).As<String>();
      return !path.IsNullOrEmpty() && std::filesystem::is_regular_file(std::filesystem::path(path.ToUtf8()), error);
    }
    if (m == "saveToSd") {
      // The shared storage: the data folder's "pictures", as off the device.
      const String name = arg(0).As<String>();
      const ByteArray data = arg(1).As<ByteArray>();
      stage::io::SafeName::CheckName(name);
      const std::filesystem::path dir(stage::native::ArdelPluginServices::PicturesFolder().ToUtf8());
      stage::io::FileSystem::Instance()->CreateFolders(dir);
      stage::io::FileSystem::Instance()->ReplaceFile(dir / name.ToUtf8(), data.IsNull() ? ByteArray(0) : data);
      return true;
    }
    if (m == "readFile") {
      const String path = arg(0).As<String>();
      std::error_code error;
      if (path.IsNullOrEmpty() || !std::filesystem::is_regular_file(std::filesystem::path(path.ToUtf8()), error)) {
        throw JavaException("java.io.FileNotFoundException: " + Utf8(path));
      }
      return stage::io::FileSystem::Instance()->ReadFile(std::filesystem::path(path.ToUtf8()));
    }
    if (m == "setClockTime") {
      const int64_t time = arg(0).As<int64_t>();
      arg(1).As<int32_t>();
      std::lock_guard<std::mutex> g(lock_);
      clockSet_ = true, clockTime_ = time, clockSetAt_ = std::chrono::steady_clock::now();
      return {};
    }
    if (m == "getClockTime") {
      std::lock_guard<std::mutex> g(lock_);
      if (!clockSet_) return java::lang::JSystem::CurrentTimeMillis();
      const auto run = std::chrono::steady_clock::now() - clockSetAt_;
      return clockTime_ + std::chrono::duration_cast<std::chrono::milliseconds>(run).count();
    }
    // The machine's battery as SDL reads it (none, as on a desktop without
    // one: not charging, level 0).
    if (m == "getBatteryInfo") {
      const std::array<int32_t, 2> info = Host()->BatteryInfo();
      return Array<int32_t>{info[0], info[1]};
    }
    if (m == "showToast") {
      const String text = arg(0).As<String>();
      arg(1).As<int32_t>();
      Service<stage::native::ToastServices>::Get()->Show(text);
      return {};
    }
    if (m == "vibrator") {
      const Array<int64_t> pattern = arg(0).As<Array<int64_t>>();
      int64_t on = 0;
      for (int32_t i = 1; !pattern.IsNull() && i < pattern.Length(); i += 2) on += std::max<int64_t>(pattern[i], 0);
      if (on > 0) Host()->Vibrate(on);
      return {};
    }
    // The desktop program starts with no intent and hands no result back;
    // no other application is installed beside it, it has no referrer nor
    // advertising id, and every permission is granted.
    if (m == "hasIntent") return false;
    if (m == "setEmptyIntent" || m == "showDetailsSettings" || m == "launchSetting" || m == "startAdvertisingId") {
      return {};
    }
    if (m == "setResult") {
      arg(0).As<int32_t>(), arg(1).As<String>();
      return {};
    }
    if (m == "launchApplication") {
      arg(0).As<String>(), arg(1).As<String>();
      return false;
    }
    if (m == "makeFontTexture") {
      return DesktopFontTexture::Make(arg(0).As<String>(), arg(1).As<int32_t>(), arg(2).As<int32_t>(), 0);
    }
    if (m == "makeFontTextureBold") {
      arg(4).As<int32_t>();  // the outline is always round here
      return DesktopFontTexture::Make(arg(0).As<String>(), arg(1).As<int32_t>(), arg(2).As<int32_t>(),
                                      arg(3).As<int32_t>());
    }
    if (m == "getFontTextureSize") return DesktopFontTexture::Size(arg(0).As<String>(), arg(1).As<int32_t>());
    if (m == "showDialog") {
      return DesktopDialogs::ShowDialog(arg(0).As<int32_t>(), arg(1).As<String>(), arg(2).As<String>(),
                                        arg(3).As<String>());
    }
    // The blocking entries are the program's text entry overlay, held in
    // the host's modal turns until the player closes it.
    if (m == "imeOnBlock") {
      const String text = arg(0).As<String>();
      arg(1).As<int32_t>();
      return stage::ui::OverlayFepPanelServices::WaitForLine(text, arg(2).As<int32_t>());
    }
    if (m == "showInputPanel") {
      const auto answer = stage::ui::OverlayFepPanelServices::WaitForInput(arg(0).As<String>(), arg(1).As<String>(),
                                                                           arg(2).As<int32_t>(), arg(3).As<String>(),
                                                                           arg(4).As<String>(), arg(5).As<int32_t>());
      return stage::native::util::StringUtil::GetString(Array<String>{answer[0], answer[1]});
    }
    if (m == "startInputPanel") {
      stage::ui::GuiOverlay::Instance().StartGUI_Input(arg(0).As<String>(), arg(1).As<String>(), arg(2).As<int32_t>(),
                                                       arg(3).As<String>(), arg(4).As<String>());
      return {};
    }
    if (m == "isInputPanelFinish") return stage::ui::GuiOverlay::Instance().IsEndGUI();
    if (m == "getInputPanelResult") {
      stage::ui::GuiOverlay& gui = stage::ui::GuiOverlay::Instance();
      const String text = gui.GetGUI_InputText();
      return stage::native::util::StringUtil::GetString(
          Array<String>{gui.GetGUI_Result() == 1 ? text : String(), text});
    }
    // Notifications: the desktop's notification service (DesktopNotifications).
    // A desktop has no push service, no data coming with a notification and
    // no filter: the plugin's answers without them.
    if (m == "sendNotification") {
      const int64_t moment = arg(0).As<int64_t>();
      const String text = arg(1).As<String>();
      arg(2).As<String>();
      Notifications().Send(moment, java::lang::JSystem::CurrentTimeMillis(), text);
      return {};
    }
    if (m == "cancelNotifications") {
      const bool shown = arg(0).As<bool>(), waiting = arg(1).As<bool>();
      Notifications().Cancel(shown, waiting);
      return {};
    }
    if (m == "setGCMRegistrationId" || m == "removeNotificationData" || m == "setNotificationFilter" ||
        m == "setNotificationBackground") {
      return {};
    }
    if (m == "getGCMRegistrationId") return String();
    if (m == "checkPlayServices") return false;
    if (m == "getNotificationData") return Array<String>(0);
    if (m == "getNotificationFilter") return int32_t{0};
    // The program's command line after its name.
    if (m == "getLaunchArguments") {
      const String text = Host()->LaunchArguments();
      return text.IsNull() ? String::Empty() : text;
    }
    if (m == "closeZarirOriv") return false;  // no companion app to close
    if (m == "isInstalledApplication") {
      arg(0).As<String>();
      return false;
    }
    if (m == "installedApplicationList") return String::Empty();
    if (m == "getInstallReferrer") return String();
    if (m == "checkAdvertisingId") return int32_t{1};  // the fetch has ended, without an id
    if (m == "getAdvertisingId") return String::Empty();
    if (m == "requestPermission") {
      arg(0).As<String>();
      return {};
    }
    if (m == "hasPermission") {
      arg(0).As<String>();
      return true;
    }
    if (m == "checkPermissionConfirmAfter") {
      arg(0).As<String>();
      return false;
    }
    if (m == "InsertSQL") {
      Sql().Insert(arg(0).As<String>(), arg(1).As<ByteArray>());
      return {};
    }
    if (m == "UpdateSQL") {
      Sql().Update(arg(0).As<String>(), arg(1).As<ByteArray>(), arg(2).As<String>(), arg(3).As<Array<String>>());
      return {};
    }
    if (m == "DeleteSQL") {
      Sql().Delete(arg(0).As<String>(), arg(1).As<String>(), arg(2).As<Array<String>>());
      return {};
    }
    if (m == "SelectSQL") return Sql().Select(arg(0).As<String>(), arg(1).As<String>(), arg(2).As<String>());
    if (m == "getParam") {
      std::lock_guard<std::mutex> g(lock_);
      auto it = params_.find(arg(0).As<String>());
      return it == params_.end() ? String::Empty() : it->second;
    }
    // A desktop window has no system bars.
    if (m == "getSystemBarHeight" || m == "getStatusBarHeight" || m == "getStatusBarPosition") return int32_t{0};
    if (m == "fullscreen") {
      arg(0).As<bool>();  // the host window's flag is set by the caller
      return {};
    }
    if (m == "getAppWidth") return Host()->ScreenWidth();
    if (m == "getAppHeight") return Host()->ScreenHeight();
    if (m == "getScaleRatio") {
      const int32_t w = std::max(1, arg(0).As<int32_t>()), h = std::max(1, arg(1).As<int32_t>());
      const int32_t extra = arg(2).As<int32_t>(), ad = arg(3).As<int32_t>();
      const float aw = static_cast<float>(std::max(1, Host()->ScreenWidth() + extra));
      const float ah = static_cast<float>(std::max(1, Host()->ScreenHeight() + ad));
      return std::min(aw * 100.0f / static_cast<float>(w), ah * 100.0f / static_cast<float>(h));
    }
    if (m == "isTablet") return false;
    if (m == "getPackageName") return PackageName();
  }
  // Ads are off on this desktop: no banner (its height is 0) and no
  // interstitial.
  if (kind == "class:ardel.android.plugin.ad.AdMobView") {
    Count(owner, m);
    if (m == "createAdMobView") {
      arg(0).As<int32_t>(), arg(1).As<String>(), arg(2).As<bool>(), arg(3).As<int32_t>();
      return JavaRef();
    }
    if (m == "removeAdMobView") return {};
  }
  if (kind == "class:ardel.android.plugin.ad.Interstitial" && m == "startInterstitialAd") {
    Count(owner, m);
    arg(0).As<String>();
    return JavaRef();
  }
  // A picture's content address: the provider's authority and the file's path.
  if (kind == "class:android.support.v4.content.FileProvider" && m == "getUriForFile") {
    Count(owner, m);
    Of(arg(0).As<JavaRef>());
    const String authority = arg(1).As<String>();
    const String path = Of(arg(2).As<JavaRef>()).fields["path"].As<String>();
    auto uri = Make("android.net.Uri");
    uri->fields["address"] = u"content://" + authority + u"/" + path.OrEmpty();
    return JavaRef(uri);
  }
  if (kind == "class:android.net.Uri" && m == "parse") {
    Count(owner, m);
    auto uri = Make("android.net.Uri");
    uri->fields["address"] = arg(0).As<String>();
    return JavaRef(uri);
  }
  // The browser the custom tab opens in: the desktop's opener.
  if (kind == "class:org.chromium.customtabsclient.shared.CustomTabsHelper" && m == "getPackageNameToUse") {
    Count(owner, m);
    Of(arg(0).As<JavaRef>());
    return String(u"xdg-open");
  }
  if (kind == "class:java.util.Locale" && m == "getDefault") {
    Count(owner, m);
    auto o = Make("java.util.Locale");
    const auto [language, country] = SystemLocale();
    o->fields["language"] = language;
    o->fields["country"] = country;
    return JavaRef(o);
  }
  if (kind == "class:java.util.TimeZone" && (m == "getDefault" || m == "getTimeZone")) {
    Count(owner, m);
    auto o = Make("java.util.TimeZone");
    const String id = m == "getDefault" ? SystemTimeZone() : arg(0).As<String>();
    o->fields["id"] = id;
    o->fields["rawOffset"] = RawOffset(id);
    return JavaRef(o);
  }
  if (kind == "class:java.lang.Runtime" && m == "getRuntime") {
    Count(owner, m);
    return JavaRef(Make("java.lang.Runtime"));
  }
  if (kind == "class:android.os.Process" && m == "myUserHandle") {
    Count(owner, m);
    return JavaRef(Make("android.os.UserHandle"));
  }
  if (kind == "class:android.opengl.GLES20" && m == "glGetString") {
    Count(owner, m);
    return String(u"GL_OES_depth24 GL_OES_packed_depth_stencil");
  }
  Missing(member());
}

std::optional<std::filesystem::path> DesktopJavaBridge::SharedPicture(Object& chooser) {
  const JavaValue* action = chooser.fields.Find("action");
  if (!action || action->As<String>().OrEmpty() != u"android.intent.action.CHOOSER") return std::nullopt;
  const JavaValue* initial = chooser.fields.Find("extra:android.intent.extra.EXTRA_INITIAL_INTENTS");
  if (!initial || initial->IsNull()) return std::nullopt;
  auto* send = dynamic_cast<Object*>(initial->As<JavaRef>().get());
  const JavaValue* stream = send ? send->fields.Find("extra:android.intent.extra.STREAM") : nullptr;
  if (!stream || stream->IsNull()) return std::nullopt;
  auto* uri = dynamic_cast<Object*>(stream->As<JavaRef>().get());
  const JavaValue* address = uri ? uri->fields.Find("address") : nullptr;
  if (!address) return std::nullopt;
  // content://<authority>/<path>, the path as the file was given.
  const String text = address->As<String>();
  const std::u16string& a = text.OrEmpty();
  const std::u16string scheme = u"content://";
  if (a.rfind(scheme, 0) != 0) return std::nullopt;
  const size_t slash = a.find(u'/', scheme.size());
  if (slash == std::u16string::npos || slash + 1 >= a.size()) return std::nullopt;
  const std::filesystem::path file(String(a.substr(slash + 1)).ToUtf8());
  if (!file.is_absolute() || !file.has_parent_path()) return std::nullopt;
  return file;
}

DesktopJavaBridge::JavaValue DesktopJavaBridge::Call(const JavaRef& object, const String& method,
                                                     const JavaArgs& args) {
  Object& o = Of(object);
  const std::string_view m = Name(method);
  const auto member = [&] { return std::string(o.kind) + "." + std::string(m); };
  Count(o.kind, m);
  if (o.kind == "java.util.Locale") {
    if (m == "getLanguage") return o.fields["language"];
    if (m == "getCountry") return o.fields["country"];
  }
  if (o.kind == "java.util.TimeZone") {
    if (m == "getID") return o.fields["id"];
    if (m == "getRawOffset") return o.fields["rawOffset"];
  }
  if (o.kind == "java.lang.Runtime" && (m == "freeMemory" || m == "totalMemory")) {
    struct mallinfo2 mi = mallinfo2();
    auto size = static_cast<int64_t>(mi.arena + mi.hblkhd);
    auto used = std::min(size, static_cast<int64_t>(mi.uordblks + mi.hblkhd));
    if (size == 0) {
      // An allocator that keeps no such count (a sanitizer's): the
      // process's resident pages stand for the heap, none of it free.
      int64_t pages = 0, resident = 0;
      if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%" SCNd64 " %" SCNd64, &pages, &resident) != 2) resident = 0;
        std::fclose(f);
      }
      size = used = resident * static_cast<int64_t>(sysconf(_SC_PAGESIZE));
    }
    return m == "freeMemory" ? size - used : size;
  }
  if (o.kind == "android.app.Activity") {
    if (m == "getApplicationContext") return JavaRef(Make("android.content.Context"));
    if (m == "getWindowManager") return JavaRef(Make("android.view.WindowManager"));
    if (m == "getPackageManager") return JavaRef(Make("android.content.pm.PackageManager"));
    if (m == "startActivity") {
      Object& intent = Of(args.empty() ? JavaRef() : args[0].As<JavaRef>());
      // A picture shared: the desktop shows it in its folder (the system's
      // file browser), from where the player hands it on.
      if (const std::optional<std::filesystem::path> picture = SharedPicture(intent)) {
        const String folder = String::FromUtf8(picture->parent_path().string());
        const bool opened = Host()->OpenFolder(folder);
        stage::util::Log::Print(String(opened ? u"[Intent] the shared picture's folder is opened: "
                                              : u"[Intent] the shared picture's folder could not be opened: ") +
                                folder);
        return {};
      }
      // No application of this desktop answers another intent: a text
      // shared, or a screen of another application, starts nothing.
      stage::util::Log::Print(
          u"[Intent] no application on this desktop answers " +
          (intent.fields.Has("action") ? intent.fields["action"].As<String>() : String(u"the intent")));
      return {};
    }
  }
  if (o.kind == "android.content.Context" && m == "getPackageName") return PackageName();
  // No other application is installed beside the program.
  if (o.kind == "android.content.pm.PackageManager" && m == "queryIntentActivities") {
    Of(args.empty() ? JavaRef() : args[0].As<JavaRef>());
    return JavaRef(Make("java.util.List"));
  }
  if (o.kind == "java.util.List" && m == "size") return int32_t{0};
  if (o.kind == "android.content.Intent") {
    auto text = [&](size_t i) {
      if (i >= args.size()) Missing(member() + " (arguments)");
      return args[i].As<String>();
    };
    if (m == "setAction") return o.fields["action"] = text(0), JavaValue();
    if (m == "setType") return o.fields["type"] = text(0), JavaValue();
    if (m == "setPackage") return o.fields["package"] = text(0), JavaValue();
    if (m == "setClassName") {
      o.fields["package"] = text(0);
      o.fields["class"] = text(1);
      return {};
    }
    if (m == "setFlags" || m == "addFlags") {
      if (args.empty()) Missing(member() + " (arguments)");
      const int32_t before = o.fields.Has("flags") ? o.fields["flags"].As<int32_t>() : 0;
      o.fields["flags"] = m == "setFlags" ? args[0].As<int32_t>() : before | args[0].As<int32_t>();
      return {};
    }
    if (m == "putExtra") {
      if (args.size() < 2) Missing(member() + " (arguments)");
      o.fields["extra:" + args[0].As<String>().ToUtf8()] = args[1];
      return {};
    }
    // The static createChooser, reached through an intent: a chooser intent
    // around the given one.
    if (m == "createChooser") {
      if (args.size() < 2) Missing(member() + " (arguments)");
      Of(args[0].As<JavaRef>());
      auto chooser = Make("android.content.Intent");
      chooser->fields["action"] = String(u"android.intent.action.CHOOSER");
      chooser->fields["extra:android.intent.extra.TITLE"] = args[1];
      return JavaRef(chooser);
    }
  }
  // The custom tab: its builder and the built intent, which opens an
  // address through the host's opener.
  if (o.kind == "androidx.browser.customtabs.CustomTabsIntent$Builder") {
    if (m == "setShowTitle") {
      if (args.empty()) Missing(member() + " (arguments)");
      args[0].As<bool>();
      return JavaRef(Make(o.kind));
    }
    if (m == "build") {
      auto tab = Make("androidx.browser.customtabs.CustomTabsIntent");
      tab->fields["intent"] = JavaRef(Make("android.content.Intent"));
      return JavaRef(tab);
    }
  }
  if (o.kind == "androidx.browser.customtabs.CustomTabsIntent" && m == "launchUrl") {
    if (args.size() < 2) Missing(member() + " (arguments)");
    Of(args[0].As<JavaRef>());
    const String address = Of(args[1].As<JavaRef>()).fields["address"].As<String>();
    Host()->OpenUrl(address);
    return {};
  }
  if (o.kind == "android.content.Context" && m == "getSystemService") return JavaRef(Make("android.os.UserManager"));
  if (o.kind == "android.os.UserManager" && m == "getSerialNumberForUser") {
    Of(args.empty() ? JavaRef() : args[0].As<JavaRef>());
    return int64_t{0};  // the desktop user is the owner
  }
  if (o.kind == "android.view.WindowManager" && m == "getDefaultDisplay") return JavaRef(Make("android.view.Display"));
  if (o.kind == "android.view.Display" && (m == "getMetrics" || m == "getRealSize")) {
    Object& target = Of(args.empty() ? JavaRef() : args[0].As<JavaRef>());
    const int32_t w = Host()->ScreenWidth(), h = Host()->ScreenHeight();
    if (m == "getRealSize") {
      target.fields["x"] = w;
      target.fields["y"] = h;
      return {};
    }
    float hd = 0, vd = 0;
    const float dpi = DisplayDpi(&hd, &vd);
    target.fields["density"] = dpi / 160.0f;
    target.fields["densityDpi"] = static_cast<int32_t>(dpi + 0.5f);
    target.fields["widthPixels"] = w;
    target.fields["heightPixels"] = h;
    target.fields["scaledDensity"] = dpi / 160.0f;
    target.fields["xdpi"] = hd;
    target.fields["ydpi"] = vd;
    return {};
  }
  Missing(member());
}

DesktopJavaBridge::JavaValue DesktopJavaBridge::GetStatic(const JavaRef& cls, const String& field) {
  const std::string_view kind = Of(cls).kind;
  const std::string_view f = Name(field);
  Count(kind.substr(6), f);
  if (kind == "class:android.os.Build$VERSION") {
    if (f == "SDK_INT") return int32_t{21};
    if (f == "RELEASE") return String(u"5.0");
  }
  if (kind == "class:android.os.Build" && f == "MODEL") return Host()->DeviceModel();
  if (kind == "class:ardel.android.plugin.Config" && f == "CLOCK_RECEIVER_ENABLE") {
    std::lock_guard<std::mutex> g(lock_);
    return clockReceiver_;
  }
  if (kind == "class:ardel.stage.player.StagePlayer" && f == "currentActivity")
    return JavaRef(Make("android.app.Activity"));
  if (kind == "class:android.opengl.GLES20" && f == "GL_EXTENSIONS") return int32_t{0x1F03};
  if (kind == "class:android.content.Intent") {
    if (f == "ACTION_MAIN") return String(u"android.intent.action.MAIN");
    if (f == "FLAG_ACTIVITY_NEW_TASK") return int32_t{0x10000000};
    if (f == "FLAG_GRANT_READ_URI_PERMISSION") return int32_t{0x1};
  }
  if (kind == "class:android.support.v4.content.IntentCompat" && f == "FLAG_ACTIVITY_CLEAR_TASK") {
    return int32_t{0x8000};
  }
  Missing(std::string(kind.substr(6)) + "." + std::string(f));
}

void DesktopJavaBridge::SetStatic(const JavaRef& cls, const String& field, const JavaValue& value) {
  const std::string_view kind = Of(cls).kind;
  const std::string_view f = Name(field);
  if (kind == "class:ardel.android.plugin.Config" && f == "CLOCK_RECEIVER_ENABLE") {
    Count(kind.substr(6), f);
    std::lock_guard<std::mutex> g(lock_);
    clockReceiver_ = value.As<bool>();
    return;
  }
  Missing(std::string(kind.substr(6)) + "." + std::string(f));
}

DesktopJavaBridge::JavaValue DesktopJavaBridge::Get(const JavaRef& object, const String& field) {
  Object& o = Of(object);
  const std::string_view f = Name(field);
  Count(o.kind, f);
  if (o.kind == "android.content.Context" && f == "USER_SERVICE") return String(u"user");
  const JavaValue* value = o.fields.Find(f);
  if (!value) throw JavaException("java.lang.NoSuchFieldError: " + std::string(o.kind) + "." + std::string(f));
  return *value;
}

void InstallDesktopPlugin() {
  Service<stage::native::JavaBridgeServices>::Install(std::make_shared<DesktopJavaBridge>());
  Service<stage::native::EditorWindowServices>::Install(std::make_shared<EditorWindow>());
}

void RemoveDesktopPlugin() {
  Service<stage::native::EditorWindowServices>::Install(nullptr);
  Service<stage::native::JavaBridgeServices>::Install(nullptr);
}

}  // namespace ardel::platform
