// The helper library's array stream forms, byte blocks, text parsing, array
// operations and sorts.
#include <gtest/gtest.h>

#include <vector>

#include "framework/base/Exceptions.h"
#include "framework/io/serial/StreamUtil.h"
#include "framework/io/stream/DataOutputStream.h"
#include "framework/io/stream/InputStream.h"
#include "framework/io/stream/OutputStream.h"
#include "game/data/lib/Lib.h"

namespace ardel::RuDoviRediro {
namespace {

// An output stream that keeps what it is given.
class BytesOut : public java::io::OutputStream {
 public:
  // The cast keeps the low eight bits, so a negative value is stored as its last byte: -2 becomes
  // 0xFE.
  void Write(int32_t b) override { bytes.push_back(static_cast<uint8_t>(b)); }
  void WriteBlock(const uint8_t* b, int32_t len) override { bytes.insert(bytes.end(), b, b + len); }
  ByteArray ToArray() const { return ByteArray::FromVector(bytes); }
  std::vector<uint8_t> bytes;
};

// An input stream that cannot tell how much is left, one byte at a time.
class UntoldIn : public java::io::InputStream {
 public:
  explicit UntoldIn(std::vector<uint8_t> b) : bytes_(std::move(b)) {}
  // The bytes are unsigned, so a stored 0xFF comes back as 255 and cannot be confused with the -1
  // that marks the end.
  int32_t Read() override { return pos_ < bytes_.size() ? bytes_[pos_++] : -1; }
  // At most one byte is handed over per call, whatever the length asked for, so a reader that
  // needs four bytes has to loop. The end is tested before the length: at the end even a request
  // for nothing returns -1, while earlier it returns 0.
  int32_t ReadBlock(uint8_t* b, int32_t len) override {
    if (pos_ >= bytes_.size()) return -1;
    if (len > 0) b[0] = bytes_[pos_++];
    return len > 0 ? 1 : 0;
  }

 private:
  std::vector<uint8_t> bytes_;
  size_t pos_ = 0;
};

std::vector<int32_t> Vec(const Array<int32_t>& a) { return a.ToVector(); }

TEST(LibArrayStreams, MissingAndEmptyIntArraysHaveTheirBytes) {
  BytesOut missing, empty;
  Lib::WriteIntArray(missing, Array<int32_t>());
  Lib::WriteIntArray(empty, Array<int32_t>(0));
  // A missing array is the single byte 1 with no count after it. An empty one is the presence byte
  // 0 and a four-byte count of 0, which keeps the two apart when they are read back.
  EXPECT_EQ(missing.bytes, (std::vector<uint8_t>{1}));
  EXPECT_EQ(empty.bytes, (std::vector<uint8_t>{0, 0, 0, 0, 0}));

  BytesOut two;
  Lib::WriteIntArray(two, Array<int32_t>{1, -2});
  // Presence byte, count 2, then each entry with its highest byte first; -2 is written in two's
  // complement as FF FF FF FE.
  EXPECT_EQ(two.bytes, (std::vector<uint8_t>{0, 0, 0, 0, 2, 0, 0, 0, 1, 0xFF, 0xFF, 0xFF, 0xFE}));
}

TEST(LibArrayStreams, EveryFormReadsBackWhatWasWritten) {
  BytesOut out;
  // One filled, one missing and one empty row, since the reader must keep these three states
  // distinct.
  Array<Array<int32_t>> rows{Array<int32_t>{1, 2}, Array<int32_t>(), Array<int32_t>(0)};
  std::vector<int32_t> list{4, 5, 6};
  Lib::WriteIntDoubleArray(out, rows);
  Lib::WriteLongArray(out, Array<int64_t>{INT64_MIN, 7});
  Lib::WriteShortArray(out, Array<int16_t>{-3, 300});
  Lib::WriteByteArray(out, Array<int8_t>{-1, 5});
  Lib::WriteByteDoubleArray(out, Array<Array<int8_t>>());
  Lib::WriteIntList(out, &list);
  Lib::WriteLongDoubleArray(out, Array<Array<int64_t>>{Array<int64_t>{9}});

  // The reads below have to follow the order of the writes above, because each form starts where
  // the one before it stopped.
  java::io::ByteArrayInputStream in(out.ToArray());
  auto back = Lib::ReadIntDoubleArray(in);
  ASSERT_EQ(back.Length(), 3);
  EXPECT_EQ(Vec(back[0]), (std::vector<int32_t>{1, 2}));
  EXPECT_TRUE(back[1].IsNull()) << "a missing row reads back missing";
  EXPECT_EQ(back[2].Length(), 0);
  EXPECT_EQ(Lib::ReadLongArray(in).ToVector(), (std::vector<int64_t>{INT64_MIN, 7}));
  EXPECT_EQ(Lib::ReadShortArray(in).ToVector(), (std::vector<int16_t>{-3, 300}));
  EXPECT_EQ(Lib::ReadByteArray(in).ToVector(), (std::vector<int8_t>{-1, 5}));
  EXPECT_TRUE(Lib::ReadByteDoubleArray(in).IsNull());
  EXPECT_EQ(*Lib::ReadIntList(in), list);
  EXPECT_EQ(Lib::ReadLongDoubleArray(in)[0][0], 9);
  // Reaching the end exactly here shows that the readers together consumed just what the writers
  // produced. A form that read one byte too few would leave something behind.
  EXPECT_EQ(in.Read(), -1);
}

TEST(LibArrayStreams, ReadIntArrayLengthCompletesWithDefaultsAndLeavesTheSurplus) {
  BytesOut out;
  Lib::WriteIntArray(out, Array<int32_t>{1, 2});
  Lib::WriteIntArray(out, Array<int32_t>{3, 4, 5, 6});
  Lib::WriteIntArray(out, Array<int32_t>{42});
  java::io::ByteArrayInputStream in(out.ToArray());
  // The stored array is shorter than the defaults: 1 and 2 replace 7 and 8, and the 9 in the third
  // place stays.
  EXPECT_EQ(Vec(Lib::ReadIntArrayLength(in, Array<int32_t>{7, 8, 9})), (std::vector<int32_t>{1, 2, 9}));
  // Stored entries beyond the defaults' length are not read: they stay in
  // the stream for the next read.
  EXPECT_EQ(Vec(Lib::ReadIntArrayLength(in, Array<int32_t>{0, 0})), (std::vector<int32_t>{3, 4}));
  // The surplus 5 and 6 must be taken as plain integers before the next array is read. Otherwise
  // the first zero byte of the 5 would pass for a presence byte and the next four bytes, 0 0 5 0,
  // for a count of 1280.
  EXPECT_EQ(stage::util::StreamUtil::ReadInt(in), 5);
  EXPECT_EQ(stage::util::StreamUtil::ReadInt(in), 6);
  EXPECT_EQ(Vec(Lib::ReadIntArray(in)), (std::vector<int32_t>{42}));
}

// Each failure has its own exception: running out of bytes gives EOFException, while a negative
// count gives OverflowException.
TEST(LibArrayStreams, DamagedStreamsAreRefused) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  // clang-format off
  const std::vector<Case> endsEarly = {
      {"no presence byte", {}},
      {"a count cut short", {0, 0, 0}},
      {"fewer entries than counted", {0, 0, 0, 0, 2, 0, 0, 0, 1}},
      {"a count far beyond the bytes", {0, 0x7F, 0xFF, 0xFF, 0xFF}},
  };
  // clang-format on
  for (const Case& c : endsEarly) {
    // Each case gets a fresh stream, so the bytes left over from one failure cannot reach the
    // next.
    java::io::ByteArrayInputStream in(ByteArray::FromVector(c.bytes));
    EXPECT_THROW(Lib::ReadIntArray(in), EOFException) << c.what;
  }
  // The count bytes are all ones, which read as a signed integer is -1.
  java::io::ByteArrayInputStream negative(ByteArray{0, 0xFF, 0xFF, 0xFF, 0xFF});
  EXPECT_THROW(Lib::ReadIntArray(negative), OverflowException);
  // The row count is 0x10000000, or 268435456, with one byte left. Even a missing row takes a
  // byte, so the count cannot be met.
  java::io::ByteArrayInputStream rows(ByteArray{0, 0x10, 0, 0, 0, 1});
  EXPECT_THROW(Lib::ReadIntDoubleArray(rows), EOFException) << "a row count beyond the bytes";
  // A stream that cannot tell what is left grows with the data and still ends.
  UntoldIn untold({0, 0x7F, 0xFF, 0xFF, 0xFF, 0, 0, 0, 1});
  // The count promises 2147483647 entries but only one follows, so the reader must fail at the
  // real end of the data.
  EXPECT_THROW(Lib::ReadIntArray(untold), EOFException);
  UntoldIn fine({0, 0, 0, 0, 1, 0, 0, 1, 0});
  // The same kind of stream succeeds when the count is honest: the entry's bytes 0 0 1 0 make 256,
  // put together from one-byte reads.
  EXPECT_EQ(Vec(Lib::ReadIntArray(fine)), (std::vector<int32_t>{256}));
}

TEST(LibByteBlocks, BlocksRoundTripAndRefuseShortCounts) {
  ByteArray b = Lib::BooleanToByteArray(Array<bool>{true, false, true});
  // Blocks differ from the stream forms above: they begin directly with the four-byte count and
  // have no presence byte.
  EXPECT_EQ(b.ToVector(), (std::vector<uint8_t>{0, 0, 0, 3, 1, 0, 1}));
  EXPECT_EQ(Lib::SbyteArrayToBoolean(b).ToVector(), (std::vector<bool>{true, false, true}));
  // The second argument sets the length of the result in place of the stored count 3. With 2 the
  // last entry is dropped; with 4 a false is added.
  EXPECT_EQ(Lib::SbyteArrayToBoolean(b, 2).ToVector(), (std::vector<bool>{true, false}));
  EXPECT_EQ(Lib::SbyteArrayToBoolean(b, 4).ToVector(), (std::vector<bool>{true, false, true, false}));
  ByteArray twos{0, 0, 0, 1, 2};
  EXPECT_FALSE(Lib::SbyteArrayToBoolean(twos)[0]) << "only the byte 1 is true";

  ByteArray ints = Lib::IntToByteArray(Array<int32_t>{-1, 65536});
  EXPECT_EQ(Vec(Lib::SbyteArrayToInt(ints)), (std::vector<int32_t>{-1, 65536}));
  // The count says nine entries but two bytes follow. The next check has fewer than the four bytes
  // that the count itself needs.
  EXPECT_THROW(Lib::SbyteArrayToInt(ByteArray{0, 0, 0, 9, 1, 2}), EOFException);
  EXPECT_THROW(Lib::SbyteArrayToInt(ByteArray{0, 0}), EOFException);
}

TEST(LibTextArrays, SeparatedTextsParseLevelByLevel) {
  auto two = Lib::GetInt2Array(u"1,2&3");
  ASSERT_EQ(two.Length(), 2);
  EXPECT_EQ(Vec(two[0]), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(Vec(two[1]), (std::vector<int32_t>{3}));
  // Spaces and tabs around a number are ignored, and a wholly empty text gives an empty array
  // instead of an error.
  EXPECT_EQ(Vec(Lib::GetIntArray(u" 4 ,\t5 ")), (std::vector<int32_t>{4, 5}));
  EXPECT_EQ(Lib::GetIntArray(u"").Length(), 0);
  EXPECT_EQ(Lib::GetByteArray(u"0,255").ToVector(), (std::vector<uint8_t>{0, 255}));
  EXPECT_EQ(Lib::GetSByteArray(u"-128,127").ToVector(), (std::vector<int8_t>{-128, 127}));
  // The separators split from the outside in: # first, then @, then &, then the comma. So the
  // first # piece is 1@2&3,4, its second @ piece 2&3,4, the second & piece of that 3,4, and its
  // last number 4.
  auto four = Lib::GetInt4Array(u"1@2&3,4#5");
  EXPECT_EQ(four[0][1][1][1], 4);
  EXPECT_EQ(four[1][0][0][0], 5);
  EXPECT_EQ(Lib::GetShort2Array(u"7&")[1].Length(), 0) << "empty pieces stay";

  EXPECT_THROW(Lib::GetIntArray(u"1,x"), FormatException);
  // An empty piece between commas is a format error, although an entirely empty text is accepted.
  EXPECT_THROW(Lib::GetIntArray(u"1,,2"), FormatException);
  // A number that parses but does not fit the element type is reported as overflow: a byte ends at
  // 255 and a short at 32767.
  EXPECT_THROW(Lib::GetByteArray(u"256"), OverflowException);
  EXPECT_THROW(Lib::GetShortArray(u"40000"), OverflowException);
}

TEST(LibArrayOps, ShiftSearchRemoveExpandAndCopy) {
  // The length stays the same: shifting up drops the last entry and puts 9 in front, shifting down
  // drops the first and puts 9 at the end.
  EXPECT_EQ(Vec(Lib::ArrayShift(Array<int32_t>{1, 2, 3}, true, 9)), (std::vector<int32_t>{9, 1, 2}));
  EXPECT_EQ(Vec(Lib::ArrayShift(Array<int32_t>{1, 2, 3}, false, 9)), (std::vector<int32_t>{2, 3, 9}));

  Array<int32_t> a{5, 6, 7, 6};
  // The result counts from the start position, not from the beginning of the array: the 6 at index
  // 3, searched from 2, gives 1. A length of -1 means up to the end, whereas 0 searches nothing.
  EXPECT_EQ(Lib::Search(a, 6, 2, -1), 1);
  EXPECT_EQ(Lib::Search(a, 6, 0, 1), -1);
  EXPECT_EQ(Lib::Search(a, 6, 0, 0), -1);
  EXPECT_EQ(Lib::Search(Array<int32_t>(), 6, 0, -1), -1);
  EXPECT_EQ(Lib::Search(a, 6, 3, 10), 0) << "a length past the end stops at the end";
  // Unlike Search above, the result here is a plain index into the array.
  EXPECT_EQ(Lib::SearchLast(a, 6), 3);
  Array<String> texts{u"a", String(), u""};
  // A missing text and an empty one are different keys, so each finds only its own place.
  EXPECT_EQ(Lib::Search(texts, String(), 0, -1), 1);
  EXPECT_EQ(Lib::Search(texts, String(u""), 0, -1), 2);

  // The second argument is an index, so the other 6 stays. The source array keeps its four
  // entries, which the CheckLength calls further down rely on.
  EXPECT_EQ(Vec(Lib::ArrayRemove(a, 1)), (std::vector<int32_t>{5, 7, 6}));
  EXPECT_EQ(Vec(Lib::ArrayExpand(Array<int32_t>{1, 2}, 4, 8)), (std::vector<int32_t>{1, 2, 8, 8}));
  EXPECT_EQ(Vec(Lib::ArrayExpand(Array<int32_t>{1, 2, 3}, 2)), (std::vector<int32_t>{1, 2}));

  Array<Array<int32_t>> rows{Array<int32_t>{1}, Array<int32_t>()};
  auto copy = Lib::ArrayCopy(rows);
  copy[0][0] = 5;
  EXPECT_EQ(rows[0][0], 1) << "rows are copied, not shared";
  EXPECT_TRUE(copy[1].IsNull());
  // The missing second row is passed over while the existing one is filled with 3.
  Lib::ArrayInit(rows, 3);
  EXPECT_EQ(rows[0][0], 3);

  // The average is cut to a whole number, 7 / 3 giving 2, and an empty array gives 0 instead of a
  // division by zero.
  EXPECT_EQ(Lib::Avg(Array<int32_t>{1, 2, 4}), 2);
  EXPECT_EQ(Lib::Avg(Array<int32_t>(0)), 0);
  EXPECT_EQ(Lib::Sum(Array<int64_t>()), 0);
  // The second argument is an index to test, not a length: with four entries, 3 is valid and 4 is
  // not.
  EXPECT_TRUE(Lib::CheckLength(a, 3));
  EXPECT_FALSE(Lib::CheckLength(a, 4));
  EXPECT_FALSE(Lib::CheckLength(Array<int32_t>(), 0));
  EXPECT_TRUE(Lib::CheckLength(rows, 0, 0));
  EXPECT_FALSE(Lib::CheckLength(rows, 0, 1)) << "a missing row has no entries";
}

TEST(LibSorts, SortByKeysBothWays) {
  std::vector<int32_t> keys{3, 1, 2};
  // The sort compares the numbers this function returns, so the order follows the judge's value of
  // each entry. The first argument of Sort set to true puts the highest first.
  Lib::SortJudge<int32_t> judge = [](const int32_t& v) { return static_cast<double>(v); };
  EXPECT_EQ(Lib::Sort(false, keys, judge), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(Lib::Sort(true, keys, judge), (std::vector<int32_t>{3, 2, 1}));
}

TEST(LibSorts, QuickSortMovesRowsAlong) {
  Array<int64_t> buf{5, 3, 9, 3, 1, 7, 99};
  Array<Array<int32_t>> obj(7);
  // Each row holds its own key, so after sorting a row that did not travel with its key shows up
  // as a mismatch. Equal keys have equal rows, so their relative order does not matter.
  for (int32_t i = 0; i < 7; ++i) obj[i] = Array<int32_t>{static_cast<int32_t>(buf[i])};
  Lib::QuickSort(buf, 6, obj);
  EXPECT_EQ(buf.ToVector(), (std::vector<int64_t>{1, 3, 3, 5, 7, 9, 99}));
  for (int32_t i = 0; i < 7; ++i) EXPECT_EQ(obj[i][0], buf[i]) << i;

  Array<int64_t> same{4, 4, 4};
  // The rows may be missing, in which case only the keys are sorted.
  Lib::QuickSort(same, 3, Array<Array<int32_t>>());
  EXPECT_EQ(same.ToVector(), (std::vector<int64_t>{4, 4, 4}));
}

}  // namespace
}  // namespace ardel::RuDoviRediro
