/*
 * Exercises the static text table through its two ranges of ids: system ids filled from
 * tab-separated files, and user ids that Regist hands out from USERHEAD upward. The table and its
 * current tag are shared by the whole process, so the fixture resets them around each test. SetTag
 * picks the tag that later Regist and Clear calls work on, and tests that mix tags must set it
 * again before each switch. Stream tests either round-trip the table or compare it with bytes
 * built by hand, so a layout change made in both writer and reader still shows.
 */
#include "framework/text/table/TextTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "framework/base/Exceptions.h"
#include "framework/io/archive/JarInflater.h"
#include "framework/io/archive/PackagedAssetStore.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/stream/InputStream.h"
#include "framework/io/stream/OutputStream.h"
#include "tests/framework/io/stream/StreamTestSupport.h"

namespace ardel::stage::ui {
namespace {

using java::io::ByteArrayInputStream;
using java::io::ByteArrayOutputStream;

// Big-endian bytes written by hand, to compare the stream form with.
struct Bytes {
  std::vector<uint8_t> b;
  // Works on the unsigned value so that the shifts are well defined for negatives too: 2 becomes
  // 00 00 00 02 and -1 becomes FF FF FF FF.
  Bytes& Int(int32_t v) {
    const uint32_t u = static_cast<uint32_t>(v);
    for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<uint8_t>(u >> s));
    return *this;
  }
  // The length prefix counts UTF-8 bytes, not characters: "日本" is written with the length 6.
  Bytes& Str(const std::string& utf8) {
    Int(static_cast<int32_t>(utf8.size()));
    b.insert(b.end(), utf8.begin(), utf8.end());
    return *this;
  }
  ByteArray Array() const {
    ByteArray a(static_cast<int32_t>(b.size()));
    for (size_t i = 0; i < b.size(); ++i) a[static_cast<int32_t>(i)] = b[i];
    return a;
  }
};

// File contents carry no length prefix, so this fills the vector directly instead of going through
// Str.
ByteArray Utf8(const std::string& s) { return Bytes{{s.begin(), s.end()}}.Array(); }

class TextTableTest : public ::testing::Test {
 protected:
  void SetUp() override { TextTable::Reset(); }
  void TearDown() override { TextTable::Reset(); }
};

TEST_F(TextTableTest, RegisteringIsPerTagAndStable) {
  TextTable::SetTag(u"a");
  const int32_t first = TextTable::Regist(u"hello");
  EXPECT_GE(first, TextTable::USERHEAD);
  EXPECT_EQ(TextTable::Regist(u"hello"), first);
  TextTable::SetTag(u"b");
  // The same text under another tag is a separate entry, which lets one tag be cleared without
  // taking the text from the other.
  const int32_t other = TextTable::Regist(u"hello");
  EXPECT_NE(other, first);
  EXPECT_EQ(TextTable::Get(first), u"hello");
  EXPECT_EQ(TextTable::Get(other), u"hello");
}

TEST_F(TextTableTest, AbsentIds) {
  EXPECT_TRUE(TextTable::Get(-1).IsNull());
  // USERHEAD is the first user id, but it names nothing until something is registered.
  EXPECT_TRUE(TextTable::Get(TextTable::USERHEAD).IsNull());
  EXPECT_TRUE(TextTable::Get(0).IsNull());
  TextTable::SetTag(u"t");
  const int32_t id = TextTable::Regist(u"x");
  EXPECT_TRUE(TextTable::Get(id + 1).IsNull());
  // The far end of the id range must answer null like any other gap, without a lookup beyond the
  // slots.
  EXPECT_TRUE(TextTable::Get(INT32_MAX).IsNull());
}

TEST_F(TextTableTest, ClearEmptiesOnlyItsTagAndKeepsTheOtherIds) {
  TextTable::SetTag(u"a");
  const int32_t a1 = TextTable::Regist(u"one");
  TextTable::SetTag(u"b");
  const int32_t b1 = TextTable::Regist(u"two");
  TextTable::SetTag(u"a");
  const int32_t a2 = TextTable::Regist(u"three");
  TextTable::SetTag(u"b");
  const int32_t b2 = TextTable::Regist(u"four");
  TextTable::SetTag(u"a");
  // The current tag is "a" again. Registration alternated, so "a" holds slots 0 and 2 and "b"
  // holds 1 and 3; clearing has to leave holes rather than close up the slots, or the ids held for
  // "b" would change.
  TextTable::Clear();
  EXPECT_TRUE(TextTable::Get(a1).IsNull());
  EXPECT_TRUE(TextTable::Get(a2).IsNull());
  EXPECT_EQ(TextTable::Get(b1), u"two");
  EXPECT_EQ(TextTable::Get(b2), u"four");
  // The freed first slot is taken again; the others stay where they are.
  EXPECT_EQ(TextTable::Regist(u"five"), a1);
  EXPECT_EQ(TextTable::Get(b2), u"four");
  // The stream keeps each entry at its id.
  ByteArrayOutputStream out;
  TextTable::Serialize(out);
  // Without this reset the checks below could pass on entries still in memory instead of those
  // read back.
  TextTable::Reset();
  ByteArrayInputStream in(out.ToByteArray());
  TextTable::Deserialize(in);
  EXPECT_EQ(TextTable::Get(a1), u"five");
  EXPECT_EQ(TextTable::Get(b1), u"two");
  // The hole at slot 2 is still a hole after the round trip; three entries are read, at slots 0, 1
  // and 3.
  EXPECT_TRUE(TextTable::Get(a2).IsNull());
  EXPECT_EQ(TextTable::Get(b2), u"four");
}

TEST_F(TextTableTest, SystemFileWithOneLine) {
  // The C++ literal holds a backslash followed by "n", and the loader turns those two characters
  // into one line break.
  TextTable::LoadText(Utf8("5\ttag\ta\\nb"));
  EXPECT_EQ(TextTable::Get(5), u"a\nb");
  for (int32_t id = 0; id < 5; ++id) EXPECT_TRUE(TextTable::Get(id).IsNull()) << id;
  EXPECT_TRUE(TextTable::Get(6).IsNull());
}

TEST_F(TextTableTest, SystemFileSkipsMalformedLines) {
  // A bad line is dropped alone and doesn't end the load: "replaced" stands after all the bad
  // lines, so finding it shows that the loader got past them. It also shows that the last line
  // wins for a repeated id.
  TextTable::LoadText(
      Utf8("1\tt\tone\n"
           "two tabs missing\n"
           "2\tonly one tab\n"
           "x\tt\tnot a number\n"
           "-3\tt\tnegative\n"
           "1000000\tt\tuser range\n"
           "99999999999\tt\ttoo big\n"
           "\tt\tempty id\n"
           "4\tt\ttab\tinside\n"
           "1\tt\treplaced\n"
           "\n"));
  EXPECT_EQ(TextTable::Get(1), u"replaced");
  EXPECT_TRUE(TextTable::Get(2).IsNull());
  // Guards against the sign of "-3" being dropped and the line landing at id 3.
  EXPECT_TRUE(TextTable::Get(3).IsNull());
  // Only the first two tabs separate fields; a third one belongs to the text.
  EXPECT_EQ(TextTable::Get(4), u"tab\tinside");
  // A new load empties the table first.
  TextTable::LoadText(Utf8("7\tt\tseven"));
  EXPECT_TRUE(TextTable::Get(1).IsNull());
  EXPECT_EQ(TextTable::Get(7), u"seven");
  TextTable::LoadText(ByteArray());
  EXPECT_TRUE(TextTable::Get(7).IsNull());
}

TEST_F(TextTableTest, LoadReadsTheArchiveEntryOrEmptiesTheTable) {
  // The process id keeps test programs running side by side out of each other's folder.
  const auto root = std::filesystem::temp_directory_path() / ("ardel-strtbl-" + std::to_string(::getpid()));
  const auto folder = root / ("Data/" + Config::ROOT_FOLDER.ToUtf8()) / "tbl";
  std::filesystem::create_directories(folder);
  // The temporary stream closes at the end of the statement, so the text is on disk before
  // anything reads it.
  std::ofstream(folder / "strtbl.txt") << "3\tt\tthree\n";
  std::filesystem::create_directories(root / ("Data/" + Config::ROOT_FOLDER.ToUtf8()) / "none");
  // The folder has a file but no strtbl.txt, so the second load meets an existing archive without
  // the entry.
  std::ofstream(root / ("Data/" + Config::ROOT_FOLDER.ToUtf8()) / "none" / "other.txt") << "x";
  io::PackagedAssetStore::SetRoot(root);
  {
    // The inner block ends the lives of both inflaters before the root is withdrawn and its folder
    // deleted.
    util::JarInflater jar(u"tbl/");
    TextTable::Load(jar);
    EXPECT_EQ(TextTable::Get(3), u"three");
    util::JarInflater none(u"none/");
    TextTable::Load(none);
    EXPECT_TRUE(TextTable::Get(3).IsNull());
  }
  // The root is static state; left set, it would point later tests at a deleted folder.
  io::PackagedAssetStore::SetRoot({});
  std::filesystem::remove_all(root);
}

TEST_F(TextTableTest, StreamFormIsByteExact) {
  TextTable::SetTag(u"tg");
  TextTable::Regist(u"A");
  TextTable::Regist(u"日本");
  TextTable::SetTag(u"x");
  TextTable::Regist(u"gone");
  // Empties slot 2, so the count written must be 2, the live entries, and not 3, the slots ever
  // used.
  TextTable::Clear();
  ByteArrayOutputStream out;
  TextTable::Serialize(out);
  // The layout is a count, then slot, tag and text for each entry. Slots are written relative to
  // USERHEAD, so the first is 0. That makes 4 + 15 + 20 = 39 bytes.
  const Bytes expected = Bytes().Int(2).Int(0).Str("tg").Str("A").Int(1).Str("tg").Str("日本");
  const ByteArray got = out.ToByteArray();
  EXPECT_EQ(std::vector<uint8_t>(got.begin(), got.end()), expected.b);
}

TEST_F(TextTableTest, ReadsAHandWrittenStreamIntoItsSlots) {
  TextTable::SetTag(u"old");
  TextTable::Regist(u"replaced");
  // Slot 3 comes before slot 0, so the reader must place entries by their slot and not by their
  // order in the stream.
  const Bytes in = Bytes().Int(2).Int(3).Str("t").Str("three").Int(0).Str("t").Str("zero");
  ByteArrayInputStream s(in.Array());
  TextTable::Deserialize(s);
  EXPECT_EQ(TextTable::Get(TextTable::USERHEAD), u"zero");
  EXPECT_TRUE(TextTable::Get(TextTable::USERHEAD + 1).IsNull());
  EXPECT_EQ(TextTable::Get(TextTable::USERHEAD + 3), u"three");
  // The padding slots are free for new texts.
  TextTable::SetTag(u"t");
  EXPECT_EQ(TextTable::Regist(u"new"), TextTable::USERHEAD + 1);
  // Answers the slot read from the stream, so reading must also make its entries findable by tag
  // and text; otherwise a duplicate would be made at slot 2.
  EXPECT_EQ(TextTable::Regist(u"three"), TextTable::USERHEAD + 3);
}

TEST_F(TextTableTest, EmptyStreamEmptiesTheUserTable) {
  TextTable::SetTag(u"t");
  const int32_t id = TextTable::Regist(u"x");
  // A stream with no bytes at all stands for an empty table and is no error, unlike one that
  // breaks off inside the count.
  ByteArrayInputStream s(ByteArray(0));
  TextTable::Deserialize(s);
  EXPECT_TRUE(TextTable::Get(id).IsNull());
}

TEST_F(TextTableTest, DamagedStreamsAreRefused) {
  struct Case {
    const char* name;
    Bytes bytes;
    // True when the bytes run out before what they announce, false when a value itself is out of
    // range. EXPECT_THROW also accepts types derived from the one it names, so the first kind asks
    // for EOFException itself.
    bool eof;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"negative id", Bytes().Int(1).Int(-1).Str("t").Str("x"), false},
      {"id no user id can address", Bytes().Int(1).Int(INT32_MAX - TextTable::USERHEAD).Str("t").Str("x"), false},
      {"huge id", Bytes().Int(1).Int(INT32_MAX).Str("t").Str("x"), false},
      {"negative count", Bytes().Int(-5), false},
      {"count beyond the bytes", Bytes().Int(1000000), true},
      {"truncated text", Bytes().Int(1).Int(0).Str("t").Int(10), true},
  };
  // clang-format on
  for (const Case& c : cases) {
    TextTable::SetTag(u"t");
    // Registered anew in each round, so there is an entry that the failed read has to remove.
    const int32_t id = TextTable::Regist(u"before");
    ByteArrayInputStream s(c.bytes.Array());
    if (c.eof)
      EXPECT_THROW(TextTable::Deserialize(s), EOFException) << c.name;
    else
      EXPECT_THROW(TextTable::Deserialize(s), IOException) << c.name;
    // A refused stream leaves the table empty; the old entries don't survive it.
    EXPECT_TRUE(TextTable::Get(id).IsNull()) << c.name;
  }
  // The highest addressable id is accepted, and makes no slots below it.
  const int32_t highest = INT32_MAX - TextTable::USERHEAD - 1;
  ByteArrayInputStream ok(Bytes().Int(1).Int(highest).Str("t").Str("x").Array());
  TextTable::Deserialize(ok);
  // This id is INT32_MAX - 1. One slot higher is among the refused cases above.
  EXPECT_EQ(TextTable::Get(TextTable::USERHEAD + highest), u"x");
  TextTable::SetTag(u"t");
  EXPECT_EQ(TextTable::Regist(u"y"), TextTable::USERHEAD);
}

TEST_F(TextTableTest, ATableWithFewEntriesAtHighIdsReadsBack) {
  // Clearing a tag leaves the other tag's entries at their ids, far beyond
  // the count of entries left.
  TextTable::SetTag(u"many");
  // These take slots 0 to 1099, which puts the kept text at 1100. After the clear, the stream
  // holds a count of 1 with slot 1100, so a reader that limited slots by the count would wrongly
  // refuse it.
  for (int i = 0; i < 1100; ++i) TextTable::Regist(String::FromUtf8("text " + std::to_string(i)));
  TextTable::SetTag(u"kept");
  const int32_t kept = TextTable::Regist(u"kept text");
  TextTable::SetTag(u"many");
  TextTable::Clear();
  ByteArrayOutputStream out;
  TextTable::Serialize(out);
  TextTable::Reset();
  ByteArrayInputStream in(out.ToByteArray());
  TextTable::Deserialize(in);
  EXPECT_EQ(TextTable::Get(kept), u"kept text");
  EXPECT_EQ(kept, TextTable::USERHEAD + 1100);
  // The emptied slots below it are free again, lowest first.
  TextTable::SetTag(u"new");
  EXPECT_EQ(TextTable::Regist(u"a"), TextTable::USERHEAD);
  EXPECT_EQ(TextTable::Regist(u"b"), TextTable::USERHEAD + 1);
}

TEST_F(TextTableTest, StreamsThatCannotTellTheirLengthReadTheSameTable) {
  const Bytes table = Bytes().Int(2).Int(3).Str("t").Str("three").Int(0).Str("t").Str("zero");
  TextTable::SetTag(u"t");
  TextTable::Regist(u"before");
  auto in = ardel::testing::ForwardOnly(table.b, 3);
  TextTable::Deserialize(*in);
  EXPECT_EQ(TextTable::Get(TextTable::USERHEAD), u"zero");
  EXPECT_EQ(TextTable::Get(TextTable::USERHEAD + 3), u"three");

  auto empty = ardel::testing::ForwardOnly({});
  TextTable::Deserialize(*empty);
  EXPECT_TRUE(TextTable::Get(TextTable::USERHEAD).IsNull());

  // A count the bytes cannot hold, with a far id: the read ends at the
  // missing entries, before any slot is made for the id.
  const Bytes far = Bytes().Int(INT32_MAX).Int(2000000000).Str("t").Str("x");
  auto damaged = ardel::testing::ForwardOnly(far.b);
  EXPECT_THROW(TextTable::Deserialize(*damaged), EOFException);
  EXPECT_TRUE(TextTable::Get(TextTable::USERHEAD).IsNull());
  // Two bytes are half a count: the stream has begun, so its end here is an error and not an empty
  // table.
  auto partial = ardel::testing::ForwardOnly(std::vector<uint8_t>{0, 0});
  EXPECT_THROW(TextTable::Deserialize(*partial), EOFException);
}

}  // namespace
}  // namespace ardel::stage::ui
