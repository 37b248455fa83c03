// The desktop preference file: values survive a reload exactly, saving is
// atomic, and a damaged file is kept aside while the store starts empty.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

#include "framework/io/runtime/Config.h"
#include "platform/prefs/FilePreferenceStore.h"

using namespace ardel;
using ardel::platform::FilePreferenceStore;
namespace fs = std::filesystem;

namespace {

// Runs the store against real files in a temporary folder named after the running test, so tests
// do not see each other's files. A test either plants bytes or folders there before opening a
// store, or fills a store and saves it, then checks both what the store reports and what lies on
// disk. Reopening a second store on the same folder stands for the next program start. The folder
// is removed before and after each test but not created by the setup, so a store may find no
// folder at all.
class FilePreferenceStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("ardel-prefs-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir);
    stage::Config::PRINT = false;
  }
  void TearDown() override {
    fs::remove_all(dir);
    stage::Config::PRINT = true;
  }

  // Reads in binary so that line ends and malformed bytes compare exactly; a file that cannot be
  // opened reads as an empty string.
  static std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  // The temporary stream closes at the end of its statement, so the bytes are in the file before a
  // store opens it.
  void WriteFile(const std::string& text) {
    fs::create_directories(dir);
    std::ofstream(dir / FilePreferenceStore::FILE_NAME, std::ios::binary) << text;
  }
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    // A directory iterator gives no particular order, so the names are sorted to compare.
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path dir;
};

TEST_F(FilePreferenceStoreTest, ValuesSurviveAReload) {
  // Holds the characters the file's own layout uses (tab, newline, backslash), plus a lone
  // surrogate, which has no valid UTF-8 form, and an emoji that takes a surrogate pair.
  const String awkward = String(u"tab\there\nline\\back\r") + String(std::u16string(1, u'\xD800')) + u"😀日本";
  {
    FilePreferenceStore s(dir / "nested");
    EXPECT_TRUE(s.Snapshot().empty());
    // The lowest int32_t, written as a subtraction because 2147483648 alone does not fit an int.
    s.SetInt(u"count", -2147483647 - 1);
    s.SetFloat(u"third", 1.0f / 3.0f);
    s.SetFloat(u"inf", std::numeric_limits<float>::infinity());
    s.SetFloat(u"tiny", std::numeric_limits<float>::denorm_min());
    s.SetString(u"awkward", awkward);
    s.SetString(u"key\twith\ntabs", u"");
    s.SetString(u"@PREF_LOG", u"a\nb\n");
    s.Save();
    // Set after the save and dropped with the store: the reload finds no such key, so destroying a
    // store must not write.
    s.SetInt(u"unsaved", 1);
  }
  FilePreferenceStore s(dir / "nested");
  EXPECT_TRUE(s.DamagedCopy().empty());
  EXPECT_EQ(s.GetInt(u"count"), -2147483647 - 1);
  EXPECT_EQ(s.GetFloat(u"third"), 1.0f / 3.0f);
  EXPECT_EQ(s.GetFloat(u"inf"), std::numeric_limits<float>::infinity());
  EXPECT_EQ(s.GetFloat(u"tiny"), std::numeric_limits<float>::denorm_min());
  EXPECT_EQ(s.GetString(u"awkward"), awkward);
  // The value is the empty string, so the key's presence is asked for directly.
  EXPECT_TRUE(s.HasKey(u"key\twith\ntabs"));
  EXPECT_EQ(s.GetString(u"@PREF_LOG"), u"a\nb\n");
  EXPECT_FALSE(s.HasKey(u"unsaved"));
  EXPECT_EQ(s.GetInt(u"third", 9), 9);  // types survive too
}

TEST_F(FilePreferenceStoreTest, SavingLeavesOnlyTheFileAndReplacesItWhole) {
  FilePreferenceStore s(dir);
  s.SetString(u"a", u"1");
  s.Save();
  s.DeleteKey(u"a");
  s.SetInt(u"b", 2);
  s.Save();
  EXPECT_EQ(Files(), std::vector<std::string>{"prefs.txt"});
  // A line holds type letter, key and value between tabs, and the end line counts the entries: one
  // here, since "a" was deleted.
  EXPECT_EQ(ReadAll(dir / "prefs.txt"), "ardel-prefs 1\ni\tb\t2\nend 1\n");
}

TEST_F(FilePreferenceStoreTest, OpeningRemovesOnlyTheFilesOfKilledSaves) {
  // The child exits at once and is waited for, which frees its process number; unreaped, it would
  // still count as an existing process.
  const pid_t ended = fork();
  if (ended == 0) _exit(0);
  waitpid(ended, nullptr, 0);
  const std::string dead = std::to_string(ended);
  const std::string self = std::to_string(getpid());
  fs::create_directories(dir);
  const std::vector<std::string> leftovers = {"prefs.txt.tmp-" + dead + "-a1B2c3", "prefs.txt.tmp-Zx81Qa"};
  const std::vector<std::string> kept = {
      "prefs.txt.tmp-" + self + "-a1B2c3",  // a save of this process, in progress
      "prefs.txt.tmp-1-a1B2c3",             // a process that runs
      "prefs.txt.tmp-" + dead + "-a1B2",    // not of our naming
      "prefs.txt.damaged",
      "notes.tmp-Zx81Qa",
      "my prefs.txt.tmp-Zx81Qa",
  };
  for (const std::string& name : leftovers) std::ofstream(dir / name) << "x";
  for (const std::string& name : kept) std::ofstream(dir / name) << "x";
  WriteFile("ardel-prefs 1\ni\tb\t2\nend 1\n");

  FilePreferenceStore s(dir);
  EXPECT_EQ(s.GetInt(u"b", 0), 2);
  for (const std::string& name : leftovers) EXPECT_FALSE(fs::exists(dir / name)) << name;
  for (const std::string& name : kept) EXPECT_TRUE(fs::exists(dir / name)) << name;
  // A save's own temporary file carries this process's number.
  EXPECT_TRUE(FilePreferenceStore::IsLeftover("prefs.txt.tmp-" + dead + "-QQQQQQ"));
  // No file of this name exists here; the answer comes from the name and the state of the process
  // it carries.
  EXPECT_FALSE(FilePreferenceStore::IsLeftover("prefs.txt.tmp-" + self + "-QQQQQQ"));
}

TEST_F(FilePreferenceStoreTest, ADamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
  // Each text breaks one rule. The doubled key, for instance, has a correct count of 2, so the
  // repetition alone must be caught; 99999999999 is well formed but exceeds 2147483647.
  const char* damaged[] = {
      "",                                           // empty
      "something else\nend 0\n",                    // not our header
      "ardel-prefs 1\ni\ta\t1\n",                   // cut before the end line
      "ardel-prefs 1\ni\ta\t1\nend 2\n",            // wrong count
      "ardel-prefs 1\ni\ta\t1",                     // cut in a line
      "ardel-prefs 1\ni\ta\t99999999999\nend 1\n",  // int out of range
      "ardel-prefs 1\nf\ta\tx\nend 1\n",            // not a float
      "ardel-prefs 1\nq\ta\t1\nend 1\n",            // unknown type
      "ardel-prefs 1\ns\ta\tbad\\q\nend 1\n",       // unknown escape
      "ardel-prefs 1\ns\ta\t\\u12\nend 1\n",        // short escape
      "ardel-prefs 1\ns\ta\t\xC3\x28\nend 1\n",     // malformed UTF-8
      "ardel-prefs 1\ns\ta\tx\ts\nend 1\n",         // too many fields
      "ardel-prefs 1\ni\ta\t1\ni\ta\t2\nend 2\n",   // a key twice
      "ardel-prefs 1\nend 0\nextra\n",              // text after the end
  };
  for (const char* text : damaged) {
    // Clears the previous round's damaged copy, which would otherwise push this one to a numbered
    // name.
    fs::remove_all(dir);
    WriteFile(text);
    FilePreferenceStore s(dir);
    EXPECT_TRUE(s.Snapshot().empty()) << text;
    EXPECT_FALSE(s.DamageReason().empty()) << text;
    EXPECT_EQ(s.DamagedCopy(), dir / "prefs.txt.damaged") << text;
    EXPECT_EQ(ReadAll(s.DamagedCopy()), text);
    // The damaged file is moved, not copied, which leaves its name free for the next save.
    EXPECT_FALSE(fs::exists(dir / "prefs.txt"));
  }
}

TEST_F(FilePreferenceStoreTest, EarlierDamagedCopiesAreNeverOverwritten) {
  WriteFile("first damage");
  { FilePreferenceStore s(dir); }
  // The plain damaged name is already taken by the first copy, so this one gets the suffix ".1".
  WriteFile("second damage");
  FilePreferenceStore s(dir);
  EXPECT_EQ(s.DamagedCopy(), dir / "prefs.txt.damaged.1");
  EXPECT_EQ(ReadAll(dir / "prefs.txt.damaged"), "first damage");
  EXPECT_EQ(ReadAll(dir / "prefs.txt.damaged.1"), "second damage");
  s.SetInt(u"fresh", 1);
  s.Save();
  EXPECT_EQ(FilePreferenceStore(dir).GetInt(u"fresh"), 1);
  EXPECT_EQ(ReadAll(dir / "prefs.txt.damaged"), "first damage");
}

TEST_F(FilePreferenceStoreTest, AFolderWhereTheFileBelongsIsKeptAsideAndTheStoreStartsEmpty) {
  // The folder is not empty, so the check on "inner" shows that it is moved with its contents.
  fs::create_directories(dir / "prefs.txt" / "inner");
  FilePreferenceStore s(dir);
  EXPECT_TRUE(s.Snapshot().empty());
  EXPECT_FALSE(s.DamageReason().empty());
  EXPECT_EQ(s.DamagedCopy(), dir / "prefs.txt.damaged");
  EXPECT_TRUE(fs::is_directory(dir / "prefs.txt.damaged" / "inner"));
  s.SetInt(u"a", 1);
  s.Save();
  EXPECT_EQ(FilePreferenceStore(dir).GetInt(u"a"), 1);
}

TEST_F(FilePreferenceStoreTest, AFolderThatCannotBeWrittenIsAnIOError) {
  fs::remove_all(dir);
  fs::create_directories(dir.parent_path());
  // A plain file at the folder's path makes the save fail even for a user whom permission bits
  // would not stop.
  std::ofstream(dir) << "a file where the folder belongs";
  FilePreferenceStore s(dir);
  s.SetInt(u"a", 1);
  EXPECT_THROW(s.Save(), IOException);
  EXPECT_EQ(s.GetInt(u"a"), 1);  // the values stay
  fs::remove(dir);
}

TEST_F(FilePreferenceStoreTest, FormatAndParseAgree) {
  FilePreferenceStore::Values v{{u"a", int32_t{1}}, {u"b", 2.5f}, {u"c", String(u"x\\y")}};
  EXPECT_EQ(FilePreferenceStore::Parse(FilePreferenceStore::Format(v)), v);
  // Parse throws on a missing end line, whereas opening a store on such text reports damage and
  // starts empty.
  EXPECT_THROW(FilePreferenceStore::Parse("ardel-prefs 1\n"), FormatException);
}

}  // namespace
