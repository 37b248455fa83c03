// The plugin's local SQL store on the desktop layer: rows of "club_user"
// inserted, updated, selected and deleted through the plugin bridge in a
// scratch data folder's SQLite file; values that look like SQL stay text and
// the table survives them; names and conditions outside the store's small
// language are refused before the database is touched.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>

#include "framework/app/TestHost.h"
#include "framework/app/services/HostServices.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/storage/DataFolder.h"
#include "framework/plugin/ArdelPlugin.h"
#include "framework/plugin/PluginServices.h"
#include "platform/plugin/DesktopJavaBridge.h"

using namespace ardel;
using namespace ardel::stage::native;

namespace {

// The tests share one pattern: act through ArdelPlugin, then check either through the store or
// directly in the file. The fixture handles the editor setting; a test that needs another
// application type sets and restores that itself.
class DesktopSqlStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    editor_ = stage::Config::STAGE_EDITOR;
    stage::Config::STAGE_EDITOR = false;
    // The process number keeps test programs that run at the same time out of each other's
    // folders.
    folder_ = std::filesystem::temp_directory_path() / ("ardel-sql-" + std::to_string(::getpid()));
    // Process numbers are used again, so a folder left behind by an aborted run could otherwise
    // supply old rows.
    std::filesystem::remove_all(folder_);
    // Set before the layer is installed, so that the store never works in a folder other than the
    // scratch one.
    stage::io::DataFolder::Set(folder_);
    ArdelPlugin::Reset();
    platform::InstallDesktopPlugin();
  }
  void TearDown() override {
    // The layer is taken out before its folder is deleted, so the store is no longer installed
    // when its file goes.
    platform::RemoveDesktopPlugin();
    ArdelPlugin::Reset();
    stage::io::DataFolder::Set({});
    std::filesystem::remove_all(folder_);
    stage::Config::STAGE_EDITOR = editor_;
  }
  // The rows of the table as the store answers them.
  std::vector<SqlRow> All(const char16_t* where = nullptr) {
    // A null pointer means no condition. A missing answer and an answer without rows both come
    // back as an empty vector here, so a test that must tell them apart calls SelectSQL itself.
    auto rows = ArdelPlugin::SelectSQL(u"club_user", String(), where ? String(where) : String());
    return rows ? *rows : std::vector<SqlRow>{};
  }
  // Needs a column that is present and holds text: the result of Find is dereferenced unchecked,
  // and std::get throws for a value of another type.
  static String Text(const SqlRow& row, const char16_t* column) { return std::get<String>(*row.Find(column)); }
  // The table's row count read straight from the file.
  int64_t FileRows() {
    // A connection of its own, so the count does not depend on the store's answers, which are what
    // is being tested.
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open((folder_ / "plugin" / "local.db").string().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    // Stays -1 when the query cannot be prepared or gives no row. A dropped table therefore reads
    // as -1 and an emptied one as 0, a difference several checks rely on.
    int64_t n = -1;
    if (sqlite3_prepare_v2(db, "SELECT count(*) FROM club_user", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW) {
      n = sqlite3_column_int64(st, 0);
    }
    // The statement has to go before the connection, because SQLite will not close a connection
    // that still has one. Finalizing a null statement, as after a failed prepare, does nothing.
    sqlite3_finalize(st);
    sqlite3_close(db);
    return n;
  }
  stage::ui::TestHost host_;
  std::filesystem::path folder_;
  bool editor_ = false;
};

}  // namespace

TEST_F(DesktopSqlStoreTest, RowsOfTheClubUserTableAreInsertedUpdatedSelectedAndDeleted) {
  EXPECT_FALSE(ArdelPlugin::ExistsSQL(u"club_user", String())) << "no table yet";
  EXPECT_FALSE(ArdelPlugin::SelectSQL(u"club_user", String(), String()).has_value());
  // There is no separate step to create the table: the first insert makes it.
  ArdelPlugin::InsertSQL(u"club_user", SqlRow{{u"id", int32_t{1}}, {u"account", String(u"alice")}});
  // Brings two columns that the first row did not have. The table is widened, and the first row
  // then reads as null in "icon". A monostate stands for an SQL null.
  ArdelPlugin::InsertSQL(u"club_user", SqlRow{{u"id", int32_t{2}},
                                              {u"account", String(u"ボブ")},
                                              {u"icon", ByteArray{1, 2, 3}},
                                              {u"memo", std::monostate{}}});
  EXPECT_TRUE(std::filesystem::exists(folder_ / "plugin" / "local.db")) << "in the data folder";
  EXPECT_TRUE(ArdelPlugin::ExistsSQL(u"club_user", String()));
  EXPECT_TRUE(ArdelPlugin::ExistsSQL(u"club_user", u"id=2"));
  EXPECT_FALSE(ArdelPlugin::ExistsSQL(u"club_user", u"id=3")) << "no row: no reply";
  std::vector<SqlRow> rows = All();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(std::get<int32_t>(*rows[0].Find(u"id")), 1);
  EXPECT_EQ(Text(rows[0], u"account"), u"alice");
  EXPECT_TRUE(IsSqlNull(*rows[0].Find(u"icon"))) << "a column added by a later row";
  EXPECT_EQ(Text(rows[1], u"account"), u"ボブ");
  EXPECT_TRUE(ElementsEqual(std::get<ByteArray>(*rows[1].Find(u"icon")), ByteArray{1, 2, 3}));
  // A column list and a condition.
  auto picked = ArdelPlugin::SelectSQL(u"club_user", u"account", u"id = 2");
  ASSERT_TRUE(picked.has_value());
  ASSERT_EQ(picked->size(), 1u);
  // The row holds the one listed column and nothing else; "id" was used in the condition but not
  // returned.
  EXPECT_EQ((*picked)[0].Count(), 1);
  EXPECT_EQ(Text((*picked)[0], u"account"), u"ボブ");
  // Update and delete by argument.
  ArdelPlugin::UpdateSQL(u"club_user", SqlRow{{u"account", String(u"carol")}}, u"id=?", Array<String>{u"1"});
  rows = All(u"account='carol'");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(std::get<int32_t>(*rows[0].Find(u"id")), 1);
  // Arguments fill the placeholders from left to right: "2" goes to id and the name to account.
  ArdelPlugin::DeleteSQL(u"club_user", u"id = ? AND account = ?", Array<String>{u"2", u"ボブ"});
  rows = All();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(Text(rows[0], u"account"), u"carol");
  // A null condition with no arguments deletes all rows.
  ArdelPlugin::DeleteSQL(u"club_user", String(), Array<String>());
  EXPECT_FALSE(ArdelPlugin::ExistsSQL(u"club_user", String()));
  EXPECT_EQ(FileRows(), 0) << "the table stays, empty";
}

TEST_F(DesktopSqlStoreTest, ValuesThatLookLikeSqlAreStoredAsText) {
  // Each value would change the statement if it were pasted into it: one closes the text and the
  // bracket, one has a lone quote, others add a statement or a condition that is always true.
  const char16_t* hostile[] = {u"x'); DROP TABLE club_user; --", u"o'brien", u"; DROP TABLE club_user", u"\" OR 1=1 --",
                               u"1 OR 1=1"};
  int32_t id = 0;
  for (const char16_t* value : hostile) {
    ArdelPlugin::InsertSQL(u"club_user", SqlRow{{u"id", ++id}, {u"account", String(value)}});
  }
  // Five rows are expected. Had one of the values dropped the table, the count would be -1, or too
  // low if a later insert had made the table anew.
  ASSERT_EQ(FileRows(), id) << "the table survives";
  std::vector<SqlRow> rows = All();
  ASSERT_EQ(rows.size(), static_cast<size_t>(id));
  for (int32_t i = 0; i < id; ++i) EXPECT_EQ(Text(rows[i], u"account"), hostile[i]);
  // As condition arguments and as a quoted text in the condition they match
  // themselves only.
  ArdelPlugin::UpdateSQL(u"club_user", SqlRow{{u"account", String(u"; DROP TABLE club_user")}}, u"account=?",
                         Array<String>{u"1 OR 1=1"});
  // Two rows: the one inserted with this text and the one just changed from "1 OR 1=1". Had that
  // argument been read as a condition, all five rows would have matched.
  EXPECT_EQ(All(u"account = '; DROP TABLE club_user'").size(), 2u);
  // A quote inside a quoted text is written twice, so this finds the value with the single quote.
  EXPECT_EQ(All(u"account='o''brien'").size(), 1u);
  // Pasted between quotes, this argument would make the condition true for all rows. As a value it
  // equals no account, so nothing is deleted.
  ArdelPlugin::DeleteSQL(u"club_user", u"account=?", Array<String>{u"x' OR '1'='1"});
  EXPECT_EQ(FileRows(), id) << "an argument is one value, never SQL";
}

TEST_F(DesktopSqlStoreTest, NamesAndConditionsOutsideTheLanguageAreRefused) {
  ArdelPlugin::InsertSQL(u"club_user", SqlRow{{u"id", int32_t{1}}, {u"account", String(u"a")}});
  struct Case {
    const char* what;
    const char16_t* table;
    // Null where the table name is at fault; the other cases use the proper table name, so the
    // condition alone causes the refusal.
    const char16_t* where;
  } cases[] = {
      {"table with a quote", u"club_user\"; DROP TABLE club_user; --", nullptr},
      {"table with a space", u"club user", nullptr},
      {"table starting with a digit", u"1club", nullptr},
      {"a second statement", u"club_user", u"id=1; DROP TABLE club_user"},
      {"a comment", u"club_user", u"id=1 --"},
      {"a sub-select", u"club_user", u"id=(SELECT 1)"},
      {"a column that is an expression", u"club_user", u"1=1"},
      {"an unclosed text", u"club_user", u"account='a"},
      {"an unclosed bracket", u"club_user", u"(id=1"},
      {"a placeholder without an argument", u"club_user", u"id=?"},
      {"no comparison", u"club_user", u"id"},
  };
  for (const Case& c : cases) {
    EXPECT_THROW(ArdelPlugin::SelectSQL(c.table, String(), c.where ? String(c.where) : String()), JavaException)
        << c.what;
    // Deleting is tried with the same input as selecting, since a bad condition that got through
    // would do lasting damage here. The row count after the loop shows that none did.
    EXPECT_THROW(ArdelPlugin::DeleteSQL(c.table, c.where ? String(c.where) : String(), Array<String>()), JavaException)
        << c.what;
  }
  EXPECT_THROW(ArdelPlugin::InsertSQL(u"club_user", SqlRow{{u"a\"b", int32_t{1}}}), JavaException) << "column name";
  EXPECT_THROW(ArdelPlugin::InsertSQL(u"club_user", SqlRow{{String(), int32_t{1}}}), JavaException) << "no name";
  EXPECT_THROW(ArdelPlugin::SelectSQL(u"club_user", u"account, x\"y", String()), JavaException) << "column list";
  // The reverse of the placeholder without an argument in the table: the two numbers have to be
  // equal.
  EXPECT_THROW(ArdelPlugin::DeleteSQL(u"club_user", u"id=?", Array<String>{u"1", u"2"}), JavaException)
      << "more arguments than placeholders";
  EXPECT_EQ(FileRows(), 1) << "nothing was deleted on the way";
  // What the language allows.
  EXPECT_EQ(All(u"NOT (id <> 1) AND account IS NOT NULL OR account LIKE 'z%'").size(), 1u);
  // NOTs nest as brackets do: 32 levels of either, no more.
  auto nested = [](int32_t nots, int32_t brackets) {
    std::u16string w;
    for (int32_t i = 0; i < nots; ++i) w += u"NOT ";
    w += std::u16string(static_cast<size_t>(brackets), u'(') + u"id <> 1" +
         std::u16string(static_cast<size_t>(brackets), u')');
    return String(w);
  };
  // The row has id 1, so the innermost comparison is false. An even number of NOTs leaves it false
  // and gives no row; the 31 of the next line turn it true and give one.
  EXPECT_EQ(All(nested(32, 0).str().c_str()).size(), 0u);
  EXPECT_EQ(All(nested(31, 1).str().c_str()).size(), 1u);
  // The pair 16 and 17 has neither kind above 32 but 33 together, so both draw on one limit. The
  // very long chain has to end in the same exception and not in an exhausted stack.
  for (const auto& [nots, brackets] : {std::pair{33, 0}, std::pair{16, 17}, std::pair{100000, 0}}) {
    EXPECT_THROW(ArdelPlugin::SelectSQL(u"club_user", String(), nested(nots, brackets)), JavaException) << nots;
  }
}

// The same scratch data folder serves the layer's preference store, clock,
// battery and vibration.
namespace {

// Keeps the milliseconds of each call, so the test can see how a pattern was summed up.
struct Rumble : stage::ui::HostServices {
  std::vector<int64_t> vibrated;
  void Vibrate(int64_t ms) override { vibrated.push_back(ms); }
};

}  // namespace

TEST_F(DesktopSqlStoreTest, PreferencesClockBatteryAndVibrationFromTheDesktop) {
  // The fixture does not save this setting, so the test does.
  const int32_t appliType = stage::Config::APPLI_TYPE;
  stage::Config::APPLI_TYPE = stage::Config::APPLITYPE_ANDROID;
  PluginServices::Install();
  ArdelPluginCalls::PutPreference(u"0000", ByteArray{1, 2, 3});
  ArdelPluginCalls::PutPreference(u"ADMOB_POSITION", ByteArray{'2'});
  ArdelPluginCalls::PutPreference(u"sub/0000", ByteArray{9});
  EXPECT_EQ(ArdelPluginCalls::GetPreference(u"0000").ToVector(), (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_TRUE(ArdelPluginCalls::GetPreference(u"0001").IsNull());
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_ / "plugin" / "preferences"),
                          std::filesystem::directory_iterator()),
            3)
      << "one file each in the data folder";
  // Three keys are stored but two are listed: with no root folder set, "sub/0000" is left out.
  Array<String> keys = ArdelPluginCalls::GetPreferenceKeys();
  ASSERT_EQ(keys.Length(), 2);
  EXPECT_EQ(keys[0], u"0000");
  EXPECT_EQ(keys[1], u"ADMOB_POSITION");
  // The root folder selects by the start of the key, and the listed key keeps that start:
  // "sub/0000", not "0000".
  ArdelPluginCalls::SetRootFolder(u"sub/");
  keys = ArdelPluginCalls::GetPreferenceKeys();
  ASSERT_EQ(keys.Length(), 1);
  EXPECT_EQ(keys[0], u"sub/0000");
  ArdelPluginCalls::SetRootFolder(u"");
  ArdelPluginCalls::RemovePreference(u"0000");
  ArdelPluginCalls::RemovePreference(u"ADMOB_POSITION");
  // "sub/0000" was not removed; it is absent because the root folder is empty again. The result is
  // an array of length 0 that can be asked for its length.
  EXPECT_EQ(ArdelPluginCalls::GetPreferenceKeys().Length(), 0) << "an empty store: an empty array";
  // The clock runs on from the time set.
  EXPECT_TRUE(ArdelPluginCalls::SetClockTime(5000, 100));
  const int64_t now = ArdelPluginCalls::GetClockTime();
  EXPECT_GE(now, 5000);
  // The clock may have moved on since it was set, so a range is checked, with a minute allowed for
  // a slow machine.
  EXPECT_LT(now, 5000 + 60000);
  // No battery; the pattern's vibrating time reaches the host's rumble.
  const Array<int32_t> battery = ArdelPlugin::GetBatteryInfo();
  EXPECT_EQ(battery.ToVector(), (std::vector<int32_t>{0, 0}));
  auto rumble = std::make_shared<Rumble>();
  Service<stage::ui::HostServices>::Install(rumble);
  ArdelPlugin::Vibrator(Array<int64_t>{0, 300});
  // A pattern alternates pauses and vibrations, beginning with a pause. Here 50 and 70 are added
  // up to 120 and the pauses of 100 and 20 are dropped; the pattern before it gives 300.
  ArdelPlugin::Vibrator(Array<int64_t>{100, 50, 20, 70});
  // Uninstalled before the check; the test's own pointer keeps the recorder and its list alive.
  Service<stage::ui::HostServices>::Install(nullptr);
  EXPECT_EQ(rumble->vibrated, (std::vector<int64_t>{300, 120}));
  PluginServices::Remove();
  // Installed again so that TearDown meets the layer as SetUp left it.
  platform::InstallDesktopPlugin();
  stage::Config::APPLI_TYPE = appliType;
}

// The capture folder that the pictures saved for sharing go to is emptied
// when a new capture asks for it: the folder and its pictures are gone.
TEST_F(DesktopSqlStoreTest, TheTemporaryCaptureFolderIsEmptied) {
  const int32_t appliType = stage::Config::APPLI_TYPE;
  stage::Config::APPLI_TYPE = stage::Config::APPLITYPE_ANDROID;
  PluginServices::Install();
  // The returned path is used for the checks, because the name given has a "{date}" part and need
  // not be the name of the file.
  const String saved = ArdelPluginCalls::SaveToTmpCaptureDirectory(ByteArray{1, 2, 3}, u"{date}_gm169.png");
  // The path is turned into a file name below, so a null stops the test here.
  ASSERT_FALSE(saved.IsNull());
  // Read while the folder exists, to be looked for again after the deletion.
  const std::filesystem::path folder(ArdelPluginServices::TmpCaptureFolder().ToUtf8());
  EXPECT_TRUE(std::filesystem::is_regular_file(saved.ToUtf8())) << saved.ToUtf8();
  ArdelPluginCalls::DeleteTmpCaptureDirectory();
  EXPECT_FALSE(std::filesystem::exists(folder)) << "the folder and its picture are gone";
  EXPECT_NO_THROW(ArdelPluginCalls::DeleteTmpCaptureDirectory()) << "an absent folder is no failure";
  PluginServices::Remove();
  platform::InstallDesktopPlugin();
  stage::Config::APPLI_TYPE = appliType;
}
