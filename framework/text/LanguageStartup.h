// Language start-up and switching: the system packs of "language.dat" with
// their settings, the choice from the stored preference or the device
// locale, loading a pack (rows, formulas, line index, the built-in tables'
// pack column, the translator tables from "xls.dat", the font scale), the
// table reload, the NEW mark of added packs and the reset for a second start.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "framework/text/LanguageConfig.h"

namespace ardel::stage::util {

class LanguageStartup {
 public:
  LanguageStartup() = delete;

  // Preference names (the storage layer puts the application's prefix in front).
  static constexpr const char16_t* PREF_LANG_PACK = u"_language_pack";
  static constexpr const char16_t* PREF_LANG_MATCH = u"_language_pack_match";
  static constexpr const char16_t* PREF_LAST_LOCALE = u"_language_pack_locale";
  static constexpr const char16_t* PREF_CUSTOM_LANG_LOCATION = u"_language_pack_location";
  static constexpr const char16_t* PREF_CUSTOM_LANG_SEND = u"_language_pack_send";
  static constexpr const char16_t* PREF_LANG_NEW = u"_language_pack_new";
  static constexpr const char16_t* PREF_USER_CHANGED = u"_language_pack_userchanged";
  static constexpr const char16_t* ARDEL_JAPANESE = u"*Japanese";
  static constexpr const char16_t* ARDEL_ENGLISH = u"*English";
  static constexpr const char16_t* CUSTOM_LANG_FILE = u"_custom_lang_pack.csv";
  static constexpr int32_t LANGUAGENEW_STATE_INIT = 0;
  static constexpr int32_t LANGUAGENEW_STATE_NONE = 1;
  static constexpr int32_t LANGUAGENEW_STATE_DISP = 2;

  // The analytics property of language page views (a build setting).
  static inline String ANALYTICS_PROPERTY = u"analytics-property-3";

  // A system pack: [title, file value, language code].
  using PackRow = std::array<String, 3>;

  static void Init();
  static void InitStaticFields();
  static bool SetLanguagePack(const String& file, const ByteArray& data, bool save);
  static void LoadTranslateTable();
  // Loads a pack (data absent: the base language); throws on failure after
  // putting the pack's header fields back. `custom`: downloaded bytes.
  static void LoadLanguagePack(const ByteArray& data, const ByteArray& partialData, bool custom = false);

  static String GetLanguagePackFile() { return langPackFile_; }
  static std::vector<PackRow> GetSystemLanguagePackFiles() { return systemLangPackFiles_; }
  static std::vector<PackRow> GetDisableLanguagePackFiles() { return disableLangPackFiles_; }
  static String GetCustomLanguagePackLocation();
  static std::shared_ptr<LanguageConfig::Settings> GetSettings();
  static bool IsLanguageSwitch();
  static bool IsLanguageCreate();
  static std::shared_ptr<LanguageConfig> Config() { return langConfig_; }

  static void CheckNewLanguage();
  static int32_t NewLanguageState() { return newState_; }
  static void SetNewLanguageState(int32_t state) { newState_ = state; }
  static void SaveNewLanguage();
  static void DeleteNewLanguage();

  // The font's requested scale and offset (percent, pixels) set by loading a
  // pack; the font side reads them.
  static inline std::atomic<int32_t> requestFontScale_{100};
  static inline std::atomic<int32_t> requestFontOffset_{0};
  // Measures a text's width in the default font; absent until fonts exist,
  // so that an automatic pack scale is 100.
  static inline std::function<int32_t(const String&)> measureWidth_;
  // Removes the markup tags of a text before measuring it.
  static inline std::function<String(const String&)> removeTag_;

 private:
  static void BuildSystemPackList();
  static void ChooseAutomatically();

  static inline std::shared_ptr<LanguageConfig> langConfig_;
  static inline String langPackFile_;
  static inline bool listBuilt_ = false;
  static inline std::vector<PackRow> systemLangPackFiles_;
  static inline std::vector<PackRow> disableLangPackFiles_;
  static inline std::vector<std::shared_ptr<LanguageConfig::Settings>> systemLangPackSettings_;
  static inline bool initialized_ = false;
  static inline int32_t newState_ = LANGUAGENEW_STATE_INIT;
  static inline int32_t newFrame_ = 0;
};

}  // namespace ardel::stage::util
