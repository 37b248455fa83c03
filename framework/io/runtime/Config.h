// The framework's build configuration: static settings (switches, numbers,
// names and service addresses) that every part of the system reads directly.
// Static initialisation gives each field the framework default; at start-up
// the application shell lays the game's own configuration over them by field
// name (Create); the game's start-up then derives the service addresses (Init).
// Afterwards the fields are read without locks from every thread; only a few
// flags are switched at run time by the parts that own them.
//
// The game declares its settings as a FieldTable (framework/base/FieldTable.h)
// whose entries carry the framework's field names.
#pragma once

#include <cstdint>

#include "framework/base/Array.h"
#include "framework/base/FieldTable.h"
#include "framework/base/String.h"

namespace ardel::stage {

class Config {
 public:
  Config() = delete;

  // Application types.
  static constexpr int32_t APPLITYPE_DOCOMO = 0;
  static constexpr int32_t APPLITYPE_SOFTBANK = 1;
  static constexpr int32_t APPLITYPE_ANDROID = 2;
  static constexpr int32_t APPLITYPE_IPHONE = 3;
  static constexpr int32_t APPLITYPE_STEAM = 4;
  // Build variants.
  static constexpr int32_t BUILDTYPE_NORMAL = 0;
  static constexpr int32_t BUILDTYPE_AMAZON = 1;
  static constexpr int32_t BUILDTYPE_AU = 2;
  static constexpr int32_t BUILDTYPE_SUGO = 3;
  static constexpr int32_t BUILDTYPE_HATCH = 4;
  static constexpr int32_t BUILDTYPE_ARCADE = 5;
  // When the bottom safe area is drawn.
  static constexpr int32_t SAFEAREA_B_NONE = 0;
  static constexpr int32_t SAFEAREA_B_PORTRAIT = 1;
  static constexpr int32_t SAFEAREA_B_LANDSCAPE = 2;
  static constexpr int32_t SAFEAREA_B_ALL = 3;
  // Rating certifications.
  static constexpr int32_t RATINGCERT_CERO = 0;
  static constexpr int32_t RATINGCERT_IARC = 1;
  static constexpr int32_t RATINGCERT_PS4_UNION = 2;

  enum class Platforms : int32_t { Android = 0, iOS = 1, NSwitch = 2, PS4 = 3, x86 = 4 };

  // Hosts of the maker's services. The real hosts are not part of this code;
  // these reserved names never resolve, so nothing leaves the machine until a
  // build sets its own.
  static constexpr const char16_t* PORTAL_HOST = u"portal.example.invalid";
  static constexpr const char16_t* REVIEW_HOST = u"review.example.invalid";
  static constexpr const char16_t* ACCOUNT_HOST_DEVELOPMENT = u"account-dev.example.invalid";
  static constexpr const char16_t* ACCOUNT_HOST = u"account.example.invalid";
  static constexpr const char16_t* CLOUD_HOST_DEVELOPMENT = u"cloud-dev.example.invalid";
  static constexpr const char16_t* CLOUD_HOST = u"cloud.example.invalid";
  static constexpr const char16_t* SERVICE_HOST_DEVELOPMENT = u"service-dev.example.invalid";
  static constexpr const char16_t* NOTIFICATION_HOST = u"notification.example.invalid";
  // The carrier portal: "stg" or "www" followed by this domain.
  static constexpr const char16_t* CARRIER_SITE_DOMAIN = u".carrier.example.invalid";
  static constexpr const char16_t* CARRIER_SITE_ID_DEBUG = u"000000";
  static constexpr const char16_t* CARRIER_SITE_ID_RELEASE = u"000001";
  static constexpr const char16_t* STEAM_DEVELOPER_PAGE = u"https://store.example.invalid/developer/";
  // Folder of the engine under the user's configuration folder, where the
  // developer settings file "config.inf" lives (GetConfigValue).
  static constexpr const char* ENGINE_FOLDER = "ardel-engine";

  // The Encrypter's default record key, the default of RECORD_KEY.
  static ByteArray DefaultRecordKey();
  // The default of INTENT_KEY (IntentUtil::DEFAULT_INTENT_KEY).
  static ByteArray DefaultIntentKey();

  // ---- Fields, in declaration order ----
  static inline int32_t APPLI_TYPE = APPLITYPE_ANDROID;
  static inline int32_t BUILD_TYPE = BUILDTYPE_NORMAL;
  static inline int32_t APPLI_VERSION = 100;
  static inline bool DEBUG = true;
  static inline bool PTW = false;
  static inline bool POST_MARK = true;
  static inline bool USE_HEAP_STORAGE = true;
  static inline bool USE_MEMORY = true;
  static inline bool USE_MEXA_UNIT1 = true;
  static inline bool COUNT_ENABLE = true;
  static inline bool PRINT = true;
  static inline bool USE_UNUSE_CHECK = true;
  static inline bool NUMPADCONTROL = false;
  static inline bool FAST_BRIGHTNESS = true;
  static inline int32_t LANGUAGE = -1;
  static inline bool TRANSLATE = true;
  static inline bool STAGE_EDITOR = true;
  // Ad view unit; a placeholder, the game sets its own (empty).
  static inline String AD_UNIT_ID = u"ad-unit-placeholder";
  static inline int32_t AD_SIZE = 0;
  static inline int32_t AD_LOCATION = 1;
  static inline bool FULLSCREEN = false;
  static inline bool ICLOUD = false;
  static inline bool ICLOUD_V2 = false;
  static inline bool LOCALIZE_FONT_SCALE = true;
  static inline bool LOWDEPTH_TEST = false;
  static inline bool LANDSCAPE_GAME = false;
  static inline bool MULTI_USER_ENABLE = false;
  static inline bool SAVEDATA_LOCALIZE = false;
  static inline String ROOT_FOLDER = u"";
  static inline bool MULTIPLE_PACKAGE = false;
  static inline bool FRAMEWORK = false;
  static inline bool MU_VC_APPEND_JA = false;
  static inline bool FAST_LOADER = false;
  static inline bool HTTPS = false;
  static inline bool CLOCK_RECEIVER_ENABLE = true;
  static inline bool GOOGLE_PLAY_SERVICES = true;
  static inline bool JUMP_TO_PLAY_STORE = false;
  static inline int32_t SPLASH = -1;
  static inline bool SCREEN_ROTATION = false;
  static inline bool ASIA_FONT_SCALE = false;
  static inline bool LANG_EN_ENABLE = true;
  static inline bool LANG_CN_ENABLE = true;
  static inline bool LANG_TW_ENABLE = true;
  static inline bool LANG_HK_ENABLE = false;
  static inline bool LANG_KR_ENABLE = true;
  static inline bool LANG_TH_ENABLE = true;
  static inline bool LANG_FR_ENABLE = true;
  static inline bool LANG_DE_ENABLE = true;
  static inline bool LANG_IT_ENABLE = true;
  static inline bool LANG_ES_ENABLE = true;
  static inline bool LANG_PT_ENABLE = true;
  static inline bool LANG_RU_ENABLE = true;
  static inline bool LANG_AR_ENABLE = true;
  static inline bool LANG_HI_ENABLE = true;
  static inline bool LANG_TR_ENABLE = true;
  static inline bool LANG_ID_ENABLE = true;
  static inline bool USE_STEAM = false;
  static inline bool USE_FORMEDITOR = false;
  static inline String MAINPRODUCT_ID = u"";
  static inline bool USE_ADVERTISING_ID = false;
  static inline String BUILD_TIMESTAMP = u"";
  static inline bool PURCHASE_CONSUMABLE = false;
  static inline int32_t TOUCH_EFFECT_FPS = 0;
  static inline int32_t SAFEAREA_TYPE_BOTTOM = SAFEAREA_B_NONE;
  static inline bool LOG_COMPRESS = true;
  static inline bool LOG_TAPJOY = true;
  static inline bool LOG_STORE = true;
  // Request addresses are logged while PRINT is set, with their query and
  // access tokens removed (Log::RedactUrl).
  static inline bool TRACE_URL = true;
  static inline bool DEBUG_UID = true;
  // The fixed 12-character user identifier; a placeholder the build replaces.
  static inline String UID = u"000000000000";
  static inline bool ADMOB_ENABLE = false;
  static inline bool DEBUG_CMD = true;
  static inline bool DEBUG_SEND_SC = false;
  static inline bool DEBUG_CMD_DEV = true;
  static inline bool SHOW_DEBUG = true;
  static inline bool SHOW_FPS = true;
  static inline bool SHOW_MEM = false;
  static inline bool MUTE_SE = true;
  static inline bool FPS_UNLIMITED = false;
  static inline bool SHOW_GUIDEPOINT = true;
  static inline bool DEBUG_SLOW = true;
  static inline bool DEBUG_FAST = true;
  static inline bool DEBUG_MONEYUP = true;
  static inline bool JOYSTICK_ENABLE = false;
  static inline String ARDEL_ACOUNT_SERVER = String(u"https://") + ACCOUNT_HOST_DEVELOPMENT + u"/web/";
  static inline String NUMB_SERVER = String(u"https://") + CLOUD_HOST_DEVELOPMENT + u"/ncmb/";
  static inline String ARDEL_NOTIFICATION_SERVER =
      String(u"https://") + SERVICE_HOST_DEVELOPMENT + u"/android/notification/cgi/";
  static inline String OLD_SAVENAME = u"";
  // Per-frame drawing counters, kept by the drawing layer while COUNT_ENABLE.
  static inline int32_t drawImageCount_ = 0;
  static inline int32_t drawStringCount_ = 0;
  static inline int32_t drawShapeCount_ = 0;
  static inline int32_t drawImageArea_ = 0;
  static inline int32_t drawSourceImageArea_ = 0;
  static inline int32_t createImageArea_ = 0;
  // Frame counter of the picture cache's expiry.
  static inline int32_t checkCount_ = 0;
  static inline int32_t PID = 25;
  static inline String PID_NAME = u"cGlk";
  static inline String CGI_COMMON_QUERY;
  // A placeholder; the game sets its own name.
  static inline String APPLI_NAME = u"ardelapp";
  static inline String APPLI_TITLE = u"";
  static inline String OUTPUT_CSV_NAME = u"output";
  static inline String URL_RANKING;
  static inline String URL_REGIST_SCORE;
  static inline String URL_GET_SCORE;
  static inline String URL_DATA;
  static inline String URL_SITE;
  static inline String URL_VERSIONUP;
  static inline String URL_SP;
  static inline String URL_PACKAGE;
  static inline String URL_REVIEW;
  static inline String URL_PHP;
  static inline bool INTERNET = true;
  static inline bool GUI_INPUTPANEL = false;
  static inline bool GUI_DIALOG = false;
  static inline bool FORM_LANGUAGESELECT = false;
  static inline bool SPOUT_SWITCH = false;
  static inline String CSV_ID = u"";
  static inline String CSV_NAMES = u"";
  static inline int32_t RATING_CERTIFICATION = RATINGCERT_CERO;
  // Fields that Create does not copy into a hosted game.
  static inline Array<String> SKIP_OVERRIDE_STATIC_FIELD_NAMES = {
      u"DEBUG",     u"PTW",           u"COUNT_ENABLE",    u"PRINT",      u"USE_UNUSE_CHECK", u"NUMPADCONTROL",
      u"STAGE_EDITOR", u"AD_UNIT_ID", u"DEBUG_CMD",       u"DEBUG_SEND_SC", u"DEBUG_CMD_DEV", u"SHOW_DEBUG",
      u"SHOW_FPS",  u"SHOW_MEM",      u"MUTE_SE",         u"FPS_UNLIMITED", u"SHOW_GUIDEPOINT", u"DEBUG_SLOW",
      u"DEBUG_FAST", u"DEBUG_MONEYUP", u"MU_VC_APPEND_JA"};
  // The portal's access token, the path segment of the package address
  // (Init); a placeholder the build replaces.
  static inline String PORTAL_TOKEN = u"XXXXXXXX";
  // The global record key that the game's start-up installs with
  // Encrypter::SetEncryptionKey; nothing else reads it.
  static inline ByteArray RECORD_KEY = DefaultRecordKey();
  // The key that scrambles app-to-app payloads (IntentUtil); every app of an
  // exchange must use the same one.
  static inline ByteArray INTENT_KEY = DefaultIntentKey();

  // ---- Operations ----

  // The framework's fields by name, in declaration order (the private
  // bookkeeping fields are listed as not public).
  static const FieldTable& Fields();

  // Lays the game's configuration `type` over the defaults; none keeps them.
  // A game field whose type differs from the framework field of the same name
  // is an argument error, and then nothing is copied.
  static void Create(const FieldTable* type);
  // Derives the service addresses from the product number and the
  // application type; `sourceUrl` is the address the program was loaded
  // from (used by application types 0 and 1).
  static void Init(const String& sourceUrl);

  static Platforms Platform();
  static bool IsConsole();
  static bool IsPS4() { return Platform() == Platforms::PS4; }
  static bool IsXboxConsole() { return false; }
  static bool IsXboxDesktop() { return false; }
  static bool IsXbox() { return false; }
  static bool IsMacEditor();
  static bool CheckVRAM();
  // The device platform text, asked of the application shell once and kept.
  static String GetPlatform();
  // Every file name passes through here before any file access: the
  // asset-naming rule of the asset and archive readers
  // (framework/io/archive/AssetNames.h, defined there).
  static String ConvertExtension(const String& file);
  // Editor-only developer setting from the file "config.inf" of the engine's
  // folder: the value of the first line "key = value" (value of ASCII letters
  // and digits); absent when there is no such file or line.
  static String GetConfigValue(const String& key);

  // Restores every field to its framework default (for tests and tools that
  // run several configurations in one process).
  static void ResetToDefaults();

 private:
  // Target platform found in the editor; -1 none.
  static inline int32_t editorPlatform_ = -1;
  // Cached result of CheckVRAM.
  static inline Array<bool> checkVRAM_result;
  // Cached device platform text.
  static inline String platform_;
};

}  // namespace ardel::stage
