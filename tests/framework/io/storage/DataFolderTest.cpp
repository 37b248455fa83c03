// Where the data folder lies: the setter, then ARDEL_DATA_DIR, then the XDG
// convention under the application's name.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "framework/io/runtime/Config.h"
#include "framework/io/storage/DataFolder.h"

using ardel::stage::Config;
using ardel::stage::io::DataFolder;

namespace {

// Sets or clears an environment variable for one test and puts it back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DataFolderTest, SetterThenEnvironmentThenConvention) {
  Config::ResetToDefaults();
  Config::APPLI_NAME = u"islandtown";
  ScopedEnv home("HOME", "/home/player");
  {
    ScopedEnv data(DataFolder::ENV_VAR, nullptr);
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(DataFolder::Path(), "/home/player/.local/share/islandtown");
  }
  {
    ScopedEnv data(DataFolder::ENV_VAR, nullptr);
    ScopedEnv xdg("XDG_DATA_HOME", "/xdg/data");
    EXPECT_EQ(DataFolder::Path(), "/xdg/data/islandtown");
  }
  {
    // The convention ignores a relative XDG_DATA_HOME.
    ScopedEnv data(DataFolder::ENV_VAR, "");
    ScopedEnv xdg("XDG_DATA_HOME", "relative/data");
    EXPECT_EQ(DataFolder::Path(), "/home/player/.local/share/islandtown");
  }
  {
    ScopedEnv data(DataFolder::ENV_VAR, "/override/here");
    ScopedEnv xdg("XDG_DATA_HOME", "/xdg/data");
    EXPECT_EQ(DataFolder::Path(), "/override/here");
    DataFolder::Set("/chosen/on/command/line");
    EXPECT_EQ(DataFolder::Path(), "/chosen/on/command/line");
    DataFolder::Set({});
    EXPECT_EQ(DataFolder::Path(), "/override/here");
  }
  Config::ResetToDefaults();
}

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void Write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

// The program's own name holds before and after the game's settings are
// read, and the data of the two folders of an earlier build (the
// preferences under the framework's name, the saves under the game's) move
// into it once: a second move finds nothing, and a file the folder already
// has is never replaced.
TEST(DataFolderTest, EarlierFoldersMoveOnceIntoTheProgramsFolderAndNeverReplaceAFile) {
  const fs::path base = fs::temp_directory_path() / ("ardel-datafolder-" + std::to_string(::getpid()));
  fs::remove_all(base);
  Config::ResetToDefaults();
  ScopedEnv data(DataFolder::ENV_VAR, nullptr);
  ScopedEnv xdg("XDG_DATA_HOME", base.c_str());
  DataFolder::SetProgram("island", {"ardelapp", "Brindle"});
  EXPECT_EQ(DataFolder::Path(), base / "island");
  Config::APPLI_NAME = u"Brindle";
  EXPECT_EQ(DataFolder::Path(), base / "island") << "the game's name does not move the folder";
  Write(base / "ardelapp" / "prefs.txt", "preferences");
  Write(base / "Brindle" / "rs" / "0000", "system");
  Write(base / "Brindle" / "rs" / "0001", "slot 1");
  Write(base / "Brindle" / "Localize" / "en.pack", "pack");
  // The new folder already has a slot 2 of its own.
  Write(base / "island" / "rs" / "0002", "new slot 2");
  Write(base / "Brindle" / "rs" / "0002", "old slot 2");
  DataFolder::MoveReport first = DataFolder::MoveEarlierFolders();
  struct Case {
    const char* file;
    const char* text;
  } cases[] = {{"prefs.txt", "preferences"},
               {"rs/0000", "system"},
               {"rs/0001", "slot 1"},
               {"Localize/en.pack", "pack"},
               {"rs/0002", "new slot 2"}};
  for (const Case& c : cases) EXPECT_EQ(Read(base / "island" / c.file), c.text) << c.file;
  EXPECT_EQ(first.moved, 4) << "prefs.txt, rs/0000, rs/0001 and Localize";
  ASSERT_EQ(first.kept.size(), 1u);
  EXPECT_EQ(first.kept[0], base / "Brindle" / "rs" / "0002");
  EXPECT_EQ(Read(base / "Brindle" / "rs" / "0002"), "old slot 2") << "the conflicting file stays whole";
  EXPECT_FALSE(fs::exists(base / "ardelapp")) << "the emptied folder goes";
  EXPECT_FALSE(fs::exists(base / "Brindle" / "Localize"));
  // A second start moves nothing and replaces nothing.
  DataFolder::MoveReport second = DataFolder::MoveEarlierFolders();
  EXPECT_EQ(second.moved, 0);
  EXPECT_EQ(second.kept.size(), 1u);
  for (const Case& c : cases) EXPECT_EQ(Read(base / "island" / c.file), c.text) << c.file;
  // A folder chosen by the environment or the command line moves nothing.
  Write(base / "ardelapp" / "prefs.txt", "later");
  {
    ScopedEnv chosen(DataFolder::ENV_VAR, (base / "chosen").c_str());
    EXPECT_EQ(DataFolder::MoveEarlierFolders().moved, 0);
  }
  DataFolder::Set(base / "chosen");
  EXPECT_EQ(DataFolder::MoveEarlierFolders().moved, 0);
  DataFolder::Set({});
  EXPECT_EQ(Read(base / "ardelapp" / "prefs.txt"), "later");
  DataFolder::SetProgram({}, {});
  Config::ResetToDefaults();
  fs::remove_all(base);
}

}  // namespace
