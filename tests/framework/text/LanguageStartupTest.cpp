// Language start-up over the packaged fixture assets: the system pack list,
// the automatic choice, loading packs into the translator, custom packs and
// their refusals, and the NEW mark.
#include "framework/text/LanguageStartup.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "TranslatorFixture.h"
#include "framework/base/Exceptions.h"
#include "framework/io/archive/AssetReader.h"
#include "framework/io/archive/PackagedAssetStore.h"
#include "framework/io/archive/ResourceModule.h"
#include "framework/io/services/PreferenceStore.h"
#include "framework/io/storage/DataFolder.h"
#include "framework/io/storage/PlayerPrefs.h"
#include "framework/io/storage/Storage.h"
#include "framework/text/TextOps.h"
#include "tests/support/JarBytes.h"

namespace ardel::stage::util {
namespace {

using io::PlayerPrefs;
using java::util::JLocale;
namespace fs = std::filesystem;

// Runs start-up against fixture assets and preferences kept in memory. SetUp only prepares; a test
// must call Start before it asks for a pack. Start-up state is static, so TearDown clears it while
// the assets are still in place, then removes the assets and the store.
class LanguageStartupTest : public TranslatorTest {
 protected:
  void SetUp() override {
    TranslatorTest::SetUp();
    io::PreferenceStore::Install(std::make_shared<io::MemoryPreferenceStore>());
    io::AssetReader::ResetToDefaults();
    io::PackagedAssetStore::SetRoot(ARDEL_LANGUAGE_ASSETS);
    LanguageStartup::InitStaticFields();
    LanguageStartup::SetNewLanguageState(LanguageStartup::LANGUAGENEW_STATE_INIT);
  }
  void TearDown() override {
    LanguageStartup::InitStaticFields();
    io::PackagedAssetStore::SetRoot({});
    io::AssetReader::ResetToDefaults();
    io::PreferenceStore::Install(nullptr);
    TranslatorTest::TearDown();
  }
  // May be called again within a test to play the next start: preferences stay, because the store
  // is installed once per test.
  void Start(JLocale locale) {
    host->locale = locale;
    LanguageStartup::Init();
  }
};

TEST_F(LanguageStartupTest, FrenchDeviceChoosesTheFrenchPack) {
  Start(JLocale(u"fr", u"FR"));
  EXPECT_EQ(PlayerPrefs::GetInt(LanguageStartup::PREF_LANG_MATCH), 1);
  // A main file and its copy file are stored as one choice, joined by a comma.
  EXPECT_EQ(PlayerPrefs::GetString(LanguageStartup::PREF_LANG_PACK), u"fr.csv,fr(cpy).csv");
  EXPECT_EQ(Language::GetLanguageCode(), u"fr-FR");
  EXPECT_EQ(Language::Pack()->title, u"Français");
  // The pack's lines rewrote the translator's tables; the main file wins.
  EXPECT_EQ(Language::TranslateText(u"店", true), u"Boutique");
  EXPECT_EQ(Language::TranslateText(u"町", true), u"Ville");
  EXPECT_EQ(Language::TranslateSoftLabel(u"戻る"), u"Back");
  // The chosen code is also reported to the host as a page view.
  EXPECT_EQ(host->pageViews.back(), std::vector<String>{u"fr-FR"});
}

TEST_F(LanguageStartupTest, SingaporeTakesTheLastChinesePack) {
  Start(JLocale(u"zh", u"SG"));
  EXPECT_EQ(PlayerPrefs::GetInt(LanguageStartup::PREF_LANG_MATCH), 1);
  const auto rows = LanguageStartup::GetSystemLanguagePackFiles();
  String last;
  // Each match overwrites the one before, so the loop ends with the last Chinese row. Column 1
  // holds the file and column 2 the code. Taking the expected name from the list keeps the test
  // valid when the fixture's packs change.
  for (const auto& r : rows)
    if (text::StartsWith(r[2].str(), u"zh")) last = r[1];
  EXPECT_EQ(PlayerPrefs::GetString(LanguageStartup::PREF_LANG_PACK), last);
}

TEST_F(LanguageStartupTest, SystemPackListMergesCopyFiles) {
  Start(JLocale(u"ja", u"JP"));
  const auto rows = LanguageStartup::GetSystemLanguagePackFiles();
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[0][1], u"*Japanese");  // the display language ranks first
  int fr = 0;
  // The pair must appear as a single row under the joined name; listed apart, neither row would
  // match and the count would be 0.
  for (const auto& r : rows) fr += r[1] == u"fr.csv,fr(cpy).csv";
  EXPECT_EQ(fr, 1);
  EXPECT_EQ(Language::GetLanguageCode(), u"ja-JP");
}

TEST_F(LanguageStartupTest, NewMarkCountsThePacks) {
  // The stored number is compared with the 6 packs present: fewer shows the mark, the same or more
  // does not. Here -1 means that nothing is stored.
  struct Case {
    int stored;
    int32_t state;
  } cases[] = {{-1, LanguageStartup::LANGUAGENEW_STATE_DISP},
               {5, LanguageStartup::LANGUAGENEW_STATE_DISP},
               {6, LanguageStartup::LANGUAGENEW_STATE_NONE},
               {7, LanguageStartup::LANGUAGENEW_STATE_NONE}};
  for (const Case& c : cases) {
    // State and key are cleared in each round so that the result depends on this case's number
    // alone.
    LanguageStartup::SetNewLanguageState(LanguageStartup::LANGUAGENEW_STATE_INIT);
    PlayerPrefs::DeleteKey(LanguageStartup::PREF_LANG_NEW);
    if (c.stored >= 0) PlayerPrefs::SetInt(LanguageStartup::PREF_LANG_NEW, c.stored);
    Start(JLocale(u"ja", u"JP"));
    EXPECT_EQ(LanguageStartup::NewLanguageState(), c.state) << c.stored;
  }
  // The last round left 7 in the store; saving writes the present count, 6, even though it is
  // lower, and takes the mark away at once.
  LanguageStartup::SaveNewLanguage();
  EXPECT_EQ(PlayerPrefs::GetInt(LanguageStartup::PREF_LANG_NEW), 6);
  EXPECT_EQ(LanguageStartup::NewLanguageState(), LanguageStartup::LANGUAGENEW_STATE_NONE);
}

TEST_F(LanguageStartupTest, ChangedLocaleDropsTheStoredChoice) {
  Start(JLocale(u"fr", u"FR"));
  EXPECT_EQ(Language::GetLanguageCode(), u"fr-FR");
  // The null data makes it read the named system pack, and the last argument stores the choice,
  // marked as made by the player.
  LanguageStartup::SetLanguagePack(u"de.csv", nullptr, true);
  EXPECT_EQ(Language::GetLanguageCode(), u"de-DE");
  EXPECT_EQ(PlayerPrefs::GetInt(LanguageStartup::PREF_USER_CHANGED), 1);
  Start(JLocale(u"fr", u"FR"));  // same locale: the player's choice stays
  EXPECT_EQ(Language::GetLanguageCode(), u"de-DE");
  Start(JLocale(u"zh", u"TW"));  // another locale: chosen again
  EXPECT_EQ(Language::GetLanguageCode(), u"zh-TW");
}

// The stored choice at the next start, each start over a translator reset
// as a new process has it: in Japanese the source texts stand as they are
// (the packaged tables are English), in English they are translated.
TEST_F(LanguageStartupTest, TheStoredChoiceIsAppliedAtTheNextStartAndJapaneseStaysUntranslated) {
  // Clears the static state but not the preferences, so only what was stored can carry the choice
  // over to the next start.
  auto restart = [this] {
    LanguageStartup::InitStaticFields();
    Start(JLocale(u"ja", u"JP"));
  };
  Start(JLocale(u"ja", u"JP"));
  ASSERT_EQ(PlayerPrefs::GetString(LanguageStartup::PREF_LANG_PACK), u"*Japanese");
  EXPECT_EQ(Language::TranslateText(u"店", true), u"店");
  EXPECT_EQ(Language::TranslateSoftLabel(u"戻る"), u"戻る");
  struct Step {
    const char16_t* chosen;
    const char16_t *shop, *back;
  } steps[] = {{u"*English", u"Shop", u"Back"}, {u"*Japanese", u"店", u"戻る"}};
  // Starts out in Japanese, goes to English and comes back, so the last step also shows that
  // English texts don't linger in the tables. Each choice is checked twice, right after it is made
  // and again after a restart.
  for (const Step& c : steps) {
    ASSERT_TRUE(LanguageStartup::SetLanguagePack(c.chosen, nullptr, true));
    EXPECT_EQ(Language::TranslateText(u"店", true), c.shop) << String(c.chosen).ToUtf8() << " chosen";
    restart();
    EXPECT_EQ(LanguageStartup::GetLanguagePackFile(), c.chosen);
    EXPECT_EQ(Language::TranslateText(u"店", true), c.shop) << String(c.chosen).ToUtf8() << " at the next start";
    EXPECT_EQ(Language::TranslateSoftLabel(u"戻る"), c.back) << String(c.chosen).ToUtf8();
  }
}

TEST_F(LanguageStartupTest, CustomPacks) {
  Start(JLocale(u"fr", u"FR"));
  // "#1" names the first entry of the translate table, 店, which is why the lookup below changes.
  const std::u16string good = u"\"@language\",\"it-IT\"\n\"#1\",\"Negozio\"";
  EXPECT_TRUE(LanguageStartup::SetLanguagePack(u"https://example.invalid/it.csv", text::EncodeUtf8(good), false));
  EXPECT_EQ(Language::GetLanguageCode(), u"it-IT");
  EXPECT_EQ(Language::TranslateText(u"店", true), u"Negozio");
  struct Case {
    // Three ways to be refused: an entry number beyond the table, a line whose first field is
    // empty, and a MID formula starting at 20 over a text of one character.
    std::u16string pack;
  } bad[] = {{u"\"@language\",\"it-IT\"\n\"#9999\",\"beyond\""},
             {u"\"@language\",\"it-IT\"\n\"#1\",\"two\"\n,\"lines\""},
             {u"\"@language\",\"it-IT\"\n\"#1\",\"a\"\n\"#2\",\"=MID(#1,20)\""}};
  for (const Case& c : bad) {
    // Emptied in each round, so the count of 1 below belongs to this pack alone.
    dialogs->shown.clear();
    EXPECT_FALSE(LanguageStartup::SetLanguagePack(u"https://example.invalid/x.csv", text::EncodeUtf8(c.pack), false))
        << String(c.pack);
    ASSERT_EQ(dialogs->shown.size(), 1u);
    EXPECT_EQ(dialogs->shown[0].title, u"Error");
    EXPECT_EQ(dialogs->shown[0].type, 0);
    // The previous pack's fields are back.
    EXPECT_EQ(Language::GetLanguageCode(), u"it-IT");
  }
  // A pack above the size limit is refused before it is read.
  dialogs->shown.clear();
  EXPECT_FALSE(LanguageStartup::SetLanguagePack(u"https://example.invalid/big.csv",
                                                ByteArray(LangPack::MAX_PACK_BYTES + 1), false));
  EXPECT_EQ(dialogs->shown.size(), 1u);
  // A system pack that fails shows nothing.
  dialogs->shown.clear();
  // The plain file name marks it as a system pack, unlike the web locations above. The caller
  // learns of the failure only from the return value.
  EXPECT_FALSE(LanguageStartup::SetLanguagePack(u"x.csv", text::EncodeUtf8(u"\"#9999\",\"a\""), false));
  EXPECT_TRUE(dialogs->shown.empty());
}

TEST_F(LanguageStartupTest, BaseLanguagesAndRewrittenEntries) {
  Start(JLocale(u"fr", u"FR"));
  const ByteArray other = text::EncodeUtf8(u"店\tShop");
  // The source before the tab is looked up and the text after it replaced by the pack's, Shop by
  // Boutique. The same bytes under a ".csv" name come back as they were.
  EXPECT_EQ(text::DecodeUtf8(Language::ConvertLanguagePack(u"text.txt", other)), u"店\tBoutique");
  EXPECT_TRUE(Language::ConvertLanguagePack(u"text.csv", other).SameAs(other));
  EXPECT_TRUE(LanguageStartup::SetLanguagePack(u"*English", nullptr, true));
  EXPECT_EQ(Language::GetLanguageCode(), u"en-US");
  // With a base language chosen there is no pack to apply, so even the ".txt" entry passes through
  // unchanged.
  EXPECT_TRUE(Language::ConvertLanguagePack(u"text.txt", other).SameAs(other));
  EXPECT_EQ(Language::TranslateText(u"店", true), u"Shop");
  EXPECT_EQ(LanguageStartup::requestFontScale_.load(), 100);
}

}  // namespace
}  // namespace ardel::stage::util

namespace ardel::stage::util {
namespace {

TEST_F(LanguageStartupTest, ForceTranslationSkipsABadPattern) {
  Start(JLocale(u"ja", u"JP"));
  Language::StartForceTranslation();
  // The row with the pattern that does not compile is left out; the others
  // still apply and translation does not fail.
  EXPECT_EQ(Language::TranslateText(u"Lv12 の町", true), u"Level 12 の町");
  // In this literal \b is the backspace character, not a word boundary of a pattern; the two
  // backspaces around the text are gone from the result.
  EXPECT_EQ(Language::TranslateText(u"\b村\b", true), u"村");
}

TEST_F(LanguageStartupTest, HindiOnlyForTheCodeHi) {
  Start(JLocale(u"ja", u"JP"));
  const String ka(u"\x0915");
  for (const char16_t* code : {u"hi-IN", u"hi"}) {
    // Works on a copy and installs it with SetPack, so the state that other holders may share
    // isn't changed under them.
    auto pack = std::make_shared<Language::PackState>(*Language::Pack());
    pack->code = code;
    Language::SetPack(pack);
    const String out = Language::UnicodeToChanakya(ka);
    // For "hi-IN" the letter must come back unchanged; for the bare "hi" it must be converted.
    EXPECT_EQ(out == ka, String(code) == u"hi-IN") << String(code);
  }
  // The loop ended on "hi", the code that converts, so the unchanged letter here is due to the
  // switch alone.
  Language::SetUnicodeToChanakyaEnable(false);
  EXPECT_EQ(Language::UnicodeToChanakya(ka), ka);
}

TEST_F(LanguageStartupTest, ShortWordsByScale) {
  Start(JLocale(u"fr", u"FR"));
  // Only the scale differs between the rounds: the same French pack asks for short words at 100
  // but not at 90.
  for (int32_t scale : {90, 100}) {
    auto pack = std::make_shared<Language::PackState>(*Language::Pack());
    pack->scale = scale;
    Language::SetPack(pack);
    EXPECT_EQ(Language::IsShortWords(), scale >= 100) << scale;
  }
}

}  // namespace
}  // namespace ardel::stage::util

#include "framework/text/LangPackTemplate.h"

namespace ardel::stage::util {
namespace {

TEST_F(LanguageStartupTest, StoredCustomPackKeepsItsFixedName) {
  // Must be a writable array, not a pointer to a literal, because mkdtemp writes the finished name
  // over the X's.
  char folder[] = "/tmp/ardel-langpack-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  // Set before the pack is stored, so that the file goes into this temporary folder.
  io::DataFolder::Set(folder);
  Start(JLocale(u"fr", u"FR"));
  // The parent steps in the location have no say in where the file goes: it is written under
  // CUSTOM_LANG_FILE, and the location is kept apart, unchanged, for display or a later load.
  const String location = u"https://example.invalid/../../evil.csv";
  ASSERT_TRUE(LanguageStartup::SetLanguagePack(location,
                                               text::EncodeUtf8(u"\"@language\",\"it-IT\"\n\"#1\",\"Negozio\""), true));
  EXPECT_EQ(LanguageStartup::GetCustomLanguagePackLocation(), location);
  EXPECT_TRUE(io::Storage::Exists(io::Storage::MEDIA_DATAFOLDER, LanguageStartup::CUSTOM_LANG_FILE));
  // The next start loads it from the stored file.
  Start(JLocale(u"fr", u"FR"));
  EXPECT_EQ(Language::GetLanguageCode(), u"it-IT");
  // The folder setting is dropped before the folder is deleted. The error_code form of remove_all
  // reports a failure there instead of throwing.
  io::DataFolder::Set({});
  std::error_code ec;
  fs::remove_all(folder, ec);
}

TEST_F(LanguageStartupTest, TemplateForTranslators) {
  char folder[] = "/tmp/ardel-langpack-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  io::DataFolder::Set(folder);
  Config::STAGE_EDITOR = false;
  // 105 is the version in hundredths and appears as 1.05 in the header rows.
  const auto made = LangPackTemplate::MakeLangPackTemplate(true, 105);
  EXPECT_EQ(made.file, u"output_ja.csv");
  // The entries follow the header rows, numbered from 1 and padded to five digits. Translate table
  // and soft labels share one run of numbers: 戻る, a soft label, comes third after the two texts.
  EXPECT_EQ(made.orgData,
            u"\"@title\",\"日本語\"\n\"@language\",\"ja-JP\"\n\"@scale\",\"auto\"\n\"@appli\",\"25 - Do not change\"\n"
            u"\"@version\",\"1.05 - Do not change\"\n\"@author\",\"ardelworks\"\n"
            u"\"#00001\",\"店\"\n\"#00002\",\"町\"\n\"#00003\",\"戻る\"");
  EXPECT_TRUE(made.copyData.IsNull());
  io::DataFolder::Set({});
  std::error_code ec;
  fs::remove_all(folder, ec);
}

// The translator's tables come from "xls.dat" of the packaged assets, or
// from the loader the application registered in its place.
TEST_F(LanguageStartupTest, TheTranslateTableComesFromTheArchiveOrTheRegisteredLoader) {
  English();
  Language::LoadTranslateTable();
  EXPECT_EQ(Language::TranslateText(u"店", true), u"Shop");
  EXPECT_EQ(Language::TranslateSoftLabel(u"戻る"), u"Back");
  int32_t ran = 0;
  // The loader captures ran by reference, so it has to be removed before this test returns; a
  // later load would otherwise write to a variable that is gone.
  Language::RegistTranslateTable([&ran] {
    ++ran;
    Language::SetTextTable({{u"店", u"Store"}});
  });
  // Drops the table loaded from the archive so that the next load starts over and takes the
  // registered loader.
  Language::ClearCache();
  Language::LoadTranslateTable();
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(Language::TranslateText(u"店", true), u"Store");
  Language::RegistTranslateTable(nullptr);
}

TEST_F(LanguageStartupTest, IsUSAOnlyForAnEnglishBaseInAmericanEnglishWithTranslation) {
  // Each false row breaks one condition only: the base, the pack's code or the translation switch.
  // A pack without a code counts as American, so an English base needs no pack to give true.
  struct Case {
    const char* what;
    int32_t base;
    const char16_t* code;  // the loaded pack's code; none: no pack
    bool translate, usa;
  } cases[] = {
      {"Japanese base", 0, nullptr, true, false},    {"English base", 1, nullptr, true, true},
      {"American pack", 1, u"en-US", true, true},    {"French pack", 1, u"fr-FR", true, false},
      {"translation off", 1, nullptr, false, false},
  };
  for (const Case& c : cases) {
    // Base, pack and switch are all set in each round, so no case depends on the order of the
    // rows.
    Language::priorityLanguage_ = c.base;
    auto pack = std::make_shared<Language::PackState>();
    if (c.code != nullptr) pack->code = c.code;
    Language::SetPack(pack);
    Language::SetTranslateEnable(c.translate);
    EXPECT_EQ(Language::IsUSA(), c.usa) << c.what;
  }
}

// The framework's own language pack, from the program module: records of
// the base file ("ja.csv" or "en.csv") paired by number with the language's
// file (by whole code, else by the language part).
TEST_F(LanguageStartupTest, TheBuiltInLanguagePackPairsRecordsOfTheBaseAndTheLanguage) {
  // Serves a single archive under one resource name. The archive is a plain field, so the test can
  // swap it while the module stays registered.
  struct Module : ResourceModule {
    ByteArray jar;
    Array<String> GetManifestResourceNames() const override {
      return Array<String>({String(u"Ardel.ArdelLibrary.resource.langpack.bytes")});
    }
    ByteArray GetManifestResource(const String& name) const override {
      return name == u"Ardel.ArdelLibrary.resource.langpack.bytes" ? jar : ByteArray();
    }
  };
  EXPECT_TRUE(Language::GetBuiltInLanguagePack(u"fr-fr", true).empty());  // no module
  auto module = std::make_shared<Module>();
  module->jar = ardel::testing::JarOf({{"ja.csv", "0,はい\n1,いいえ\n"},
                                       {"en.csv", "0,Yes\n1,No\n"},
                                       {"fr.csv", "0,\"Oui\"\n1,Non\n"},
                                       {"zh-tw.csv", "1,否\n"}});
  Language::libraryModule_ = module;
  const auto fromJapanese = Language::GetBuiltInLanguagePack(u"fr-FR", true);
  EXPECT_EQ(fromJapanese.size(), 2u);
  // The keys are the base file's texts, not the numbers: record 0 is はい in "ja.csv" and Oui in
  // "fr.csv". There is no "fr-fr.csv", so the language part finds the file, and the quotes around
  // Oui are not part of the value.
  EXPECT_EQ(fromJapanese.at(u"はい"), u"Oui");
  EXPECT_EQ(fromJapanese.at(u"いいえ"), u"Non");
  const auto fromEnglish = Language::GetBuiltInLanguagePack(u"zh", false);  // "zh" reads the Taiwanese file
  // The Taiwanese file holds only record 1, so Yes, record 0 of the base, has no partner and is
  // left out.
  EXPECT_EQ(fromEnglish.size(), 1u);
  EXPECT_EQ(fromEnglish.at(u"No"), u"否");
  // A language with no file gives an empty map, not an error.
  EXPECT_TRUE(Language::GetBuiltInLanguagePack(u"de-DE", true).empty());
  // A record number that doesn't parse is an error, unlike a missing file. The swapped archive
  // takes effect at the next call, so its records are read again each time here.
  module->jar = ardel::testing::JarOf({{"ja.csv", "0,はい\n"}, {"fr.csv", "x,Oui\n"}});
  EXPECT_THROW(Language::GetBuiltInLanguagePack(u"fr-FR", true), FormatException);
  // The module pointer is static and would otherwise stay registered for later tests.
  Language::libraryModule_ = nullptr;
}

}  // namespace
}  // namespace ardel::stage::util
