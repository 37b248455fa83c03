// The framework's build configuration: static settings (switches, numbers,
// names and service addresses) that every part of the system reads directly.
// Static initialisation gives each field the framework default; at start-up
// the application shell lays the game's own configuration over them by field
// name (Create); the game's start-up then derives the service addresses (Init).
// Afterwards the fields are read without locks from every thread; only a few
// flags are switched at run time by the parts that own them.
//
// The fields are listed once (ARDEL_CONFIG_FIELDS); Fields() is their named
// table. The game declares its settings the same way in its own class (a
// list macro and ARDEL_STATIC_FIELDS, framework/base/FieldList.h) under the
// framework's field names, and the shell hands FieldTable::Of<thatClass>()
// to Create.
#pragma once

#include <cstdint>
#include <string>

#include "framework/base/Array.h"
#include "framework/base/FieldList.h"
#include "framework/base/String.h"

namespace ardel {
class FieldTable;
}  // namespace ardel

// Every field of the configuration, once, in declaration order:
// X(access, type, name, framework default). ARDEL_STATIC_FIELDS declares them
// in Config and lists them for Fields() (framework/base/FieldList.h).
// clang-format off
#define ARDEL_CONFIG_FIELDS(X) \
  X(public, int32_t, APPLI_TYPE, APPLITYPE_ANDROID) \
  X(public, int32_t, BUILD_TYPE, BUILDTYPE_NORMAL) \
  X(public, int32_t, APPLI_VERSION, 100) \
  X(public, bool, DEBUG, true) \
  X(public, bool, PTW, false) \
  X(public, bool, POST_MARK, true) \
  X(public, bool, USE_HEAP_STORAGE, true) \
  X(public, bool, USE_MEMORY, true) \
  X(public, bool, USE_MEXA_UNIT1, true) \
  X(public, bool, COUNT_ENABLE, true) \
  X(public, bool, PRINT, true) \
  X(public, bool, USE_UNUSE_CHECK, true) \
  X(public, bool, NUMPADCONTROL, false) \
  X(public, bool, FAST_BRIGHTNESS, true) \
  X(public, int32_t, LANGUAGE, -1) \
  X(public, bool, TRANSLATE, true) \
  X(public, bool, STAGE_EDITOR, true) \
  /* Ad view unit; a placeholder, the game sets its own (empty). */ \
  X(public, String, AD_UNIT_ID, u"ad-unit-placeholder") \
  X(public, int32_t, AD_SIZE, 0) \
  X(public, int32_t, AD_LOCATION, 1) \
  X(public, bool, FULLSCREEN, false) \
  X(public, bool, ICLOUD, false) \
  X(public, bool, ICLOUD_V2, false) \
  X(public, bool, LOCALIZE_FONT_SCALE, true) \
  X(public, bool, LOWDEPTH_TEST, false) \
  X(public, bool, LANDSCAPE_GAME, false) \
  X(public, bool, MULTI_USER_ENABLE, false) \
  X(public, bool, SAVEDATA_LOCALIZE, false) \
  X(public, String, ROOT_FOLDER, u"") \
  X(public, bool, MULTIPLE_PACKAGE, false) \
  X(public, bool, FRAMEWORK, false) \
  X(public, bool, MU_VC_APPEND_JA, false) \
  X(public, bool, FAST_LOADER, false) \
  X(public, bool, HTTPS, false) \
  X(public, bool, CLOCK_RECEIVER_ENABLE, true) \
  X(public, bool, GOOGLE_PLAY_SERVICES, true) \
  X(public, bool, JUMP_TO_PLAY_STORE, false) \
  X(public, int32_t, SPLASH, -1) \
  X(public, bool, SCREEN_ROTATION, false) \
  X(public, bool, ASIA_FONT_SCALE, false) \
  X(public, bool, LANG_EN_ENABLE, true) \
  X(public, bool, LANG_CN_ENABLE, true) \
  X(public, bool, LANG_TW_ENABLE, true) \
  X(public, bool, LANG_HK_ENABLE, false) \
  X(public, bool, LANG_KR_ENABLE, true) \
  X(public, bool, LANG_TH_ENABLE, true) \
  X(public, bool, LANG_FR_ENABLE, true) \
  X(public, bool, LANG_DE_ENABLE, true) \
  X(public, bool, LANG_IT_ENABLE, true) \
  X(public, bool, LANG_ES_ENABLE, true) \
  X(public, bool, LANG_PT_ENABLE, true) \
  X(public, bool, LANG_RU_ENABLE, true) \
  X(public, bool, LANG_AR_ENABLE, true) \
  X(public, bool, LANG_HI_ENABLE, true) \
  X(public, bool, LANG_TR_ENABLE, true) \
  X(public, bool, LANG_ID_ENABLE, true) \
  X(public, bool, USE_STEAM, false) \
  X(public, bool, USE_FORMEDITOR, false) \
  X(public, String, MAINPRODUCT_ID, u"") \
  X(public, bool, USE_ADVERTISING_ID, false) \
  X(public, String, BUILD_TIMESTAMP, u"") \
  X(public, bool, PURCHASE_CONSUMABLE, false) \
  X(public, int32_t, TOUCH_EFFECT_FPS, 0) \
  X(public, int32_t, SAFEAREA_TYPE_BOTTOM, SAFEAREA_B_NONE) \
  X(public, bool, LOG_COMPRESS, true) \
  X(public, bool, LOG_TAPJOY, true) \
  X(public, bool, LOG_STORE, true) \
  /* Request addresses are logged while PRINT is set, with their query and */ \
  /* access tokens removed (Log::RedactUrl). */ \
  X(public, bool, TRACE_URL, true) \
  X(public, bool, DEBUG_UID, true) \
  /* The fixed 12-character user identifier; a placeholder the build replaces. */ \
  X(public, String, UID, u"000000000000") \
  X(public, bool, ADMOB_ENABLE, false) \
  X(public, bool, DEBUG_CMD, true) \
  X(public, bool, DEBUG_SEND_SC, false) \
  X(public, bool, DEBUG_CMD_DEV, true) \
  X(public, bool, SHOW_DEBUG, true) \
  X(public, bool, SHOW_FPS, true) \
  X(public, bool, SHOW_MEM, false) \
  X(public, bool, MUTE_SE, true) \
  X(public, bool, FPS_UNLIMITED, false) \
  X(public, bool, SHOW_GUIDEPOINT, true) \
  X(public, bool, DEBUG_SLOW, true) \
  X(public, bool, DEBUG_FAST, true) \
  X(public, bool, DEBUG_MONEYUP, true) \
  X(public, bool, JOYSTICK_ENABLE, false) \
  X(public, String, ARDEL_ACOUNT_SERVER, String(u"https://") + ACCOUNT_HOST_DEVELOPMENT + u"/web/") \
  X(public, String, NUMB_SERVER, String(u"https://") + CLOUD_HOST_DEVELOPMENT + u"/ncmb/") \
  X(public, String, ARDEL_NOTIFICATION_SERVER, \
    String(u"https://") + SERVICE_HOST_DEVELOPMENT + u"/android/notification/cgi/") \
  X(public, String, OLD_SAVENAME, u"") \
  /* Per-frame drawing counters, kept by the drawing layer while COUNT_ENABLE. */ \
  X(public, int32_t, drawImageCount_, 0) \
  X(public, int32_t, drawStringCount_, 0) \
  X(public, int32_t, drawShapeCount_, 0) \
  X(public, int32_t, drawImageArea_, 0) \
  X(public, int32_t, drawSourceImageArea_, 0) \
  X(public, int32_t, createImageArea_, 0) \
  /* Frame counter of the picture cache's expiry. */ \
  X(public, int32_t, checkCount_, 0) \
  X(public, int32_t, PID, 25) \
  X(public, String, PID_NAME, u"cGlk") \
  X(public, String, CGI_COMMON_QUERY, {}) \
  /* A placeholder; the game sets its own name. */ \
  X(public, String, APPLI_NAME, u"ardelapp") \
  X(public, String, APPLI_TITLE, u"") \
  X(public, String, OUTPUT_CSV_NAME, u"output") \
  X(public, String, URL_RANKING, {}) \
  X(public, String, URL_REGIST_SCORE, {}) \
  X(public, String, URL_GET_SCORE, {}) \
  X(public, String, URL_DATA, {}) \
  X(public, String, URL_SITE, {}) \
  X(public, String, URL_VERSIONUP, {}) \
  X(public, String, URL_SP, {}) \
  X(public, String, URL_PACKAGE, {}) \
  X(public, String, URL_REVIEW, {}) \
  X(public, String, URL_PHP, {}) \
  X(public, bool, INTERNET, true) \
  X(public, bool, GUI_INPUTPANEL, false) \
  X(public, bool, GUI_DIALOG, false) \
  X(public, bool, FORM_LANGUAGESELECT, false) \
  X(public, bool, SPOUT_SWITCH, false) \
  X(public, String, CSV_ID, u"") \
  X(public, String, CSV_NAMES, u"") \
  X(public, int32_t, RATING_CERTIFICATION, RATINGCERT_CERO) \
  /* Target platform found in the editor; -1 none. */ \
  X(private, int32_t, editorPlatform_, -1) \
  /* Fields that Create does not copy into a hosted game. */ \
  X(public, Array<String>, SKIP_OVERRIDE_STATIC_FIELD_NAMES, \
    (Array<String>{ \
      u"DEBUG", u"PTW", u"COUNT_ENABLE", u"PRINT", u"USE_UNUSE_CHECK", u"NUMPADCONTROL", u"STAGE_EDITOR", \
      u"AD_UNIT_ID", u"DEBUG_CMD", u"DEBUG_SEND_SC", u"DEBUG_CMD_DEV", u"SHOW_DEBUG", u"SHOW_FPS", u"SHOW_MEM", \
      u"MUTE_SE", u"FPS_UNLIMITED", u"SHOW_GUIDEPOINT", u"DEBUG_SLOW", u"DEBUG_FAST", u"DEBUG_MONEYUP", u"MU_VC_APPEND_JA" \
    })) \
  /* Cached result of CheckVRAM. */ \
  X(private, Array<bool>, checkVRAM_result, {}) \
  /* Cached device platform text. */ \
  X(private, String, platform_, {}) \
  /* The portal's access token, the path segment of the package address */ \
  /* (Init); a placeholder the build replaces. */ \
  X(public, String, PORTAL_TOKEN, u"XXXXXXXX") \
  /* The global record key that the game's start-up installs with */ \
  /* Encrypter::SetEncryptionKey; nothing else reads it. */ \
  X(public, ByteArray, RECORD_KEY, DefaultRecordKey()) \
  /* The key that scrambles app-to-app payloads (IntentUtil); every app of an */ \
  /* exchange must use the same one. */ \
  X(public, ByteArray, INTENT_KEY, DefaultIntentKey()) \
  /* The online service's host and its common host (scheme, name, "/"); */ \
  /* placeholders that never resolve until a build sets its own. */ \
  X(public, String, SERVICE_HOST, String(u"https://") + SERVICE_HOST_DEVELOPMENT + u"/") \
  X(public, String, SERVICE_COMMON_HOST, String(u"https://") + SERVICE_COMMON_HOST_DEVELOPMENT + u"/") \
  /* The 3-byte key that scrambles a service request's query, and the */ \
  /* 4-byte key of the developer's number encoding; both are shared with */ \
  /* the service. */ \
  X(public, ByteArray, SERVICE_QUERY_KEY, (ByteArray{0x4b, 0x1e, 0x73})) \
  X(public, ByteArray, SERVICE_ENCODE_KEY, (ByteArray{0x2d, 0x91, 0x6c, 0x38})) \
  /* The support server's host (a placeholder that never resolves until a */ \
  /* build sets its own) and the path segment its scripts lie under. */ \
  X(public, String, SUPPORT_HOST, u"support.example.invalid") \
  X(public, String, SUPPORT_PATH_TOKEN, u"Rz5kQe2N") \
  /* The page-view collector's base address (its "collect" script lies */ \
  /* under it): empty in this build, so analytics is never set up; and the */ \
  /* portal address every page view names. */ \
  X(public, String, ANALYTICS_COLLECTOR, u"") \
  X(public, String, ANALYTICS_PORTAL, u"https://www.example.invalid")

// clang-format on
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
  static constexpr const char16_t* SERVICE_COMMON_HOST_DEVELOPMENT = u"common-dev.example.invalid";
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

  // ---- Fields, in declaration order (ARDEL_CONFIG_FIELDS above) ----
  ARDEL_STATIC_FIELDS(ARDEL_CONFIG_FIELDS)

  // ---- Operations ----

  // The framework's fields by name, in declaration order (the private
  // bookkeeping fields are listed as not public).
  static const FieldTable& Fields();

  // Lays the game's configuration `type` over the defaults; none keeps them.
  // A game field whose type differs from the framework field of the same name
  // is an argument error, and then nothing is copied. `debug` turns DEBUG on
  // over the game's setting (the desktop host's development configuration),
  // with all that DEBUG brings at creation.
  static void Create(const FieldTable* type, bool debug = false);
  // Derives the service addresses from the product number and the
  // application type; `sourceUrl` is the address the program was loaded
  // from (used by application types 0 and 1).
  static void Init(const String& sourceUrl);
  // The maker's site at `root` (scheme and host, ending in "/"): the common
  // query, when there is one, and the game's "from" mark. Init's site for
  // application types 0 and 1, and the online service's site, are made so.
  static String SiteAddress(const String& root);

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
  // The user's application-data folder: $XDG_CONFIG_HOME, else ~/.config
  // (empty without either).
  static std::string ApplicationDataFolder();
  // Editor-only developer setting from the file "config.inf" of the engine's
  // folder: the value of the first line "key = value" (value of ASCII letters
  // and digits); absent when there is no such file or line.
  static String GetConfigValue(const String& key);

  // Restores every field to its framework default (for tests and tools that
  // run several configurations in one process).
  static void ResetToDefaults();
};

}  // namespace ardel::stage
