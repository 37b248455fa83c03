// The bridge's answers to the lower areas' seams.
#include "framework/plugin/PluginServices.h"

#include "framework/app/panel/OverlayFepPanel.h"
#include "framework/app/services/AdViewServices.h"
#include "framework/app/services/FepPanelServices.h"
#include "framework/app/services/PluginShellServices.h"
#include "framework/app/services/StatusBarServices.h"
#include "framework/app/services/WebViewPluginServices.h"
#include "framework/base/services/JavaPluginServices.h"
#include "framework/form/screens/SocialServices.h"
#include "framework/form/services/DisplayCutoutServices.h"
#include "framework/graphics/services/FontTextureServices.h"
#include "framework/io/services/ArdelPluginServices.h"
#include "framework/io/services/DisplayMetricsServices.h"
#include "framework/online/AdPluginServices.h"
#include "framework/online/CompanionPluginServices.h"
#include "framework/online/GameServicePluginServices.h"
#include "framework/online/NotificationPluginServices.h"
#include "framework/online/PlatformGame.h"
#include "framework/plugin/AdMobPlugin.h"
#include "framework/plugin/ArdelPlugin.h"
#include "framework/plugin/DisplayMetrics.h"
#include "framework/plugin/JavaPlugin.h"
#include "framework/plugin/WebBoxPlugin.h"
#include "framework/plugin/util/Dialog.h"

namespace ardel::stage::native {

namespace {

// Forwards without a test of the build, because JavaPlugin makes it. Off the device JavaPlugin
// asks its own built-in object and not the installed service, so the question does not come back
// here.
class JavaRuntimeServices : public JavaPluginServices {
 public:
  Array<String> GetDefaultLocale() override { return JavaPlugin::GetDefaultLocale(); }
  String GetDefaultTimeZone() override { return JavaPlugin::GetDefaultTimeZone(); }
  int32_t GetUtcOffset(const String& timezone) override { return JavaPlugin::GetUtcOffset(timezone); }
  int64_t FreeMemory() override { return JavaPlugin::FreeMemory(); }
  int64_t TotalMemory() override { return JavaPlugin::TotalMemory(); }
};

// Hands the questions on to ArdelPlugin as they are. Just the share chooser and the save to shared
// storage choose by the build here, since their answer elsewhere is not the plugin's.
class DeviceFactServices : public ArdelPluginServices {
 public:
  bool SupportsDepth24() override { return ArdelPlugin::SupportsDepth24(); }
  bool IsOwner() override { return ArdelPlugin::IsOwner(); }
  int64_t GetSerialNumberForUser() override { return ArdelPlugin::GetSerialNumberForUser(); }
  void PutPreference(const String& fullKey, const ByteArray& data) override {
    ArdelPlugin::PluginPutPreference(fullKey, data);
  }
  ByteArray GetPreference(const String& fullKey) override { return ArdelPlugin::PluginGetPreference(fullKey); }
  void RemovePreference(const String& fullKey) override { ArdelPlugin::PluginRemovePreference(fullKey); }
  Array<String> GetPreferenceKeys() override { return ArdelPlugin::PluginPreferenceKeys(); }
  bool SetClockTime(int64_t time, int32_t precision) override {
    return ArdelPlugin::PluginSetClockTime(time, precision);
  }
  int64_t GetClockTime() override { return ArdelPlugin::PluginGetClockTime(); }
  void ShowToast(const String& text) override { ArdelPlugin::ShowToast(text, 0); }
  void DeleteTmpCaptureDirectory() override { ArdelPlugin::DeleteTmpCaptureDirectory(); }
  // The platform's chooser on the Android device build; nothing elsewhere.
  void ShowShareChooser(const String& text, const String& url, const String& imagePath) override {
    if (PluginBase::IsAndroidDevice()) ArdelPlugin::ShowShareChooser(text, url, imagePath);
  }
  // The device's shared storage on the Android device build; elsewhere the
  // built-in folder.
  String SaveToSd(const ByteArray& png, const String& fileName) override {
    if (PluginBase::IsAndroidDevice()) return ArdelPlugin::PluginSaveToSd(png, fileName);
    // The class name in front calls the base version directly; without it the call would reach
    // this override again and never end.
    return ArdelPluginServices::SaveToSd(png, fileName);
  }
};

class MetricsDensity : public DisplayMetricsServices {
 public:
  // Reads the stored property, so it costs no Java call and may be asked from any thread. It is
  // 1.6 until an Update or a setter changes it, and it follows a new display only after the next
  // Update.
  float Density() override { return DisplayMetrics::Density(); }
};

class StatusBar : public StatusBarServices {
 public:
  int32_t GetStatusBarPosition() override { return ArdelPlugin::GetStatusBarPosition(); }
  int32_t GetStatusBarHeight() override { return ArdelPlugin::GetStatusBarHeight(); }
  bool IsFullscreen() override { return ArdelPlugin::IsFullscreen(); }
  void Fullscreen(bool on) override { ArdelPlugin::Fullscreen(on); }
};

class ShellAnswers : public PluginShellServices {
 public:
  void Init(int32_t baseLanguage, bool print) override { ArdelPlugin::Init(baseLanguage, print); }
  // The plugin's end; in the editor a dialog tool still running (a web
  // page's) ends with the application.
  void Finish() override {
    // The plugin ends first and in every build; the dialog tool is looked at only in the editor.
    ArdelPlugin::Finish();
    if (!Config::STAGE_EDITOR) return;
    // LastProcess may hold nothing, when no tool was started or an earlier Finish has cleared it.
    if (auto tool = util::Dialog::LastProcess()) tool->Kill();
    // Forgetting the process keeps a second Finish from killing it again.
    util::Dialog::SetLastProcess(nullptr);
  }
  // The shell's (kind, id): a kind cancels the shown notifications, an id
  // the scheduled ones.
  void CancelNotifications(int32_t kind, int32_t id) override { ArdelPlugin::CancelNotifications(kind != 0, id != 0); }
  void SetNotificationBackground(bool background) override { ArdelPlugin::SetNotificationBackground(background); }
  // The shell's seam wants a number, so the yes or no becomes 1 or 0.
  int32_t IsTablet() override { return ArdelPlugin::IsTablet() ? 1 : 0; }
  int32_t GetSystemBarHeight() override { return ArdelPlugin::GetSystemBarHeight(); }
  String GetPackageName() override { return ArdelPlugin::GetPackageName(); }
  void UpdateAppSize() override { ArdelPlugin::UpdateAppSize(); }
  void ResetResolution() override { ArdelPlugin::ResetResolution(); }
  // Update has to run on the UI thread and nothing here moves it there, so the shell must call
  // this from that thread. A failing Java call reaches the shell, and the values read before it
  // stay changed.
  void UpdateDisplayMetrics() override { DisplayMetrics::Update(); }
  bool IsDeviceSoundStopOnResume() override { return ArdelPlugin::IsDeviceSoundStopOnResume(); }
  int32_t GetSystemVersion() override { return ArdelPlugin::GetSDK(); }
  int32_t GetStageVarsion() override { return ArdelPlugin::GetStageVarsion(); }
  float GetScaleRatio(int32_t width, int32_t height) override { return ArdelPlugin::GetScaleRatio(width, height); }
  std::array<int32_t, 2> GetBatteryInfo() override {
    const Array<int32_t> info = ArdelPlugin::GetBatteryInfo();
    // The null test comes first, before the length is asked. An answer that is too short is
    // dropped as a whole: a single entry {80} gives {0, 0} and not {80, 0}. Entries after the
    // second are ignored.
    if (info.IsNull() || info.Length() < 2) return {0, 0};
    return {info[0], info[1]};
  }
  String GetLaunchArguments() override { return ArdelPlugin::GetLaunchArguments(); }
  // The plugin's one-line entry on the device build; elsewhere (the editor,
  // whose dialog tool this desktop does not have) the program's own entry,
  // which the desktop layer's answer is too.
  String ImeOnBlock(const String& text, int32_t displayMode, int32_t inputMode) override {
    if (PluginBase::IsAndroidDevice()) return ArdelPlugin::ImeOnBlock(text, displayMode, inputMode);
    // The program's own entry has no use for displayMode; only the text and the input mode reach
    // it.
    return ui::OverlayFepPanelServices::WaitForLine(text, inputMode);
  }
};

// The text-entry panels through the bridge's panel calls on the device
// build; elsewhere the program's own entry overlay, as the desktop layer
// answers those calls.
class TextPanels : public ui::OverlayFepPanelServices {
 public:
  void StartFepPanel(const String& title, const String& text, int32_t mode, const String& positive,
                     const String& negative, int32_t maxLength) override {
    // Each call of the panel tests the build anew. Start, the poll for the end and the result
    // therefore reach the same panel only while the bridge stays installed; taking it away in
    // between would ask the overlay about a panel it never opened.
    if (!PluginBase::IsAndroidDevice()) {
      // Named with its class so that the overlay's own version runs; a plain StartFepPanel would
      // call this override again. The other three operations do the same.
      OverlayFepPanelServices::StartFepPanel(title, text, mode, positive, negative, maxLength);
      return;
    }
    ArdelPlugin::StartFepPanel(title, text, mode, positive, negative, maxLength);
  }
  bool IsFepPanelFinish() override {
    if (!PluginBase::IsAndroidDevice()) return OverlayFepPanelServices::IsFepPanelFinish();
    return ArdelPlugin::IsFepPanelFinish();
  }
  std::array<String, 2> GetFepPanelResult() override {
    if (!PluginBase::IsAndroidDevice()) return OverlayFepPanelServices::GetFepPanelResult();
    return Pair(ArdelPlugin::GetFepPanelResult());
  }
  std::array<String, 2> ShowFepPanel(const String& title, const String& text, int32_t mode, const String& positive,
                                     const String& negative, int32_t maxLength) override {
    if (!PluginBase::IsAndroidDevice()) {
      return OverlayFepPanelServices::ShowFepPanel(title, text, mode, positive, negative, maxLength);
    }
    // Starts and answers in one call, unlike the start, poll and result steps above, but its
    // answer goes through the same Pair.
    return Pair(ArdelPlugin::ShowFepPanel(title, text, mode, positive, negative, maxLength));
  }

 private:
  // Turns the plugin's array into the fixed pair the seam promises, keeping the order. A null or
  // one-entry array becomes two default strings, so callers can read both places without a test;
  // they can't tell such an answer from a pair of empty texts.
  static std::array<String, 2> Pair(const Array<String>& a) {
    if (a.IsNull() || a.Length() < 2) return {String(), String()};
    return {a[0], a[1]};
  }
};

class Cutout : public DisplayCutoutServices {
 public:
  bool IsBezelless() override { return ArdelPlugin::IsBezelless(); }
  // The seam carries the alignment as a plain number, and SetSensorHousing casts it back. Neither
  // cast checks a range, so the number set has to be one of Alignment's values, best one that was
  // read here.
  int32_t GetSensorHousing() override { return static_cast<int32_t>(ArdelPlugin::GetSensorHousing()); }
  void SetSensorHousing(int32_t alignment) override {
    ArdelPlugin::SetSensorHousingAlignment(static_cast<Alignment>(alignment));
  }
  std::array<int32_t, 4> GetSafeArea(int32_t index) override {
    (void)index;
    // The index has no effect: the same area is answered for each one, asked for with false.
    const Array<int32_t> a = ArdelPlugin::GetSafeArea(false);
    // No array means no inset on any side. An array that is there has to hold at least four
    // entries, which are passed on in their order.
    if (a.IsNull()) return {0, 0, 0, 0};
    return {a[0], a[1], a[2], a[3]};
  }
};

class FontTextures : public ui::FontTextureServices {
 public:
  std::shared_ptr<ui::Image> MakeFontTexture(const String& text, int32_t argb, int32_t size) override {
    return ArdelPlugin::MakeFontTexture(text, argb, size);
  }
  std::shared_ptr<ui::Image> MakeFontTextureBold(const String& text, int32_t argb, int32_t size, int32_t outlineWidth,
                                                 int32_t quality) override {
    return ArdelPlugin::MakeFontTextureBold(text, argb, size, outlineWidth, quality);
  }
};

class NotificationAnswers : public system::NotificationPluginServices {
 public:
  void SendNotification(int64_t delay, const String& text, const String& option) override {
    ArdelPlugin::SendNotification(delay, text, option);
  }
  // The same operation as the shell's CancelNotifications, here with the flags ready made: the
  // shown notifications first, the scheduled ones second. The shell's (1, 0) equals (true, false)
  // here.
  void CancelNotifications(bool notify, bool alarm) override { ArdelPlugin::CancelNotifications(notify, alarm); }
  std::vector<String> GetNotificationData() override {
    const Array<String> data = ArdelPlugin::GetNotificationData();
    std::vector<String> out;
    // Copied entry by entry because the seam answers a std::vector. The order stays, and the copy
    // is the caller's own, so RemoveNotificationData afterwards does not change it.
    for (int32_t i = 0; i < data.Length(); ++i) out.push_back(data[i]);
    return out;
  }
  void RemoveNotificationData() override { ArdelPlugin::RemoveNotificationData(); }
  int32_t GetNotificationFilter() override { return ArdelPlugin::GetNotificationFilter(); }
  void SetNotificationFilter(int32_t level) override { ArdelPlugin::SetNotificationFilter(level); }
  String GetGCMRegistrationId() override { return ArdelPlugin::GetGCMRegistrationId(); }
};

class CompanionAnswers : public system::CompanionPluginServices {
 public:
  bool CloseZarirOriv() override { return ArdelPlugin::CloseZarirOriv(); }
  void LaunchLobi(const String& sendData, int32_t type, int32_t number) override {
    ArdelPlugin::LaunchLobi(sendData, type, number);
  }
};

class GameServiceAnswers : public system::GameServicePluginServices {
 public:
  bool IsAuthenticateNativeUser() override { return ArdelPlugin::IsAuthenticateNativeUser(); }
  void AchievementShow() override { ArdelPlugin::AchievementShow(); }
  void AchievementLoad() override { ArdelPlugin::AchievementLoad(); }
  void AchievementResetAll() override { ArdelPlugin::AchievementResetAll(); }
  void AchievementSend(const String& key, int32_t progress) override { ArdelPlugin::AchievementSend(key, progress); }
  void ShowScores() override { ArdelPlugin::ShowScores(); }
  void SendScore(const String& key, int64_t score) override { ArdelPlugin::SendScore(key, score); }
  // A ranking load takes three steps: start it with the keys, poll IsEndRankingLoad, then fetch
  // the text with GetResultRankingLoad. The poll's number is passed on unchanged, so its meaning
  // is the plugin's and not a plain yes or no.
  void StartRankingLoad(const String& keys) override { ArdelPlugin::StartRankingLoad(keys); }
  int32_t IsEndRankingLoad() override { return ArdelPlugin::IsEndRankingLoad(); }
  String GetResultRankingLoad() override { return ArdelPlugin::GetResultRankingLoad(); }
};

// The web view's two bridges.
class WebViewAnswers : public ui::WebViewPluginServices {
 public:
  // The Tab operations go to WebBoxPlugin and the View operations to WebBoxPluginOld. The two are
  // driven apart from each other, so a page made by TabCreate has to be ended with TabDispose and
  // one made by ViewCreate with ViewDispose.
  bool TabCreate() override { return WebBoxPlugin::Create(); }
  bool TabLoadUrl(const String& url) override {
    WebBoxPlugin::LoadUrl(url);
    // Says only that the request was handed over without a failure, not that the page has loaded.
    return true;
  }
  bool TabVisible() override { return WebBoxPlugin::Visible(); }
  void TabDispose() override { WebBoxPlugin::Dispose(); }
  bool ViewCreate() override { return WebBoxPluginOld::Create(); }
  void ViewSetRect(int32_t x, int32_t y, int32_t w, int32_t h) override { WebBoxPluginOld::SetViewRect(x, y, w, h); }
  void ViewLoadUrl(const String& url) override { WebBoxPluginOld::LoadUrl(url); }
  bool ViewVisible() override { return WebBoxPluginOld::Visible(); }
  void ViewSetVisible(bool visible) override { WebBoxPluginOld::SetVisible(visible); }
  void ViewDispose() override { WebBoxPluginOld::Dispose(); }
};

// A banner the ad plugin made, let go of when it is taken down.
class Banner : public AdView {
 public:
  explicit Banner(JavaRef banner) : banner_(std::move(banner)) {}
  // Taking the banner down is left to Dispose: unlike Interstitial, the class has no destructor
  // that does it, so the holder must call it before dropping the view. The removal comes before
  // the reference is cleared because it needs the object.
  void Dispose() override {
    AdMobPlugin::RemoveAdMobView(banner_);
    banner_ = nullptr;
  }
  void Start() override { AdMobPlugin::Start(banner_); }
  bool IsStart() override { return AdMobPlugin::IsStart(banner_); }
  bool IsLoad() override { return AdMobPlugin::IsLoad(banner_); }
  // Asked of the banner's object directly, outside the ad facade.
  int32_t GetAdHeight() override {
    // PluginBase::Call makes no test of the build, so it is made here. The height is 0 after
    // Dispose and also when the bridge has gone while the banner is still held.
    if (!banner_ || !PluginBase::IsAndroidDevice()) return 0;
    return PluginBase::Call<int32_t>(banner_, u"getAdHeight", {});
  }

 private:
  JavaRef banner_;
};

class BannerAnswers : public AdViewServices {
 public:
  String GetParam(const String& name) override { return ArdelPlugin::GetParam(name); }
  std::shared_ptr<AdView> CreateAdMobView(int32_t adSize, const String& adUnitId, int32_t location) override {
    JavaRef banner = AdMobPlugin::CreateAdMobView(adSize, adUnitId, location);
    // A null banner gives a null view, so the caller has to test the result and a new Banner
    // always starts with an object. The test is done before the move empties `banner`.
    return banner ? std::make_shared<Banner>(std::move(banner)) : nullptr;
  }
};

// An interstitial the ad plugin started, its object let go of with it.
class Interstitial : public ad::InterstitialObject {
 public:
  explicit Interstitial(JavaRef object) : object_(std::move(object)) {}
  // Runs when the last holder lets go. On another thread than the UI thread it waits there until
  // the release has run, so the last reference must not be dropped while holding a lock that the
  // UI thread may need.
  ~Interstitial() override {
    // With the bridge gone there is nothing to release the object through.
    if (!PluginBase::HasBridge()) return;
    // A destructor is noexcept by default, so a failure leaving it would end the program; it stops
    // here instead.
    try {
      // Capturing `this` works because OnUi waits: the object still exists while the task runs.
      PluginBase::OnUi([this] { PluginBase::Bridge()->Release(object_); });
    } catch (const std::exception&) {
      // The object is gone with the plugin.
    }
  }
  int32_t GetState() override { return AdMobPlugin::GetInterstitialAdState(object_); }
  void Show() override { AdMobPlugin::ShowInterstitialAd(object_); }

 private:
  JavaRef object_;
};

class InterstitialAnswers : public ad::AdPluginServices {
 public:
  std::shared_ptr<ad::InterstitialObject> LoadInterstitialAd(const String& adUnitId) override {
    JavaRef object = AdMobPlugin::LoadInterstitialAd(adUnitId);
    // As with the banner, no object means a null result, so GetState, Show and the destructor can
    // count on object_ being set.
    return object ? std::make_shared<Interstitial>(std::move(object)) : nullptr;
  }
};

// The framework's social menu and splash: the online client's leaderboards
// and achievements, the plugin's sign-in, arcade splash and cloud check.
class SocialAnswers : public form::SocialServices {
 public:
  // Null means the client has no table, which differs from an empty list. The pointer leads into
  // this object's own vector, and the next call rewrites it, so callers should read it at once and
  // not keep it or references to its records.
  const std::vector<form::SocialRecord>* LeaderboardDatas() override {
    auto table = system::social::Leaderboard::GetData();
    if (!table) return nullptr;
    leaderboards_.clear();
    // A board that is switched off keeps its place with an empty key instead of being left out, so
    // positions match the client's table. With three boards and the second off, the keys are the
    // first, an empty one and the third.
    for (const auto& l : *table) leaderboards_.push_back({l.enable_ ? l.key_ : String::Empty()});
    return &leaderboards_;
  }
  void ShowLeaderboard() override { system::social::Leaderboard::Show(); }
  void StartRankingLoad() override { system::social::Leaderboard::StartRankingLoad(); }
  int32_t IsEndRankingLoad() override { return system::social::Leaderboard::IsEndRankingLoad(); }
  String GetResultRankingLoad() override { return system::social::Leaderboard::GetResultRankingLoad(); }
  void SendScore(int32_t leaderboard, int32_t score) override { system::social::Leaderboard::Send(leaderboard, score); }
  // Built anew on each call like the leaderboards, but without a test for switched-off entries:
  // every key is passed on. It fills a vector of its own, so a leaderboard list read earlier stays
  // valid.
  const std::vector<form::SocialRecord>* AchievementDatas() override {
    auto table = system::social::Achievement::GetData();
    if (!table) return nullptr;
    achievements_.clear();
    for (const auto& a : *table) achievements_.push_back({a.key_});
    return &achievements_;
  }
  void ShowAchievements() override { system::social::Achievement::Show(); }
  void LoadAllAchievements() override { system::social::Achievement::LoadAll(); }
  void UnlockAchievement(int32_t achievement, int32_t percent, bool once) override {
    system::social::Achievement::Unlock(achievement, percent, once);
  }
  void ResetAllAchievements() override { system::social::Achievement::ResetAll(); }
  bool IsAuthenticateNativeUser() override { return ArdelPlugin::IsAuthenticateNativeUser(); }
  bool IsEndArcadeSplash() override { return ArdelPlugin::IsEndArcadeSplash(); }
  void StartArcadeSplash(int32_t color0, int32_t color1) override {
    // The colours come as signed numbers and go on as unsigned ones with the same bits: opaque
    // white, 0xFFFFFFFF, arrives as -1 and leaves as 4294967295. The first argument is fixed at 0,
    // as the seam has no value for it.
    ArdelPlugin::StartArcadeSplash(0, static_cast<uint32_t>(color0), static_cast<uint32_t>(color1));
  }
  bool ICloudCheckUpdateSync() override { return ArdelPlugin::iCloudCheckUpdateSync(); }

 private:
  // These outlive the calls that fill them because the two list operations answer pointers to
  // them. They have no lock, so the lists should be asked for from one thread at a time.
  std::vector<form::SocialRecord> leaderboards_, achievements_;
};

}  // namespace

// Gives each seam its answering object under the seam's own type, the one the lower areas ask for.
// Installing JavaRuntimeServices looks up no Java class yet; JavaPlugin does that at its first
// operation, so a bridge installed after this call is still found.
void PluginServices::Install() {
  Service<JavaPluginServices>::Install(std::make_shared<JavaRuntimeServices>());
  Service<ArdelPluginServices>::Install(std::make_shared<DeviceFactServices>());
  Service<DisplayMetricsServices>::Install(std::make_shared<MetricsDensity>());
  Service<StatusBarServices>::Install(std::make_shared<StatusBar>());
  Service<PluginShellServices>::Install(std::make_shared<ShellAnswers>());
  // Installed as FepPanelServices, the wider type, and not as the overlay class that TextPanels
  // derives from; under the other type, callers of the panel seam would not reach it.
  Service<ui::FepPanelServices>::Install(std::make_shared<TextPanels>());
  Service<DisplayCutoutServices>::Install(std::make_shared<Cutout>());
  Service<ui::FontTextureServices>::Install(std::make_shared<FontTextures>());
  Service<system::NotificationPluginServices>::Install(std::make_shared<NotificationAnswers>());
  Service<system::CompanionPluginServices>::Install(std::make_shared<CompanionAnswers>());
  Service<system::GameServicePluginServices>::Install(std::make_shared<GameServiceAnswers>());
  Service<ui::WebViewPluginServices>::Install(std::make_shared<WebViewAnswers>());
  Service<AdViewServices>::Install(std::make_shared<BannerAnswers>());
  Service<ad::AdPluginServices>::Install(std::make_shared<InterstitialAnswers>());
  Service<form::SocialServices>::Install(std::make_shared<SocialAnswers>());
}

// Undoes Install in the opposite order. A seam added to Install needs its line here too, or its
// answers would stay installed after the bridge is gone.
void PluginServices::Remove() {
  Service<form::SocialServices>::Install(nullptr);
  Service<ad::AdPluginServices>::Install(nullptr);
  Service<AdViewServices>::Install(nullptr);
  Service<ui::WebViewPluginServices>::Install(nullptr);
  Service<system::GameServicePluginServices>::Install(nullptr);
  Service<system::CompanionPluginServices>::Install(nullptr);
  Service<system::NotificationPluginServices>::Install(nullptr);
  Service<ui::FontTextureServices>::Install(nullptr);
  Service<DisplayCutoutServices>::Install(nullptr);
  Service<ui::FepPanelServices>::Install(nullptr);
  Service<PluginShellServices>::Install(nullptr);
  Service<StatusBarServices>::Install(nullptr);
  Service<DisplayMetricsServices>::Install(nullptr);
  Service<ArdelPluginServices>::Install(nullptr);
  Service<JavaPluginServices>::Install(nullptr);
  // The stored plugin state goes last, once the seams no longer lead here. In the other order a
  // question coming in between could make JavaPlugin bind its classes again right after its Reset,
  // and they would outlast the removal.
  ArdelPlugin::Reset();
  AdMobPlugin::Reset();
  JavaPlugin::Reset();
  WebBoxPluginOld::Reset();
}

}  // namespace ardel::stage::native
