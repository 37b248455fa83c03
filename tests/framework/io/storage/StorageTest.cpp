// Storage media: the folders of media 1 and 4, names, the folder operations
// with their refusals, one-step replacement of files, the heap and asset
// media, and access denial as NotPermitException.
#include <gtest/gtest.h>

#include <functional>

#include "framework/app/TestHost.h"
#include "framework/io/runtime/ActionReplay.h"
#include "framework/io/runtime/ArdelException.h"
#include "framework/io/runtime/Log.h"
#include "tests/framework/io/storage/StorageTestSupport.h"
#include "tests/support/CountedNew.h"

namespace storage_test {

using namespace ardel;
using namespace storage_test;
using ardel::stage::Config;
using ardel::stage::io::Storage;
using ardel::stage::ui::ActionReplay;
using ardel::stage::util::NotPermitException;

namespace {

// Drives Storage through its static calls and through opened objects, and compares many of the
// answers with what the temporary data folder really holds. StorageFixture resets the process-wide
// settings around each test, so a test may change Config, the replay mode or the heap freely.
// Records() applies the root folder set at the time of the call, so a test that changes it does so
// first. The fault tests fill an open storage before they install FaultyFileSystem: the set-up
// writes then succeed, and the open storage still meets the faults.
class StorageTest : public StorageFixture {
 protected:
  std::shared_ptr<Storage> Records() { return Storage::Open(Storage::MEDIA_RECORDSTORE, true); }
  // generic_string uses forward slashes, so expected folders can be built by adding "/rs" or
  // "/files" as text.
  std::string DataText() const { return dataDir_.generic_string(); }
};

TEST_F(StorageTest, FoldersOfTheMediaAndTheRootFolderSuffix) {
  EXPECT_EQ(Storage::GetFolder(Storage::MEDIA_RECORDSTORE).ToUtf8(), DataText() + "/rs");
  EXPECT_EQ(Storage::GetFolder(Storage::MEDIA_DATAFOLDER).ToUtf8(), DataText() + "/files");
  // These two media have no folder under the data path and say so with a null string.
  EXPECT_TRUE(Storage::GetFolder(Storage::MEDIA_HEAP).IsNull());
  EXPECT_TRUE(Storage::GetFolder(Storage::MEDIA_RESOURCE).IsNull());

  // The game's empty root folder: the record folder ends in rs/ and 0001 maps below it.
  std::shared_ptr<Storage> records = Records();
  EXPECT_EQ(records->Folder().ToUtf8(), DataText() + "/rs/");
  records->Write(u"0001", Bytes({1, 2}));
  EXPECT_EQ(ReadFileText(RecordFolder() / "0001"), std::string("\x01\x02", 2));

  // The slashes drop out of the root folder, so "a/b/" becomes the single suffix "ab" and not two
  // nested folders. With a suffix the folder text has no closing slash, unlike the "/rs/" of the
  // empty root.
  Config::ROOT_FOLDER = u"a/b/";
  EXPECT_EQ(Records()->Folder().ToUtf8(), DataText() + "/rs/ab");
  EXPECT_EQ(Storage::Open(Storage::MEDIA_DATAFOLDER, false)->Folder().ToUtf8(), DataText() + "/files/ab");
  // A hosted module's name takes the place of the root folder.
  EXPECT_EQ(Storage::Open(Storage::MEDIA_RECORDSTORE, true, u"game2")->Folder().ToUtf8(), DataText() + "/rs/game2");
  // Media 2 and 3 keep only the suffix.
  EXPECT_EQ(Storage::Open(Storage::MEDIA_RESOURCE, false)->Folder(), u"ab");
}

TEST_F(StorageTest, TheShellsDataPathComesFirst) {
  // The host is not handed to Storage: constructing it is enough for GetFolder to see its
  // dataPath, which wins over the data folder the fixture has set.
  ardel::stage::ui::TestHost host;
  host.dataPath = String::FromUtf8((root_ / "shell").string());
  EXPECT_EQ(Storage::GetFolder(Storage::MEDIA_RECORDSTORE).ToUtf8(), (root_ / "shell").string() + "/rs");
}

TEST_F(StorageTest, RootFoldersThatWouldLeaveTheFolderAreRefused) {
  for (const char16_t* name : {u"..", u".", u"a\\..", u"C:"}) {
    SCOPED_TRACE(String(name).ToUtf8());
    EXPECT_THROW(Storage::Open(Storage::MEDIA_RECORDSTORE, true, name), ArgumentException);
  }
  // Here the bad name comes from Config instead of the argument. Without its slash "../" is "..",
  // the first case of the loop above.
  Config::ROOT_FOLDER = u"../";
  EXPECT_THROW(Records(), ArgumentException);
}

TEST_F(StorageTest, OpenAnswersNoStorageOutsideTheMediaAndHeapNeedsItsFlag) {
  // 0 and 5 are the numbers on either side of media 1 to 4. Open answers a null pointer for them,
  // and the static calls below answer null or false or do nothing, so an unknown medium raises no
  // exception.
  EXPECT_EQ(Storage::Open(0, false), nullptr);
  EXPECT_EQ(Storage::Open(5, false), nullptr);
  EXPECT_TRUE(Storage::Read(5, false, u"x").IsNull());
  EXPECT_FALSE(Storage::Exists(0, u"x"));
  Storage::Write(5, false, u"x", Bytes({1}));
  Storage::Delete(5, u"x");

  // The heap is a known medium that is switched off, and that is an error, not a null answer as
  // for media 0 and 5.
  Config::USE_HEAP_STORAGE = false;
  try {
    Storage::Open(Storage::MEDIA_HEAP, false);
    FAIL() << "expected IOException";
  } catch (const IOException& e) {
    EXPECT_EQ(e.Message(), u"media not found");
  }
}

TEST_F(StorageTest, FolderMediaReadWriteExistsAndSize) {
  std::shared_ptr<Storage> s = Records();
  EXPECT_TRUE(s->Read(u"missing").IsNull());
  EXPECT_EQ(s->GetSize(u"missing"), -1);
  // The folder of the path is missing: false, without an error.
  EXPECT_FALSE(s->Exists(u"nofolder/x"));

  // Neither sub nor sub/deep exists yet, so Write has to create the folders on the way to the
  // file.
  s->Write(u"sub/deep/x.bin", Bytes({9, 8, 7}));
  EXPECT_TRUE(s->Exists(u"sub/deep/x.bin"));
  EXPECT_TRUE(s->Exists(u"sub/"));  // an existing folder
  EXPECT_EQ(s->GetSize(u"sub/deep/x.bin"), 3);
  EXPECT_TRUE(ElementsEqual(s->Read(u"sub/deep/x.bin"), Bytes({9, 8, 7})));

  // An absent array is an empty file.
  s->Write(u"empty", ByteArray());
  EXPECT_TRUE(s->Exists(u"empty"));
  // 0 here against -1 for the missing name above keeps an empty file and no file apart.
  EXPECT_EQ(s->GetSize(u"empty"), 0);
  EXPECT_EQ(s->Read(u"empty").Length(), 0);

  // A name that names a folder makes the folder and writes no file.
  s->Write(u"made/", Bytes({1}));
  EXPECT_TRUE(fs::is_directory(RecordFolder() / "made"));
  EXPECT_TRUE(fs::is_empty(RecordFolder() / "made"));
}

TEST_F(StorageTest, NamesPassThroughTheExtensionMapping) {
  std::shared_ptr<Storage> s = Records();
  // The file is put on disk as pic.png but asked for as pic.gif, so it is found only if the name
  // is mapped on the way. After the switch to APPLITYPE_DOCOMO the same request finds nothing,
  // although the storage was opened before: the setting counts at the time of the call.
  WriteFileText(RecordFolder() / "pic.png", "P");
  EXPECT_TRUE(ElementsEqual(s->Read(u"pic.gif"), BytesOf("P")));
  Config::APPLI_TYPE = Config::APPLITYPE_DOCOMO;
  EXPECT_TRUE(s->Read(u"pic.gif").IsNull());
}

TEST_F(StorageTest, GetFilesListsRelativePathsAtAllDepthsWithoutTemporaryFiles) {
  std::shared_ptr<Storage> s = Records();
  EXPECT_EQ(s->GetFiles().Length(), 0);  // the folder does not exist yet
  s->Write(u"0001", Bytes({1}));
  s->Write(u"sub/name", Bytes({2}));
  // Written past the storage, as Write itself would not leave such a file after a success. If the
  // listing did not skip it, a caller would take a half-written file for a record.
  WriteFileText(RecordFolder() / ".0002.77-1.ardeltmp", "left by a crash");
  const Array<String> files = s->GetFiles();
  ASSERT_EQ(files.Length(), 2);
  // The checks go by index, so the order counts as well: a listing with sub/name first would fail.
  EXPECT_EQ(files[0], u"0001");
  EXPECT_EQ(files[1], u"sub/name");
}

TEST_F(StorageTest, AWriteReplacesTheFileInOneStep) {
  std::shared_ptr<Storage> s = Records();
  s->Write(u"0001", BytesOf("old contents"));
  std::shared_ptr<FaultyFileSystem> faulty = InstallFaulty();
  // The new text has 28 bytes, so the faulty WriteFile stores the first three and then throws. The
  // old text survives only because those bytes go to another file first; written in place, 0001
  // would now hold "new".
  faulty->failWriteAfter = 3;
  EXPECT_THROW(s->Write(u"0001", BytesOf("new contents that never land")), IOException);
  EXPECT_EQ(ReadFileText(RecordFolder() / "0001"), "old contents");
  // The temporary file went again.
  EXPECT_EQ(std::distance(fs::directory_iterator(RecordFolder()), fs::directory_iterator()), 1);

  // A negative limit turns the fault off. The same storage object then writes normally, so a
  // failed write leaves nothing behind that blocks the next one.
  faulty->failWriteAfter = -1;
  s->Write(u"0001", BytesOf("new"));
  EXPECT_EQ(ReadFileText(RecordFolder() / "0001"), "new");
}

TEST_F(StorageTest, NothingIsWrittenWhileTheReplayToolRuns) {
  std::shared_ptr<Storage> s = Records();
  for (ActionReplay::Modes mode : {ActionReplay::Modes::Record, ActionReplay::Modes::Play}) {
    ActionReplay::SetMode(mode);
    // The write is dropped without an exception, so a caller cannot tell from the call that
    // nothing was stored.
    s->Write(u"0001", Bytes({1}));
    EXPECT_FALSE(fs::exists(RecordFolder() / "0001"));
  }
}

TEST_F(StorageTest, DeleteRemovesFilesAndFoldersInsideTheStorageOnly) {
  std::shared_ptr<Storage> s = Records();
  s->Write(u"0001", Bytes({1}));
  s->Write(u"x/inner", Bytes({2}));
  s->Write(u"x/deeper/more", Bytes({3}));
  // xy and x.dat begin with the same letter as the folder x, so a delete that went by name prefix
  // would take them too and be noticed below.
  s->Write(u"xy/beside", Bytes({4}));
  s->Write(u"x.dat", Bytes({5}));
  s->Delete(u"0001");
  EXPECT_FALSE(fs::exists(RecordFolder() / "0001"));
  s->Delete(u"0001");  // already gone: nothing

  // Joined to the storage's folder, an empty name would mean the whole storage, so it is refused.
  // An absent name has its own exception type.
  EXPECT_THROW(s->Delete(u""), ArgumentException);
  EXPECT_THROW(s->Delete(String()), ArgumentNullException);
  EXPECT_THROW(Storage::Delete(Storage::MEDIA_RECORDSTORE, u""), ArgumentException);
  // These names all end in a slash, the form that removes a folder with its contents, so one
  // wrongly let through could cost a whole tree. For example, x/../../ below rs resolves to the
  // data folder above it.
  for (const char16_t* bad : {u"/", u"../", u"x/../../", u"//", u"a//b/", u"c:/tmp/"}) {
    SCOPED_TRACE(String(bad).ToUtf8());
    EXPECT_THROW(s->Delete(bad), ArgumentException);
  }
  // The refused "x/../../" began with a real folder; its contents are untouched, so the name is
  // checked before anything is removed.
  EXPECT_TRUE(fs::exists(RecordFolder() / "x" / "inner"));

  // "x/" deletes exactly the folder x with its contents, nothing beside it.
  s->Delete(u"x/");
  EXPECT_FALSE(fs::exists(RecordFolder() / "x"));
  EXPECT_TRUE(fs::exists(RecordFolder() / "xy" / "beside"));
  EXPECT_TRUE(fs::exists(RecordFolder() / "x.dat"));
  EXPECT_TRUE(fs::exists(RecordFolder()));
  s->Delete(u"x/");  // already gone: nothing
  Storage::Delete(Storage::MEDIA_RECORDSTORE, u"xy/");
  EXPECT_FALSE(fs::exists(RecordFolder() / "xy"));
  EXPECT_TRUE(fs::exists(RecordFolder() / "x.dat"));
  // x was deleted above. DeleteFolder needs a folder to remove, and "x/../.." a real one to climb
  // out of.
  s->Write(u"x/inner", Bytes({2}));

  // Folders go only through the explicit call, and only inside the storage.
  for (const char16_t* bad : {u"", u"/", u"..", u"x/../..", u"/etc"}) {
    SCOPED_TRACE(String(bad).ToUtf8());
    EXPECT_THROW(s->DeleteFolder(bad), ArgumentException);
  }
  EXPECT_TRUE(fs::exists(RecordFolder()));
  s->DeleteFolder(u"x/");
  EXPECT_FALSE(fs::exists(RecordFolder() / "x"));
  EXPECT_TRUE(fs::exists(RecordFolder()));
  s->DeleteFolder(u"x");  // already gone: nothing
}

TEST_F(StorageTest, AClosedStorageRefusesRelativeNames) {
  std::shared_ptr<Storage> s = Records();
  // Close takes the folder away. A relative name would then fall to the working directory of the
  // process, so the calls below throw instead.
  s->Close();
  EXPECT_TRUE(s->Folder().IsNull());
  EXPECT_THROW(s->Write(u"0001", Bytes({1})), InvalidOperationException);
  EXPECT_THROW(s->Read(u"0001"), InvalidOperationException);
  EXPECT_THROW(s->GetFiles(), InvalidOperationException);
}

TEST_F(StorageTest, TheHeapKeepsNamedArraysInStorageOrder) {
  std::shared_ptr<Storage> heap = Storage::Open(Storage::MEDIA_HEAP, false);
  const ByteArray first = Bytes({1});
  const ByteArray second = Bytes({2, 2});
  heap->Write(u"a", first);
  heap->Write(u"b", Bytes({3}));
  // Writing a again replaces its array but keeps its place: the names stay a, b and do not become
  // b, a.
  heap->Write(u"a", second);
  const Array<String> names = heap->GetFiles();
  ASSERT_EQ(names.Length(), 2);
  EXPECT_EQ(names[0], u"a");
  EXPECT_EQ(names[1], u"b");
  // The heap hands back the very array it was given, not a copy, so a later change to that array
  // would show in the stored content too.
  EXPECT_TRUE(heap->Read(u"a").SameAs(second));
  EXPECT_EQ(heap->GetSize(u"a"), 2);
  // The heap is shared by every storage of the medium.
  EXPECT_TRUE(Storage::Open(Storage::MEDIA_HEAP, false)->Exists(u"b"));
  heap->Delete(u"a");
  EXPECT_FALSE(heap->Exists(u"a"));
  EXPECT_EQ(heap->GetSize(u"a"), -1);
  EXPECT_TRUE(heap->Read(u"A").IsNull());  // exactly the name
}

TEST_F(StorageTest, TheAssetMediumReadsPackagedFilesAndWritesNothing) {
  PutAsset("Data/info.txt", "hello");
  std::shared_ptr<Storage> assets = Storage::Open(Storage::MEDIA_RESOURCE, false);
  // The name is given without the "Data/" under which the file lies in the asset root; the medium
  // supplies that part.
  EXPECT_TRUE(ElementsEqual(assets->Read(u"info.txt"), BytesOf("hello")));
  EXPECT_TRUE(ElementsEqual(Storage::Read(Storage::MEDIA_RESOURCE, false, u"info.txt"), BytesOf("hello")));
  EXPECT_TRUE(assets->Exists(u"info.txt"));
  EXPECT_EQ(assets->GetSize(u"info.txt"), 5);
  EXPECT_EQ(assets->GetSize(u"none.txt"), -1);
  // Null, not an empty array: this medium gives no listing, which is different from having no
  // files.
  EXPECT_TRUE(assets->GetFiles().IsNull());
  // Neither call throws, so a caller is not told that nothing happened; only the file on disk
  // shows it.
  assets->Write(u"info.txt", Bytes({1}));
  assets->Delete(u"info.txt");
  EXPECT_EQ(ReadFileText(assetDir_ / "Data/info.txt"), "hello");
}

TEST_F(StorageTest, OtherPlatformErrorsPassThroughUnchanged) {
  std::shared_ptr<Storage> s = Records();
  s->Write(u"file", Bytes({1}));
  // A file where a folder is needed: an I/O error, not a permission error.
  try {
    // The parent of inner would have to be a folder named file, but a plain file has that name.
    // NotPermitException is caught first, so it is reported as the wrong kind even if it should
    // also count as an IOException.
    s->Write(u"file/inner", Bytes({1}));
    FAIL() << "expected IOException";
  } catch (const NotPermitException&) {
    FAIL() << "not a permission error";
  } catch (const IOException&) {
  }
}

TEST_F(StorageTest, AccessDenialBecomesNotPermitException) {
  std::shared_ptr<Storage> s = Records();
  // Both files are stored before access is denied, so the refusals below come from the denial and
  // not from a missing file.
  s->Write(u"0001", Bytes({1}));
  s->Write(u"sub/x", Bytes({1}));
  std::shared_ptr<FaultyFileSystem> faulty = InstallFaulty();
  // Every path is denied, so an operation fails at its first checked file call, whichever that is.
  faulty->deny = [](const fs::path&) { return true; };

  // clang-format off
  const std::pair<const char*, std::function<void()>> operations[] = {
      {"Read", [&] { s->Read(u"0001"); }},
      {"Exists", [&] { s->Exists(u"0001"); }},
      {"Write", [&] { s->Write(u"0002", Bytes({1})); }},
      {"Delete", [&] { s->Delete(u"0001"); }},
      {"DeleteFolder", [&] { s->DeleteFolder(u"sub"); }},
      {"GetSize", [&] { s->GetSize(u"0001"); }},
      {"GetFiles", [&] { s->GetFiles(); }},
      {"static Read", [&] { Storage::Read(Storage::MEDIA_RECORDSTORE, true, u"0001"); }},
  };
  // clang-format on
  for (const auto& [name, operation] : operations) {
    SCOPED_TRACE(name);
    try {
      operation();
      // ADD_FAILURE lets the loop go on to the remaining operations, where FAIL would leave the
      // test at the first one.
      ADD_FAILURE() << "expected NotPermitException";
    } catch (const NotPermitException& e) {
      EXPECT_EQ(e.Type(), NotPermitException::PermissionType::Storage);
      EXPECT_TRUE(e.Message().ToUtf8().starts_with("Permission denied: "));
      EXPECT_EQ(e.DisplayMessage(), String(NotPermitException::STORAGE_TEXT) + u"<br>" + e.Message());
      // Must hold before the rethrow below, because rethrowing a null exception_ptr is undefined
      // behaviour.
      ASSERT_TRUE(e.InnerException());
      try {
        std::rethrow_exception(e.InnerException());
      } catch (const UnauthorizedAccessException& inner) {
        // ToString gives the log text of the inner exception, so a log shows the platform's error
        // and not just the wrapper.
        EXPECT_EQ(e.ToString(), ardel::stage::util::Log::ExceptionText(inner));
      }
    }
  }
  // An empty deny lets all paths through again. The open storage works at once, so a refusal is
  // not remembered.
  faulty->deny = nullptr;
  EXPECT_TRUE(s->Exists(u"0001"));
}

// A store writes the same few records again and again: once a name has been
// used, reading, writing, asking after and measuring it spend on the way no
// allocation beyond the file system's own for the same file.
TEST_F(StorageTest, ANameUsedAgainSpendsNoAllocationOnItsPaths) {
  if (!ardel::testing::NewCounted()) GTEST_SKIP() << "allocations are not counted in this build";
  using ardel::testing::NewCount;
  std::shared_ptr<Storage> s = Records();
  const ByteArray data = Bytes({1, 2, 3});
  // Creates the record folder and the file, which the read, exists and size cases need.
  s->Write(u"0001", data);
  const std::shared_ptr<ardel::stage::io::FileSystem> files = ardel::stage::io::FileSystem::Instance();
  // Both paths are built before any counting, so the direct calls are not charged for them.
  const fs::path folder = RecordFolder(), file = RecordFolder() / "0001";
  // Each call answers what it found (a length, or whether the file is there).
  struct Case {
    const char* what;
    // stored goes through Storage; direct makes the file system calls that should be all the work
    // left beneath it, in the same order.
    std::function<int64_t()> stored, direct;
  };
  const Case cases[] = {
      {"write",
       [&] {
         s->Write(u"0001", data);
         return int64_t{0};
       },
       [&] {
         files->CreateFolders(folder);
         files->ReplaceFile(file, data);
         return int64_t{0};
       }},
      {"read", [&] { return int64_t{s->Read(u"0001").Length()}; },
       [&] { return int64_t{files->ReadFile(file).Length()}; }},
      {"exists", [&] { return int64_t{s->Exists(u"0001")}; },
       [&] { return int64_t{files->IsFolder(folder) && files->IsFile(file)}; }},
      {"size", [&] { return int64_t{s->GetSize(u"0001")}; }, [&] { return files->FileSize(file); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A warm-up that is not counted: whatever a first use of the name has to build is paid here,
    // and only the second call is measured.
    const int64_t first = c.stored();
    uint64_t at = NewCount();
    const int64_t again = c.stored();
    const uint64_t stored = NewCount() - at;
    at = NewCount();
    const int64_t direct = c.direct();
    EXPECT_EQ(stored, NewCount() - at);
    // The answers must agree too, since equal counts would prove little if one side had not found
    // the file.
    EXPECT_EQ(again, first);
    EXPECT_EQ(direct, first);
  }
  EXPECT_EQ(ReadFileText(file), std::string("\x01\x02\x03"));
}

TEST_F(StorageTest, TheOldShortNameForm) {
  // Before the dot 1 to 8 characters are allowed, after it 0 to 3. So abcdefgh passes with 8 and
  // abcdefghi fails with 9, .txt fails with none before the dot, and name.text fails with 4 after
  // it. The name a.b.c fits whether it is split at the first dot (1 and 3) or the last (3 and 1),
  // while a.b.cdef has 6 or 4 after the dot and fits neither way.
  const std::pair<const char16_t*, bool> cases[] = {
      {u"a", true},          {u"abcdefgh", true},     {u"abcdefghi", false},
      {u"", false},          {u"abcdefgh.txt", true}, {u"a.b", true},
      {u"a.", true},         {u".txt", false},        {u"abcdefghi.t", false},
      {u"name.text", false}, {u"a.b.cdef", false},    {u"a.b.c", true},
  };
  for (const auto& [name, ok] : cases) {
    SCOPED_TRACE(String(name).ToUtf8());
    EXPECT_EQ(Storage::_filenameCheck(name), ok);
  }
}

}  // namespace

}  // namespace storage_test
