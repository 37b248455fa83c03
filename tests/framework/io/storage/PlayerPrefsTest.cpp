// The prefixed preference keys of the root folder, and DeleteAll's refusal
// while several game packages share the store.
#include <gtest/gtest.h>

#include <memory>

#include "framework/base/Exceptions.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/services/PreferenceStore.h"
#include "framework/io/storage/PlayerPrefs.h"

using namespace ardel;
using ardel::stage::Config;
using ardel::stage::io::MemoryPreferenceStore;
using ardel::stage::io::PlayerPrefs;
using ardel::stage::io::PreferenceStore;

namespace {

// Runs PlayerPrefs against an in-memory store that the test also holds, so a value written through
// PlayerPrefs can be looked up under its raw key. That key depends on two Config globals, which
// outlive a test, so Config is reset both before and after each one.
class PlayerPrefsTest : public ::testing::Test {
 protected:
  // The default for each test; what was installed before comes back after.
  ScopedService<PreferenceStore> prefsScope_;
  void SetUp() override {
    Config::ResetToDefaults();
    PreferenceStore::Install(store_);
  }
  void TearDown() override { Config::ResetToDefaults(); }
  std::shared_ptr<MemoryPreferenceStore> store_ = std::make_shared<MemoryPreferenceStore>();
};

TEST_F(PlayerPrefsTest, KeysCarryTheRootFolderPrefix) {
  struct Case {
    const char16_t* root;
    bool multiple;
    const char16_t* key;
  };
  // clang-format off
  const Case cases[] = {
      {u"", false, u"volume"},
      {u"", true, u"root_volume"},
      {u"a/b/", false, u"a_b_volume"},
      {u"a/b/", true, u"a_b_volume"},  // the root folder wins
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(String(c.key).ToUtf8());
    Config::ROOT_FOLDER = c.root;
    Config::MULTIPLE_PACKAGE = c.multiple;
    // Two rows share the key a_b_volume, so an entry left by a failed row could otherwise satisfy
    // the next one.
    store_->DeleteAll();
    PlayerPrefs::SetInt(u"volume", 7);
    // Slashes in the root folder become underscores: a/b/ gives a_b_volume. The root_ prefix
    // appears just when the folder is empty and several packages are on.
    EXPECT_EQ(PlayerPrefs::GetKey(u"volume"), c.key);
    EXPECT_EQ(store_->GetInt(c.key, -1), 7);
    EXPECT_TRUE(PlayerPrefs::HasKey(u"volume"));
    EXPECT_EQ(PlayerPrefs::GetInt(u"volume"), 7);
    PlayerPrefs::DeleteKey(u"volume");
    EXPECT_FALSE(store_->HasKey(c.key));
  }
}

TEST_F(PlayerPrefsTest, TypedValuesAndDefaults) {
  Config::ROOT_FOLDER = u"g/";
  PlayerPrefs::SetFloat(u"speed", 1.5f);
  PlayerPrefs::SetString(u"name", u"島");
  EXPECT_EQ(PlayerPrefs::GetFloat(u"speed"), 1.5f);
  EXPECT_EQ(PlayerPrefs::GetString(u"name"), u"島");
  EXPECT_EQ(PlayerPrefs::GetInt(u"missing", 3), 3);
  EXPECT_EQ(PlayerPrefs::GetString(u"missing"), u"");
  EXPECT_EQ(store_->GetString(u"g_name"), u"島");
  EXPECT_FALSE(PlayerPrefs::IsFileSystem());
  // A default-constructed String is null, not empty, and a null key is refused rather than
  // prefixed.
  EXPECT_THROW(PlayerPrefs::GetKey(String()), ArgumentNullException);
}

TEST_F(PlayerPrefsTest, DeleteAllIsRefusedWhileSeveralPackagesShareTheStore) {
  // Written under the default Config, so the entry has the bare key x.
  PlayerPrefs::SetInt(u"x", 1);
  Config::MULTIPLE_PACKAGE = true;
  try {
    PlayerPrefs::DeleteAll();
    FAIL() << "expected a failure";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"DeleteAll は使えません。");
  }
  // The refusal has to come before anything is deleted.
  EXPECT_TRUE(store_->HasKey(u"x"));
  Config::MULTIPLE_PACKAGE = false;
  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(store_->HasKey(u"x"));
}

}  // namespace
