// StringUtil's lines of an archive entry, on the fixture archive.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/StringUtil.h"
#include "framework/io/archive/JarInflater.h"
#include "tests/framework/io/runtime/RecordingLog.h"

using namespace ardel;
using ardel::stage::util::JarInflater;
using ardel::stage::util::StringUtil;
using ardel::testing::RecordingLog;
using ::testing::ElementsAre;

namespace {

// Converting to UTF-8 std::string lets the matchers compare with, and print, ordinary string
// literals.
std::vector<std::string> Lines(const Array<String>& lines) {
  std::vector<std::string> out;
  for (const String& s : lines) out.push_back(s.ToUtf8());
  return out;
}

// Each test opens its own archive; jar_ goes with the fixture object, so it is still alive when
// TearDown removes the log.
class StringUtilJarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RecordingLog::Install();
    // Binary mode keeps CR LF as stored on platforms that translate text.
    std::ifstream file(ARDEL_FIXTURE_ARCHIVE, std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    jar_ = std::make_unique<JarInflater>(ByteArray::FromVector(bytes));
  }
  void TearDown() override { RecordingLog::Remove(); }
  std::unique_ptr<JarInflater> jar_;
};

// text.txt: a byte-order mark, "一行目" CR LF, "二行目" LF, LF, "最後".
TEST_F(StringUtilJarTest, LinesAreCutAtLineFeedsWithoutTrimming) {
  EXPECT_THAT(Lines(StringUtil::LoadStringArray(*jar_, u"text.txt")), ElementsAre("一行目\r", "二行目", "", "最後"));
  // With true the empty line drops out, yet "\r" stays, so four lines become three.
  EXPECT_THAT(Lines(StringUtil::LoadStringArray(*jar_, u"TEXT.TXT", true)), ElementsAre("一行目\r", "二行目", "最後"));
}

TEST_F(StringUtilJarTest, AnEmptyEntryHasNoLinesAndAMissingOneIsAbsent) {
  const Array<String> empty = StringUtil::LoadStringArray(*jar_, u"empty.bin");
  // Stops here on a null array, before Length() is called on it.
  ASSERT_FALSE(empty.IsNull());
  EXPECT_EQ(empty.Length(), 0);
  EXPECT_TRUE(StringUtil::LoadStringArray(*jar_, u"missing.txt").IsNull());
}

}  // namespace
