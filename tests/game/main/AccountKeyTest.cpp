// The account link's device key from the program's real start: the first
// start makes one and keeps it sealed in the preference file, later starts
// keep it, and a stored value that does not open is replaced.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "framework/io/archive/PackagedAssetStore.h"
#include "framework/io/codec/Sealer.h"
#include "framework/io/storage/DataFolder.h"
#include "game/forms/common/SubFormDialog.h"
#include "game/main/AppRes.h"
#include "game/main/AppSetup.h"
#include "game/main/Main.h"
#include "game/main/MyConfig.h"
#include "game/main/services/AccountKeyServices.h"
#include "platform/host/HostStartup.h"
#include "platform/host/SdlHost.h"
#include "platform/prefs/FilePreferenceStore.h"

using namespace ardel;
using namespace ardel::game;
namespace fs = std::filesystem;

namespace {

class AccountKeyTest : public ::testing::Test {
 protected:
  fs::path folder_;
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("ardel-account-key-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override {
    // The packs the run loaded go, so a later start in this process finds
    // none, as the program's start does.
    AppRes::DisposeAll();
    stage::io::DataFolder::Set({});
    stage::io::PackagedAssetStore::SetRoot({});
    fs::remove_all(folder_);
  }

  // A few frames of the program; answers the device key it ended with.
  String Start() {
    stage::io::DataFolder::Set(folder_);
    stage::io::PackagedAssetStore::SetRoot(ARDEL_BUILD_ASSET_DIR);
    RegisterCommonScreens();
    Main app;
    platform::HostOptions o;
    o.headless = true;
    o.frames = 3;
    auto host = std::make_shared<platform::SdlHost>(o);
    String key;
    {
      platform::HostStartup startup(host, folder_);
      host->Run(app);
      key = AccountKeyServices::Get()->GetKey();
    }
    return key;
  }
  std::string PreferenceFile() const {
    std::ifstream in(folder_ / platform::FilePreferenceStore::FILE_NAME, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  // The stored value of "KEY", as the file holds it.
  String StoredValue() const {
    platform::FilePreferenceStore store(folder_);
    return store.GetString(String(AccountKeyServices::PREF_KEY), String::Empty());
  }
  static bool IsDeviceKey(const std::string& k) {
    return k.size() == 12 && k.find_first_not_of("0123456789abcdef") == std::string::npos;
  }
};

TEST_F(AccountKeyTest, TheFirstStartMakesAKeyThatIsStoredSealedAndKept) {
  const String key = Start();
  ASSERT_TRUE(IsDeviceKey(key.ToUtf8())) << key.ToUtf8();
  const std::string file = PreferenceFile();
  EXPECT_EQ(file.find(key.ToUtf8()), std::string::npos) << "the key is not in the file as text";
  EXPECT_TRUE(stage::util::Sealer::LooksSealed(StoredValue()));
  // It opens under the setting's seal to the key itself.
  ByteArray seal(stage::util::Sealer::KEY_BYTES);
  for (int32_t i = 0; i < seal.Length(); ++i) seal[i] = MyConfig::ACCOUNT_KEY_SEAL[static_cast<size_t>(i)];
  const ByteArray opened = stage::util::Sealer::Open(StoredValue(), seal);
  ASSERT_FALSE(opened.IsNull());
  EXPECT_EQ(std::string(opened.data(), opened.data() + opened.Length()), key.ToUtf8());
  // A later start keeps the key and its stored value.
  const String stored = StoredValue();
  EXPECT_EQ(Start(), key);
  EXPECT_EQ(StoredValue(), stored);
}

TEST_F(AccountKeyTest, AStoredValueThatDoesNotOpenIsReplacedByANewKey) {
  const String first = Start();
  ASSERT_TRUE(IsDeviceKey(first.ToUtf8()));
  for (const char16_t* damaged : {u"s1:AAAA", u"0123456789ab", u"s1:not base64!"}) {
    {
      platform::FilePreferenceStore store(folder_);
      store.SetString(String(AccountKeyServices::PREF_KEY), String(damaged));
      store.Save();
    }
    const String made = Start();
    EXPECT_TRUE(IsDeviceKey(made.ToUtf8())) << String(damaged).ToUtf8();
    EXPECT_TRUE(stage::util::Sealer::LooksSealed(StoredValue()));
    EXPECT_FALSE(StoredValue() == String(damaged));
  }
}

}  // namespace
