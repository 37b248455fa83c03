// What storage, the trusted clock and sharing ask of the companion Android
// plugin: its preference store, the device user, its trusted clock, the
// capture folder and the share chooser. The bridge (framework/plugin,
// `ArdelPlugin`) installs its implementation with
// Service<ArdelPluginServices>::Install; until then, and on this desktop
// build, the services answer off the device: an empty store that keeps nothing, the owner with
// serial number 0, no plugin clock (the device time instead), and nothing
// to delete or share.
//
// Preference keys: the facade puts the root folder in front of the caller's
// key (plain concatenation) and filters the stored keys by it; the services
// see full keys only. The root folder is a build-configuration value that
// the configuration sets at start-up (SetRootFolder); empty until then.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/DefaultsServed.h"
#include "framework/base/JSystem.h"
#include "framework/base/Service.h"
#include "framework/base/String.h"

namespace ardel::stage::native {

class ArdelPluginServices {
 public:
  virtual ~ArdelPluginServices() = default;

  // The plugin's preference store, by full key.
  virtual void PutPreference(const String& /*fullKey*/, const ByteArray& /*data*/) { ARDEL_DEFAULT_SERVED(); }
  // The stored bytes, absent when the key does not exist.
  virtual ByteArray GetPreference(const String& /*fullKey*/) {
    ARDEL_DEFAULT_SERVED();
    return nullptr;
  }
  virtual void RemovePreference(const String& /*fullKey*/) { ARDEL_DEFAULT_SERVED(); }
  // Every stored key, in the store's order.
  virtual Array<String> GetPreferenceKeys() {
    ARDEL_DEFAULT_SERVED();
    return Array<String>(0);
  }

  // Whether the GL driver offers a 24-bit depth buffer (the desktop's does).
  virtual bool SupportsDepth24() {
    ARDEL_DEFAULT_SERVED();
    return true;
  }

  // True unless the app runs as a secondary user of an Android device.
  virtual bool IsOwner() {
    ARDEL_DEFAULT_SERVED();
    return true;
  }
  virtual int64_t GetSerialNumberForUser() {
    ARDEL_DEFAULT_SERVED();
    return 0;
  }

  // Hands the trusted time and tick precision to the plugin's clock; true when
  // the plugin took it (never off the device).
  virtual bool SetClockTime(int64_t /*time*/, int32_t /*precision*/) {
    ARDEL_DEFAULT_SERVED();
    return false;
  }
  // The plugin's clock; off the device the device time (ms since 1970 UTC).
  virtual int64_t GetClockTime() {
    ARDEL_DEFAULT_SERVED();
    return java::lang::JSystem::CurrentTimeMillis();
  }

  // Deletes the temporary capture folder with what it holds (the built-in
  // answer keeps it).
  virtual void DeleteTmpCaptureDirectory() { ARDEL_DEFAULT_SERVED(); }
  // Shows the platform's share chooser and returns when it is done.
  virtual void ShowShareChooser(const String& /*text*/, const String& /*url*/, const String& /*imagePath*/) {
    ARDEL_DEFAULT_SERVED();
  }

  // Saves a screenshot's PNG bytes as `fileName` (SavedFileName: its date
  // stamp put in; the name must then be one plain name) in shared storage,
  // or in the temporary capture folder, and answers the saved file's path
  // (absent when nothing was saved). Off the device both are folders under
  // the data folder: "pictures" and "pictures/capture_tmp". A name that is
  // not one plain file name is an ArgumentException.
  virtual String SaveToSd(const ByteArray& png, const String& fileName);
  virtual String SaveToTmpCaptureDirectory(const ByteArray& png, const String& fileName);
  // A short message strip; off the device the toast services' (ToastServices.h).
  virtual void ShowToast(const String& text);

  // The local time as the saved pictures' stamp: year, month, day, a
  // hyphen, hour, minute and second ("20260102-030405").
  static String DateStamp(int64_t timeMillis);
  // A saved picture's name: a `file` without "." is taken as the extension
  // after the stamp; every "{date}" in it becomes the stamp.
  static String SavedFileName(const String& file, int64_t timeMillis);
  // The folders the built-in saves write to.
  static String PicturesFolder();
  static String TmpCaptureFolder();
};

// The plugin's calls as the framework makes them, with the root folder in
// front of the keys (the `ArdelPlugin` facade offers these under the same
// names).
class ArdelPluginCalls {
 public:
  ArdelPluginCalls() = delete;

  // The services in force.
  static std::shared_ptr<ArdelPluginServices> Services() { return Service<ArdelPluginServices>::Get(); }

  // The configured root folder (empty: the root application).
  static String RootFolder() {
    std::lock_guard<std::mutex> g(rootLock_);
    return rootFolder_;
  }
  static void SetRootFolder(const String& rootFolder) {
    std::lock_guard<std::mutex> g(rootLock_);
    rootFolder_ = rootFolder.IsNull() ? String::Empty() : rootFolder;
  }

  static void PutPreference(const String& key, const ByteArray& data) {
    Services()->PutPreference(RootFolder() + key, data);
  }
  static ByteArray GetPreference(const String& key) { return Services()->GetPreference(RootFolder() + key); }
  static void RemovePreference(const String& key) { Services()->RemovePreference(RootFolder() + key); }

  // The stored keys of this root folder, prefix included, in the store's
  // order: with an empty root folder the keys without "/", otherwise the keys
  // that start with the root folder. Never absent.
  static Array<String> GetPreferenceKeys() {
    Array<String> all = Services()->GetPreferenceKeys();
    String root = RootFolder();
    std::vector<String> kept;
    for (int32_t i = 0; !all.IsNull() && i < all.Length(); ++i) {
      const String& key = all[i];
      if (key.IsNull()) continue;
      bool mine = root.OrEmpty().empty() ? key.OrEmpty().find(u'/') == std::u16string::npos
                                         : key.OrEmpty().starts_with(root.OrEmpty());
      if (mine) kept.push_back(key);
    }
    return Array<String>::FromVector(kept);
  }

  static bool IsOwner() { return Services()->IsOwner(); }
  static int64_t GetSerialNumberForUser() { return Services()->GetSerialNumberForUser(); }
  static bool SetClockTime(int64_t time, int32_t precision) { return Services()->SetClockTime(time, precision); }
  static int64_t GetClockTime() { return Services()->GetClockTime(); }
  static void DeleteTmpCaptureDirectory() { Services()->DeleteTmpCaptureDirectory(); }
  static void ShowShareChooser(const String& text, const String& url, const String& imagePath) {
    Services()->ShowShareChooser(text, url, imagePath);
  }
  static String SaveToSd(const ByteArray& png, const String& fileName) { return Services()->SaveToSd(png, fileName); }
  static String SaveToTmpCaptureDirectory(const ByteArray& png, const String& fileName) {
    return Services()->SaveToTmpCaptureDirectory(png, fileName);
  }
  static void ShowToast(const String& text) { Services()->ShowToast(text); }

 private:
  static inline std::mutex rootLock_;
  static inline String rootFolder_ = String::Empty();
};

}  // namespace ardel::stage::native
