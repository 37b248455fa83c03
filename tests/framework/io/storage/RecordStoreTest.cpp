// The record store: record names and the count, the stored form with its
// check value, damaged records, interrupted writes, the resource store,
// removal of one store's records and the backups.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "framework/io/codec/CRC64.h"
#include "framework/io/runtime/ArdelException.h"
#include "tests/framework/io/storage/StorageTestSupport.h"
#include "tests/support/CountedNew.h"

namespace record_store_test {

using namespace ardel;
using namespace storage_test;
using ardel::stage::Config;
using ardel::stage::io::RecordStore;
using ardel::stage::util::CRC64;
using ardel::stage::util::Encrypter;
using ardel::stage::util::IllegalFileException;
using ardel::stage::util::NotPermitException;

namespace {

class RecordStoreTest : public StorageFixture {
 protected:
  ByteArray StoredBytes(const std::string& name) { return BytesOf(ReadFileText(RecordFolder() / name)); }
  void PutStored(const std::string& name, const ByteArray& bytes) {
    WriteFileText(RecordFolder() / name, std::string(reinterpret_cast<const char*>(bytes.data()), bytes.Length()));
  }
};

TEST_F(RecordStoreTest, RecordNames) {
  EXPECT_EQ(RecordStore::GetFileName(0, 1), u"0001");
  EXPECT_EQ(RecordStore::GetFileName(0, 2), u"0002");
  EXPECT_EQ(RecordStore::GetFileName(2, 15), u"2015");
  EXPECT_EQ(RecordStore::GetFileName(0, 999), u"0999");
  EXPECT_EQ(RecordStore::GetFileName(0, 1000), u"01000");
  RecordStore::SetResourceFiles(Array<String>{u"system", u"map.dat"});
  EXPECT_EQ(RecordStore::GetFileName(1, 0), u"system.dat");
  EXPECT_EQ(RecordStore::GetFileName(1, 1), u"map.dat");
  EXPECT_EQ(RecordStore::GetFileName(0, 1), u"0001");
}

TEST_F(RecordStoreTest, AThreeBytePayloadIsAnElevenByteFileWithItsCheckValue) {
  RecordStore::OpenRecordStore(0)->WriteRecord(2, Bytes({0x41, 0x42, 0x43}));
  ByteArray stored = StoredBytes("0002");
  ASSERT_EQ(stored.Length(), 11);
  Encrypter::Decode(stored);
  const int64_t check = CRC64::GetValue(Bytes({0x41, 0x42, 0x43}));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(stored[i], 0) << i;
  for (int i = 4; i < 8; ++i) EXPECT_EQ(stored[i], static_cast<uint8_t>(check >> (8 * (7 - i)))) << i;
  EXPECT_EQ(stored[8], 0x41);
  EXPECT_TRUE(ElementsEqual(RecordStore::ReadRecord(0, 2), Bytes({0x41, 0x42, 0x43})));
  EXPECT_EQ(RecordStore::OpenRecordStore(0)->GetRecordSize(2), 11);
}

TEST_F(RecordStoreTest, FlippingAnyStoredBitIsADamagedRecord) {
  std::shared_ptr<RecordStore> store = RecordStore::OpenRecordStore(0);
  const ByteArray payload = Bytes({1, 2, 3, 0xFF});
  store->WriteRecord(0, payload);
  const ByteArray good = StoredBytes("0000");
  for (int32_t bit = 0; bit < good.Length() * 8; ++bit) {
    SCOPED_TRACE(bit);
    ByteArray bad = good.Clone();
    bad[bit / 8] ^= static_cast<uint8_t>(1 << (bit % 8));
    PutStored("0000", bad);
    EXPECT_THROW(store->ReadRecord(0), IllegalFileException);
  }
  PutStored("0000", good);
  EXPECT_TRUE(ElementsEqual(store->ReadRecord(0), payload));
}

TEST_F(RecordStoreTest, RecordsTooShortForTheirCheckValueAreDamaged) {
  std::shared_ptr<RecordStore> store = RecordStore::OpenRecordStore(0);
  for (int32_t length = 1; length < 8; ++length) {
    SCOPED_TRACE(length);
    PutStored("0000", ByteArray(length));
    EXPECT_THROW(store->ReadRecord(0), IllegalFileException);
  }
  // An empty record and a missing one read as empty payloads.
  PutStored("0000", ByteArray(0));
  EXPECT_EQ(store->ReadRecord(0).Length(), 0);
  EXPECT_EQ(store->ReadRecord(7).Length(), 0);
  EXPECT_EQ(store->GetRecordSize(7), -1);
  // A damaged record is an I/O error for handlers of those.
  PutStored("0001", ByteArray(3));
  EXPECT_THROW(store->ReadRecord(1), IOException);
}

TEST_F(RecordStoreTest, TheCountIsTheLargestRecordNumberPlusOne) {
  std::shared_ptr<RecordStore> store0 = RecordStore::OpenRecordStore(0);
  std::shared_ptr<RecordStore> store1 = RecordStore::OpenRecordStore(1);
  EXPECT_EQ(store0->GetNumRecords(), 0);
  fs::create_directories(RecordFolder());
  for (const char* name : {"0000", "0001", "0005"}) PutStored(name, ByteArray(0));
  EXPECT_EQ(store0->GetNumRecords(), 6);
  EXPECT_EQ(store1->GetNumRecords(), 0);

  // Gaps do not lower the count; backups, temporary files and names that are
  // no numbers are not counted; a record of 1000 or more counts modulo 1000.
  fs::remove(RecordFolder() / "0005");
  for (const char* name : {"0009_backup", ".0009.1-1.ardeltmp", "0abc", "3004"}) PutStored(name, ByteArray(0));
  EXPECT_EQ(store0->GetNumRecords(), 2);
  PutStored("01000", ByteArray(0));
  EXPECT_EQ(store0->GetNumRecords(), 2);
  PutStored("01003", ByteArray(0));
  EXPECT_EQ(store0->GetNumRecords(), 4);
  EXPECT_EQ(RecordStore::OpenRecordStore(3)->GetNumRecords(), 5);
}

TEST_F(RecordStoreTest, AddRecordWritesAnEmptyRecordUnderTheNextNumber) {
  std::shared_ptr<RecordStore> store = RecordStore::OpenRecordStore(0);
  EXPECT_EQ(store->AddRecord(100), 0);
  EXPECT_TRUE(fs::exists(RecordFolder() / "0000"));
  EXPECT_EQ(fs::file_size(RecordFolder() / "0000"), 0u);
  EXPECT_EQ(store->ReadRecord(0).Length(), 0);
  EXPECT_EQ(store->AddRecord(Bytes({5})), 1);
  EXPECT_TRUE(ElementsEqual(store->ReadRecord(1), Bytes({5})));
  EXPECT_TRUE(store->ExistRecord(1));
  EXPECT_FALSE(store->ExistRecord(2));
  store->RemoveLastRecord();
  EXPECT_FALSE(store->ExistRecord(1));
  EXPECT_EQ(store->GetNumRecords(), 1);
}

TEST_F(RecordStoreTest, WritingFromAHolderLeavesTheCallerNoReference) {
  std::shared_ptr<RecordStore> store = RecordStore::OpenRecordStore(0);
  Array<ByteArray> holder{Bytes({7, 7})};
  store->WriteRecord(3, holder);
  EXPECT_TRUE(holder[0].IsNull());
  EXPECT_TRUE(ElementsEqual(store->ReadRecord(3), Bytes({7, 7})));
  EXPECT_THROW(store->WriteRecord(4, ByteArray()), ArgumentNullException);
  EXPECT_FALSE(store->ExistRecord(4));
}

TEST_F(RecordStoreTest, AWriteInterruptedInTheMiddleLeavesThePreviousRecord) {
  std::shared_ptr<RecordStore> store = RecordStore::OpenRecordStore(0);
  const ByteArray previous = Bytes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  store->WriteRecord(1, previous);
  std::shared_ptr<FaultyFileSystem> faulty = InstallFaulty();
  faulty->failWriteAfter = 9;  // the check value and one payload byte
  EXPECT_THROW(store->WriteRecord(1, Bytes({42, 42, 42, 42, 42, 42})), IOException);
  EXPECT_TRUE(ElementsEqual(store->ReadRecord(1), previous));
  EXPECT_EQ(store->GetNumRecords(), 2);
  ASSERT_EQ(RecordStore::OpenRecordStore(0)->GetRecordSize(1), 18);
}

// The autosave opens store 0, reads and writes its records again in a town
// frame: once a record has been written and read, opening the store,
// writing the record again and reading it back allocate nothing, shorter or
// as long, and each reads back whole.
TEST_F(RecordStoreTest, ARecordWrittenAndReadAgainAllocatesNothing) {
  if (!ardel::testing::NewCounted()) GTEST_SKIP() << "allocations are not counted in this build";
  RecordStore::WriteRecord(0, 2, Bytes({1, 2, 3, 4, 5, 6}));
  (void)RecordStore::ReadRecord(0, 2);
  // Shorter, as long, empty, and a little longer (a town's save grows).
  const ByteArray cases[] = {Bytes({7, 8, 9}), Bytes({1, 2, 3, 4, 5, 6}), ByteArray(0), Bytes({1, 2, 3, 4, 5, 6, 7})};
  for (const ByteArray& data : cases) {
    SCOPED_TRACE(data.Length());
    uint64_t at = ardel::testing::NewCount();
    RecordStore::WriteRecord(0, 2, data);
    EXPECT_EQ(ardel::testing::NewCount() - at, 0u);
    at = ardel::testing::NewCount();
    const ByteArray back = RecordStore::ReadRecord(0, 2);
    EXPECT_EQ(ardel::testing::NewCount() - at, 0u);
    EXPECT_TRUE(ElementsEqual(back, data));
    EXPECT_EQ(RecordStore::OpenRecordStore(0)->GetRecordSize(2), data.Length() + RecordStore::CRC_SIZE);
  }
}

// The autosave still holds the game's record it read when it reads the
// system's: read so a second time, the two allocate nothing.
TEST_F(RecordStoreTest, ARecordReadWhileAnotherIsHeldAllocatesNothingTheSecondTime) {
  if (!ardel::testing::NewCounted()) GTEST_SKIP() << "allocations are not counted in this build";
  const ByteArray game = Bytes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), system = Bytes({11, 12, 13});
  RecordStore::WriteRecord(0, 1, game);
  RecordStore::WriteRecord(0, 0, system);
  const auto readBoth = [&] {
    const uint64_t at = ardel::testing::NewCount();
    const ByteArray first = RecordStore::ReadRecord(0, 1);
    const ByteArray second = RecordStore::ReadRecord(0, 0);
    const uint64_t made = ardel::testing::NewCount() - at;
    EXPECT_TRUE(ElementsEqual(first, game));
    EXPECT_TRUE(ElementsEqual(second, system));
    return made;
  };
  (void)readBoth();
  EXPECT_EQ(readBoth(), 0u);
}

// A payload still held keeps its bytes while the same record is read and
// written again, longer and shorter.
TEST_F(RecordStoreTest, APayloadHeldKeepsItsBytesThroughLaterReadsAndWrites) {
  std::shared_ptr<RecordStore> store = RecordStore::OpenRecordStore(0);
  store->WriteRecord(1, Bytes({1, 2, 3}));
  const ByteArray held = store->ReadRecord(1);
  store->WriteRecord(1, Bytes({4, 5}));
  const ByteArray second = store->ReadRecord(1);
  store->WriteRecord(1, Bytes({6, 7, 8, 9, 10, 11, 12, 13, 14}));
  EXPECT_TRUE(ElementsEqual(store->ReadRecord(1), Bytes({6, 7, 8, 9, 10, 11, 12, 13, 14})));
  EXPECT_TRUE(ElementsEqual(held, Bytes({1, 2, 3})));
  EXPECT_TRUE(ElementsEqual(second, Bytes({4, 5})));
  EXPECT_FALSE(held.SameAs(second));
}

// The number of a process that has ended.
int64_t EndedProcess() {
  const pid_t pid = fork();
  if (pid == 0) _exit(0);
  waitpid(pid, nullptr, 0);
  return pid;
}

TEST_F(RecordStoreTest, OpeningAStoreSweepsWhatKilledWritesLeftBehind) {
  const std::string dead = std::to_string(EndedProcess());
  const std::string self = std::to_string(getpid());
  const std::vector<std::string> leftovers = {
      ".0001." + dead + "-7.ardeltmp",
      "game2/.0000." + dead + "-12.ardeltmp",
  };
  const std::vector<std::string> kept = {
      "0001",
      ".0002." + self + "-3.ardeltmp",  // a write of this process, in progress
      ".0003.1-2.ardeltmp",             // a process that runs
      ".notes.ardeltmp",                // not of our naming: the player's
      "0004." + dead + "-1.ardeltmp",
      ".0005." + dead + "-x.ardeltmp",
      "." + dead + "-1.ardeltmp",
  };
  for (const std::string& name : leftovers) PutStored(name, Bytes({1}));
  for (const std::string& name : kept) PutStored(name, Bytes({1}));

  EXPECT_EQ(RecordStore::OpenRecordStore(0)->GetNumRecords(), 2);
  for (const std::string& name : leftovers) EXPECT_FALSE(fs::exists(RecordFolder() / name)) << name;
  for (const std::string& name : kept) EXPECT_TRUE(fs::exists(RecordFolder() / name)) << name;

  // A store in a folder of its own sweeps that folder when it is opened.
  PutStored("game3/.0000." + dead + "-1.ardeltmp", Bytes({1}));
  RecordStore::OpenRecordStore(0, u"game3", Bytes({1}));
  EXPECT_FALSE(fs::exists(RecordFolder() / "game3" / (".0000." + dead + "-1.ardeltmp")));

  // A sweep that the platform refuses leaves the files; the store opens.
  PutStored(".0006." + dead + "-1.ardeltmp", Bytes({1}));
  std::shared_ptr<FaultyFileSystem> faulty = InstallFaulty();
  faulty->deny = [](const FaultyFileSystem::Path& p) { return p.filename().string().ends_with(".ardeltmp"); };
  RecordStore::Setup();
  EXPECT_TRUE(fs::exists(RecordFolder() / (".0006." + dead + "-1.ardeltmp")));
  EXPECT_EQ(RecordStore::OpenRecordStore(0)->GetNumRecords(), 2);
}

TEST_F(RecordStoreTest, AStoreWithItsOwnKeyAndFolder) {
  const ByteArray key = Bytes({0xA5, 0x5A, 0x01});
  std::shared_ptr<RecordStore> own = RecordStore::OpenRecordStore(0, u"game2", key);
  own->WriteRecord(0, Bytes({1, 2, 3}));
  EXPECT_TRUE(fs::exists(RecordFolder() / "game2" / "0000"));
  EXPECT_TRUE(ElementsEqual(own->ReadRecord(0), Bytes({1, 2, 3})));
  EXPECT_EQ(RecordStore::OpenRecordStore(0)->GetNumRecords(), 0);  // the root store's own records
  // The same folder read with the global key: the check value does not match.
  std::shared_ptr<RecordStore> otherKey = RecordStore::OpenRecordStore(0, u"game2", ByteArray());
  EXPECT_THROW(otherKey->ReadRecord(0), IllegalFileException);
  // A hosted module's name may not lead out of the record folder.
  EXPECT_THROW(RecordStore::OpenRecordStore(0, u"..", key), ArgumentException);
}

TEST_F(RecordStoreTest, TheResourceStoreReadsPackagedAssetsRaw) {
  PutAsset("Data/system.dat", "raw bytes");
  PutAsset("Data/map.dat", "map");
  RecordStore::SetResourceFiles(Array<String>{u"system", u"map.dat"});
  std::shared_ptr<RecordStore> resources = RecordStore::OpenRecordStore(1);
  EXPECT_EQ(resources->GetNumRecords(), 0);
  EXPECT_TRUE(resources->ExistRecord(12345));
  EXPECT_EQ(resources->GetRecordSize(0), 0);
  EXPECT_EQ(resources->AddRecord(0), -1);
  resources->WriteRecord(0, Bytes({1}));
  resources->RemoveAllRecord();
  EXPECT_FALSE(fs::exists(RecordFolder()));
  EXPECT_TRUE(ElementsEqual(resources->ReadRecord(0), BytesOf("raw bytes")));
  EXPECT_TRUE(ElementsEqual(resources->ReadRecord(1), BytesOf("map")));
  // Store 0 is unaffected by the resource names.
  EXPECT_EQ(RecordStore::OpenRecordStore(0)->AddRecord(0), 0);
}

TEST_F(RecordStoreTest, ResourceNameList) {
  EXPECT_TRUE(RecordStore::GetResourceFile(0).IsNull());
  EXPECT_EQ(RecordStore::CreateResource(u"a"), 0);
  EXPECT_EQ(RecordStore::CreateResource(u"b"), 1);
  RecordStore::RegistResource(4, u"e");
  EXPECT_EQ(RecordStore::GetResourceFile(1), u"b");
  EXPECT_TRUE(RecordStore::GetResourceFile(3).IsNull());
  EXPECT_EQ(RecordStore::GetResourceFile(4), u"e");
  EXPECT_TRUE(RecordStore::GetResourceFile(5).IsNull());
  EXPECT_EQ(RecordStore::CreateResource(u"f"), 5);
}

TEST_F(RecordStoreTest, RemoveAllRecordDeletesOnlyThatStoresRecords) {
  std::shared_ptr<RecordStore> store0 = RecordStore::OpenRecordStore(0);
  std::shared_ptr<RecordStore> store2 = RecordStore::OpenRecordStore(2);
  store0->WriteRecord(0, Bytes({1}));
  store0->WriteRecord(1, Bytes({2}));
  store2->WriteRecord(0, Bytes({3}));
  store2->WriteRecord(15, Bytes({4}));
  store2->WriteRecord(1000, Bytes({5}));
  PutStored("2015_backup", Bytes({6}));
  PutStored("sub/2001", Bytes({7}));
  PutStored("2notes.txt", Bytes({8}));

  store2->RemoveAllRecord();
  EXPECT_EQ(store2->GetNumRecords(), 0);
  for (const char* gone : {"2000", "2015", "21000", "2015_backup"})
    EXPECT_FALSE(fs::exists(RecordFolder() / gone)) << gone;
  for (const char* kept : {"0000", "0001", "sub/2001", "2notes.txt"})
    EXPECT_TRUE(fs::exists(RecordFolder() / kept)) << kept;
  EXPECT_TRUE(ElementsEqual(store0->ReadRecord(1), Bytes({2})));
}

TEST_F(RecordStoreTest, BackupsCopyTheStoredBytes) {
  EXPECT_FALSE(RecordStore::Backup(0, 1));  // a missing record
  EXPECT_FALSE(fs::exists(RecordFolder() / "0001_backup"));
  std::shared_ptr<RecordStore> store = RecordStore::OpenRecordStore(0);
  store->WriteRecord(1, Bytes({1, 1}));
  const ByteArray stored = StoredBytes("0001");
  EXPECT_TRUE(RecordStore::Backup(0, 1));
  EXPECT_TRUE(RecordStore::ExistBackup(0, 1));
  EXPECT_TRUE(ElementsEqual(StoredBytes("0001_backup"), stored));
  store->WriteRecord(1, Bytes({2, 2, 2}));
  EXPECT_TRUE(RecordStore::Restore(0, 1));
  EXPECT_FALSE(RecordStore::ExistBackup(0, 1));
  EXPECT_TRUE(ElementsEqual(store->ReadRecord(1), Bytes({1, 1})));
  EXPECT_FALSE(RecordStore::Restore(0, 1));
  // An empty record has nothing to back up.
  store->AddRecord(0);
  EXPECT_FALSE(RecordStore::Backup(0, 2));
  // Application types other than Android and iPhone keep no backups.
  Config::APPLI_TYPE = Config::APPLITYPE_STEAM;
  EXPECT_FALSE(RecordStore::Backup(0, 1));
}

TEST_F(RecordStoreTest, AccessDenialReachesTheCallerAsNotPermitException) {
  std::shared_ptr<RecordStore> store = RecordStore::OpenRecordStore(0);
  store->WriteRecord(0, Bytes({1}));
  InstallFaulty()->deny = [](const fs::path&) { return true; };
  EXPECT_THROW(store->ReadRecord(0), NotPermitException);
  EXPECT_THROW(store->WriteRecord(0, Bytes({2})), NotPermitException);
  EXPECT_THROW(store->GetNumRecords(), NotPermitException);
}

TEST_F(RecordStoreTest, PreferenceModeNeedsAnAndroidBuildOutsideTheEditor) {
  RecordStore::SetPreferenceMode(true);
  EXPECT_FALSE(RecordStore::UsePreference());  // the editor flag is on by default
  Config::STAGE_EDITOR = false;
  RecordStore::SetPreferenceMode(true);
  EXPECT_TRUE(RecordStore::UsePreference());
  RecordStore::SetPreferenceMode(false);
  EXPECT_FALSE(RecordStore::UsePreference());
  Config::APPLI_TYPE = Config::APPLITYPE_IPHONE;
  RecordStore::SetPreferenceMode(true);
  EXPECT_FALSE(RecordStore::UsePreference());
}

}  // namespace

}  // namespace record_store_test
