#include "framework/io/runtime/Config.h"

#include <sys/utsname.h>

#include <cctype>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

#include "framework/base/NumberText.h"
#include "framework/base/StringEx.h"
#include "framework/base/StringUtil.h"
#include "framework/base/Utf.h"
#include "framework/base/services/LanguageServices.h"
#include "framework/io/codec/Encrypter.h"
#include "framework/io/codec/IntentUtil.h"
#include "framework/io/reflect/FieldTable.h"
#include "framework/io/runtime/ActionReplay.h"
#include "framework/io/runtime/ApplicationManager.h"
#include "framework/io/services/ApplicationServices.h"
#include "framework/io/services/PreferenceStore.h"

namespace ardel::stage {
namespace {

using util::StringUtil;

bool Contains(const Array<String>& names, const String& name) {
  if (names.IsNull()) return false;
  for (const String& n : names) {
    if (n == name) return true;
  }
  return false;
}

String Decimal(int32_t v) { return FormatInt(v); }

// The current local time as "yy/M/d HH:mm".
String LocalTimestamp() {
  std::time_t now = std::time(nullptr);
  std::tm t{};
  localtime_r(&now, &t);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d/%d/%d %02d:%02d", t.tm_year % 100, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min);
  return String::FromUtf8(buf);
}

// The operating system's description, in the form the engine gives it on
// Unix-like systems ("Unix 6.1.0").
std::string OsDescription() {
  utsname u{};
  if (uname(&u) != 0) return "Unix";
  return std::string("Unix ") + u.release;
}

bool IsSpace(char16_t c) { return c == u' ' || c == u'\t'; }
bool IsAsciiAlnum(char16_t c) {
  return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// The value of a line "key = value", or absent when the line has another form.
String MatchSetting(std::u16string_view line, std::u16string_view key) {
  std::size_t i = 0;
  while (i < line.size() && IsSpace(line[i])) ++i;
  if (line.substr(i, key.size()) != key) return String();
  i += key.size();
  while (i < line.size() && IsSpace(line[i])) ++i;
  if (i >= line.size() || line[i] != u'=') return String();
  ++i;
  while (i < line.size() && IsSpace(line[i])) ++i;
  const std::size_t begin = i;
  while (i < line.size() && IsAsciiAlnum(line[i])) ++i;
  const std::size_t end = i;
  while (i < line.size() && IsSpace(line[i])) ++i;
  if (end == begin || i != line.size()) return String();
  return String(line.substr(begin, end - begin));
}

std::mutex& CacheLock() {
  static std::mutex lock;
  return lock;
}

}  // namespace

ByteArray Config::DefaultRecordKey() {
  const auto& key = util::Encrypter::DEFAULT_RECORD_KEY;
  return ByteArray::FromRange(key.begin(), key.end());
}

ByteArray Config::DefaultIntentKey() {
  const auto& key = util::IntentUtil::DEFAULT_INTENT_KEY;
  return ByteArray::FromRange(key.begin(), key.end());
}

const FieldTable& Config::Fields() {
  static const FieldTable fields = FieldTable::Of<Config>();
  return fields;
}

namespace {
// The framework defaults, taken once static initialisation has given them.
const FieldSnapshot& Defaults() {
  static const FieldSnapshot defaults(Config::Fields());
  return defaults;
}
// Taken during static initialisation, after the fields above (same unit).
[[maybe_unused]] const FieldSnapshot& takeDefaults = Defaults();
}  // namespace

void Config::ResetToDefaults() { Defaults().Restore(); }

void Config::Create(const FieldTable* type, bool debug) {
  if (type == nullptr) return;

  USE_FORMEDITOR = ui::ApplicationCalls::GetEntryAssembly().HasType(u"RuDoviRediro.Random");

  // Decide every copy first, so that a field of the wrong type changes nothing.
  const bool root = ui::ApplicationManager::IsRootApplication();
  const FieldTable& framework = Fields();
  const Array<String> skip = SKIP_OVERRIDE_STATIC_FIELD_NAMES;
  std::vector<std::pair<const FieldEntry*, const FieldEntry*>> copies;
  const FieldEntry* gameAppliType = nullptr;
  for (const FieldEntry& field : type->Entries()) {
    if (!root && Contains(skip, field.Name())) continue;
    const FieldEntry* target = framework.Find(field.Name());
    if (target == nullptr || !target->IsPublic()) continue;
    if (target->Type() != field.Type()) {
      throw ArgumentException(String(u"the game's setting ") + field.Name() + u" is of type " + field.Type().Name() +
                              u", the framework's of type " + target->Type().Name());
    }
    if (field.Name() == u"APPLI_TYPE") {
      gameAppliType = &field;
      continue;
    }
    copies.emplace_back(target, &field);
  }
  for (const auto& [target, source] : copies) target->CopyFrom(*source);
  if (debug) DEBUG = true;

  if (STAGE_EDITOR) {
    const String emulation = io::PreferenceStore::Instance()->GetString(u"BUILD_EMULATION", String::Empty());
    if (emulation == u"mu") LANGUAGE = -1;
    if (emulation == u"ja") LANGUAGE = 0;
    if (emulation == u"en") LANGUAGE = 1;
    if (BUILD_TIMESTAMP.IsNullOrEmpty()) BUILD_TIMESTAMP = LocalTimestamp();
    if (gameAppliType != nullptr) APPLI_TYPE = gameAppliType->Value<int32_t>();
  }

  if (DEBUG) {
    for (bool* lang :
         {&LANG_EN_ENABLE, &LANG_CN_ENABLE, &LANG_TW_ENABLE, &LANG_HK_ENABLE, &LANG_KR_ENABLE, &LANG_TH_ENABLE,
          &LANG_FR_ENABLE, &LANG_DE_ENABLE, &LANG_IT_ENABLE, &LANG_ES_ENABLE, &LANG_PT_ENABLE, &LANG_RU_ENABLE,
          &LANG_AR_ENABLE, &LANG_HI_ENABLE, &LANG_TR_ENABLE, &LANG_ID_ENABLE}) {
      *lang = true;
    }
  }
}

String Config::SiteAddress(const String& root) {
  const String query = CGI_COMMON_QUERY.IsNullOrEmpty() ? String::Empty() : CGI_COMMON_QUERY + u"&";
  return root + u"?" + query + u"from=gm" + Decimal(PID);
}

void Config::Init(const String& sourceUrl) {
  const String pid = Decimal(PID);
  const bool portalTypes = APPLI_TYPE >= APPLITYPE_ANDROID && APPLI_TYPE <= APPLITYPE_STEAM;

  String base;
  if (portalTypes) {
    base = String(u"https://") + PORTAL_HOST + u"/" + PORTAL_TOKEN + u"/gm" + pid + u"/" + APPLI_NAME + u".jar";
  } else {
    base = sourceUrl.IsNull() ? String::Empty() : sourceUrl;
  }

  const std::u16string_view b = base.view();
  const std::size_t lastSlash = b.rfind(u'/');
  const String folder(lastSlash == std::u16string_view::npos ? std::u16string_view() : b.substr(0, lastSlash + 1));
  // The site root ends at the first "/" after the scheme's "//"; an address
  // without one keeps the whole folder.
  const std::u16string_view f = folder.view();
  const std::size_t rootSlash = f.size() > 8 ? f.find(u'/', 8) : std::u16string_view::npos;
  const String siteRoot = rootSlash == std::u16string_view::npos ? folder : String(f.substr(0, rootSlash)) + u"/";
  const String cgiFolder = APPLI_TYPE == APPLITYPE_ANDROID ? folder : folder + u"../../cgi/";

  URL_RANKING = cgiFolder + u"ranking.php?" + CGI_COMMON_QUERY + u"&pid=" + pid;
  URL_REGIST_SCORE = cgiFolder + u"regist_score.php?" + CGI_COMMON_QUERY + u"&pid=" + pid;
  URL_GET_SCORE = cgiFolder + u"get_score.php?" + CGI_COMMON_QUERY + u"&pid=" + pid;
  URL_DATA = folder + u"903/";
  URL_SITE = SiteAddress(siteRoot);
  URL_SP = folder + u"save.php?" + CGI_COMMON_QUERY + u"&pid=" + pid;
  URL_PACKAGE = base;
  URL_PHP = folder + u"php/";

  if (APPLI_TYPE == APPLITYPE_ANDROID) {
    if (BUILD_TYPE == BUILDTYPE_SUGO) {
      URL_SITE = String(u"https://") + (DEBUG ? u"stg" : u"www") + CARRIER_SITE_DOMAIN + u"/cs/cpsite.html?id=" +
                 (DEBUG ? CARRIER_SITE_ID_DEBUG : CARRIER_SITE_ID_RELEASE);
    } else {
      String site = String(u"https://") + PORTAL_HOST + u"/android/";
      if (BUILD_TYPE == BUILDTYPE_AMAZON) site += u"amazon/";
      if (BUILD_TYPE == BUILDTYPE_AU) site += u"au/";
      if (!Service<util::LanguageServices>::Get()->JapanesePackage()) site += u"en/";
      URL_SITE = site + u"?pid=" + pid + u"&from=on50";
    }
  } else if (APPLI_TYPE == APPLITYPE_IPHONE) {
    URL_SITE = String(u"https://") + PORTAL_HOST +
               (Service<util::LanguageServices>::Get()->JapanesePackage() ? u"/iphone/?pid=" : u"/iphone/en/?pid=") +
               pid + u"&from=on50";
  } else if (APPLI_TYPE == APPLITYPE_STEAM) {
    URL_SITE = STEAM_DEVELOPER_PAGE;
  }

  URL_REVIEW = String(u"https://") + REVIEW_HOST + u"/?gid=" + pid + u"&action=write-review";

  const bool testRun = DEBUG || ui::ActionReplay::Mode() != ui::ActionReplay::Modes::None;
  ARDEL_ACOUNT_SERVER = String(u"https://") + (testRun ? ACCOUNT_HOST_DEVELOPMENT : ACCOUNT_HOST) + u"/web/";
  NUMB_SERVER = String(u"https://") + (testRun ? CLOUD_HOST_DEVELOPMENT : CLOUD_HOST) + u"/ncmb/";
  ARDEL_NOTIFICATION_SERVER =
      String(u"https://") + (DEBUG ? SERVICE_HOST_DEVELOPMENT : NOTIFICATION_HOST) + u"/android/notification/cgi/";

  if (BUILD_TYPE == BUILDTYPE_HATCH) {
    GUI_INPUTPANEL = true;
    GUI_DIALOG = true;
    FORM_LANGUAGESELECT = true;
  }

  // The editor's project files name the target platform only in an editor on
  // Windows; on this Unix host IsMacEditor() holds there, so nothing is read.

  if (IsConsole()) SCREEN_ROTATION = false;
}

Config::Platforms Config::Platform() {
  if (!STAGE_EDITOR || editorPlatform_ == -1) return Platforms::Android;
  return static_cast<Platforms>(editorPlatform_);
}

bool Config::IsConsole() {
  const Platforms p = Platform();
  return p == Platforms::NSwitch || p == Platforms::PS4 || p == Platforms::x86;
}

bool Config::IsMacEditor() {
  if (!STAGE_EDITOR) return false;
  const String os = java::lang::StringEx::ToLowerCase(String::FromUtf8(OsDescription()));
  return os.view().find(u"unix") != std::u16string_view::npos;
}

bool Config::CheckVRAM() {
  std::lock_guard<std::mutex> hold(CacheLock());
  if (checkVRAM_result.IsNull()) checkVRAM_result = Array<bool>(1);
  return checkVRAM_result[0];
}

String Config::GetPlatform() {
  {
    std::lock_guard<std::mutex> hold(CacheLock());
    if (!platform_.IsNull()) return platform_;
  }
  String platform = ui::ApplicationCalls::GetProperty(u"microedition.platform");
  std::lock_guard<std::mutex> hold(CacheLock());
  if (platform_.IsNull()) platform_ = platform;
  return platform_;
}

std::string Config::ApplicationDataFolder() {
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) return xdg;
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.config";
  return std::string();
}

String Config::GetConfigValue(const String& key) {
  if (!STAGE_EDITOR || key.IsNullOrEmpty()) return String();
  const std::string folder = ApplicationDataFolder();
  if (folder.empty()) return String();
  std::ifstream in(folder + "/" + ENGINE_FOLDER + "/config.inf", std::ios::binary);
  if (!in) return String();
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::u16string text = Utf8ToUtf16(bytes);
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(u'\n', start);
    if (end == std::u16string::npos) end = text.size();
    std::u16string_view line(text.data() + start, end - start);
    if (!line.empty() && line.back() == u'\r') line.remove_suffix(1);
    String value = MatchSetting(line, key.view());
    if (!value.IsNull()) return value;
    start = end + 1;
  }
  return String();
}

}  // namespace ardel::stage
