// Records kept in the plugin's preference store, and the moves of records
// between that store and the record files.
#include <gtest/gtest.h>

#include <map>

#include "framework/plugin/ArdelPlugin.h"
#include "tests/framework/io/storage/StorageTestSupport.h"

namespace record_store_preference_test {

using namespace ardel;
using namespace storage_test;
using ardel::stage::Config;
using ardel::stage::io::RecordStore;
using ardel::stage::native::ArdelPlugin;
using ardel::stage::native::ArdelPluginServices;

namespace {

// The plugin's preference store, kept in memory.
class PreferenceMap : public ArdelPluginServices {
 public:
  void PutPreference(const String& key, const ByteArray& data) override { values[key] = data; }
  ByteArray GetPreference(const String& key) override {
    auto it = values.find(key);
    // A key without an entry gives a null array, which is not the same as an entry of length 0.
    return it == values.end() ? ByteArray() : it->second;
  }
  void RemovePreference(const String& key) override { values.erase(key); }
  // The keys are a snapshot, so a caller can remove entries while it walks through them.
  Array<String> GetPreferenceKeys() override {
    std::vector<String> keys;
    for (const auto& [k, v] : values) keys.push_back(k);
    return Array<String>::FromVector(keys);
  }
  std::map<String, ByteArray> values;
};

// The plugin's preferences are replaced by a map that the tests can seed and inspect directly. The
// plugin's root folder is static state that becomes part of each entry's key, so it is cleared on
// both sides of a test.
class RecordStorePreferenceTest : public StorageFixture {
 protected:
  // The default for each test; what was installed before comes back after.
  ScopedService<ArdelPluginServices> pluginScope_;
  void SetUp() override {
    StorageFixture::SetUp();
    Service<ArdelPluginServices>::Install(prefs_);
    ArdelPlugin::SetRootFolder(u"");
  }
  void TearDown() override {
    ArdelPlugin::SetRootFolder(u"");
    StorageFixture::TearDown();
  }
  // The editor flag keeps preference mode off, so it is cleared before the mode is set. A failed
  // ASSERT returns from this helper only; the calling test goes on.
  static void PreferenceMode(bool on) {
    Config::STAGE_EDITOR = false;
    RecordStore::SetPreferenceMode(on);
    ASSERT_EQ(RecordStore::UsePreference(), on);
  }
  std::shared_ptr<PreferenceMap> prefs_ = std::make_shared<PreferenceMap>();
};

TEST_F(RecordStorePreferenceTest, RecordsAsPreferenceEntries) {
  PreferenceMode(true);
  std::shared_ptr<RecordStore> store0 = RecordStore::OpenRecordStore(0);
  store0->WriteRecord(1, Bytes({1, 2}));
  RecordStore::OpenRecordStore(2)->WriteRecord(0, Bytes({3}));
  // A key that is no record name, to show that counting and removal pass over foreign entries.
  prefs_->values[u"volume"] = Bytes({9});
  EXPECT_EQ(prefs_->values.count(u"0001"), 1u);
  EXPECT_FALSE(fs::exists(RecordFolder()));
  // Record 0 was never written: the count is the largest number plus one, here 1 + 1. Store 2's
  // entry does not add to it.
  EXPECT_EQ(store0->GetNumRecords(), 2);
  EXPECT_TRUE(store0->ExistRecord(1));
  // Two payload bytes and the eight bytes stored ahead of them.
  EXPECT_EQ(store0->GetRecordSize(1), 10);
  EXPECT_TRUE(ElementsEqual(store0->ReadRecord(1), Bytes({1, 2})));

  store0->RemoveAllRecord();
  EXPECT_EQ(prefs_->values.count(u"0001"), 0u);
  EXPECT_EQ(prefs_->values.count(u"2000"), 1u);
  EXPECT_EQ(prefs_->values.count(u"volume"), 1u);
}

TEST_F(RecordStorePreferenceTest, AHostedRootFolderPrefixesTheEntries) {
  PreferenceMode(true);
  ArdelPlugin::SetRootFolder(u"game2/");
  std::shared_ptr<RecordStore> store = RecordStore::OpenRecordStore(0);
  store->WriteRecord(4, Bytes({1}));
  // The root folder goes in front of the record name as it stands, with its slash kept.
  EXPECT_EQ(prefs_->values.count(u"game2/0004"), 1u);
  // The prefix is taken off before the number is read: 4 + 1.
  EXPECT_EQ(store->GetNumRecords(), 5);
  EXPECT_TRUE(store->ExistRecord(4));
}

TEST_F(RecordStorePreferenceTest, PreferencesMoveToFilesAndBack) {
  PreferenceMode(true);
  std::shared_ptr<RecordStore> store = RecordStore::OpenRecordStore(0);
  for (int32_t k = 0; k < 3; ++k) store->WriteRecord(k, Bytes({static_cast<uint8_t>(k)}));
  RecordStore::OpenRecordStore(2)->WriteRecord(5, Bytes({7}));
  prefs_->values[u"volume"] = Bytes({9});
  // Only without preference mode.
  RecordStore::PreferencesToFile();
  EXPECT_FALSE(fs::exists(RecordFolder()));

  PreferenceMode(false);
  RecordStore::PreferencesToFile();
  for (const char* name : {"0000", "0001", "0002", "2005"}) EXPECT_TRUE(fs::exists(RecordFolder() / name)) << name;
  EXPECT_EQ(prefs_->values.size(), 1u);  // the entry that is no record stays
  // The store was opened in preference mode and now reads from files, so the mode is looked up at
  // each read, not fixed on opening.
  EXPECT_TRUE(ElementsEqual(store->ReadRecord(2), Bytes({2})));

  PreferenceMode(true);
  RecordStore::FileToPreferences();
  // Four records come back beside the volume entry. Their files are removed, but the folder stays.
  EXPECT_EQ(prefs_->values.size(), 5u);
  EXPECT_TRUE(fs::is_empty(RecordFolder()));
  EXPECT_TRUE(ElementsEqual(store->ReadRecord(1), Bytes({1})));
}

TEST_F(RecordStorePreferenceTest, FewerThanFourEntriesAreNotMoved) {
  PreferenceMode(true);
  std::shared_ptr<RecordStore> store = RecordStore::OpenRecordStore(0);
  store->WriteRecord(0, Bytes({1}));
  store->WriteRecord(1, Bytes({2}));
  prefs_->values[u"volume"] = Bytes({9});
  PreferenceMode(false);
  RecordStore::PreferencesToFile();
  EXPECT_FALSE(fs::exists(RecordFolder()));
  // Two records and one other entry make three, so all of them stay where they were.
  EXPECT_EQ(prefs_->values.size(), 3u);
}

}  // namespace

}  // namespace record_store_preference_test
