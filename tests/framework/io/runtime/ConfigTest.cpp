// The build configuration: the field table, Create over a game's table (root
// and hosted, editor and device, wrong types), Init's service addresses, and
// the small operations.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "framework/app/TestHost.h"
#include "framework/io/codec/Encrypter.h"
#include "framework/io/reflect/FieldTable.h"
#include "framework/io/runtime/ActionReplay.h"
#include "framework/io/runtime/ApplicationManager.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/services/PreferenceStore.h"
#include "framework/text/Language.h"

using namespace ardel;
using ardel::stage::Config;
using ardel::stage::io::MemoryPreferenceStore;
using ardel::stage::io::PreferenceStore;
using ardel::stage::ui::ActionReplay;
using ardel::stage::ui::ApplicationManager;
using ardel::stage::ui::Assembly;
using ardel::stage::util::Language;
using ardel::stage::util::LanguageServices;

namespace {

// Checks how Config gets its values: the field table and its defaults, Create laying a game's
// table over them by name, Init deriving the service addresses, then the small queries. Config's
// fields are static, so every test shares them; SetUp resets them before each test and TearDown
// resets them again, together with the current assembly and the replay mode. The usual path is to
// set a few fields or services, call Create or Init, and read the static fields back. Settings
// must therefore be in place before that call. The two scoped services hand back whatever was
// installed earlier.
class ConfigTest : public ::testing::Test {
 protected:
  // The default for each test; what was installed before comes back after.
  ScopedService<PreferenceStore> prefsScope_;
  ScopedService<LanguageServices> languageScope_;
  void SetUp() override {
    // Without this, values a test outside this fixture left in the static fields would count as
    // defaults here.
    Config::ResetToDefaults();
    // A fresh store for each test, so a BUILD_EMULATION written by one test is not seen by the
    // next Create.
    PreferenceStore::Install(std::make_shared<MemoryPreferenceStore>());
  }
  void TearDown() override {
    Config::ResetToDefaults();
    // A leftover assembly would make the next Create treat its game as hosted and keep the skipped
    // fields back.
    ApplicationManager::SetCurrentAssembly(nullptr);
    ActionReplay::SetMode(ActionReplay::Modes::None);
  }
};

const char16_t* LANGS[] = {u"LANG_EN_ENABLE", u"LANG_CN_ENABLE", u"LANG_TW_ENABLE", u"LANG_HK_ENABLE",
                           u"LANG_KR_ENABLE", u"LANG_TH_ENABLE", u"LANG_FR_ENABLE", u"LANG_DE_ENABLE",
                           u"LANG_IT_ENABLE", u"LANG_ES_ENABLE", u"LANG_PT_ENABLE", u"LANG_RU_ENABLE",
                           u"LANG_AR_ENABLE", u"LANG_HI_ENABLE", u"LANG_TR_ENABLE", u"LANG_ID_ENABLE"};

// Find's result is used unchecked, so the name must be in Config's table and must belong to a bool
// field.
bool Flag(const char16_t* name) { return Config::Fields().Find(name)->Value<bool>(); }

TEST_F(ConfigTest, TheTableListsEveryFieldOnceWithItsDefault) {
  const auto& entries = Config::Fields().Entries();
  // 123 fields of the framework plus the portal token, the record and
  // intent keys, the online service's two hosts and two keys, and the
  // analytics collector and portal.
  EXPECT_EQ(entries.size(), 134u);
  EXPECT_EQ(Config::ANALYTICS_COLLECTOR, u"") << "no collector: nothing is sent";
  // rfind with start position 0 can match only at the very beginning, so this is a prefix test.
  EXPECT_EQ(Config::ANALYTICS_PORTAL.ToUtf8().rfind("https://", 0), 0u);
  std::set<String> names;
  // insert reports false in second when the name is already in the set, which is how a field
  // listed twice shows up.
  for (const auto& e : entries) EXPECT_TRUE(names.insert(e.Name()).second) << e.Name();
  EXPECT_EQ(entries.front().Name(), u"APPLI_TYPE");
  EXPECT_EQ(Config::APPLI_TYPE, 2);
  EXPECT_EQ(Config::PID, 25);
  // Null and empty are different defaults: this query is null, while the product id below is an
  // empty string.
  EXPECT_TRUE(Config::CGI_COMMON_QUERY.IsNull());
  EXPECT_EQ(Config::MAINPRODUCT_ID, u"");
  EXPECT_EQ(Config::UID.Length(), 12);
  EXPECT_EQ(Config::PID_NAME, u"cGlk");
  EXPECT_EQ(Config::SKIP_OVERRIDE_STATIC_FIELD_NAMES.Length(), 21);
  EXPECT_FALSE(Flag(u"LANG_HK_ENABLE"));
  EXPECT_TRUE(Flag(u"LANG_ID_ENABLE"));
  EXPECT_EQ(Config::PORTAL_TOKEN.Length(), 8);
  // ASSERT rather than EXPECT, because the loop below indexes all 16 elements.
  ASSERT_EQ(Config::RECORD_KEY.Length(), 16);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(Config::RECORD_KEY[i], stage::util::Encrypter::DEFAULT_RECORD_KEY[i]);
  // Find also returns private fields; the entry's public flag is what tells them apart.
  EXPECT_FALSE(Config::Fields().Find(u"platform_")->IsPublic());
}

// A null table is valid input: nothing is laid over the defaults, and no build timestamp is made
// either.
TEST_F(ConfigTest, CreateWithoutATypeKeepsEveryDefault) {
  Config::Create(nullptr);
  EXPECT_FALSE(Config::USE_FORMEDITOR);
  EXPECT_TRUE(Config::BUILD_TIMESTAMP.IsNullOrEmpty());
  EXPECT_FALSE(Flag(u"LANG_HK_ENABLE"));
}

// A game's settings as plain statics whose values differ from the defaults the tests check.
// STAGE_EDITOR is false, so Create sees a device build, and DEBUG is true, which switches the
// languages on.
struct DebugGame {
  static inline int32_t APPLI_TYPE = 3;
  static inline bool DEBUG = true;
  static inline bool STAGE_EDITOR = false;
  static inline bool PRINT = false;
  static inline int32_t PID = 77;
  static inline String APPLI_NAME = u"town";
  static inline bool GAME_ONLY = true;
  static inline String platform_ = u"hidden";
};
// The entries hold addresses of the statics, so Create reads the values they have at the time of
// the call.
const FieldTable DEBUG_GAME{{u"APPLI_TYPE", &DebugGame::APPLI_TYPE},
                            {u"DEBUG", &DebugGame::DEBUG},
                            {u"STAGE_EDITOR", &DebugGame::STAGE_EDITOR},
                            {u"PRINT", &DebugGame::PRINT},
                            {u"PID", &DebugGame::PID},
                            {u"APPLI_NAME", &DebugGame::APPLI_NAME},
                            {u"GAME_ONLY", &DebugGame::GAME_ONLY},
                            {u"platform_", &DebugGame::platform_}};

TEST_F(ConfigTest, ADebugGameEnablesEveryLanguageAndKeepsTheDeviceType) {
  Config::Create(&DEBUG_GAME);
  // The game's table names none of these flags; Create sets them because DEBUG is true.
  // LANG_HK_ENABLE shows the effect, since it is false by default.
  for (const char16_t* lang : LANGS) EXPECT_TRUE(Flag(lang)) << String(lang);
  EXPECT_FALSE(Config::PRINT);  // the root application takes every field
  EXPECT_EQ(Config::PID, 77);
  EXPECT_EQ(Config::APPLI_NAME, u"town");
  EXPECT_EQ(Config::APPLI_TYPE, 2);  // outside the editor the game's type is ignored
  EXPECT_TRUE(Config::BUILD_TIMESTAMP.IsNullOrEmpty());
  EXPECT_TRUE(Config::GetPlatform().IsNull());  // a private namesake is not copied
}

// A game table that declares every skipped name with a value other than the
// framework's, and PID.
struct HostedGame {
  // Deques, because push_back leaves the addresses of existing elements valid and the table keeps
  // those addresses. A vector could move its elements, and vector<bool> has no bool objects to
  // point to.
  std::deque<bool> bools;
  std::deque<String> texts;
  int32_t pid = 31;
  FieldTable table;

  HostedGame() {
    std::vector<FieldEntry> entries;
    for (const String& name : Config::SKIP_OVERRIDE_STATIC_FIELD_NAMES) {
      // Every skipped name has to exist in Config's table, as the pointer is used without a check.
      // A field that is not a bool is taken to be a String.
      const FieldEntry* fw = Config::Fields().Find(name);
      if (fw->Type() == TypeOf<bool>()) {
        // The opposite of the framework's current value, so a copied field can always be told from
        // a kept one.
        bools.push_back(!fw->Value<bool>());
        entries.emplace_back(name, &bools.back());
      } else {
        texts.push_back(u"game value");
        entries.emplace_back(name, &texts.back());
      }
    }
    // PID is not a skipped name, so it serves as the control: it must arrive even when the game is
    // hosted.
    entries.emplace_back(u"PID", &pid);
    table = FieldTable(std::move(entries));
  }
};

TEST_F(ConfigTest, AHostedGameKeepsTheSkippedFieldsButTheRootTakesThem) {
  HostedGame game;
  // 21 skipped names plus PID make 22 entries.
  ASSERT_EQ(game.table.Entries().size(), 22u);
  const bool printBefore = Config::PRINT;
  const String adUnitBefore = Config::AD_UNIT_ID;

  // A current assembly is what makes the game a hosted one; with none set, the same table is
  // treated as the root application's.
  ApplicationManager::SetCurrentAssembly(std::make_shared<Assembly>(Assembly{u"HostedGame", {}}));
  Config::Create(&game.table);
  EXPECT_EQ(Config::PID, 31);
  EXPECT_EQ(Config::PRINT, printBefore);
  EXPECT_EQ(Config::AD_UNIT_ID, adUnitBefore);
  for (const FieldEntry& e : game.table.Entries()) {
    // PID was copied, so here both sides are equal and the inequality checks below would fail for
    // it.
    if (e.Name() == u"PID") continue;
    const FieldEntry* fw = Config::Fields().Find(e.Name());
    if (e.Type() == TypeOf<bool>()) {
      EXPECT_NE(fw->Value<bool>(), e.Value<bool>()) << e.Name();
    } else {
      EXPECT_NE(fw->Value<String>(), e.Value<String>()) << e.Name();
    }
  }

  // Back to the defaults first, so that the values seen after the second Create come from that
  // call alone. printBefore was read from the same defaults, which is why the result must be its
  // negation.
  Config::ResetToDefaults();
  ApplicationManager::SetCurrentAssembly(nullptr);
  Config::Create(&game.table);
  EXPECT_EQ(Config::PRINT, !printBefore);
  EXPECT_EQ(Config::AD_UNIT_ID, u"game value");
}

TEST_F(ConfigTest, AFieldOfAnotherTypeFailsAndCopiesNothing) {
  static int32_t version = 300;
  static bool pid = true;
  // APPLI_VERSION has the right type and stands before the wrong PID entry. It still has to stay
  // at 100 rather than become 300, so one bad entry must keep the whole table from being applied.
  const FieldTable wrong{{u"APPLI_VERSION", &version}, {u"PID", &pid}};
  EXPECT_THROW(Config::Create(&wrong), ArgumentException);
  EXPECT_EQ(Config::APPLI_VERSION, 100);
  EXPECT_EQ(Config::PID, 25);
}

// The table does not set STAGE_EDITOR, so the value from the reset applies, and that is the
// editor. This is why the game's type 3 is taken here, while the device build of DebugGame stays
// at 2.
TEST_F(ConfigTest, InTheEditorTheGameTypeEmulationAndTimestampApply) {
  static int32_t appliType = 3;
  static bool debug = false;
  const FieldTable editorGame{{u"APPLI_TYPE", &appliType}, {u"DEBUG", &debug}};
  // Has to be stored before Create, which reads it to choose the language.
  PreferenceStore::Instance()->SetString(u"BUILD_EMULATION", u"en");
  Config::Create(&editorGame);
  EXPECT_EQ(Config::APPLI_TYPE, 3);
  EXPECT_EQ(Config::LANGUAGE, 1);
  EXPECT_FALSE(Flag(u"LANG_HK_ENABLE"));  // not a debug build
  // Two digits, then two parts of one or two digits, then a time with two-digit hour and minute.
  // Only the shape can be checked, as the value is not fixed.
  EXPECT_TRUE(std::regex_match(Config::BUILD_TIMESTAMP.ToUtf8(), std::regex(R"(\d\d/\d{1,2}/\d{1,2} \d\d:\d\d)")))
      << Config::BUILD_TIMESTAMP;
}

// The emulation setting wins over the game's own LANGUAGE: the game says 5, and "ja" still gives
// 0. A value without a mode of its own, such as "fr", leaves the 5 in place.
TEST_F(ConfigTest, BuildEmulationChoosesTheLanguageMode) {
  struct Case {
    const char16_t* emulation;
    int32_t language;
  };
  for (const Case& c : {Case{u"mu", -1}, Case{u"ja", 0}, Case{u"en", 1}, Case{u"fr", 5}, Case{u"", 5}}) {
    // Without the reset, a LANGUAGE left by the previous case could pass for this one's result.
    Config::ResetToDefaults();
    static int32_t language = 5;
    const FieldTable game{{u"LANGUAGE", &language}};
    PreferenceStore::Instance()->SetString(u"BUILD_EMULATION", c.emulation);
    Config::Create(&game);
    EXPECT_EQ(Config::LANGUAGE, c.language) << String(c.emulation);
  }
}

// The game's configuration declares its settings the way Config does: once,
// in a list that gives both the fields and their table.
#define LISTED_GAME_FIELDS(X)            \
  X(public, int32_t, PID, 88)            \
  X(public, String, APPLI_NAME, u"isle") \
  X(public, bool, SHOW_FPS, false)       \
  X(private, int32_t, seed_, 4)
// The listed fields hide Config's fields of the same names and are separate variables, so setting
// one does not change the other until Create copies it.
class ListedGame : public Config {
  ARDEL_STATIC_FIELDS(LISTED_GAME_FIELDS)
};

TEST_F(ConfigTest, AGameListedOnceIsLaidOverTheDefaultsByName) {
  static const FieldTable game = FieldTable::Of<ListedGame>();
  // The count includes the private seed_: private fields are listed too.
  ASSERT_EQ(game.Entries().size(), 4u);  // its own fields, not Config's
  Config::Create(&game);
  EXPECT_EQ(Config::PID, 88);
  EXPECT_EQ(Config::APPLI_NAME, u"isle");
  EXPECT_FALSE(Config::SHOW_FPS);
  EXPECT_EQ(ListedGame::PID, 88);
}

// The table is empty but not null, so the flag can come only from the entry assembly's type names.
// Create works it out anew on each call: with the names cleared it goes back to false.
TEST_F(ConfigTest, TheFormEditorFlagComesFromTheGameModule) {
  stage::ui::TestHost host;
  host.entryAssembly = Assembly{u"Game", {u"Main", u"RuDoviRediro.Random"}};
  const FieldTable empty{};
  Config::Create(&empty);
  EXPECT_TRUE(Config::USE_FORMEDITOR);
  host.entryAssembly.typeNames.clear();
  Config::Create(&empty);
  EXPECT_FALSE(Config::USE_FORMEDITOR);
}

// Gives a fixed answer to the one question Init asks about the language package. Despite the name,
// passing true makes it a Japanese package.
class EnglishPackage : public LanguageServices {
 public:
  explicit EnglishPackage(bool japanese) : japanese_(japanese) {}
  bool JapanesePackage() override { return japanese_; }

 private:
  bool japanese_;
};

TEST_F(ConfigTest, InitBuildsThePortalAddressesOfTheDevice) {
  Config::Init(String());
  // The portal folder is host, token and "gm" with the PID, here gm25. The script addresses below
  // read "?&pid=25" because the common query between "?" and "&" is null.
  const String folder = String(u"https://portal.example.invalid/") + Config::PORTAL_TOKEN + u"/gm25/";
  EXPECT_EQ(Config::URL_PACKAGE, folder + u"ardelapp.jar");
  EXPECT_EQ(Config::URL_RANKING, folder + u"ranking.php?&pid=25");
  EXPECT_EQ(Config::URL_REGIST_SCORE, folder + u"regist_score.php?&pid=25");
  EXPECT_EQ(Config::URL_GET_SCORE, folder + u"get_score.php?&pid=25");
  EXPECT_EQ(Config::URL_DATA, folder + u"903/");
  EXPECT_EQ(Config::URL_SP, folder + u"save.php?&pid=25");
  EXPECT_EQ(Config::URL_PHP, folder + u"php/");
  EXPECT_EQ(Config::URL_SITE, u"https://portal.example.invalid/android/?pid=25&from=on50");
  EXPECT_EQ(Config::URL_REVIEW, u"https://review.example.invalid/?gid=25&action=write-review");
  EXPECT_TRUE(Config::URL_VERSIONUP.IsNull());
  // The defaults are a debug build, which selects the development account host; clearing DEBUG
  // selects the other one.
  EXPECT_EQ(Config::ARDEL_ACOUNT_SERVER, u"https://account-dev.example.invalid/web/");
}

TEST_F(ConfigTest, InitSiteAddressFollowsBuildTypeAndPackage) {
  // A package that is not Japanese adds "en/" to the portal site. The debug flag changes the
  // address only in the build type 3 rows, where it picks both the host and the id.
  struct Case {
    int32_t appliType, buildType;
    bool japanese, debug;
    const char16_t* site;
  };
  // clang-format off
  const Case cases[] = {
      {2, 1, false, true, u"https://portal.example.invalid/android/amazon/en/?pid=25&from=on50"},
      {2, 2, true, true, u"https://portal.example.invalid/android/au/?pid=25&from=on50"},
      {2, 0, false, true, u"https://portal.example.invalid/android/en/?pid=25&from=on50"},
      {2, 3, true, true, u"https://stg.carrier.example.invalid/cs/cpsite.html?id=000000"},
      {2, 3, true, false, u"https://www.carrier.example.invalid/cs/cpsite.html?id=000001"},
      {3, 0, true, true, u"https://portal.example.invalid/iphone/?pid=25&from=on50"},
      {3, 0, false, true, u"https://portal.example.invalid/iphone/en/?pid=25&from=on50"},
      {4, 0, true, true, Config::STEAM_DEVELOPER_PAGE},
  };
  // clang-format on
  for (const Case& c : cases) {
    Config::ResetToDefaults();
    // Written straight into the fields instead of through Create, so each row controls exactly
    // what Init reads.
    Config::APPLI_TYPE = c.appliType;
    Config::BUILD_TYPE = c.buildType;
    Config::DEBUG = c.debug;
    // Must come before Init, which asks the service for the package language. The fixture's
    // language scope undoes the installation after the test.
    Service<LanguageServices>::Install(std::make_shared<EnglishPackage>(c.japanese));
    Config::Init(String());
    EXPECT_EQ(Config::URL_SITE, c.site) << c.appliType << "/" << c.buildType;
  }
}

// One site address for the start-up's site and the online service's: the
// common query joins it only when there is one.
TEST_F(ConfigTest, TheSiteAddressCarriesTheCommonQueryOnlyWhenThereIsOne) {
  struct Case {
    const char16_t* query;
    const char16_t* site;
  } cases[] = {
      {nullptr, u"https://host.example/?from=gm25"},
      {u"", u"https://host.example/?from=gm25"},
      {u"uid=NULLGWDOCOMO", u"https://host.example/?uid=NULLGWDOCOMO&from=gm25"},
  };
  for (const Case& c : cases) {
    // A null pointer becomes a null String here, so the null and the empty query are tested as
    // separate inputs.
    Config::CGI_COMMON_QUERY = c.query ? String(c.query) : String();
    EXPECT_EQ(Config::SiteAddress(u"https://host.example/"), c.site) << String(c.site).ToUtf8();
  }
  Config::APPLI_TYPE = Config::APPLITYPE_DOCOMO;
  Config::CGI_COMMON_QUERY = String();
  Config::Init(u"http://host.example/app/dir/game.jar");
  EXPECT_EQ(Config::URL_SITE, u"http://host.example/?from=gm25") << "no stray separator";
}

TEST_F(ConfigTest, InitOfOtherTypesStartsFromTheSourceAddress) {
  Config::APPLI_TYPE = Config::APPLITYPE_DOCOMO;
  Config::CGI_COMMON_QUERY = u"uid=NULLGWDOCOMO";
  Config::Init(u"http://host.example/app/dir/game.jar");
  EXPECT_EQ(Config::URL_PACKAGE, u"http://host.example/app/dir/game.jar");
  EXPECT_EQ(Config::URL_RANKING, u"http://host.example/app/dir/../../cgi/ranking.php?uid=NULLGWDOCOMO&pid=25");
  EXPECT_EQ(Config::URL_SITE, u"http://host.example/?uid=NULLGWDOCOMO&from=gm25");
  EXPECT_EQ(Config::URL_DATA, u"http://host.example/app/dir/903/");

  // Without an address (or with one too short for a site root) nothing fails.
  for (const String& source : {String(), String(u"x"), String(u"http://h")}) {
    Config::Init(source);
    EXPECT_FALSE(Config::URL_SITE.IsNull());
  }
  // A null address gives an empty folder, so the script address is left purely relative. The
  // common query set above still applies.
  Config::Init(String());
  EXPECT_EQ(Config::URL_RANKING, u"../../cgi/ranking.php?uid=NULLGWDOCOMO&pid=25");
}

TEST_F(ConfigTest, InitChoosesServiceHostsAndDialogFlags) {
  Config::DEBUG = false;
  Config::Init(String());
  EXPECT_EQ(Config::ARDEL_ACOUNT_SERVER, u"https://account.example.invalid/web/");
  EXPECT_EQ(Config::NUMB_SERVER, u"https://cloud.example.invalid/ncmb/");
  EXPECT_EQ(Config::ARDEL_NOTIFICATION_SERVER, u"https://notification.example.invalid/android/notification/cgi/");
  EXPECT_FALSE(Config::GUI_DIALOG);

  // A recording or replay run counts as a test run for the account services.
  ActionReplay::SetMode(ActionReplay::Modes::Play);
  // The replay mode and the build type change together before the second Init, so the lines below
  // pin their combined result. DEBUG is still false, yet the account and cloud hosts are the
  // development ones; the notification host is the same in both runs.
  Config::BUILD_TYPE = Config::BUILDTYPE_HATCH;
  Config::Init(String());
  EXPECT_EQ(Config::ARDEL_ACOUNT_SERVER, u"https://account-dev.example.invalid/web/");
  EXPECT_EQ(Config::NUMB_SERVER, u"https://cloud-dev.example.invalid/ncmb/");
  EXPECT_EQ(Config::ARDEL_NOTIFICATION_SERVER, u"https://notification.example.invalid/android/notification/cgi/");
  EXPECT_TRUE(Config::GUI_INPUTPANEL);
  EXPECT_TRUE(Config::GUI_DIALOG);
  EXPECT_TRUE(Config::FORM_LANGUAGESELECT);
}

TEST_F(ConfigTest, PlatformQueries) {
  Config::STAGE_EDITOR = false;
  EXPECT_EQ(Config::Platform(), Config::Platforms::Android);
  EXPECT_FALSE(Config::IsConsole());
  EXPECT_FALSE(Config::IsPS4());
  EXPECT_FALSE(Config::IsXbox() || Config::IsXboxConsole() || Config::IsXboxDesktop());
  EXPECT_FALSE(Config::IsMacEditor());
  EXPECT_FALSE(Config::CheckVRAM());
  // The second call covers a repeated question, which must get the same answer as the first.
  EXPECT_FALSE(Config::CheckVRAM());
  Config::STAGE_EDITOR = true;
  EXPECT_EQ(Config::Platform(), Config::Platforms::Android);  // no editor platform found
  // Holds only when the tests run on a Unix host, since the answer depends on the machine in the
  // editor case.
  EXPECT_TRUE(Config::IsMacEditor());                         // a Unix host
}

TEST_F(ConfigTest, GetPlatformAsksTheShellOnceAndKeepsTheAnswer) {
  {
    stage::ui::TestHost host;
    host.properties[u"Platform"] = u"Desk 1";
    EXPECT_EQ(Config::GetPlatform(), u"Desk 1");
    // The shell's property changes after the first question, and the answer must remain the first
    // one.
    host.properties[u"Platform"] = u"Desk 2";
    EXPECT_EQ(Config::GetPlatform(), u"Desk 1");
  }
}

TEST_F(ConfigTest, GetConfigValueReadsTheEngineSettingsFile) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("ardel-config-test-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / Config::ENGINE_FOLDER);
  {
    // Binary mode keeps the mixed line ends as written. The enclosing block closes the stream, so
    // the text is on disk before the first lookup.
    std::ofstream out(dir / Config::ENGINE_FOLDER / "config.inf", std::ios::binary);
    out << "# settings\r\nother = 1\nkey=bad value\n  key  =  Abc12  \r\nkey = second\nsp = x y\n";
  }
  const char* old = std::getenv("XDG_CONFIG_HOME");
  // Copied at once, because the pointer from getenv may no longer be valid after setenv.
  const std::string saved = old ? old : "";
  setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
  // Three lines name the key. "bad value" is passed over because of its space, the next line gives
  // Abc12 once the blanks and the carriage return are stripped, and "second" comes too late.
  EXPECT_EQ(Config::GetConfigValue(u"key"), u"Abc12");
  EXPECT_EQ(Config::GetConfigValue(u"other"), u"1");
  EXPECT_TRUE(Config::GetConfigValue(u"missing").IsNull());
  EXPECT_TRUE(Config::GetConfigValue(u"sp").IsNull());  // the value must be letters and digits
  // Outside the editor the file is not consulted, even though it still holds the key.
  Config::STAGE_EDITOR = false;
  EXPECT_TRUE(Config::GetConfigValue(u"key").IsNull());
  Config::STAGE_EDITOR = true;
  // A folder that does not exist gives null instead of an error.
  setenv("XDG_CONFIG_HOME", (dir / "none").c_str(), 1);
  EXPECT_TRUE(Config::GetConfigValue(u"key").IsNull());
  // The environment belongs to the whole process. A variable that was unset has to be removed
  // again, as an empty value is not the same as none.
  if (old) {
    setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  } else {
    unsetenv("XDG_CONFIG_HOME");
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
