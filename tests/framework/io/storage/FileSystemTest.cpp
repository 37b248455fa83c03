// The local file system behind the storage layer: answers for missing
// things, listings, and the one-step replacement of a file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/framework/io/storage/StorageTestSupport.h"
#include "tests/support/CountedNew.h"

namespace file_system_test {

using namespace ardel;
using namespace storage_test;
using ardel::stage::io::FileSystem;
using ardel::stage::io::LocalFileSystem;

namespace {

class FileSystemTest : public StorageFixture {
 protected:
  LocalFileSystem local_;
};

TEST_F(FileSystemTest, MissingFilesAndFoldersAnswerWithoutErrors) {
  const fs::path missing = root_ / "none" / "file";
  EXPECT_TRUE(local_.ReadFile(missing).IsNull());
  EXPECT_TRUE(local_.ReadFile(root_).IsNull());  // a folder is no file
  EXPECT_EQ(local_.FileSize(missing), -1);
  EXPECT_EQ(local_.FileSize(root_), -1);
  EXPECT_FALSE(local_.IsFile(missing));
  EXPECT_FALSE(local_.IsFolder(missing));
  EXPECT_FALSE(local_.RemoveFile(missing));
  EXPECT_FALSE(local_.RemoveFile(root_ / "data"));  // a folder is not removed as a file
  EXPECT_TRUE(fs::exists(root_ / "data"));
  EXPECT_FALSE(local_.RemoveFolder(missing));
  EXPECT_TRUE(local_.ListFiles(missing).empty());
  // A file where a folder should be is an I/O error.
  WriteFileText(root_ / "plain", "x");
  EXPECT_THROW(local_.CreateFolders(root_ / "plain" / "sub"), IOException);
  EXPECT_THROW(local_.WriteFile(root_ / "plain" / "f", Bytes({1})), IOException);
}

TEST_F(FileSystemTest, ListingIsRelativeSortedAndRecursive) {
  WriteFileText(root_ / "l" / "b", "1");
  WriteFileText(root_ / "l" / "a" / "z", "2");
  WriteFileText(root_ / "l" / "a" / "y", "3");
  fs::create_directories(root_ / "l" / "empty");
  const std::vector<fs::path> files = local_.ListFiles(root_ / "l");
  ASSERT_EQ(files.size(), 3u);
  EXPECT_EQ(files[0], "a/y");
  EXPECT_EQ(files[1], "a/z");
  EXPECT_EQ(files[2], "b");
}

TEST_F(FileSystemTest, ReplaceFileKeepsTheOldFileUntilTheNewOneIsWhole) {
  const fs::path target = root_ / "t";
  local_.ReplaceFile(target, BytesOf("first"));
  EXPECT_EQ(ReadFileText(target), "first");
  local_.ReplaceFile(target, BytesOf("second, longer"));
  EXPECT_EQ(ReadFileText(target), "second, longer");
  EXPECT_EQ(local_.FileSize(target), 14);

  FaultyFileSystem faulty;
  faulty.failWriteAfter = 2;
  EXPECT_THROW(faulty.ReplaceFile(target, BytesOf("never")), IOException);
  EXPECT_EQ(ReadFileText(target), "second, longer");
  // Only the target is left in the folder.
  int entries = 0;
  for (const auto& e : fs::directory_iterator(root_)) entries += e.path().filename() == "t" ? 0 : e.is_regular_file();
  EXPECT_EQ(entries, 0);
}

// The temporary file of a replacement lies beside its target, named after
// it, this process and a number of its own, wherever the target is.
TEST_F(FileSystemTest, AReplacementsTemporaryFileLiesBesideItsTargetUnderItsName) {
  struct Recording : LocalFileSystem {
    std::vector<std::pair<std::string, std::string>> steps;  // (what, path)
    void WriteFile(PathName path, const ByteArray&) override { steps.emplace_back("write", path.native()); }
    void Rename(PathName from, const Path& to) override {
      steps.emplace_back("from", from.native());
      steps.emplace_back("to", to.native());
    }
  };
  struct Case {
    std::string target, folder, name;
  };
  const std::string root = root_.native();
  const Case cases[] = {
      {"t", "", "t"},
      {"sub/0002", "sub/", "0002"},
      {root + "/a/b/0001_backup", root + "/a/b/", "0001_backup"},
      {"/x", "/", "x"},
      {"a//n.dat", "a//", "n.dat"},
      // A path longer than the room the name is first made in.
      {root + "/" + std::string(300, 'd') + "/" + std::string(250, 'n'), root + "/" + std::string(300, 'd') + "/",
       std::string(250, 'n')},
  };
  Recording fs;
  std::set<std::string> seen;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    fs.steps.clear();
    fs.ReplaceFile(c.target, BytesOf("x"));
    ASSERT_EQ(fs.steps.size(), 3u);
    const std::string temporary = fs.steps[0].second;
    EXPECT_EQ(fs.steps[1].second, temporary);
    EXPECT_EQ(fs.steps[2].second, c.target);
    const std::string head = c.folder + "." + c.name + "." + std::to_string(::getpid()) + "-";
    ASSERT_TRUE(temporary.starts_with(head)) << temporary;
    const std::string number = temporary.substr(head.size(), temporary.size() - head.size() - 9);
    EXPECT_TRUE(temporary.ends_with(".ardeltmp")) << temporary;
    EXPECT_FALSE(number.empty());
    EXPECT_EQ(number.find_first_not_of("0123456789"), std::string::npos) << temporary;
    EXPECT_TRUE(FileSystem::IsTemporaryName(fs::path(temporary).filename()));
    EXPECT_EQ(FileSystem::TemporaryOwner(fs::path(temporary).filename()), ::getpid());
    EXPECT_TRUE(seen.insert(temporary).second) << "a number of its own";
  }
}

// The autosave replaces its records in a town frame: a replacement makes its
// temporary name without allocating, whatever the path's parts.
TEST_F(FileSystemTest, AReplacementAllocatesNothingOfItsOwn) {
  if (!ardel::testing::NewCounted()) GTEST_SKIP() << "allocations are not counted in this build";
  const fs::path target = root_ / "a-folder-of-a-long-name" / "and-another-long-one" / "0001_backup_of_a_long_name";
  fs::create_directories(target.parent_path());
  local_.ReplaceFile(target, BytesOf("first"));
  const ByteArray data = BytesOf("second");
  const uint64_t at = ardel::testing::NewCount();
  local_.ReplaceFile(target, data);
  EXPECT_EQ(ardel::testing::NewCount() - at, 0u);
  EXPECT_EQ(ReadFileText(target), "second");
}

TEST_F(FileSystemTest, TemporaryNames) {
  EXPECT_TRUE(FileSystem::IsTemporaryName(".0001.123-4.ardeltmp"));
  EXPECT_TRUE(FileSystem::IsTemporaryName("sub/.x.1-1.ardeltmp"));
  EXPECT_FALSE(FileSystem::IsTemporaryName("0001"));
  EXPECT_FALSE(FileSystem::IsTemporaryName("a.ardeltmp"));
  EXPECT_FALSE(FileSystem::IsTemporaryName(".ardeltmp"));
}

}  // namespace

}  // namespace file_system_test
