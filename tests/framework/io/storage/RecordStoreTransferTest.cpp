// Export and import of store 0, and the test data of developer builds.
#include <gtest/gtest.h>

#include <functional>

#include "framework/io/codec/Compressor.h"
#include "framework/io/runtime/ArdelException.h"
#include "framework/io/runtime/Dialog.h"
#include "framework/io/serial/StreamUtil.h"
#include "framework/io/stream/OutputStream.h"
#include "tests/framework/io/storage/StorageTestSupport.h"

namespace record_store_transfer_test {

using namespace ardel;
using namespace storage_test;
using ardel::java::io::ByteArrayOutputStream;
using ardel::stage::Config;
using ardel::stage::io::RecordStore;
using ardel::stage::ui::Dialog;
using ardel::stage::ui::DialogServices;
using ardel::stage::util::IllegalFileException;
using ardel::stage::util::StreamUtil;
using storage_test::Bytes;  // not the stream tests' helper

namespace {

// Answers every dialog with one button and remembers what it showed.
class AnsweringDialogs : public DialogServices {
 public:
  explicit AnsweringDialogs(int32_t button) : button_(button) {}
  // Answers at once without waiting for a user, so the code that asked carries on within the same
  // call.
  int32_t ShowNative(const Dialog& dialog, const String& buttons) override {
    (void)buttons;
    ++shown;
    title = dialog.Title();
    text = dialog.Text();
    return button_;
  }
  // Lets a test tell "never asked" from "asked and declined", which leave the same files behind.
  int shown = 0;
  String title;
  String text;

 private:
  int32_t button_;
};

// Builds import data and test data byte by byte, so that tests can also produce damaged forms no
// export would give. The dialog service is scoped because opening store 0 may ask a question.
class RecordStoreTransferTest : public StorageFixture {
 protected:
  // The default for each test; what was installed before comes back after.
  ScopedService<DialogServices> dialogsScope_;
  void TearDown() override { StorageFixture::TearDown(); }
  // An export body: (k, payload) pairs after the flag byte 0.
  static ByteArray Export(const std::vector<std::pair<int32_t, ByteArray>>& records) {
    // Each pair becomes a four-byte record number, a four-byte length and the payload, high byte
    // first. {3, {1}} gives 0, then 0 0 0 3, then 0 0 0 1, then 1.
    ByteArrayOutputStream out;
    StreamUtil::WriteByte(out, static_cast<uint8_t>(0));
    for (const auto& [k, payload] : records) {
      StreamUtil::WriteInt(out, k);
      StreamUtil::Write(out, payload, true);
    }
    return out.ToByteArray();
  }
  static ByteArray TestData(const std::vector<std::pair<String, ByteArray>>& entries, int32_t count = -2) {
    ByteArrayOutputStream out;
    StreamUtil::Write(out, BytesOf("TEST"));
    // The default of -2 stands for the real number of entries. It is not -1, because a test passes
    // -1 to be written as a negative count.
    StreamUtil::WriteInt(out, count == -2 ? static_cast<int32_t>(entries.size()) : count);
    for (const auto& [name, data] : entries) {
      StreamUtil::WriteString(out, name);
      StreamUtil::Write(out, data, true);
    }
    return out.ToByteArray();
  }
  void PutTestData(const ByteArray& asset) {
    // The length is passed explicitly, since the data contains zero bytes that would end a C
    // string early.
    PutAsset("Data/save.bin", std::string(reinterpret_cast<const char*>(asset.data()), asset.Length()));
  }
  std::shared_ptr<AnsweringDialogs> Answer(int32_t button) {
    auto dialogs = std::make_shared<AnsweringDialogs>(button);
    Service<DialogServices>::Install(dialogs);
    // No question is asked while the editor flag is on, so a test that expects a dialog needs it
    // off.
    Config::STAGE_EDITOR = false;
    return dialogs;
  }
  std::vector<std::string> RecordFiles() {
    std::vector<std::string> names;
    // Iterating a folder that does not exist would throw; here it simply means no records.
    if (!fs::exists(RecordFolder())) return names;
    for (const auto& e : fs::recursive_directory_iterator(RecordFolder())) {
      if (e.is_regular_file()) names.push_back(e.path().lexically_relative(RecordFolder()).generic_string());
    }
    // Directory iteration has no fixed order, so the names are sorted to compare with a literal
    // list.
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(RecordStoreTransferTest, ExportListsEveryRecordWithItsPayload) {
  std::shared_ptr<RecordStore> store = RecordStore::OpenRecordStore(0);
  store->WriteRecord(0, Bytes({0xAA}));
  store->WriteRecord(1, Bytes({0xBB, 0xCC}));
  const ByteArray exported = RecordStore::ReadAllRecords(nullptr, false);
  // The flag 0, then record 0 with length 1 and AA, then record 1 with length 2 and BB CC.
  EXPECT_TRUE(ElementsEqual(exported, Bytes({0x00, 0, 0, 0, 0, 0, 0, 0, 1, 0xAA, 0, 0, 0, 1, 0, 0, 0, 2, 0xBB, 0xCC})));
  // The array names the records to leave out, not those to export: {0} leaves record 1 alone.
  EXPECT_TRUE(ElementsEqual(RecordStore::ReadAllRecords(Array<int32_t>{0}, false),
                            Bytes({0x00, 0, 0, 0, 1, 0, 0, 0, 2, 0xBB, 0xCC})));

  // Into an empty store: both records again.
  fs::remove_all(RecordFolder());
  RecordStore::WriteAllRecords(exported);
  EXPECT_TRUE(ElementsEqual(store->ReadRecord(0), Bytes({0xAA})));
  EXPECT_TRUE(ElementsEqual(store->ReadRecord(1), Bytes({0xBB, 0xCC})));
}

TEST_F(RecordStoreTransferTest, CompressedExportRoundTripsAndDamageWritesNothing) {
  std::shared_ptr<RecordStore> store = RecordStore::OpenRecordStore(0);
  store->WriteRecord(0, Bytes({0xAA, 0xAA, 0xAA, 0xAA}));
  store->WriteRecord(1, Bytes({0xBB, 0xCC}));
  const ByteArray exported = RecordStore::ReadAllRecords(nullptr, true);
  ASSERT_GT(exported.Length(), 1);
  // The first byte tells an import which form follows: 1 for compressed, 0 for plain.
  EXPECT_EQ(exported[0], 1);
  const ByteArray plain = RecordStore::ReadAllRecords(nullptr, false);
  // Only the part after the flag is compressed, so both flags are cut off before the bodies are
  // compared.
  ASSERT_TRUE(ElementsEqual(stage::util::Compressor::Expand(ByteArray::FromRange(exported.begin() + 1, exported.end())),
                            ByteArray::FromRange(plain.begin() + 1, plain.end())));

  fs::remove_all(RecordFolder());
  RecordStore::WriteAllRecords(exported);
  EXPECT_TRUE(ElementsEqual(store->ReadRecord(0), Bytes({0xAA, 0xAA, 0xAA, 0xAA})));
  EXPECT_TRUE(ElementsEqual(store->ReadRecord(1), Bytes({0xBB, 0xCC})));

  // A damaged compressed export (too short, or a tree that is only a leaf
  // with code bits after it) is refused as a damaged file, and nothing is
  // written.
  fs::remove_all(RecordFolder());
  EXPECT_THROW(RecordStore::WriteAllRecords(Bytes({1, 0, 0})), IllegalFileException);
  // Expand reports this damage as a null result, not by throwing. The import of the same bytes
  // behind a flag has to turn that null into the exception.
  ASSERT_TRUE(stage::util::Compressor::Expand(Bytes({0, 0, 0, 10, 0xC3, 0x00})).IsNull());
  EXPECT_THROW(RecordStore::WriteAllRecords(Bytes({1, 0, 0, 0, 10, 0xC3, 0x00})), IllegalFileException);
  // Not even the folder is created, so the data is expanded before the store is touched.
  EXPECT_FALSE(fs::exists(RecordFolder()));
}

TEST_F(RecordStoreTransferTest, ImportFillsTheGapsWithEmptyRecords) {
  RecordStore::WriteAllRecords(Export({{3, Bytes({1})}}));
  // Record 3 in an empty store needs 0, 1 and 2 as well, which are added empty.
  EXPECT_EQ(RecordFiles(), (std::vector<std::string>{"0000", "0001", "0002", "0003"}));
  std::shared_ptr<RecordStore> store = RecordStore::OpenRecordStore(0);
  EXPECT_EQ(store->ReadRecord(1).Length(), 0);
  EXPECT_TRUE(ElementsEqual(store->ReadRecord(3), Bytes({1})));
}

TEST_F(RecordStoreTransferTest, FillingTheGapsListsTheFolderOnce) {
  // An import of record k once listed the folder before each of the k empty
  // records it added: an 11-byte import of record 999 took seconds (minutes
  // under sanitizers).
  class CountingFileSystem : public ardel::stage::io::LocalFileSystem {
   public:
    int listings = 0;
    std::vector<Path> ListFiles(const Path& folder) override {
      ++listings;
      // Passes the call on, so the import runs against real files while it is counted.
      return LocalFileSystem::ListFiles(folder);
    }
  };
  auto counting = std::make_shared<CountingFileSystem>();
  ardel::stage::io::FileSystem::Install(counting);
  // The order matters: 40 fills 0 to 39 with empty records, 2 then overwrites one of those, and 44
  // adds 41 to 43. That makes 45 files.
  RecordStore::WriteAllRecords(Export({{40, Bytes({7})}, {2, Bytes({8})}, {44, Bytes({9})}}));
  // The bound does not grow with the record numbers; one listing for each added record would give
  // over 40.
  EXPECT_LE(counting->listings, 2);
  EXPECT_EQ(RecordFiles().size(), 45u);
  std::shared_ptr<RecordStore> store = RecordStore::OpenRecordStore(0);
  EXPECT_EQ(store->GetNumRecords(), 45);
  EXPECT_EQ(store->ReadRecord(20).Length(), 0);
  EXPECT_EQ(store->ReadRecord(42).Length(), 0);
  EXPECT_TRUE(ElementsEqual(store->ReadRecord(2), Bytes({8})));
  EXPECT_TRUE(ElementsEqual(store->ReadRecord(40), Bytes({7})));
  EXPECT_TRUE(ElementsEqual(store->ReadRecord(44), Bytes({9})));
}

TEST_F(RecordStoreTransferTest, AnImportWithABadRecordNumberOrDamageWritesNothing) {
  const std::pair<const char*, ByteArray> cases[] = {
      {"record 1000", Export({{0, Bytes({1})}, {1000, Bytes({2})}})},
      {"negative record", Export({{0, Bytes({1})}, {-1, Bytes({2})}})},
      {"huge record number", Export({{0x7FFFFFFF, Bytes({2})}})},
  };
  for (const auto& [name, data] : cases) {
    SCOPED_TRACE(name);
    EXPECT_THROW(RecordStore::WriteAllRecords(data), ArgumentOutOfRangeException);
    // In the first two cases a good record 0 comes before the bad one. It must not be written
    // either, so all numbers are checked before the first write.
    EXPECT_TRUE(RecordFiles().empty());
  }
  ByteArray truncated = Export({{0, Bytes({1, 2, 3})}});
  // The length still says 3, but only two payload bytes are left.
  truncated = ByteArray::FromRange(truncated.begin(), truncated.end() - 1);
  EXPECT_THROW(RecordStore::WriteAllRecords(truncated), EOFException);
  // A length far beyond the data fails before anything is allocated for it.
  EXPECT_THROW(RecordStore::WriteAllRecords(Bytes({0, 0, 0, 0, 0, 0x7F, 0xFF, 0xFF, 0xFF, 1})), EOFException);
  // The length reads as -1, which counts as damage and not as data that ends too early.
  EXPECT_THROW(RecordStore::WriteAllRecords(Bytes({0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF})), IllegalFileException);
  // The flag and only half of a record number; the next case lacks even the flag.
  EXPECT_THROW(RecordStore::WriteAllRecords(Bytes({0, 0, 0})), EOFException);
  EXPECT_THROW(RecordStore::WriteAllRecords(Bytes({})), EOFException);
  EXPECT_TRUE(RecordFiles().empty());
}

TEST_F(RecordStoreTransferTest, TestDataIsOfferedOnceAndWrittenAsStored) {
  const ByteArray stored = Bytes({9, 9, 9});
  // The data is stored bytes, written without encoding. A name may lead into a subfolder, and one
  // that ends in a slash makes a folder and drops its data.
  PutTestData(TestData({{u"0000", stored}, {u"game2/0001", Bytes({8})}, {u"folder/", Bytes({1})}}));
  std::shared_ptr<AnsweringDialogs> dialogs = Answer(Dialog::BUTTON_YES);
  RecordStore::OpenRecordStore(0);
  EXPECT_EQ(dialogs->shown, 1);
  EXPECT_EQ(dialogs->title, u"確認");
  EXPECT_EQ(dialogs->text, u"テストデータを使いますか？");
  EXPECT_EQ(RecordFiles(), (std::vector<std::string>{"0000", "game2/0001"}));
  EXPECT_TRUE(fs::is_directory(RecordFolder() / "folder"));
  EXPECT_EQ(ReadFileText(RecordFolder() / "0000"), "\x09\x09\x09");
  // Asked once per process.
  fs::remove_all(RecordFolder());
  // The store is empty again, so only the memory of having asked keeps the dialog away.
  RecordStore::OpenRecordStore(0);
  EXPECT_EQ(dialogs->shown, 1);
}

TEST_F(RecordStoreTransferTest, TestDataIsOnlyForDeveloperBuildsAndAnEmptyStoreZero) {
  PutTestData(TestData({{u"0000", Bytes({1})}}));
  std::shared_ptr<AnsweringDialogs> dialogs = Answer(Dialog::BUTTON_YES);
  // Each of the next three openings fails a single condition: the store number, the debug flag,
  // then the editor flag. None of them may use up the one question, or the opening that meets all
  // conditions would stay silent.
  RecordStore::OpenRecordStore(1);  // another store
  Config::DEBUG = false;
  RecordStore::OpenRecordStore(0);
  Config::DEBUG = true;
  Config::STAGE_EDITOR = true;
  RecordStore::OpenRecordStore(0);
  Config::STAGE_EDITOR = false;
  RecordStore::OpenRecordStore(0)->WriteRecord(4, Bytes({1}));  // this one asks: the store is empty
  EXPECT_EQ(dialogs->shown, 1);
  // Forgets that the question was asked. Without this the last check would pass for the wrong
  // reason, not because records exist.
  RecordStore::ResetToDefaults();
  RecordStore(0);                   // the constructor asks nothing
  RecordStore::OpenRecordStore(0);  // records exist now
  EXPECT_EQ(dialogs->shown, 1);
}

TEST_F(RecordStoreTransferTest, NoAnswerOrNoTestDataWritesNothing) {
  PutTestData(TestData({{u"0000", Bytes({1})}}));
  std::shared_ptr<AnsweringDialogs> no = Answer(Dialog::BUTTON_NO);
  RecordStore::OpenRecordStore(0);
  EXPECT_EQ(no->shown, 1);
  EXPECT_TRUE(RecordFiles().empty());

  // Allows the question again, so that the silence below is due to the asset's content.
  RecordStore::ResetToDefaults();
  PutAsset("Data/save.bin", "NOPE and more");
  ReindexAssets();
  std::shared_ptr<AnsweringDialogs> yes = Answer(Dialog::BUTTON_YES);
  RecordStore::OpenRecordStore(0);
  // The asset does not begin with TEST, so it is not offered at all, although the answer would
  // have been yes.
  EXPECT_EQ(yes->shown, 0);
}

TEST_F(RecordStoreTransferTest, UnsafeOrDamagedTestDataWritesNothing) {
  // clang-format off
  const std::pair<const char*, ByteArray> cases[] = {
      {"parent folder", TestData({{u"0000", Bytes({1})}, {u"../escaped", Bytes({2})}})},
      {"absolute", TestData({{u"0000", Bytes({1})}, {u"/tmp/escaped", Bytes({2})}})},
      {"drive", TestData({{u"C:x", Bytes({2})}})},
      {"absent name", TestData({{String(), Bytes({2})}})},
      {"count beyond the entries", TestData({{u"0000", Bytes({1})}}, 5)},
      {"negative count", TestData({}, -1)},
  };
  // clang-format on
  for (const auto& [name, asset] : cases) {
    SCOPED_TRACE(name);
    // Each case needs its own question; without the reset only the first would be asked, and the
    // others would pass without being read.
    RecordStore::ResetToDefaults();
    PutTestData(asset);
    ReindexAssets();
    std::shared_ptr<AnsweringDialogs> dialogs = Answer(Dialog::BUTTON_YES);
    RecordStore::OpenRecordStore(0);
    // The question comes before the entries are checked, so even damaged data is offered once its
    // first bytes match.
    EXPECT_EQ(dialogs->shown, 1);
    // The first two cases start with a valid 0000. Its absence shows that all entries are checked
    // before any is written.
    EXPECT_TRUE(RecordFiles().empty());
    // RecordFiles sees only what lies below the record folder, so an entry that got out has to be
    // looked for separately.
    EXPECT_FALSE(fs::exists(root_ / "escaped"));
    EXPECT_FALSE(fs::exists(dataDir_ / "escaped"));
  }
}

}  // namespace

}  // namespace record_store_transfer_test
