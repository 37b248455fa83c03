// The companion plugin's ad classes: the banner view (AdMobView, whose
// objects are banners) and full-screen ads (Interstitial, whose objects are
// interstitials). Java is reached only on the Android device build; the
// banner and interstitial objects are the callers' to hold. Elsewhere every
// operation answers its fixed default: no banner, no interstitial, state -1.
#pragma once

#include <atomic>
#include <cstdint>

#include "framework/base/String.h"
#include "framework/plugin/PluginBase.h"

namespace ardel::stage::ui {
class IApplication;
}

namespace ardel::stage::native {

class AdMobPlugin {
 public:
  AdMobPlugin() = delete;

  static constexpr const char16_t* ADMOBVIEW_CLASS = u"ardel.android.plugin.ad.AdMobView";
  static constexpr const char16_t* INTERSTITIAL_CLASS = u"ardel.android.plugin.ad.Interstitial";

  // Binds the two classes on the Android device build.
  // Takes the application and, on the device build, binds the two classes
  // (the plugin's start-up calls it).
  static void Init();
  // The application taken at Init (none before).
  static ui::IApplication* App() { return app_.load(); }
  // A banner of `adSize` for the unit at `location`; none off the device
  // (the size is recorded either way).
  static JavaRef CreateAdMobView(int32_t adSize, const String& adUnitId, int32_t location);
  // Removes the plugin's banner (also for a null reference) and lets go of
  // the banner's object.
  static void RemoveAdMobView(const JavaRef& banner);
  static void Start(const JavaRef& banner);
  static bool IsStart(const JavaRef& banner);
  static bool IsLoad(const JavaRef& banner);
  // An interstitial started for the unit; none off the device or when the
  // call fails.
  static JavaRef LoadInterstitialAd(const String& adUnitId);
  static int32_t GetInterstitialAdState(const JavaRef& interstitial);
  static void ShowInterstitialAd(const JavaRef& interstitial);
  static void ResetAdMobView() {}
  static void SetWeakOmit(bool omit) { weakOmit_.store(omit); }
  static int32_t AdSize() { return adSize_.load(); }
  static void Reset();

 private:
  static bool Device();
  static inline JavaRef adMobView_, interstitial_;
  static inline std::atomic<int32_t> adSize_{0};
  static inline std::atomic<bool> weakOmit_{false};
  static inline std::atomic<ui::IApplication*> app_{nullptr};
};

}  // namespace ardel::stage::native
