// Where the data folder lies: the setter, then ARDEL_DATA_DIR, then the XDG
// convention under the application's name.
#include <gtest/gtest.h>

#include <cstdlib>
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

}  // namespace
