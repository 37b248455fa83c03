// Versioned data blocks: the version a block opens with, the refusal of data
// newer than the program, nesting of blocks read and written, and the pops of
// disposing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/Exceptions.h"
#include "framework/io/archive/JarInflater.h"
#include "framework/io/serial/StreamUtil.h"
#include "framework/io/stream/InputStream.h"
#include "framework/io/stream/VersionCode.h"
#include "tests/framework/io/runtime/RecordingLog.h"
#include "tests/framework/io/stream/StreamTestSupport.h"

namespace version_code_test {

using namespace ardel;
using ardel::common::ver::VersionCode;
using ardel::common::ver::VersionInputStream;
using ardel::java::io::ByteArrayInputStream;
using ardel::java::io::ByteArrayOutputStream;
using ardel::stage::util::JarInflater;
using ardel::stage::util::StreamUtil;
using ardel::testing::Bytes;
using ardel::testing::RecordingLog;
using ::testing::ElementsAre;

namespace {

// Opens blocks from literal arrays whose first four bytes are a big-endian version, and watches
// which version the VersionCode then reports. Opening a block for reading pushes its stored
// version, and disposing or destroying the stream pops one. With nothing pushed, the latest
// version given at construction counts. The order of disposal therefore matters when blocks nest.
// The archive tests take the block from a jar entry and also record the log.
std::vector<int> AsInts(const ByteArray& a) { return std::vector<int>(a.begin(), a.end()); }

TEST(VersionCodeTest, ABlockOpensWithItsVersionUntilDisposed) {
  VersionCode code(3);
  EXPECT_EQ(code.Version(), 3);
  // A stored version equal to the program's own is still accepted; only a greater one is refused.
  for (int stored : {0, 2, 3}) {
    std::unique_ptr<ByteArrayInputStream> in = code.OpenRead(Bytes({0, 0, 0, stored, 0x2A}));
    EXPECT_EQ(code.Version(), stored);
    EXPECT_EQ(static_cast<int32_t>(code), stored);
    EXPECT_EQ(in->Read(), 0x2A);  // the block's bytes follow the version
    in->Dispose();
    EXPECT_EQ(code.Version(), 3);
  }
}

TEST(VersionCodeTest, DataNewerThanTheProgramIsRefused) {
  VersionCode code(3);
  try {
    // 4 is greater than 3, so OpenRead throws. ADD_FAILURE is reached only if it does not.
    code.OpenRead(Bytes({0, 0, 0, 4}));
    ADD_FAILURE() << "newer data was opened";
  } catch (const IOException& e) {
    EXPECT_EQ(
        e.Message(),
        u"書き込まれているバージョンが新しすぎるため読み込めません。アップデートが必要です。データバージョン[4] > "
        u"アプリバージョン[3]");
  }
  EXPECT_EQ(code.Version(), 3);  // nothing pushed
  EXPECT_THROW(code.OpenRead(Bytes({0x7F, 0xFF, 0xFF, 0xFF})), IOException);
  // A negative stored version is older than any program.
  std::unique_ptr<ByteArrayInputStream> in = code.OpenRead(Bytes({0xFF, 0xFF, 0xFF, 0xFE}));
  // FF FF FF FE is -2 in two's complement. The comparison is signed, so the block opens and -2
  // becomes the current version.
  EXPECT_EQ(code.Version(), -2);
}

TEST(VersionCodeTest, FewerThanFourBytesEndEarly) {
  VersionCode code(3);
  try {
    code.OpenRead(Bytes({0, 0}));
    ADD_FAILURE() << "a block without its version was opened";
  } catch (const EOFException& e) {
    // The message tells how many bytes the version needs and how many were there.
    EXPECT_EQ(e.Message(), u"request[4] read[2]");
  }
  EXPECT_THROW(code.OpenRead(ByteArray(0)), EOFException);
  EXPECT_EQ(code.Version(), 3);
}

TEST(VersionCodeTest, ABlockWrittenWhileAnotherIsReadCarriesTheReadVersion) {
  VersionCode code(5);
  {
    std::unique_ptr<ByteArrayOutputStream> out = code.OpenWrite();
    StreamUtil::WriteInt(*out, 7);
    out->Dispose();
    // With no block being read, the latest version 5 goes in front, followed by the int 7.
    EXPECT_THAT(AsInts(out->ToByteArray()), ElementsAre(0, 0, 0, 5, 0, 0, 0, 7));  // still readable
  }
  std::unique_ptr<ByteArrayInputStream> in = code.OpenRead(Bytes({0, 0, 0, 2}));
  // The block in is still open here, so its version 2 is written and not the program's 5.
  // Disposing in first would change the header.
  std::unique_ptr<ByteArrayOutputStream> out = code.OpenWrite();
  EXPECT_THAT(AsInts(out->ToByteArray()), ElementsAre(0, 0, 0, 2));
}

TEST(VersionCodeTest, BlocksNestAndEveryDisposePops) {
  VersionCode code(9);
  std::unique_ptr<ByteArrayInputStream> outer = code.OpenRead(Bytes({0, 0, 0, 1}));
  std::unique_ptr<ByteArrayInputStream> inner = code.OpenRead(Bytes({0, 0, 0, 2}));
  EXPECT_EQ(code.Version(), 2);
  inner->Dispose();
  EXPECT_EQ(code.Version(), 1);
  // Dispose pops the top entry, whichever stream pushed it. The stack holds only outer's 1 by now,
  // so this call removes it and the version falls back to 9.
  inner->Dispose();  // a second dispose leaves the outer block
  EXPECT_EQ(code.Version(), 9);
  inner->Dispose();  // with no block open, nothing
  EXPECT_EQ(code.Version(), 9);
  code.Pop();
  EXPECT_EQ(code.Version(), 9);
}

TEST(VersionCodeTest, AStreamDestroyedWithoutDisposePopsOnce) {
  VersionCode code(9);
  std::unique_ptr<ByteArrayInputStream> outer = code.OpenRead(Bytes({0, 0, 0, 1}));
  { std::unique_ptr<ByteArrayInputStream> inner = code.OpenRead(Bytes({0, 0, 0, 2})); }
  // Leaving the braces destroyed inner, which popped its 2 and left outer's 1 on top.
  EXPECT_EQ(code.Version(), 1);
  outer->Dispose();
  outer.reset();  // disposed already: no further pop
  EXPECT_EQ(code.Version(), 9);
}

TEST(VersionCodeTest, ACopyHasItsOwnStack) {
  VersionCode code(4);
  // Push returns the object, so calls can be chained; the last value pushed, 2, is the current
  // one.
  code.Push(1).Push(2);
  VersionCode copy(code);
  copy.Pop();
  EXPECT_EQ(copy.Version(), 1);
  EXPECT_EQ(code.Version(), 2);
  // The latest version belongs to each copy too, not only the stack.
  copy.SetLatest(8);
  EXPECT_EQ(copy.Latest(), 8);
  EXPECT_EQ(code.Latest(), 4);
}

class VersionCodeArchiveTest : public ::testing::Test {
 protected:
  void SetUp() override { log_ = RecordingLog::Install(); }
  // Runs even when an assertion ends the test early, so the recording log does not stay installed
  // for later tests.
  void TearDown() override { RecordingLog::Remove(); }
  std::shared_ptr<RecordingLog> log_;
};

TEST_F(VersionCodeArchiveTest, OpensABlockFromAnArchiveEntry) {
  std::ifstream file(ARDEL_FIXTURE_ARCHIVE, std::ios::binary);
  // The extra parentheses around the first iterator keep this line from being parsed as a function
  // declaration.
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  JarInflater jar(ByteArray::FromVector(bytes));
  // The largest int32_t as the latest version lets any stored version pass; the one made of
  // picture bytes would be refused by a small one.
  VersionCode code(0x7FFFFFFF);
  // "title picture bytes": its first four bytes read as the version.
  std::unique_ptr<ByteArrayInputStream> in = code.OpenRead(jar, u"title.png");
  ASSERT_NE(in, nullptr);
  EXPECT_EQ(code.Version(), 0x7469746C);  // "titl"
  // Without this the picture's version would still be current in the last version check below.
  in->Dispose();

  // A missing entry yields a null stream and pushes nothing, so callers must test the pointer
  // before reading.
  EXPECT_EQ(code.OpenRead(jar, u"nothing.dat"), nullptr);
  EXPECT_EQ(code.Version(), 0x7FFFFFFF);
  EXPECT_TRUE(log_->Entries().empty());  // a miss found by Exist logs nothing
}

}  // namespace

}  // namespace version_code_test
