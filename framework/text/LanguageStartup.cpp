// Language start-up, switching packs, the system pack list and the NEW mark.
#include "framework/text/LanguageStartup.h"

#include <thread>

#include "framework/base/StringUtil.h"
#include "framework/base/URLEncoder.h"
#include "framework/graphics/Font.h"
#include "framework/io/archive/AssetReader.h"
#include "framework/io/archive/JarInflater.h"
#include "framework/io/codec/Regex16.h"
#include "framework/io/runtime/ActionReplay.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Dialog.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/services/PreferenceStore.h"
#include "framework/io/storage/PlayerPrefs.h"
#include "framework/io/storage/Storage.h"
#include "framework/text/LangPack.h"
#include "framework/text/Language.h"
#include "framework/text/TextOps.h"
#include "framework/text/TranslatorServices.h"
#include "framework/text/rich/TextLayout.h"
#include "framework/text/services/LanguageHostServices.h"

namespace ardel::stage::util {

namespace {

using io::PlayerPrefs;

void ShowDialog(int32_t type, const String& title, const String& message) {
  ui::Dialog dialog(type, title);
  dialog.SetText(message);
  dialog.Show([](int32_t) {});
}

// Tells packs inside "language.dat" from custom ones by the form of the value. "fr.csv" and
// "fr.csv,fr(cpy).csv" match; a value with a slash or colon does not. Absent or empty counts as
// system, which leads to loading the base language.
bool IsSystemFile(const String& file) {
  static const Regex16 re(u"^[a-zA-Z0-9_\\-\\(\\)]+\\.csv(,[a-zA-Z0-9_\\-\\(\\)]+\\.csv)?$", Regex16::UNICODE);
  return file.IsNullOrEmpty() || re.IsMatch(file);
}

void Print(const String& line) {
  if (stage::Config::PRINT) Log::Print(line);
}

}  // namespace

String LanguageStartup::GetCustomLanguagePackLocation() {
  return PlayerPrefs::HasKey(PREF_CUSTOM_LANG_LOCATION) ? PlayerPrefs::GetString(PREF_CUSTOM_LANG_LOCATION) : String();
}

// The config may not exist before the list is built or after InitStaticFields, so an empty one is
// made on demand. The settings follow the current language code, not the stored preference.
std::shared_ptr<LanguageConfig::Settings> LanguageStartup::GetSettings() {
  if (!langConfig_) langConfig_ = std::make_shared<LanguageConfig>();
  return langConfig_->GetLanguageSettings(Language::GetLanguageCode());
}

bool LanguageStartup::IsLanguageSwitch() { return GetSettings()->Check(LanguageConfig::Switch); }
bool LanguageStartup::IsLanguageCreate() { return stage::Config::DEBUG; }

// Collects the selectable packs: the two built-in languages, then the csv files of "language.dat",
// sorted by priority, with disabled ones moved to their own list.
void LanguageStartup::BuildSystemPackList() {
  std::vector<PackRow> rows{{u"日本語", ARDEL_JAPANESE, u"ja-JP"}, {u"English", ARDEL_ENGLISH, u"en-US"}};
  std::vector<PackRow> disabled;
  langConfig_ = std::make_shared<LanguageConfig>();
  try {
    const ByteArray bytes = io::AssetReader::GetData(u"language.dat");
    if (bytes != nullptr) {
      JarInflater archive(bytes);
      archive.SetUseLanguagePack(false);
      langConfig_->enable_ = true;
      if (archive.Exist(u"config.inf")) langConfig_->Load(archive.GetData(u"config.inf"));
      std::vector<String> keys;
      const Array<String> files = archive.GetFiles();
      for (int32_t i = 0; files != nullptr && i < files.Length(); ++i) {
        const String& name = files[i];
        // Entries in subfolders and files of other types are not packs.
        if (name.str().find(u'/') != std::u16string::npos || !text::EndsWithIgnoreCase(name.str(), u".csv")) continue;
        const LanguagePackInfo info = LangPack::GetLanguagePackInfo(archive.GetData(name));
        // Two files with the same title, code and author are the main and partial file of one pack
        // and share one row.
        const String key = info.Title + u"." + info.Code + u"." + info.Author;
        size_t at = keys.size();
        for (size_t k = 0; k < keys.size(); ++k)
          if (keys[k] == key) at = k;
        if (at == keys.size()) {
          keys.push_back(key);
          rows.push_back({info.Title, name, info.Code});
        } else {
          // keys has no entries for the two built-in languages, so key 0 belongs to row 2. This
          // holds only until the rows are sorted.
          String& file = rows[at + 2][1];
          // The "(cpy)" file must come second, since SetLanguagePack loads the first name as the
          // main file and the second as the partial one. Either reading order gives
          // "fr.csv,fr(cpy).csv".
          file = text::Contains(name.str(), u"(cpy)") ? file + u"," + name : name + u"," + file;
        }
      }
      archive.Close();
    }
    std::vector<std::shared_ptr<LanguageConfig::Settings>> settings;
    // settings runs parallel to rows: entry i describes row i. The sort below must swap both to
    // keep them in step.
    for (const PackRow& r : rows) settings.push_back(langConfig_->GetLanguageSettings(r[2]));
    struct Switch {
      bool on;
      const char16_t* code;
    } switches[] = {{stage::Config::LANG_CN_ENABLE, u"zh-CN"}, {stage::Config::LANG_HK_ENABLE, u"zh-HK"},
                    {stage::Config::LANG_TW_ENABLE, u"zh"},    {stage::Config::LANG_TH_ENABLE, u"th"},
                    {stage::Config::LANG_KR_ENABLE, u"ko"},    {stage::Config::LANG_FR_ENABLE, u"fr"},
                    {stage::Config::LANG_DE_ENABLE, u"de"},    {stage::Config::LANG_IT_ENABLE, u"it"},
                    {stage::Config::LANG_ES_ENABLE, u"es"},    {stage::Config::LANG_PT_ENABLE, u"pt"},
                    {stage::Config::LANG_RU_ENABLE, u"ru"},    {stage::Config::LANG_AR_ENABLE, u"ar"},
                    {stage::Config::LANG_HI_ENABLE, u"hi"},    {stage::Config::LANG_TR_ENABLE, u"tr"},
                    {stage::Config::LANG_ID_ENABLE, u"id"}};
    // A language switched off in the build gets the Disable flag on top of its configured flags.
    // Codes are compared whole, so the switch for "zh" leaves "zh-CN" alone. Japanese and English
    // have no switch here.
    for (const Switch& s : switches)
      if (!s.on)
        for (auto& st : settings)
          if (text::EqualsIgnoreCase(st->code_.OrEmpty(), s.code)) st->flag_ |= LanguageConfig::Disable;
    // Stable bubble sort, highest priority first.
    for (size_t pass = 0; pass < rows.size(); ++pass)
      for (size_t j = rows.size() - 1; j > pass; --j)
        if (settings[j - 1]->priority_ < settings[j]->priority_) {
          std::swap(rows[j - 1], rows[j]);
          std::swap(settings[j - 1], settings[j]);
        }
    // Walks backwards so that an erase does not move rows still to be checked, and indexes into
    // settings stay right. Inserting at the front keeps the order: with B and D of A, B, C, D
    // disabled, the list becomes D, then B, D.
    for (size_t i = rows.size(); i-- > 0;)
      if (settings[i]->Check(LanguageConfig::Disable)) {
        disabled.insert(disabled.begin(), rows[i]);
        rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(i));
      }
  } catch (const Exception& e) {
    // A failure is not passed on. The rows gathered so far are still stored below, so at least the
    // two built-in languages have been listed.
    if (stage::Config::PRINT) {
      Log::Print(u"language.dat: " + e.Message());
      ShowDialog(ui::Dialog::DIALOG_ERROR, u"error", e.Message());
      std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    }
  }
  systemLangPackFiles_ = rows;
  disableLangPackFiles_ = disabled;
  listBuilt_ = true;
}

void LanguageStartup::ChooseAutomatically() {
  const java::util::JLocale locale = Service<LanguageHostServices>::Get()->DefaultLocale();
  const std::u16string language = text::Lower(locale.GetLanguage().OrEmpty());
  std::u16string country = text::Lower(locale.GetCountry().OrEmpty());
  if (language == u"zh") {
    if (country == u"sg")
      country = u"ch";
    else if (country == u"hk" || country == u"mo")
      country = u"tw";
  }
  const PackRow* exact = nullptr;
  const PackRow* match = nullptr;
  // When the configured language is 1, a device set to ja looks for no match and takes the first
  // row.
  if (!(stage::Config::LANGUAGE == 1 && language == u"ja")) {
    for (const PackRow& r : systemLangPackFiles_) {
      const std::u16string code = text::Lower(r[2].OrEmpty());
      if (code == language + u"-" + country) exact = &r;
      // The country is ignored here: a device set to fr-CA matches a row with code fr-FR. An exact
      // match is preferred below.
      if (code.substr(0, code.find(u'-')) == language) match = &r;
    }
  }
  const PackRow* chosen = exact ? exact : match;
  // Written before the fallback to the first row, so that a fallback is stored as 0. Init reads
  // this value to decide whether a stored choice may stay.
  PlayerPrefs::SetInt(PREF_LANG_MATCH, chosen ? 1 : 0);
  if (!chosen && !systemLangPackFiles_.empty()) chosen = &systemLangPackFiles_.front();
  if (chosen) PlayerPrefs::SetString(PREF_LANG_PACK, (*chosen)[1]);
}

// Runs the start-up in a fixed order: hooks, pack list, check of the stored choice, automatic
// choice if none is left, then formats and the pack itself.
void LanguageStartup::Init() {
  TranslatorServices::Install();
  ui::TextLayout::InstallLayoutServices();
  // An automatic pack scale measures texts without their markup.
  removeTag_ = [](const String& text) { return ui::TextLayout::RemoveTag(text); };
  LanguageConfig::japanese_ = [] { return Language::Japanese(); };
  LanguageConfig::english_ = [] { return Language::English(); };
  Language::SetUseResourceLanguage(true);
  // While this is false, SetLanguagePack does not mark the choice as made by the user, so the
  // loads done during start-up do not count.
  initialized_ = false;
  // A repeated start in the same process must not see the earlier state. The reset also clears
  // listBuilt_, so the pack list is built again below.
  if (stage::Config::MULTIPLE_PACKAGE) {
    InitStaticFields();
    requestFontScale_ = 100;
    requestFontOffset_ = 0;
    ui::Font::SetScale(100);
    ui::Font::SetOffset(0);
  }
  Language::ReadJoystickEmulation();
  if (!listBuilt_) BuildSystemPackList();

  systemLangPackSettings_.clear();
  for (const PackRow& r : systemLangPackFiles_) {
    auto s = langConfig_->GetLanguageSettings(r[2]);
    systemLangPackSettings_.push_back(s);
    // One pack that allows switching is enough to make the whole list switchable. Without any, a
    // stored choice is dropped below.
    if (s->Check(LanguageConfig::Switch)) langConfig_->switchable_ = true;
    if (s->Check(LanguageConfig::Create)) langConfig_->creatable_ = true;
  }

  const String locale = Service<LanguageHostServices>::Get()->DefaultLocale().ToString();
  if (PlayerPrefs::HasKey(PREF_LANG_PACK)) {
    const String stored = PlayerPrefs::GetString(PREF_LANG_PACK);
    bool keep = langConfig_->switchable_;
    // A choice that matched the device locale stays. Otherwise it must be non-empty, and a
    // built-in one such as "*English" must also have been picked by the user; if not, it was a
    // mere fallback and is chosen again.
    keep = keep && (PlayerPrefs::GetInt(PREF_LANG_MATCH, 0) != 0 ||
                    (!stored.IsNullOrEmpty() &&
                     (!text::StartsWith(stored.str(), u"*") || PlayerPrefs::GetInt(PREF_USER_CHANGED, 0) != 0)));
    // A changed device locale drops the stored choice: a pack stored under fr_FR is not kept when
    // the device now reports de_DE.
    keep = keep && PlayerPrefs::GetString(PREF_LAST_LOCALE, String::Empty()) == locale;
    for (const PackRow& r : disableLangPackFiles_) keep = keep && r[1] != stored;
    if (!keep) {
      PlayerPrefs::DeleteKey(PREF_LANG_PACK);
      Print(u"PlayerPrefs.DeleteKey(PREF_LANG_PACK)");
    }
  }
  // Stored only after the comparison above, which needs the locale of the previous start.
  PlayerPrefs::SetString(PREF_LAST_LOCALE, locale);
  if (!PlayerPrefs::HasKey(PREF_LANG_PACK)) ChooseAutomatically();

  const ByteArray format = io::AssetReader::GetData(u"language_pack_format.txt");
  if (format != nullptr) {
    // The formats must be set before the pack is loaded, because LoadLanguagePack looks up the cut
    // of each resource in them when it checks a custom pack.
    Language::SetFormats(std::make_shared<const FormatTable>(LangPack::ReadFormats(StringUtil::GetString(format))));
    const String stored = PlayerPrefs::HasKey(PREF_LANG_PACK) ? PlayerPrefs::GetString(PREF_LANG_PACK) : String();
    // If the stored pack cannot be loaded, the base language is loaded instead and saved as an
    // empty value in place of the failed one.
    if (!SetLanguagePack(stored, nullptr, false)) SetLanguagePack(String(), nullptr, true);
    Language::cache_.Clear();
  }
  Service<LanguageHostServices>::Get()->SetFrameHook([] { Language::RemoveExpiredTranslateCache(); });
  CheckNewLanguage();
  Language::MakeBuiltInMultiLangTable();
  if ((stage::Config::DEBUG || ui::ActionReplay::Mode() != ui::ActionReplay::Modes::None) &&
      PlayerPrefs::GetString(u"DEVCMD_FORCE_TRANSLATION", String::Empty()) == u"on")
    Language::StartForceTranslation();
  initialized_ = true;
}

// Switches the base language first, then loads the pack. An Exception from loading is reported as
// false, not thrown. An absent `file` leaves the base language setting alone, while an empty one
// resets it.
bool LanguageStartup::SetLanguagePack(const String& file, const ByteArray& dataIn, bool save) {
  Print(u"SetLanguagePack[" + (file.IsNull() ? String(u"null") : file) + u"]");
  auto host = Service<LanguageHostServices>::Get();
  if (!file.IsNull()) {
    // -1 means that no base language is forced. It is cleared before English() is asked, so that
    // an earlier switch does not decide the answer.
    Language::priorityLanguage_ = -1;
    if (Language::English()) {
      if (file == ARDEL_JAPANESE) {
        Language::priorityLanguage_ = 0;
        Language::ClearSoftLabelTable();
        Language::ClearTextTable();
      }
    } else if (file.IsNullOrEmpty() || file == ARDEL_JAPANESE) {
      Language::ClearSoftLabelTable();
      Language::ClearTextTable();
    } else {
      // On a Japanese base, csv packs also switch the base language to English, not just
      // "*English". Their records come from the English template.
      Language::priorityLanguage_ = 1;
      if (file == ARDEL_ENGLISH) LoadTranslateTable();
    }
    if (initialized_) {
      PlayerPrefs::SetInt(PREF_USER_CHANGED, 1);
      PlayerPrefs::Save();
    }
  }
  if (file == ARDEL_JAPANESE || file == ARDEL_ENGLISH) {
    if (save) {
      PlayerPrefs::SetString(PREF_LANG_PACK, file);
      PlayerPrefs::Save();
    }
    // Must be set before the load: LoadLanguagePack reads it to fill in the Japanese header and to
    // leave the tables cleared for Japanese.
    langPackFile_ = file;
    host->TrackPageView(0, ANALYTICS_PROPERTY, {file});
    if (save) {
      Print(u"DispatchPageView[SetLanguagePack    MultiType]");
      host->DispatchPageView();
    }
    try {
      LoadLanguagePack(nullptr, nullptr);
    } catch (const Exception& e) {
      Print(u"SetLanguagePack: " + e.Message());
      return false;
    }
    // The published state is shared, so it is copied, changed and published anew instead of being
    // edited in place. Setting the scale to -1 here no longer affects the fonts, which the load
    // has already put at 100.
    auto pack = std::make_shared<Language::PackState>(*Language::Pack());
    const bool japanese = file == ARDEL_JAPANESE;
    pack->code = japanese ? u"ja-JP" : u"en-US";
    pack->title = japanese ? u"日本語" : u"English";
    pack->scale = -1;
    pack->author = u"Ardelworks";
    Language::SetPack(pack);
    Language::ClearCache();
    return true;
  }
  const bool system = IsSystemFile(file);
  try {
    ByteArray data = dataIn, partial;
    // Bytes passed in are used as they are. Otherwise a system pack comes from "language.dat" and
    // a custom one from the file kept by an earlier save; with an empty `file` nothing is read.
    if (data == nullptr && !file.IsNullOrEmpty()) {
      if (system) {
        const ByteArray dat = io::AssetReader::GetData(u"language.dat");
        if (dat == nullptr) throw FileNotFoundException(u"language.dat");
        JarInflater archive(dat);
        archive.SetUseLanguagePack(false);
        const std::vector<std::u16string> names = text::SplitAt(file.str(), u',');
        data = archive.GetData(String(names[0]));
        if (names.size() > 1) partial = archive.GetData(String(names[1]));
        archive.Close();
      } else {
        if (!io::Storage::Exists(io::Storage::MEDIA_DATAFOLDER, CUSTOM_LANG_FILE)) return false;
        data = io::Storage::Read(io::Storage::MEDIA_DATAFOLDER, false, CUSTOM_LANG_FILE);
      }
    }
    if (!system && data != nullptr && data.Length() > LangPack::MAX_PACK_BYTES)
      throw FormatException(u"the language pack is too large");
    // For custom packs the last argument turns on the check of segment counts.
    LoadLanguagePack(data, partial, !system);
    auto pack = std::make_shared<Language::PackState>(*Language::Pack());
    if (system) {
      const String title = pack->code.IsNull() ? String() : LanguageIds::GetTitle(pack->code);
      // A system pack shows the known title of its language code when there is one. A custom pack
      // keeps the title and author from its own header.
      if (!title.IsNull()) pack->title = title;
      pack->author = u"Ardelworks";
      Language::SetPack(pack);
    } else if (save) {
      // Reached only after a successful load. Keeping the bytes along with the location lets the
      // next start load the pack without being given the data again.
      PlayerPrefs::SetString(PREF_CUSTOM_LANG_LOCATION, file);
      io::Storage::Write(io::Storage::MEDIA_DATAFOLDER, false, CUSTOM_LANG_FILE, data);
    }
    if (save) {
      PlayerPrefs::SetString(PREF_LANG_PACK, file.IsNull() ? String::Empty() : file);
      PlayerPrefs::Save();
    }
    std::vector<String> path{pack->code};
    // Author and location of a custom pack are reported only when the send preference is 1;
    // otherwise the path holds just the language code.
    if (!system && PlayerPrefs::GetInt(PREF_CUSTOM_LANG_SEND, 0) == 1)
      path = {pack->code, pack->author, java::net::URLEncoder::Encode(file)};
    host->TrackPageView(0, ANALYTICS_PROPERTY, path);
    if (save) {
      Print(u"DispatchPageView[SetLanguagePack]");
      host->DispatchPageView();
    }
    // Set last, so a failed load leaves the name of the pack in use before. The cache must go too,
    // as it holds translations made with that pack.
    langPackFile_ = file;
    Language::ClearCache();
    return true;
  } catch (const Exception& e) {
    Print(u"SetLanguagePack: " + e.Message());
    // Only custom packs show the failure to the user; for system packs it is just printed.
    if (!system) {
      const std::u16string message = text::Trim(e.Message().OrEmpty());
      ShowDialog(ui::Dialog::DIALOG_INFO, u"Error",
                 message.empty() ? String(u"An error has occurred.") : String(message));
    }
    return false;
  }
}

// Undoes what Init and BuildSystemPackList set up. newState_ is left as it is, so a second start
// does not repeat the NEW check. The frame hook is removed until Init installs it again.
void LanguageStartup::InitStaticFields() {
  Language::ResetState();
  langConfig_ = nullptr;
  langPackFile_ = String();
  listBuilt_ = false;
  systemLangPackFiles_.clear();
  disableLangPackFiles_.clear();
  systemLangPackSettings_.clear();
  Service<LanguageHostServices>::Get()->SetFrameHook(nullptr);
}

// Decides once per process whether the NEW mark shows, by comparing the number of listed packs
// with the stored one. With 12 stored and 14 listed it shows; with 14 stored and 12 listed it does
// not. It needs the finished pack list.
void LanguageStartup::CheckNewLanguage() {
  if (newState_ != LANGUAGENEW_STATE_INIT) return;
  newState_ = LANGUAGENEW_STATE_NONE;
  const int32_t count = static_cast<int32_t>(systemLangPackFiles_.size());
  if (!PlayerPrefs::HasKey(PREF_LANG_NEW)) {
    Print(u"PlayerPrefs[PREF_LANG_NEW]    Not");
    newState_ = LANGUAGENEW_STATE_DISP;
    return;
  }
  const int32_t stored = PlayerPrefs::GetInt(PREF_LANG_NEW, 0);
  if (stored != count)
    Print(u"[CheckNewLanguage]    langs.Length(" + String(text::Decimal(count)) + u")    prev(" +
          String(text::Decimal(stored)) + u")");
  if (stored < count) newState_ = LANGUAGENEW_STATE_DISP;
}

// Storing the present count hides the mark until a later start finds more packs than this.
void LanguageStartup::SaveNewLanguage() {
  const int32_t count = static_cast<int32_t>(systemLangPackFiles_.size());
  Print(u"SaveNewLanguage(" + String(PREF_LANG_NEW) + u", " + String(text::Decimal(count)) + u")");
  PlayerPrefs::SetInt(PREF_LANG_NEW, count);
  PlayerPrefs::Save();
  newState_ = LANGUAGENEW_STATE_NONE;
}

// With the count gone, the next process start shows the mark again; the state of the running one
// does not change.
void LanguageStartup::DeleteNewLanguage() {
  PlayerPrefs::DeleteKey(PREF_LANG_NEW);
  PlayerPrefs::Save();
}

}  // namespace ardel::stage::util
