// The translator (Language): every displayed text passes through here on its way to the
// screen. Texts are written in the code as their Japanese source, which is
// the key of every table. Sources in order: the loaded text table, the
// built-in translate table (base language not Japanese), the soft-key
// labels, the console texts, the force-translation patterns and, for texts
// that stayed unchanged, the built-in multi-language table. Results are
// cached per text, argument string and input device.
//
// All state is static. Tables are replaced whole (by reference) and read
// without locks; only the translate cache is locked.
#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/Service.h"
#include "framework/base/String.h"
#include "framework/base/services/LanguageServices.h"
#include "framework/text/BuiltInTables.h"
#include "framework/text/LangPack.h"
#include "framework/text/LanguageConfig.h"
#include "framework/text/LanguageIds.h"
#include "framework/text/LanguageStartup.h"
#include "framework/text/TextTable.h"
#include "framework/text/TranslateCacheTable.h"

namespace ardel::stage::ui {
class Graphics;
}

namespace ardel::stage::util {

class Regex16;
class ResourceModule;

class Language {
 public:
  Language() = delete;

  using Dictionary = std::unordered_map<String, String>;

  // The loaded pack, replaced whole when another is loaded.
  struct PackState {
    LangPackRecords records;  // empty with `loaded` false: no pack
    bool loaded = false;
    LineIndex lines;
    String author = u"Ardelworks";
    String code;
    String title;
    int32_t scale = 0;
    Array<String> folders;
    std::unordered_set<String> defines;  // sources whose translation the pack changed
  };

  // Per thread: whether resource lookups put the language-pack folders first
  // (LanguageServices keeps it, so that the resource readers see it).
  static bool UseResourceLanguage() { return LanguageServices::UseResourceLanguage(); }
  static void SetUseResourceLanguage(bool value) { LanguageServices::SetUseResourceLanguage(value); }
  // The resource folders named by the loaded pack (absent while none is).
  static inline Array<String>& langPackFolders_ = LanguageServices::langPackFolders_;
  static Array<String> GetLanguagePackFolders() { return langPackFolders_; }
  // The services in force for the lower areas.
  static std::shared_ptr<LanguageServices> Services() { return Service<LanguageServices>::Get(); }

  // ---- Translation ----
  static String LT(const String& text, const String& args);
  // The same translation without a copy where none is needed: `text` itself
  // when it stays as it is, else written into `into`, whose buffer a text
  // drawn every frame reuses.
  static const String& LT(const String& text, const String& args, String& into);
  static String LT(const String& text, int64_t number);
  // With the error's text (Log::ExceptionText) as the argument.
  static String LT(const String& text, const std::exception& error);
  static String TranslateText(const String& text, bool tabCheck);
  // The translation as `text` itself when it stays as it is, else written
  // into `store`: a text translated again copies nothing.
  static const String& TranslatedText(const String& text, bool tabCheck, String& store);
  static String TranslateSoftLabel(const String& label);
  static bool TranslateBuiltInMultiLangText(const String& text, String& to);
  // The console form as `text` itself when no console row holds it, else
  // written into `store`.
  static const String& ConsoleText(const String& text, String& store);
  static String TranslateConsoleText(const String& text);

  static void SetTextTable(TextRows rows);
  static void SetSoftLabelTable(TextRows rows);
  static void ClearTextTable();
  static void ClearSoftLabelTable();
  static String AdjustMacroScope(const String& text) { return TextTable::AdjustMacroScope(text); }
  static void ClearCache();
  static bool TranslateEnable() { return translateEnable_.load(); }
  static void SetTranslateEnable(bool value);
  static bool InternalTranslateEnable() { return internalTranslateEnable_.load(); }
  static void SetInternalTranslateEnable(bool value) { internalTranslateEnable_.store(value); }
  static void MakeBuiltInMultiLangTable();
  static void StartForceTranslation();
  static void RegistTranslateTable(std::function<void()> loader) { translateTableMethod_ = std::move(loader); }
  static void RemoveExpiredTranslateCache();
  static bool IsUSA();
  static size_t CacheSize() { return cache_.Size(); }

  // ---- Base language and queries ----
  static int32_t Get();
  static int32_t Get(const java::util::JLocale& locale) {
    return LanguageIds::BaseLanguageOf(locale, priorityLanguage_);
  }
  static bool Japanese() { return Get() == LanguageIds::JAPANESE; }
  static bool English() { return Get() == LanguageIds::ENGLISH; }
  static bool JapanesePackage();
  static Languages GetLanguage() { return LanguageIds::GetLanguage(GetLanguageCode()); }
  static bool IsJapaneseStyleCalendar() { return LanguageIds::IsJapaneseStyleCalendar(GetLanguageCode()); }
  static bool IsWakachiStyle() { return LanguageIds::IsWakachiStyle(GetLanguageCode()); }
  static bool IsJapaneseStyleTextLayout() { return LanguageIds::IsJapaneseStyleTextLayout(GetLanguageCode()); }
  static bool IsShortWords();
  static bool IsJoystickEmulation();
  static bool IsKeyboardEmulation();
  // The editor's joystick-emulation setting (read once; empty when unset).
  static String JoystickEmulation();
  static void ReadJoystickEmulation();
  static String GetLanguageCode();
  static String GetFolder(int32_t language) { return String(FolderName(language)); }
  // The same name without making the text.
  static std::u16string_view FolderName(int32_t language) {
    return language == 0 ? u"Japanese.lproj" : u"English.lproj";
  }
  static String GetFolder() { return GetFolder(Get()); }

  // ---- Hindi ----
  static String UnicodeToChanakya(const String& text);
  // The same as `text` itself when it stays as it is, else written into `store`.
  static const String& ChanakyaText(const String& text, String& store);
  static bool UnicodeToChanakyaEnable() { return unicodeToChanakyaEnable_.load(); }
  static void SetUnicodeToChanakyaEnable(bool value) { unicodeToChanakyaEnable_.store(value); }

  // ---- Start-up and switching (LanguageStartup) ----
  static void Init() { LanguageStartup::Init(); }
  static void InitStaticFields() { LanguageStartup::InitStaticFields(); }
  static bool SetLanguagePack(const String& file, const ByteArray& data, bool save) {
    return LanguageStartup::SetLanguagePack(file, data, save);
  }
  static void LoadTranslateTable() { LanguageStartup::LoadTranslateTable(); }
  static String GetLanguagePackFile() { return LanguageStartup::GetLanguagePackFile(); }
  static std::vector<LanguageStartup::PackRow> GetSystemLanguagePackFiles() {
    return LanguageStartup::GetSystemLanguagePackFiles();
  }
  static String GetCustomLanguagePackLocation() { return LanguageStartup::GetCustomLanguagePackLocation(); }
  static std::shared_ptr<LanguageConfig::Settings> GetSettings() { return LanguageStartup::GetSettings(); }
  static bool IsLanguageSwitch() { return LanguageStartup::IsLanguageSwitch(); }
  static bool IsLanguageCreate() { return LanguageStartup::IsLanguageCreate(); }
  static void CheckNewLanguage() { LanguageStartup::CheckNewLanguage(); }
  static void SetNewLanguageState(int32_t state) { LanguageStartup::SetNewLanguageState(state); }
  static void SaveNewLanguage() { LanguageStartup::SaveNewLanguage(); }
  static void DeleteNewLanguage() { LanguageStartup::DeleteNewLanguage(); }
  // Draws the NEW mark while packs were added since the chooser was last
  // opened: it rises one pixel for the second half of its 16-frame cycle
  // (yFrame, sebFrame -1: the mark's own frame). Main thread only.
  static void DrawNewLanguage(ui::Graphics& g, int32_t x, int32_t y, int32_t yFrame, int32_t sebFrame);
  static inline int32_t newFrame_ = 0;
  // Draws the built-in translate table's source texts, two per line of 12
  // pixels, a page further on each frame (Japanese base language only).
  static void DrawDisplay_BUILTIN_TRANSLATE_TABLE(ui::Graphics& g, int32_t viewW, int32_t viewH, int32_t frame);
  static LanguagePackInfo GetLanguagePackInfo(const ByteArray& bytes) { return LangPack::GetLanguagePackInfo(bytes); }
  static String GetTitle(const String& code) { return LanguageIds::GetTitle(code); }

  // ---- Pack side ----
  static std::shared_ptr<const PackState> Pack() { return pack_.load(); }
  static void SetPack(std::shared_ptr<const PackState> pack);
  static ByteArray ConvertLanguagePack(const String& file, const ByteArray& data);
  static void SetFormats(std::shared_ptr<const FormatTable> formats) { formats_.store(std::move(formats)); }
  static std::shared_ptr<const FormatTable> Formats() { return formats_.load(); }
  // The built-in translate and soft-key tables (widened while a pack is loaded).
  static std::shared_ptr<const TextRows> BuiltInTranslateRows();
  static std::shared_ptr<const TextRows> BuiltInSoftLabelRows();
  static void SetBuiltInRows(TextRows translate, TextRows softlabel);
  // The program module holding the framework's pack archive (absent: none).
  static inline std::shared_ptr<const ResourceModule> libraryModule_;
  static Dictionary GetBuiltInLanguagePack(const String& code, bool jp);

  // Resets the translator's state for a second start in the same process.
  static void ResetState();

  static inline std::atomic<int32_t> language_{-1};
  static inline std::atomic<int32_t> priorityLanguage_{-1};

 private:
  struct ForceRow {
    std::shared_ptr<const Regex16> pattern;
    String replacement;
  };
  struct MultiLang {
    String code;
    Dictionary table;
  };

  // True when the chain is known to give `text` back as it is, told by
  // lookups alone (false says nothing): a text that no row holds and that no
  // step of the chain rewrites.
  static bool Untranslated(const String& text);
  static String CallTranslateText(const String& text, bool tabCheck);
  static String _translateText(const String& s);
  static String _translateText2(const String& s, bool force);
  static std::shared_ptr<const LengthTable> BuiltInTextTable();

  static inline std::atomic<bool> translateEnable_{true};
  static inline std::atomic<bool> internalTranslateEnable_{true};
  static inline std::atomic<bool> forceTranslateEnable_{false};
  static inline std::atomic<bool> unicodeToChanakyaEnable_{true};
  static inline std::atomic<std::shared_ptr<const LengthTable>> textTable_;
  static inline std::atomic<std::shared_ptr<const TextRows>> softlabelTable_;
  static inline std::atomic<std::shared_ptr<const TextRows>> builtInTranslate_;
  static inline std::atomic<std::shared_ptr<const TextRows>> builtInSoftLabel_;
  static inline std::atomic<std::shared_ptr<const LengthTable>> builtInTextTable_;
  static inline std::atomic<std::shared_ptr<const MultiLang>> multiLang_;
  static inline std::atomic<std::shared_ptr<const Dictionary>> consoleTextTable_;
  static inline std::atomic<std::shared_ptr<const std::vector<ForceRow>>> forceTranslateTable_;
  static inline std::atomic<std::shared_ptr<const PackState>> pack_;
  static inline std::atomic<std::shared_ptr<const FormatTable>> formats_;
  static inline std::mutex builtInLock_;
  static inline std::function<void()> translateTableMethod_;
  static inline TranslateCacheTable cache_;
  // Guarded by the emulation lock of Language.cpp; absent until read.
  static inline String JOYSTICK_EMULATION;
  friend class LanguageStartup;
};

}  // namespace ardel::stage::util
