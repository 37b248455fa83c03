// The companion Android plugin's facade: its start and end and named
// parameters (ArdelPluginStartup.cpp), the screen and application sizes,
// system bars, full screen, scale ratio and safe area (ArdelPluginScreen.cpp)
// and the device facts (ArdelPluginDevice.cpp). Every operation follows the
// bridge's calling pattern (PluginBase.h): its Java call runs on the UI
// thread, the caller waits, and off the device it answers its default.
// Values asked often are kept in caches that start at a sentinel meaning
// "not read yet"; the screen caches are forgotten when the resolution
// changes.
//
// What the lower areas ask of the plugin's preference store, clock, capture
// folder and share chooser is declared where io needs it
// (framework/io/services/ArdelPluginServices.h, with the root-folder rule of
// the preference keys); the facade offers those calls too.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "framework/app/Bundle.h"
#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "framework/base/type/Size.h"
#include "framework/io/services/ArdelPluginServices.h"
#include "framework/plugin/PluginBase.h"
#include "framework/plugin/SqlRecords.h"

namespace ardel::stage::ui {
class IApplication;
class Image;
}  // namespace ardel::stage::ui

namespace ardel::stage::form {
class LanguageSelectForm;
}

namespace ardel::stage::native {

// A side of the screen.
enum class Alignment : int32_t { None = 0, Left = 1, Top = 2, Right = 3, Bottom = 4 };

class ArdelPlugin : public ArdelPluginCalls {
 public:
  ArdelPlugin() = delete;

  static constexpr const char16_t* CONFIG_CLASS = u"ardel.android.plugin.Config";
  static constexpr const char16_t* UTILITY_CLASS = u"ardel.android.plugin.Utility";
  static constexpr const char16_t* VERSION_CLASS = u"android.os.Build$VERSION";
  static constexpr const char16_t* BUILD_CLASS = u"android.os.Build";
  static constexpr int32_t NOT_READ = 2147483647;
  static constexpr int32_t SAFEAREA_LEFT = 0, SAFEAREA_TOP = 1, SAFEAREA_RIGHT = 2, SAFEAREA_BOTTOM = 3,
                           SAFEAREA_MAX = 4;
  static inline const Array<String> REGION_NAMES{u"jp", u"us", u"eu", u"asia", u"hk", u"ko", u"tw"};

  // ---- start, end and parameters ----
  // Starts the plugin with the translator's language and the log switch:
  // binds the plugin's classes (device builds), starts the Java runtime
  // services, then on the UI thread the plugin's init, its clock receiver
  // switch (a failure there is only logged) and the "STAGE_VERSION"
  // parameter. A failure of the plugin's init reaches the caller.
  static void Init(int32_t language, bool log);
  // Tells the plugin the application ends (the handles and caches stay).
  static void Finish();
  // The plugin's named parameters; in the editor, and without a plugin,
  // nothing is kept and every parameter reads as the empty text.
  static void SetParam(const String& key, const String& value);
  static String GetParam(const String& key);
  // Whether Init has run.
  static bool IsStarted() { return started_.load(); }

  // ---- screen size, system bars and scale ratio ----
  static int32_t GetSystemBarHeight();
  static int32_t GetStatusBarHeight();
  static int32_t GetStatusBarPosition();
  static void Fullscreen(bool enable);
  static bool IsFullscreen();
  // The host screen's size; while a text-input panel is open, the size from
  // before it opened.
  static int32_t GetWidth();
  static int32_t GetHeight();
  // The usable application area, kept until a reset.
  static int32_t GetAppWidth();
  static int32_t GetAppHeight();
  // Each frame: the kept application size follows a turn of the screen.
  static void UpdateAppSize();
  static void ResetAppSize();
  // After a change of the resolution: the application size and the status
  // bar are read again.
  static void ResetResolution();
  // The percentage that scales a logical size of `width` x `height` to the
  // application area (100: one logical pixel per screen pixel), at most
  // once per frame and size.
  static float GetScaleRatio(int32_t width, int32_t height);
  static type::Size GetSteamScreenSize();
  // [left, top, right, bottom] of a bezel-less screen; none on any other.
  static Array<int32_t> GetSafeArea(bool asymmetrical);
  static bool IsBezelless();
  static Alignment GetSensorHousing();
  // The side the editor simulates the housing on, in landscape.
  static void SetSensorHousingAlignment(Alignment a) { sensorHousingAlignment_.store(a); }

  // ---- device facts ----
  static int32_t GetSDK();
  static String GetRelease();
  // The release with everything but digits and dots removed ("7.0" when
  // nothing is left).
  static String GetReleaseNumber();
  static bool IsTablet();
  // The host engine's version as one number (5.2.9 gives 529).
  static int32_t GetStageVarsion();
  static String GetPackageName();
  static String GetModel();
  static int64_t GetSerialNumberForUser();
  static bool IsOwner() { return GetSerialNumberForUser() == 0; }
  static bool SupportsDepth24();
  static bool IsWeakDrawDevice() { return false; }
  static bool IsWeakDrawDevice(const Array<String>& devNG) {
    (void)devNG;
    return false;
  }
  static bool IsDeviceSoundStopOnResume();
  // Whether the platform text names a device that stops its sound on
  // resume (an exact, case-sensitive part of it).
  static bool IsSoundStopModel(const String& platform);
  static Array<String> GetLanguageCode(bool reCheck) {
    (void)reCheck;
    return Array<String>{u"ja", u"JP"};
  }
  static int32_t GetRegionIndex() { return 0; }
  static String GetRegionName() { return REGION_NAMES[0]; }
  static float Get_iOSVersionF() { return 0.0f; }
  static String Get_iOSVersionS() { return u"Unknown"; }

  // ---- language chooser ----
  // Opens the chooser over the language titles (the current one at
  // `index`): the program's own chooser form with FORM_LANGUAGESELECT, the
  // plugin's on the device, else the editor's dialog tool; then marks the
  // built-in packs as seen.
  static void StartLanguagePanel(const Array<String>& languages, int32_t index, const String& customPackLocation,
                                 int32_t mode);
  static bool IsLanguagePanelFinish();
  // [index as text, or -1 to -3 with a value; none for cancelled, detail].
  // The own form's result is taken once: a second call answers two nulls.
  static Array<String> GetLanguagePanelResult();

  // ---- preferences and files ----
  // The plugin's preference store by full key (the root folder already in
  // front): on an Android device build the plugin's, elsewhere nothing is
  // kept, every key is absent and the key list is empty. The key list is
  // the plugin's list text decoded, without null items (an empty store
  // gives an empty array).
  static void PluginPutPreference(const String& fullKey, const ByteArray& data);
  static ByteArray PluginGetPreference(const String& fullKey);
  static void PluginRemovePreference(const String& fullKey);
  static Array<String> PluginPreferenceKeys();
  // A file by path: the plugin's on the device, the host file system's
  // elsewhere. ReadFile answers none for a missing file, without reading.
  static bool FileExists(const String& path);
  static ByteArray ReadFile(const String& path);
  // A saved picture's name: a `file` without "." is taken as the extension
  // after the local time's stamp ("yyyyMMdd-HHmmss"); every "{date}" in it
  // becomes the stamp.
  static String SavedFileName(const String& file, int64_t timeMillis);
  // Empties the temporary capture folder: on this desktop the pictures'
  // capture folder the saves for sharing write to (ArdelPluginServices),
  // removed with its files.
  static void DeleteTmpCaptureDirectory();
  // The device's shared storage: the picture under its name (above) through
  // the plugin's saveToSd, answering the name when the plugin saved it,
  // else none. A name that is not one plain file name is an
  // ArgumentException before anything is sent. Only on the Android device
  // build (elsewhere the built-in services' folder is used).
  static String PluginSaveToSd(const ByteArray& png, const String& file);
  static bool CopySaveDirectory(const String& src, const String& dst) {
    (void)src, (void)dst;
    return false;
  }

  // ---- clock, battery, toast, vibration and log ----
  // The plugin's clock: true when it took the time (only on the device).
  static bool PluginSetClockTime(int64_t time, int32_t precision);
  // The plugin's clock on the device; the device time elsewhere.
  static int64_t PluginGetClockTime();
  // [charging state (2: charging), level]; [0, 0] off the device.
  static Array<int32_t> GetBatteryInfo();
  // The platform's message strip on the device; elsewhere the text goes to
  // the host's debug log.
  using ArdelPluginCalls::ShowToast;
  static void ShowToast(const String& text, int32_t duration);
  // Wait and vibrate durations (ms), starting with a wait; the device only.
  static void Vibrator(const Array<int64_t>& pattern);
  // A log line, only on the device with the log switch on.
  static void LogAndroidOnly(const String& text);

  // ---- intents, launching and permissions ----
  // The intent the application was started with and the result it hands
  // back: asked of Java on every build with a bridge outside the editor;
  // elsewhere there is no intent (false, none).
  static bool HasIntent();
  static String GetIntentAction();
  static String GetIntentPackage();
  static String GetIntentScheme();
  // The intent's extras parsed as a Bundle; none without an intent. No
  // extras (an absent or empty text) give an empty Bundle; a text the
  // Bundle cannot parse passes its ArgumentException on.
  static std::optional<ui::Bundle> GetIntentExtras();
  static void setEmptyIntent();
  // Sends the result code with the pairs (key, value) as the text
  // SetResultText builds.
  static void SetResult(int32_t resultCode, const Array<Array<String>>& extras);
  // ` , `-separated `key = "value" ` pairs, a double quote in a value
  // escaped with a backslash; the empty text for no pairs.
  static String SetResultText(const Array<Array<String>>& extras);
  // The rest ask Java on the Android device build only. A launch that fails
  // with `notInstalledMarket` opens the package's store page in the browser
  // and still answers false.
  static bool LaunchApplication(const String& pkg, const String& args, bool notInstalledMarket);
  static String GetLaunchArguments();
  static void ShowDetailsSettings();
  static bool IsInstalledApplication(const String& packageName);
  static String InstalledApplicationList();
  // The install referrer's value for `key` (its whole text for a null key);
  // none when there is no referrer or no such name.
  static String GetInstallReferrer(const String& key);
  // The value of `key` in a referrer text "name=value&name=value" (names
  // trimmed, values as they stand).
  static String ParseInstallReferrer(const String& referrer, const String& key);
  // The install-bonus flow through the companion app: [response code, message,
  // bonus data or none]; ["-2", "", none] off the device. A reply of fewer
  // than three items is a FormatException.
  static Array<String> LaunchBonusFlow(const String& data, int32_t requestCode);
  static void StartAdvertisingId();
  static int32_t CheckAdvertisingId();
  static String GetAdvertisingId();
  // Asks for a permission; nothing for a null or empty name.
  static void RequestPermission2(const String& permissionName);
  // True at once for a null or empty name; true off the device.
  static bool HasPermission(const String& permissionName);
  // False at once for a null or empty name; false off the device.
  static bool CheckPermissionConfirmAfter(const String& permissionName);
  static void LaunchSetting();
  static bool IsTapjoyRestriction() { return false; }
  static void jumpStore(const String& id) { (void)id; }
  static void JumpStore(int64_t appId) { (void)appId; }
  static void jumpStoreArdelworks() {}

  // ---- the companion app ----
  static constexpr const char16_t* ZARIRORIV_PACKAGE = u"net.ardelworks.android.zariroriv";
  // The companion service's data host (https) and the product's folder.
  static constexpr const char16_t* ZARIRORIV_DATA_HOST = u"https://zariroriv.ardelworks.net/";
  static constexpr const char16_t* ZARIRORIV_PRODUCT = u"island";
  static bool IsInstalledZarirOriv() { return IsInstalledApplication(ZARIRORIV_PACKAGE); }
  // The account in the companion app's "club_user" table (its first row's
  // "account"), none without the app or the table.
  static String GetAccount();
  // The address of the companion service's user script for `mode`
  // ("get_data", "set_data") and an account, always over https, the account
  // percent-encoded as one query value (never pasted in as it stands).
  static String CloudDataAddress(const String& mode, const String& account);
  // The data kept for the account on the companion service (none without an
  // account, or for an empty reply), and its store.
  static ByteArray GetCloudData();
  static void SetCloudData(const ByteArray& data);
  // Asks the companion app to finish: true in the editor, the plugin's
  // answer on the device, false elsewhere.
  static bool CloseZarirOriv();
  // The companion app's social screen of `type` (0 chat, 1 ranking, other:
  // its main screen) with `data`: the intent made for it (none off the
  // device), and its launch, which opens the companion site in the browser
  // off the device or when no application answers the intent. `number` is
  // not used.
  static JavaRef CreateLobiIntent(const String& data, int32_t type, int32_t number);
  static void LaunchLobi(const String& data, int32_t type, int32_t number);
  static constexpr const char16_t* LOBI_DATA = u"net.ardelworks.android.LobiData";
  static constexpr const char16_t* LOBI_DATA_VERSION = u"net.ardelworks.android.LobiDataVersion";
  static constexpr const char16_t* INTENT_CLASS = u"android.content.Intent";
  static constexpr const char16_t* INTENT_COMPAT_CLASS = u"android.support.v4.content.IntentCompat";

  // ---- sharing ----
  // The platform's share chooser for the text (followed by a tab and the
  // address when there is one) and, when `imagePath` is given, the picture
  // there; only on the Android device build. The intent is let go of in
  // every case; a failure on the way reaches the caller after that.
  static void ShowShareChooser(const String& text, const String& url, const String& imagePath);
  // The text the chooser is given.
  static String ShareText(const String& text, const String& url);

  // ---- font textures ----
  // A text rendered by the plugin into a picture (ARGB `color`, `size`
  // pixels), plain or with an outline whose margin is part of the picture;
  // none off the device (this desktop has no editor-side renderer either).
  static std::shared_ptr<ui::Image> MakeFontTexture(const String& text, int32_t color, int32_t size);
  static std::shared_ptr<ui::Image> MakeFontTextureBold(const String& text, int32_t color, int32_t size,
                                                        int32_t outlineWidth, int32_t outlineQuality);
  // A font-texture reply ([width, height, ARGB pixels row by row from the
  // top], big-endian) as a picture whose texture rows run bottom-up; none
  // for no bytes. A reply shorter than its size says is an EOFException.
  static std::shared_ptr<ui::Image> MakeFontTexture(const ByteArray& data);
  // The rendered text's size; (0, 0) when the plugin gives no bytes and off
  // the device.
  static type::SizeF GetFontTextureSize(const String& text, int32_t size);

  // ---- native dialogs and text entry ----
  static constexpr int32_t INPUT_IDOK = 1, INPUT_IDCANCEL = 2;
  // A message dialog's result code (Dialog's types and codes): -1 with the
  // program's own dialogs; the plugin's answer on the device; else the
  // editor's dialog tool, and where none answers, the cancel or no code
  // (8 for the yes/no kinds, else 1).
  static int32_t ShowDialog(int32_t type, const String& title, const String& msg, const String& buttons);
  // A one-line text entry preset with `text`: the entered text, or `text`
  // where nothing answers.
  static String ImeOnBlock(const String& text, int32_t displayMode, int32_t inputMode);
  // The text-input panel's result [positive or none, text]; where nothing
  // answers, [none, text] (closed by the second button, the text kept).
  static Array<String> ShowFepPanel(const String& title, const String& text, int32_t mode, const String& positive,
                                    const String& negative, int32_t maxLength);
  static void StartFepPanel(const String& title, const String& text, int32_t mode, const String& positive,
                            const String& negative, int32_t maxLength);
  static bool IsFepPanelFinish();
  static Array<String> GetFepPanelResult();
  static void startInputPanel(const String& title, const String& text, int32_t maxLength) {
    (void)title, (void)text, (void)maxLength;
  }
  static bool isEndInputPanel() { return true; }
  static String getResultInputPanel() { return String(); }

  // ---- notifications ----
  // Each asks the plugin on the Android device build; elsewhere nothing is
  // shown or kept (no id, no data, filter 0).
  // Schedules `text` `delay` ms after the task runs.
  static void SendNotification(int64_t delay, const String& text, const String& option);
  // `notify`: the shown ones; `alarm`: the scheduled ones. Nothing is queued
  // when both are false.
  static void CancelNotifications(bool notify, bool alarm);
  static void ClearNotifications(bool notify, bool alarm) { CancelNotifications(notify, alarm); }
  static String GetGCMRegistrationId();
  static void SetGCMRegistrationId(const String& regId);
  static bool CheckPlayServices();
  // Received data: none off the device; the direct form an empty array.
  static Array<String> GetNotificationData();
  static Array<String> GetNotificationDataDirect();
  static void RemoveNotificationData();
  static void SetNotificationFilter(int32_t filterLevel);
  static int32_t GetNotificationFilter();
  static void SetNotificationBackground(bool enable);
  static void StartNotificationEnableDialog() {}
  static bool CheckNotification() { return true; }
  static void jumpNotificationSettings() {}
  static void QuestionDialog_PushNotify() {}

  // ---- platform game services and cloud stubs ----
  // Services of other platforms' editions: none exists here; each answers
  // its fixed value.
  static void TrophyInitialise() {}
  static void TrophyTerminate() {}
  static void TrophyUnlock(int32_t trophyId) { (void)trophyId; }
  static bool TrophyIsUnlock(int32_t trophyId) {
    (void)trophyId;
    return false;
  }
  static void BackupCreate() {}
  static bool BackupExists() { return false; }
  static bool BackupRestore() { return false; }
  static void iCloudLoadStart(const String& key) { (void)key; }
  static int32_t iCloudLoadingCount() { return 0; }
  static void iCloudLoadEnded() {}
  static void iCloudSave(const String& key, const ByteArray& dat) { (void)key, (void)dat; }
  static bool iCloudCheckUpdateSync() { return false; }
  static void StartArcadeSplash(int32_t type, uint32_t color1, uint32_t color2) {
    (void)type, (void)color1, (void)color2;
  }
  static bool IsEndArcadeSplash() { return true; }
  static void AuthenticateNativeUser() {}
  static bool IsAuthenticateNativeUser() { return false; }
  static String GetAuthenticateNativeUserName() { return String(); }
  static std::shared_ptr<ui::Image> GetAuthenticateNativeUserImage() { return nullptr; }
  static void ShowScores() {}
  static void SendScore(const String& scoreId, int64_t score) { (void)scoreId, (void)score; }
  static void StartRankingLoad(const String& scoreIds) { (void)scoreIds; }
  static int32_t IsEndRankingLoad() { return -1; }
  static String GetResultRankingLoad() { return String::Empty(); }
  static void AchievementShow() {}
  static void AchievementSend(const String& achievementId, int32_t progress) { (void)achievementId, (void)progress; }
  static void AchievementLoad() {}
  // Asks the host's social platform to reset every achievement, then logs
  // "[AchievementResetAll]End" at once; the platform's answer is logged when
  // it comes ("AchievementResetAll success" or "... failed"). The desktop
  // has no social platform (no reset operation), so only the first line.
  static void AchievementResetAll();
  // The host's reset operation, given the answer's callback (one callback,
  // made once and reused); none where the host has no social platform.
  using SocialReset = std::function<void(const std::function<void(bool)>&)>;
  static void SetSocialReset(SocialReset reset);
  static int64_t GetServerResponseTime() { return 0; }
  static bool IsPB() { return false; }

  // ---- local SQL store (the plugin's database) ----
  // The rows' format is SqlRecords'. The Java calls are made on every build
  // with a Java bridge outside the editor; in the editor, and without a
  // bridge, the writes do nothing and the reads answer none. A row is packed
  // on the calling thread before anything is sent: a value of another kind
  // (InvalidCastException) sends nothing.
  static ByteArray PackRecords(const SqlRow& records) { return SqlRecords::Pack(records); }
  static void InsertSQL(const String& table, const SqlRow& records);
  static void UpdateSQL(const String& table, const SqlRow& records, const String& where,
                        const Array<String>& whereArgs);
  static void DeleteSQL(const String& table, const String& where, const Array<String>& whereArgs);
  // Whether the select of the column `where` tests (its text before the
  // first "=", none for a null `where`) answers anything; a `where` without
  // "=" is an ArgumentException before anything is sent.
  static bool ExistsSQL(const String& table, const String& where);
  // The selected rows in reply order; none (std::nullopt) for no reply.
  static std::optional<std::vector<SqlRow>> SelectSQL(const String& table, const String& get, const String& where);

  // The "scaled" rule: a device pixel length shrunk by the application's
  // resolution scale ratio (percent), truncated after adding 0.01.
  static int32_t Scaled(int32_t value);
  // The application's resolution scale ratio (100 without an application).
  static float ResolutionScaleRatio();

  // The bound class handles (none off the device, or before Init).
  static JavaRef ConfigClass() { return config_; }
  static JavaRef UtilityClass() { return utility_; }
  static JavaRef VersionClass() { return version_; }

  // Forgets every cache and handle, back to the state before Init (tests,
  // and a new start of the program in the same process).
  static void Reset();

 private:
  // The cached values (plain fields as the bridge's rule says: written on
  // the UI thread or right after the caller's task returned; atomics keep
  // racing readers well-defined).
  static inline std::atomic<bool> started_{false};
  static inline ui::IApplication* app_ = nullptr;
  static inline JavaRef config_, utility_, version_;
  static inline std::atomic<int32_t> sdk_{-1};
  static inline std::atomic<int32_t> isTablet_{-1};
  static inline std::atomic<int32_t> systemBarHeight_{NOT_READ};
  static inline std::atomic<int32_t> statusBarHeight_{NOT_READ};
  static inline std::atomic<int32_t> stageVarsion_{NOT_READ};
  static inline std::atomic<int32_t> statusBarPosition_{NOT_READ};
  static inline std::atomic<int32_t> appWidth_{-1};
  static inline std::atomic<int32_t> appHeight_{-1};
  static inline std::atomic<int32_t> lastCanvasWidth_{0};
  static inline std::atomic<int32_t> lastCanvasHeight_{0};
  static inline std::atomic<bool> fullscreenParam1_{false};
  static inline std::atomic<Alignment> sensorHousingAlignment_{Alignment::Left};
  static inline std::mutex stringLock_;
  static inline String release_;
  static inline String packageName_;
  // The language chooser's open form, its last result and the tool's answer.
  static inline std::shared_ptr<form::LanguageSelectForm> languageDialog_;
  static inline Array<String> languageResults_, langPanelResult_;
  // The last polled panel's arguments.
  static inline String fepTitle_, fepText_, fepPositive_, fepNegative_;
  static inline int32_t fepMode_ = 0, fepMaxLength_ = 0;
  // The scale ratio's cache.
  static inline std::mutex ratioLock_;
  static inline float scaleRatio_ = 0.0f;
  static inline int32_t scaleRatioReqWidth_ = 0, scaleRatioReqHeight_ = 0;
  static inline int32_t scaleRatioAppWidth_ = 0, scaleRatioAppHeight_ = 0;
  static inline int32_t scaleRatioFrame_ = -1;
  static inline float scaleRatioBase_ = 0.0f;

  // An Android device build (PluginBase::IsAndroidDevice) with the
  // plugin's classes bound; a device build reached before the start (the
  // editor switched off after it) binds them first.
  static bool Device();
  static void Bind();
  static int32_t ReadAppWidth();
  static int32_t ReadAppHeight();
};

}  // namespace ardel::stage::native
