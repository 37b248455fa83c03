// ardel.android.plugin.Utility: the local SQL store (DesktopSqlStore), the
// named parameters, the preference store (one file per key, its name the
// key's UTF-8 bytes in hexadecimal, in "plugin/preferences" of the data
// folder), files, the clock, the battery, notifications, the launch
// arguments, toasts, vibration, font textures, the message dialog and the
// blocking text entries, the start intent, other applications,
// permissions, the bars, full screen and the application's size, scale and
// package name. Every call to it counts, a method it does not have too.
#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "framework/app/GuiOverlay.h"
#include "framework/app/panel/OverlayFepPanel.h"
#include "framework/base/JSystem.h"
#include "framework/io/services/ArdelPluginServices.h"
#include "framework/io/services/ToastServices.h"
#include "framework/io/storage/DataFolder.h"
#include "framework/io/storage/FileSystem.h"
#include "framework/io/storage/SafeName.h"
#include "framework/plugin/util/StringUtil.h"
#include "platform/plugin/DesktopDialogs.h"
#include "platform/plugin/DesktopFontTexture.h"
#include "platform/plugin/java/JavaClass.h"

namespace ardel::platform::javaclass {

namespace {

using stage::native::JavaException;

std::filesystem::path PreferenceFolder() { return stage::io::DataFolder::Path() / "plugin" / "preferences"; }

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

const Entry kUtilityStatics[] = {
    {"setParam",
     [](const Call& c) -> JavaValue {
       auto g = c.Lock();
       c.State().params[c.Arg(0).As<String>()] = c.Arg(1).As<String>();
       return {};
     }},
    {"putPreference",
     [](const Call& c) -> JavaValue {
       const ByteArray data = c.Arg(1).As<ByteArray>();
       auto fs = stage::io::FileSystem::Instance();
       fs->CreateFolders(PreferenceFolder());
       fs->ReplaceFile(PreferenceFolder() / KeyFile(c.Arg(0).As<String>()), data.IsNull() ? ByteArray(0) : data);
       return {};
     }},
    {"existPreference",
     [](const Call& c) -> JavaValue {
       std::error_code error;
       return std::filesystem::is_regular_file(PreferenceFolder() / KeyFile(c.Arg(0).As<String>()), error);
     }},
    {"getPreference",
     [](const Call& c) -> JavaValue {
       const std::filesystem::path file = PreferenceFolder() / KeyFile(c.Arg(0).As<String>());
       std::error_code error;
       if (!std::filesystem::is_regular_file(file, error)) return ByteArray();
       return stage::io::FileSystem::Instance()->ReadFile(file);
     }},
    {"removePreference",
     [](const Call& c) -> JavaValue {
       std::error_code error;
       std::filesystem::remove(PreferenceFolder() / KeyFile(c.Arg(0).As<String>()), error);
       return {};
     }},
    {"getPreferenceKeys",
     [](const Call&) -> JavaValue {
       std::vector<String> keys;
       std::error_code error;
       for (const auto& e : std::filesystem::directory_iterator(PreferenceFolder(), error)) {
         if (!e.is_regular_file()) continue;
         if (auto key = FileKey(e.path().filename().string())) keys.push_back(*key);
       }
       std::sort(keys.begin(), keys.end(), [](const String& a, const String& b) { return a.OrEmpty() < b.OrEmpty(); });
       return stage::native::util::StringUtil::GetString(Array<String>::FromVector(keys));
     }},
    {"fileExists",
     [](const Call& c) -> JavaValue {
       std::error_code error;
       const String path = c.Arg(0).As<String>();
       return !path.IsNullOrEmpty() && std::filesystem::is_regular_file(std::filesystem::path(path.ToUtf8()), error);
     }},
    {"saveToSd",
     [](const Call& c) -> JavaValue {
       // The shared storage: the data folder's "pictures", as off the device.
       const String name = c.Arg(0).As<String>();
       const ByteArray data = c.Arg(1).As<ByteArray>();
       stage::io::SafeName::CheckName(name);
       const std::filesystem::path dir(stage::native::ArdelPluginServices::PicturesFolder().ToUtf8());
       stage::io::FileSystem::Instance()->CreateFolders(dir);
       stage::io::FileSystem::Instance()->ReplaceFile(dir / name.ToUtf8(), data.IsNull() ? ByteArray(0) : data);
       return true;
     }},
    {"readFile",
     [](const Call& c) -> JavaValue {
       const String path = c.Arg(0).As<String>();
       std::error_code error;
       if (path.IsNullOrEmpty() || !std::filesystem::is_regular_file(std::filesystem::path(path.ToUtf8()), error)) {
         throw JavaException("java.io.FileNotFoundException: " + Utf8(path));
       }
       return stage::io::FileSystem::Instance()->ReadFile(std::filesystem::path(path.ToUtf8()));
     }},
    {"setClockTime",
     [](const Call& c) -> JavaValue {
       const int64_t time = c.Arg(0).As<int64_t>();
       c.Arg(1).As<int32_t>();
       auto g = c.Lock();
       c.State().clockSet = true, c.State().clockTime = time, c.State().clockSetAt = std::chrono::steady_clock::now();
       return {};
     }},
    {"getClockTime",
     [](const Call& c) -> JavaValue {
       auto g = c.Lock();
       if (!c.State().clockSet) return java::lang::JSystem::CurrentTimeMillis();
       const auto run = std::chrono::steady_clock::now() - c.State().clockSetAt;
       return c.State().clockTime + std::chrono::duration_cast<std::chrono::milliseconds>(run).count();
     }},
    // The machine's battery as SDL reads it (none, as on a desktop without
    // one: not charging, level 0).
    {"getBatteryInfo",
     [](const Call&) -> JavaValue {
       const std::array<int32_t, 2> info = Host()->BatteryInfo();
       return Array<int32_t>{info[0], info[1]};
     }},
    {"showToast",
     [](const Call& c) -> JavaValue {
       const String text = c.Arg(0).As<String>();
       c.Arg(1).As<int32_t>();
       Service<stage::native::ToastServices>::Get()->Show(text);
       return {};
     }},
    {"vibrator",
     [](const Call& c) -> JavaValue {
       const Array<int64_t> pattern = c.Arg(0).As<Array<int64_t>>();
       int64_t on = 0;
       for (int32_t i = 1; !pattern.IsNull() && i < pattern.Length(); i += 2) on += std::max<int64_t>(pattern[i], 0);
       if (on > 0) Host()->Vibrate(on);
       return {};
     }},
    // The desktop program starts with no intent and hands no result back;
    // no other application is installed beside it, it has no referrer nor
    // advertising id, and every permission is granted.
    {"hasIntent", [](const Call&) -> JavaValue { return false; }},
    {"setEmptyIntent", [](const Call&) -> JavaValue { return {}; }},
    {"showDetailsSettings", [](const Call&) -> JavaValue { return {}; }},
    {"launchSetting", [](const Call&) -> JavaValue { return {}; }},
    {"startAdvertisingId", [](const Call&) -> JavaValue { return {}; }},
    {"setResult",
     [](const Call& c) -> JavaValue {
       c.Arg(0).As<int32_t>(), c.Arg(1).As<String>();
       return {};
     }},
    {"launchApplication",
     [](const Call& c) -> JavaValue {
       c.Arg(0).As<String>(), c.Arg(1).As<String>();
       return false;
     }},
    {"makeFontTexture",
     [](const Call& c) -> JavaValue {
       return DesktopFontTexture::Make(c.Arg(0).As<String>(), c.Arg(1).As<int32_t>(), c.Arg(2).As<int32_t>(), 0);
     }},
    {"makeFontTextureBold",
     [](const Call& c) -> JavaValue {
       c.Arg(4).As<int32_t>();  // the outline is always round here
       return DesktopFontTexture::Make(c.Arg(0).As<String>(), c.Arg(1).As<int32_t>(), c.Arg(2).As<int32_t>(),
                                       c.Arg(3).As<int32_t>());
     }},
    {"getFontTextureSize",
     [](const Call& c) -> JavaValue {
       return DesktopFontTexture::Size(c.Arg(0).As<String>(), c.Arg(1).As<int32_t>());
     }},
    {"showDialog",
     [](const Call& c) -> JavaValue {
       return DesktopDialogs::ShowDialog(c.Arg(0).As<int32_t>(), c.Arg(1).As<String>(), c.Arg(2).As<String>(),
                                         c.Arg(3).As<String>());
     }},
    // The blocking entries are the program's text entry overlay, held in
    // the host's modal turns until the player closes it.
    {"imeOnBlock",
     [](const Call& c) -> JavaValue {
       const String text = c.Arg(0).As<String>();
       c.Arg(1).As<int32_t>();
       return stage::ui::OverlayFepPanelServices::WaitForLine(text, c.Arg(2).As<int32_t>());
     }},
    {"showInputPanel",
     [](const Call& c) -> JavaValue {
       const auto answer = stage::ui::OverlayFepPanelServices::WaitForInput(
           c.Arg(0).As<String>(), c.Arg(1).As<String>(), c.Arg(2).As<int32_t>(), c.Arg(3).As<String>(),
           c.Arg(4).As<String>(), c.Arg(5).As<int32_t>());
       return stage::native::util::StringUtil::GetString(Array<String>{answer[0], answer[1]});
     }},
    {"startInputPanel",
     [](const Call& c) -> JavaValue {
       stage::ui::GuiOverlay::Instance().StartGUI_Input(c.Arg(0).As<String>(), c.Arg(1).As<String>(),
                                                        c.Arg(2).As<int32_t>(), c.Arg(3).As<String>(),
                                                        c.Arg(4).As<String>());
       return {};
     }},
    {"isInputPanelFinish", [](const Call&) -> JavaValue { return stage::ui::GuiOverlay::Instance().IsEndGUI(); }},
    {"getInputPanelResult",
     [](const Call&) -> JavaValue {
       stage::ui::GuiOverlay& gui = stage::ui::GuiOverlay::Instance();
       const String text = gui.GetGUI_InputText();
       return stage::native::util::StringUtil::GetString(
           Array<String>{gui.GetGUI_Result() == 1 ? text : String(), text});
     }},
    // Notifications: the desktop's notification service (DesktopNotifications).
    // A desktop has no push service, no data coming with a notification and
    // no filter: the plugin's answers without them.
    {"sendNotification",
     [](const Call& c) -> JavaValue {
       const int64_t moment = c.Arg(0).As<int64_t>();
       const String text = c.Arg(1).As<String>();
       c.Arg(2).As<String>();
       c.Notifications().Send(moment, java::lang::JSystem::CurrentTimeMillis(), text);
       return {};
     }},
    {"cancelNotifications",
     [](const Call& c) -> JavaValue {
       const bool shown = c.Arg(0).As<bool>(), waiting = c.Arg(1).As<bool>();
       c.Notifications().Cancel(shown, waiting);
       return {};
     }},
    {"setGCMRegistrationId", [](const Call&) -> JavaValue { return {}; }},
    {"removeNotificationData", [](const Call&) -> JavaValue { return {}; }},
    {"setNotificationFilter", [](const Call&) -> JavaValue { return {}; }},
    {"setNotificationBackground", [](const Call&) -> JavaValue { return {}; }},
    {"getGCMRegistrationId", [](const Call&) -> JavaValue { return String(); }},
    {"checkPlayServices", [](const Call&) -> JavaValue { return false; }},
    {"getNotificationData", [](const Call&) -> JavaValue { return Array<String>(0); }},
    {"getNotificationFilter", [](const Call&) -> JavaValue { return int32_t{0}; }},
    // The program's command line after its name.
    {"getLaunchArguments",
     [](const Call&) -> JavaValue {
       const String text = Host()->LaunchArguments();
       return text.IsNull() ? String::Empty() : text;
     }},
    // No companion app to close.
    {"closeZarirOriv", [](const Call&) -> JavaValue { return false; }},
    {"isInstalledApplication",
     [](const Call& c) -> JavaValue {
       c.Arg(0).As<String>();
       return false;
     }},
    {"installedApplicationList", [](const Call&) -> JavaValue { return String::Empty(); }},
    {"getInstallReferrer", [](const Call&) -> JavaValue { return String(); }},
    // The fetch has ended, without an id.
    {"checkAdvertisingId", [](const Call&) -> JavaValue { return int32_t{1}; }},
    {"getAdvertisingId", [](const Call&) -> JavaValue { return String::Empty(); }},
    {"requestPermission",
     [](const Call& c) -> JavaValue {
       c.Arg(0).As<String>();
       return {};
     }},
    {"hasPermission",
     [](const Call& c) -> JavaValue {
       c.Arg(0).As<String>();
       return true;
     }},
    {"checkPermissionConfirmAfter",
     [](const Call& c) -> JavaValue {
       c.Arg(0).As<String>();
       return false;
     }},
    {"InsertSQL",
     [](const Call& c) -> JavaValue {
       c.Sql().Insert(c.Arg(0).As<String>(), c.Arg(1).As<ByteArray>());
       return {};
     }},
    {"UpdateSQL",
     [](const Call& c) -> JavaValue {
       c.Sql().Update(c.Arg(0).As<String>(), c.Arg(1).As<ByteArray>(), c.Arg(2).As<String>(),
                      c.Arg(3).As<Array<String>>());
       return {};
     }},
    {"DeleteSQL",
     [](const Call& c) -> JavaValue {
       c.Sql().Delete(c.Arg(0).As<String>(), c.Arg(1).As<String>(), c.Arg(2).As<Array<String>>());
       return {};
     }},
    {"SelectSQL",
     [](const Call& c) -> JavaValue {
       return c.Sql().Select(c.Arg(0).As<String>(), c.Arg(1).As<String>(), c.Arg(2).As<String>());
     }},
    {"getParam",
     [](const Call& c) -> JavaValue {
       auto g = c.Lock();
       auto it = c.State().params.find(c.Arg(0).As<String>());
       return it == c.State().params.end() ? String::Empty() : it->second;
     }},
    // A desktop window has no system bars.
    {"getSystemBarHeight", [](const Call&) -> JavaValue { return int32_t{0}; }},
    {"getStatusBarHeight", [](const Call&) -> JavaValue { return int32_t{0}; }},
    {"getStatusBarPosition", [](const Call&) -> JavaValue { return int32_t{0}; }},
    {"fullscreen",
     [](const Call& c) -> JavaValue {
       c.Arg(0).As<bool>();  // the host window's flag is set by the caller
       return {};
     }},
    {"getAppWidth", [](const Call&) -> JavaValue { return Host()->ScreenWidth(); }},
    {"getAppHeight", [](const Call&) -> JavaValue { return Host()->ScreenHeight(); }},
    {"getScaleRatio",
     [](const Call& c) -> JavaValue {
       const int32_t w = std::max(1, c.Arg(0).As<int32_t>()), h = std::max(1, c.Arg(1).As<int32_t>());
       const int32_t extra = c.Arg(2).As<int32_t>(), ad = c.Arg(3).As<int32_t>();
       const float aw = static_cast<float>(std::max(1, Host()->ScreenWidth() + extra));
       const float ah = static_cast<float>(std::max(1, Host()->ScreenHeight() + ad));
       return std::min(aw * 100.0f / static_cast<float>(w), ah * 100.0f / static_cast<float>(h));
     }},
    {"isTablet", [](const Call&) -> JavaValue { return false; }},
    {"getPackageName", [](const Call&) -> JavaValue { return DesktopJavaBridge::PackageName(); }},
};

}  // namespace

const JavaClass kUtility{
    .name = "ardel.android.plugin.Utility", .findable = true, .counting = Counting::Every, .statics = kUtilityStatics};

}  // namespace ardel::platform::javaclass
