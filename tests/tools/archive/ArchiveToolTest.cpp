// The archive tool's work: the exact bytes it writes, and extraction, which
// must keep every entry inside the target folder and write nothing for an
// archive it refuses.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/base/Exceptions.h"
#include "framework/io/archive/JarArchive.h"
#include "framework/io/codec/CRC64.h"
#include "tools/archive/ArchiveTool.h"

namespace fs = std::filesystem;
using namespace ardel::tools::archive;

namespace {

// Drives the archive tool's functions against small archives built in memory by WriteArchive.
// Expected bytes and texts are spelled out by hand, so a change of format shows up even where
// writer and reader still agree with each other. Tests that need files put them under the
// fixture's root_, and refusals are checked twice: by the exception, and by the target folder
// never having been created.
std::vector<uint8_t> Content(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

class ArchiveToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep tests running in parallel out of each other's folders; the
    // removal below clears leftovers if an id comes round again.
    root_ = fs::temp_directory_path() / ("ardel-archive-test-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  // Replaces a file of the same name, which the loop over bad names relies on. The unnamed stream
  // closes at the end of its statement, so the bytes are on disk before the path is returned.
  fs::path WriteBytes(const std::string& name, const std::vector<uint8_t>& bytes) {
    const fs::path p = root_ / name;
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return p;
  }

  fs::path root_;
};

TEST_F(ArchiveToolTest, WritesTheStoredFormExactly) {
  // Offsets count from the start of the data block and include each entry's 4-byte length prefix:
  // "xy" takes 4 + 2 bytes, so "c" starts at 6. The sizes leave the prefix out.
  const std::vector<uint8_t> bytes = WriteArchive({{"a/b", Content("xy"), 0}, {"c", Content(""), 0}});
  // clang-format off
  const std::vector<uint8_t> expected = {
      0, 0, 0, 0,              // not interpreted
      0, 0, 0, 10,             // data block: (4 + 2) + (4 + 0)
      0, 0, 0, 2,              // entries
      0, 0, 0, 3, 'a', '/', 'b',  // names
      0, 0, 0, 1, 'c',
      0, 0, 0, 0, 0, 0, 0, 6,  // offsets
      0, 0, 0, 2, 0, 0, 0, 0,  // sizes
      0, 0,                    // flags
      0, 0, 0, 2, 'x', 'y',    // data block
      0, 0, 0, 0,
  };
  // clang-format on
  EXPECT_EQ(bytes, expected);
}

TEST_F(ArchiveToolTest, CollectsFilesByRelativeNameInOrder) {
  WriteBytes("in/z.txt", Content("z"));
  WriteBytes("in/a/b.txt", Content("b"));
  WriteBytes("in/a.txt", Content("a"));
  // The order is that of the names as plain strings: '.' sorts before '/', so "a.txt" precedes
  // "a/b.txt". Comparing them as paths, part by part, would turn the two round.
  const std::vector<ArchiveEntry> entries = CollectFolder(root_ / "in", root_ / "in/z.txt");
  std::vector<std::string> names;
  for (const ArchiveEntry& e : entries) names.push_back(e.name);
  EXPECT_THAT(names, ::testing::ElementsAre("a.txt", "a/b.txt"));  // the excluded file is left out
}

TEST_F(ArchiveToolTest, EntryNamesMustStayInsideTheTarget) {
  struct Case {
    const char* name;
    bool safe;
  };
  // Only a whole part equal to ".." is refused, so "a..b/c" passes; empty parts and "." are
  // refused as well.
  const Case cases[] = {
      {"a.txt", true},        {"map/a01.txt", true}, {"a..b/c", true},     {"", false},
      {"/etc/passwd", false}, {"../x", false},       {"a/../../x", false}, {"a//b", false},
      {"./a", false},         {"a/", false},         {"..", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsSafeEntryName(c.name), c.safe) << c.name;
  // The explicit length keeps the zero byte in the name; from a plain literal the string would end
  // at "a".
  EXPECT_FALSE(IsSafeEntryName(std::string("a\0b", 3)));
}

TEST_F(ArchiveToolTest, ExtractRefusesUnsafeNamesAndWritesNothing) {
  // The harmless entry comes first, so an extraction that checked names only as it wrote would
  // leave out/first.txt behind.
  for (const char* bad : {"../escaped.txt", "/tmp/absolute.txt", "ok/../../escaped.txt"}) {
    const fs::path archive =
        WriteBytes("bad.dat", WriteArchive({{"first.txt", Content("1"), 0}, {bad, Content("2"), 0}}));
    EXPECT_THROW(Extract(archive, root_ / "out"), std::runtime_error) << bad;
    EXPECT_FALSE(fs::exists(root_ / "out")) << bad;
    EXPECT_FALSE(fs::exists(root_ / "escaped.txt")) << bad;
  }
}

TEST_F(ArchiveToolTest, ExtractRefusesCompressedAndDamagedEntries) {
  const fs::path compressed = WriteBytes("c.dat", WriteArchive({{"a.txt", Content("abc"), 1}}));
  EXPECT_THROW(Extract(compressed, root_ / "out"), std::runtime_error);
  // An empty entry flagged compressed is handed out as stored.
  const fs::path empty = WriteBytes("e.dat", WriteArchive({{"a.txt", Content(""), 0xFF}}));
  // Also creates "out", which is why the damaged archive below gets a folder of its own.
  Extract(empty, root_ / "out");
  EXPECT_EQ(fs::file_size(root_ / "out/a.txt"), 0u);

  std::vector<uint8_t> bytes = WriteArchive({{"a.txt", Content("abc"), 0}});
  // The block's last 7 bytes are the prefix 0, 0, 0, 3 and "abc", so this changes the prefix's
  // high byte and the length reads 0x7F000003.
  bytes[bytes.size() - 7] = 0x7F;  // the entry's length prefix now points past the block
  const fs::path damaged = WriteBytes("d.dat", bytes);
  EXPECT_THROW(Extract(damaged, root_ / "out2"), ardel::IOException);
  EXPECT_FALSE(fs::exists(root_ / "out2"));
}

// The check table the build writes over the packaged files: each by its file
// name (not its folder) with its size and the check value of its bytes, in
// name order.
TEST_F(ArchiveToolTest, TheCheckTableNamesEachFileWithItsCheckValue) {
  const fs::path xls = WriteBytes("out/xls.dat", Content("abc"));
  const fs::path pack = WriteBytes("other/ardellib.bytes", Content(""));
  // Passed in reverse name order and from different folders, so the expected text shows both the
  // sorting and the dropped folder.
  WriteCheckTable({xls, pack}, root_ / "checktable.txt");
  std::ifstream in(root_ / "checktable.txt", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const int64_t abc = ardel::stage::util::CRC64::GetValue(ardel::ByteArray::FromVector(Content("abc")));
  // Pins the value itself; comparing only with CRC64's own result would let a change in CRC64 pass
  // unnoticed.
  EXPECT_EQ(abc, 899311568);
  EXPECT_EQ(text, "ardellib.bytes\t0\t0\nxls.dat\t3\t" + std::to_string(abc) + "\n");
  EXPECT_THROW(WriteCheckTable({root_ / "missing.dat"}, root_ / "t.txt"), std::runtime_error);
}

TEST_F(ArchiveToolTest, ListShowsSizeFlagAndName) {
  const fs::path archive =
      WriteBytes("l.dat", WriteArchive({{"日本語/名前.txt", Content("abcd"), 0}, {"b", Content(""), 2}}));
  std::ostringstream out;
  List(archive, out);
  // Listing shows the flag as stored, and sizes are of the content alone, without the length
  // prefix.
  EXPECT_EQ(out.str(), "4\t0\t日本語/名前.txt\n0\t2\tb\n");
}

}  // namespace
