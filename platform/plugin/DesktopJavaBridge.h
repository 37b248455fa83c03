// The desktop's stand-in for the host's Java bridge: it takes the class,
// method and field names and argument types the plugin bridge uses and
// answers each from a desktop implementation of the companion plugin's
// contract and of the runtime classes it reaches:
//
// - ardel.android.plugin.Config: init, finish, CLOCK_RECEIVER_ENABLE;
// - ardel.android.plugin.Utility: the local SQL store (DesktopSqlStore, the
//   file "plugin/local.db" in the data folder, opened when first used), the
//   named parameters, the preference store (one file per key, its name the
//   key's UTF-8 bytes in hexadecimal, in "plugin/preferences" of the data
//   folder), files (the host's file system; a picture saved to shared
//   storage goes to the data folder's "pictures"), the clock (from the time set,
//   running with the system's steady clock; before one is set, the system
//   time), the battery (SDL's power state: charging, and the level),
//   notifications (the freedesktop notification service on the session
//   bus, DesktopNotifications; no push id, data or filter), the launch
//   arguments (the program's command line), toasts (the toast
//   services in force: the game's, drawn over the screen), vibration (the host's rumble for the
//   pattern's vibrating time), font textures (DesktopFontTexture), the
//   message dialog (DesktopDialogs) and the blocking text entries (the
//   program's text entry overlay, held in the host's modal turns), the
//   start intent (none),
//   other applications (none beside the program) and permissions (granted), the bars (none on a
//   desktop: 0), full screen (the host window's), the application size (the
//   host screen), its scale ratio, the tablet flag (false) and the package
//   name (the program's);
// - ardel.android.plugin.ad.AdMobView and .Interstitial: ads are off, no
//   banner and no interstitial is made;
// - android.content.Intent (its action, type, class, flags and extras
//   kept), a picture's content address (FileProvider), the activity's
//   package manager and startActivity: no other application is installed,
//   so no intent finds an activity; a shared picture is shown in its folder
//   (the host's file browser), and starting any other (a text shared, the
//   social app) is only logged;
// - the custom tab (CustomTabsHelper, the androidx builder only, the built
//   intent, android.net.Uri): launchUrl opens the address through the
//   host's opener (the system browser); the plugin's own web view class
//   (plugin.WebBox) does not exist here;
// - android.os.Build and android.os.Build$VERSION: the model as SDL and the
//   system name it (the system's name and machine), SDK level 21 and
//   release "5.0", the platform level without any of the newer platforms'
//   features (status bar and cut-out rules);
// - the activity's display metrics: the display's dots per inch from SDL
//   (240 where SDL knows none, as on a headless run), the host screen's size;
// - android.os.Process and the user manager: the desktop user is the owner;
// - android.opengl.GLES20: the desktop GL has 24-bit depth buffers;
// - java.util.Locale: the C++ runtime's message locale, read by ICU (no
//   locale chosen, "C" or "POSIX", answers ja/JP as the plugin does without
//   a locale); java.util.TimeZone: the system's zone and ICU's raw offsets
//   (an unknown id is GMT, offset 0); java.lang.Runtime: the C allocator's
//   heap.
//
// Each class answers from its own table of handlers by member name, in its
// own file of platform/plugin/java/. A class, method or field it does not
// know is a JavaException, as on the device. Every call counts under "Class.member" (Calls), so that a test
// sees the program answered from here.
//
// The shell asks some of these every frame or every second (the scale
// ratio, the display metrics), so a call made again allocates nothing: the
// names are converted once and kept, and an object no one holds any more
// is used again for the next one made.
#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "framework/plugin/services/JavaBridgeServices.h"
#include "platform/plugin/DesktopNotifications.h"
#include "platform/plugin/DesktopSqlStore.h"

namespace ardel::platform {

namespace javaclass {
struct Call;
struct Object;
// What the bridge's classes keep between calls (under the bridge's lock).
struct BridgeState {
  std::map<String, String> params;
  bool clockSet = false;
  int64_t clockTime = 0;
  std::chrono::steady_clock::time_point clockSetAt;
  bool clockReceiver = false;
};
}  // namespace javaclass

class DesktopJavaBridge : public stage::native::JavaBridgeServices {
 public:
  using JavaRef = stage::native::JavaRef;
  using JavaValue = stage::native::JavaValue;
  using JavaArgs = stage::native::JavaArgs;

  JavaRef FindClass(const String& name) override;
  JavaRef New(const String& name, const JavaArgs& args) override;
  JavaValue CallStatic(const JavaRef& cls, const String& method, const JavaArgs& args) override;
  JavaValue Call(const JavaRef& object, const String& method, const JavaArgs& args) override;
  JavaValue GetStatic(const JavaRef& cls, const String& field) override;
  void SetStatic(const JavaRef& cls, const String& field, const JavaValue& value) override;
  JavaValue Get(const JavaRef& object, const String& field) override;
  void Release(const JavaRef& object) override;

  // How often "Class.member" was answered.
  int32_t Calls(const std::string& member) const;
  // The objects made and not yet released.
  int32_t Live() const;

  // The desktop's answers, public for tests.
  static String PackageName();
  static std::pair<String, String> SystemLocale();
  static String SystemTimeZone();
  static int32_t RawOffset(const String& id);

 private:
  friend struct javaclass::Call;
  using Object = javaclass::Object;
  // An object of the kind `prefix` + `name`: one that no one holds any more
  // when there is one (the same calls again make nothing new), else a new
  // one.
  std::shared_ptr<Object> Make(std::string_view prefix, std::string_view name = {});
  // Counts the member `owner`.`method` (`owner` alone without a method),
  // without a string made per call.
  void Count(std::string_view owner, std::string_view method);
  // A class, method or field name in UTF-8, converted once and kept.
  std::string_view Name(const String& name);
  // The kept kind `prefix` + `name` (under lock_).
  std::string_view KindLocked(std::string_view prefix, std::string_view name);

  DesktopSqlStore& Sql();
  DesktopNotifications& Notifications();

  mutable std::mutex lock_;
  std::unique_ptr<DesktopSqlStore> sql_;
  std::unique_ptr<DesktopNotifications> notifications_;
  std::map<std::string, int32_t> calls_;
  std::string countKey_;  // Count's key, kept for its storage (under lock_)
  // The names and kinds met so far, each converted or joined once: the
  // program passes the same few names again and again (a lookup by a
  // view finds them without making a string).
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::u16string_view s) const { return std::hash<std::u16string_view>{}(s); }
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::u16string, std::string, NameHash, std::equal_to<>> names_;
  std::unordered_set<std::string, NameHash, std::equal_to<>> kinds_;
  std::string scratch_;  // KindLocked's key (under lock_)
  // Every object made, held or free (Make).
  std::vector<std::shared_ptr<Object>> pool_;
  javaclass::BridgeState state_;
  int32_t live_ = 0;
};

// Installs the desktop layer's bridge (and the editor window's place) and
// removes it again.
void InstallDesktopPlugin();
void RemoveDesktopPlugin();

}  // namespace ardel::platform
