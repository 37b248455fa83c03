// The local file system behind the storage layer: answers for missing
// things, listings, and the one-step replacement of a file.
#include <gtest/gtest.h>

#include "tests/framework/io/storage/StorageTestSupport.h"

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

TEST_F(FileSystemTest, TemporaryNames) {
  EXPECT_TRUE(FileSystem::IsTemporaryName(".0001.123-4.ardeltmp"));
  EXPECT_TRUE(FileSystem::IsTemporaryName("sub/.x.1-1.ardeltmp"));
  EXPECT_FALSE(FileSystem::IsTemporaryName("0001"));
  EXPECT_FALSE(FileSystem::IsTemporaryName("a.ardeltmp"));
  EXPECT_FALSE(FileSystem::IsTemporaryName(".ardeltmp"));
}

}  // namespace

}  // namespace file_system_test
