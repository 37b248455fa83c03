// The java::io stream family: the in-memory streams, the adapter and its
// short-circuit, and the big-endian data streams.
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "framework/base/Exceptions.h"
#include "framework/io/stream/DataInputStream.h"
#include "framework/io/stream/DataOutputStream.h"
#include "framework/io/stream/InputStream.h"
#include "framework/io/stream/OutputStream.h"
#include "framework/io/stream/WrappedSystemStream.h"
#include "tests/framework/io/stream/StreamTestSupport.h"

namespace byte_streams_test {

using namespace ardel;
using namespace ardel::java::io;
using ardel::testing::Bytes;
using ardel::testing::Vec;

namespace {

// Runs the streams over short literal byte arrays and checks the bytes that come out, the counts
// returned and the exception raised at each limit. Most input cases start from ten bytes whose
// value equals their index, so a byte read also tells the position it came from. Wrapped streams
// share one position with the stream they wrap, which the adapter tests show by reading from both
// sides in turn. The data stream tests build on the byte-array streams: typed values go through a
// sink, are compared with bytes computed by hand, and are then read back.
ByteArray Ten() { return Bytes({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}); }

// An input stream without a source that delivers 0, 1, 2, ... up to `n` bytes.
class CountingInput : public InputStream {
 public:
  explicit CountingInput(int32_t n) : n_(n) {}
  // next_ stops at n_, so every read after the end answers -1 again.
  int32_t Read() override { return next_ < n_ ? next_++ : -1; }
  using InputStream::Read;

 private:
  int32_t n_;
  int32_t next_ = 0;
};

// An output stream without a sink that records every byte given to Write(int).
class RecordingOutput : public OutputStream {
 public:
  // The cast keeps the low eight bits, so 0x1FF is recorded as 0xFF.
  void Write(int32_t b) override { bytes.push_back(static_cast<uint8_t>(b)); }
  using OutputStream::Write;
  std::vector<uint8_t> bytes;
};

}  // namespace

TEST(MemorySystemStreamTest, GrowsSeeksAndReadsBack) {
  MemorySystemStream s;
  const uint8_t data[] = {1, 2, 3};
  s.Write(data, 3);
  EXPECT_EQ(s.Length(), 3);
  // Seeking past the end is allowed and does not grow the stream by itself; the write at position
  // 5 makes the length 6.
  EXPECT_EQ(s.Seek(5, SeekOrigin::Begin), 5);
  s.WriteByte(9);  // past the end: the gap reads as zeros
  EXPECT_EQ(Vec(s.ToArray()), (std::vector<uint8_t>{1, 2, 3, 0, 0, 9}));
  // Two back from a length of 6 is position 4, the last zero of the gap; the 9 follows at position
  // 5.
  EXPECT_EQ(s.Seek(-2, SeekOrigin::End), 4);
  EXPECT_EQ(s.ReadByte(), 0);
  EXPECT_EQ(s.ReadByte(), 9);
  EXPECT_EQ(s.ReadByte(), -1);
  uint8_t buf[4];
  // At the end a block read answers 0, while ReadByte answers -1.
  EXPECT_EQ(s.Read(buf, 4), 0);
  EXPECT_THROW(s.Seek(-1, SeekOrigin::Begin), IOException);
  s.Close();
  EXPECT_THROW(s.Position(), InvalidOperationException);
}

TEST(MemorySystemStreamTest, OverCallersArrayDoesNotGrow) {
  ByteArray data = Ten();
  // The window covers data[2] to data[4], and its length of 3 is also its limit: the second byte
  // lands in data[3], the third in data[4], and a fourth has no room.
  MemorySystemStream s(data, 2, 3);
  EXPECT_EQ(s.Length(), 3);
  EXPECT_EQ(s.ReadByte(), 2);
  s.WriteByte(0xAA);  // writes the caller's array in place
  EXPECT_EQ(data[3], 0xAA);
  s.WriteByte(0xBB);
  EXPECT_THROW(s.WriteByte(0xCC), NotSupportedException);
  // 8 + 3 = 11 runs past the ten bytes, so the constructor itself refuses the range.
  EXPECT_THROW(MemorySystemStream(data, 8, 3), ArgumentOutOfRangeException);
}

TEST(ByteArrayInputStreamTest, AvailableSkipMarkReset) {
  ByteArrayInputStream in(Ten());
  EXPECT_EQ(in.Available(), 10);
  EXPECT_EQ(in.Skip(4), 4);
  EXPECT_EQ(in.Available(), 6);
  EXPECT_TRUE(in.MarkSupported());
  // The mark is set at position 4. Its argument of 0 does not limit how far one may read before
  // Reset: two bytes are read here and the mark still holds.
  in.Mark(0);
  EXPECT_EQ(in.Read(), 4);
  EXPECT_EQ(in.Read(), 5);
  in.Reset();
  EXPECT_EQ(in.Read(), 4);
  // Position 5 leaves the bytes 5 to 9, so Skip answers the 5 it could pass over and not the 100
  // asked for.
  EXPECT_EQ(in.Skip(100), 5);
  EXPECT_EQ(in.Read(), -1);
  EXPECT_EQ(in.Skip(0), 0);
}

TEST(ByteArrayInputStreamTest, SubrangeReadsInPlaceAndFailsAfterClose) {
  ByteArray data = Ten();
  ByteArrayInputStream in(data, 3, 4);
  // Positions count from the start of the subrange, not from the start of the array.
  EXPECT_EQ(in.Position(), 0);
  data[3] = 0x77;  // the array is not copied
  EXPECT_EQ(in.Read(), 0x77);
  ByteArray buf(8);
  // The range holds data[3] to data[6]. One byte is gone, so a request for 8 yields the three
  // bytes 4, 5 and 6.
  EXPECT_EQ(in.Read(buf, 0, 8), 3);
  EXPECT_EQ(buf[2], 6);
  EXPECT_EQ(in.Read(buf, 0, 8), -1);
  // 4 + 5 = 9 exceeds the buffer's 8. The range is checked even at the end of the stream, where a
  // valid request would answer -1.
  EXPECT_THROW(in.Read(buf, 4, 5), ArgumentOutOfRangeException);
  in.Close();
  EXPECT_THROW(in.Read(), InvalidOperationException);
}

TEST(InputStreamTest, BlockReadOfNothingOverAPlatformStreamAnswersMinusOne) {
  std::unique_ptr<InputStream> in = InputStream::Wrap(std::make_unique<MemorySystemStream>(Ten(), 0, 10));
  ByteArray buf(4);
  // A platform stream reports its end as a count of 0, which the java side reports as -1; a
  // request for no bytes comes out the same way. Without a platform source the answer is 0, as the
  // CountingInput case shows.
  EXPECT_EQ(in->Read(buf, 0, 0), -1);
  EXPECT_EQ(in->Read(buf, 0, 4), 4);
  EXPECT_EQ(in->Available(), 0);  // the base knows no count
}

TEST(InputStreamTest, WithoutSource) {
  InputStream bare;
  EXPECT_THROW(bare.Read(), NotImplementedException);
  EXPECT_THROW(bare.Reset(), IOException);
  EXPECT_THROW(bare.Position(), NotSupportedException);
  EXPECT_FALSE(bare.MarkSupported());
  EXPECT_FALSE(bare.CanSeek());
  EXPECT_EQ(bare.KnownRemaining(), -1);

  CountingInput counting(3);
  ByteArray buf(5);
  EXPECT_EQ(counting.Read(buf, 0, 0), 0);
  EXPECT_EQ(counting.Read(buf, 0, 2), 2);
  // The last byte is still consumed and stored in buf[0] before the end is met, so -1 does not
  // mean that the buffer is untouched.
  EXPECT_EQ(counting.Read(buf, 0, 2), -1);  // one byte was left: the end wins
  EXPECT_EQ(buf[0], 2);
}

TEST(InputStreamTest, VersionStack) {
  ByteArrayInputStream in(Ten());
  EXPECT_EQ(in.Version(), 0);
  in.PushVersion(3);
  in.PushVersion(7);
  EXPECT_EQ(in.Version(), 7);
  in.PopVersion();
  EXPECT_EQ(in.Version(), 3);
  in.PopVersion();
  EXPECT_EQ(in.Version(), 0);
  // Popping an empty stack does nothing, and the version stays at its default of 0.
  in.PopVersion();
  EXPECT_EQ(in.Version(), 0);
}

TEST(OutputStreamTest, WithoutSinkEveryByteGoesThroughWriteInt) {
  OutputStream bare;
  EXPECT_THROW(bare.Write(1), NotImplementedException);
  RecordingOutput out;
  // Offset 1 and count 2 pick the bytes 2 and 3. The block write reaches the recorder through
  // Write(int), one byte at a time.
  out.Write(Bytes({1, 2, 3}), 1, 2);
  out.Write(0x1FF);
  EXPECT_EQ(out.bytes, (std::vector<uint8_t>{2, 3, 0xFF}));
  EXPECT_THROW(out.Write(Bytes({1}), 0, 2), ArgumentOutOfRangeException);
}

TEST(ByteArrayOutputStreamTest, BytesStayAfterCloseAndReset) {
  ByteArrayOutputStream os(4);
  os.Write(Bytes({0xE3, 0x81, 0x82}));
  os.Write('!');
  os.Close();
  os.Dispose();
  EXPECT_EQ(os.Size(), 4);
  EXPECT_EQ(Vec(os.ToByteArray()), (std::vector<uint8_t>{0xE3, 0x81, 0x82, '!'}));
  // The text is decoded as UTF-8: the three bytes E3 81 82 form one character and '!' the second.
  EXPECT_EQ(os.ToString(), String(u"あ!"));
  os.Reset();
  EXPECT_EQ(os.Size(), 0);
  // Reset empties the stream, and writing goes on even though it was closed before.
  os.Write(5);
  EXPECT_EQ(Vec(os.ToByteArray()), (std::vector<uint8_t>{5}));
}

TEST(ByteArrayOutputStreamTest, TakenBytesKeepTheBufferOnlyWhenNearlyFullAndLeaveTheStreamEmpty) {
  struct Case {
    // With a room of 16, 15 written bytes keep the buffer and 8 do not. With nothing written the
    // array is never the stream's buffer.
    int32_t room, written;
    bool kept;  // the array is the stream's own buffer
  };
  // clang-format off
  const Case cases[] = {
      {8, 8, true}, {16, 15, true}, {9, 8, true}, {16, 8, false}, {0, 0, false}, {0, 300, false}, {8, 0, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    ByteArrayOutputStream os(c.room);
    for (int32_t i = 0; i < c.written; ++i) os.Write(i);
    uint8_t* first = nullptr;
    uint8_t* last = nullptr;
    ASSERT_TRUE(os.Direct()->RoomAfterEnd(0, first, last));
    // RoomAfterEnd sets first to the place of the next byte, so stepping back by the written count
    // finds the start of the buffer. This must happen before TakeByteArray, which leaves the
    // stream empty.
    const uint8_t* start = first - c.written;
    const ByteArray taken = os.TakeByteArray();
    std::vector<uint8_t> expected;
    // Values wrap at 256, so in the case of 300 bytes the one at index 256 is 0 again.
    for (int32_t i = 0; i < c.written; ++i) expected.push_back(static_cast<uint8_t>(i));
    EXPECT_EQ(Vec(taken), expected) << c.room << " " << c.written;
    EXPECT_EQ(taken.data() == start, c.kept) << c.room << " " << c.written;
    EXPECT_EQ(os.Size(), 0);
    // Had the stream gone on using a buffer it gave away, this write would turn the first taken
    // byte from 0 into 7.
    os.Write(7);  // the taken bytes stay as they were
    EXPECT_EQ(Vec(os.ToByteArray()), (std::vector<uint8_t>{7}));
    EXPECT_EQ(Vec(taken), expected);
  }
}

TEST(WrappedSystemStreamTest, StreamInAdapterInStreamBehavesLikeTheInnerOne) {
  ByteArrayInputStream inner(Ten());
  std::unique_ptr<InputStream> outer = InputStream::Wrap(inner.GetWrappedStream());
  // A plain platform stream would answer 0 here; the count of 10 shows that the call reaches the
  // inner stream.
  EXPECT_EQ(outer->Available(), 10);  // through the short-circuit
  EXPECT_EQ(outer->Skip(3), 3);
  outer->Mark(0);
  EXPECT_EQ(outer->Read(), 3);
  outer->Reset();
  // Reset through the outer stream moved the inner one back to 3. This read takes that byte, which
  // leaves 10 - 4 = 6 for KnownRemaining.
  EXPECT_EQ(inner.Read(), 3);
  EXPECT_TRUE(outer->MarkSupported());
  EXPECT_EQ(outer->KnownRemaining(), 6);
  outer->Close();
  EXPECT_THROW(inner.Read(), InvalidOperationException);  // closing the adapter closes the member
}

TEST(WrappedSystemStreamTest, PlatformSideOfAnAdapter) {
  ByteArrayInputStream inner(Ten());
  std::unique_ptr<WrappedSystemStream> adapter = inner.GetWrappedStream();
  EXPECT_TRUE(adapter->CanRead());
  EXPECT_FALSE(adapter->CanWrite());
  EXPECT_TRUE(adapter->CanSeek());
  EXPECT_THROW(adapter->Length(), NotSupportedException);
  EXPECT_THROW(adapter->SetLength(3), NotSupportedException);
  EXPECT_THROW(adapter->Seek(0, SeekOrigin::End), NotSupportedException);
  uint8_t buf[16];
  EXPECT_EQ(adapter->Read(buf, 4), 4);
  EXPECT_EQ(adapter->Position(), 4);  // the inner stream can seek: its position
  // Two on from position 4 is 6. The byte read there is 6, and 7, 8 and 9 are left for the block
  // read.
  EXPECT_EQ(adapter->Seek(2, SeekOrigin::Current), 6);
  EXPECT_EQ(adapter->ReadByte(), 6);
  EXPECT_EQ(adapter->Read(buf, 16), 3);
  EXPECT_EQ(adapter->Read(buf, 16), 0);  // the platform's end
  EXPECT_EQ(adapter->ReadByte(), -1);

  // Over a stream that cannot seek, the position is the count of bytes moved.
  std::unique_ptr<InputStream> forward = ardel::testing::ForwardOnly({1, 2, 3, 4});
  std::unique_ptr<WrappedSystemStream> counted = forward->GetWrappedStream();
  EXPECT_EQ(counted->Read(buf, 3), 3);
  EXPECT_EQ(counted->Position(), 3);
  counted->SetPosition(3);  // the current count: nothing to do
  EXPECT_THROW(counted->SetPosition(1), NotSupportedException);

  ByteArrayOutputStream sink;
  std::unique_ptr<WrappedSystemStream> writer = sink.GetWrappedStream();
  const uint8_t data[] = {7, 8};
  writer->Write(data, 2);
  writer->WriteByte(9);
  // Block and single-byte writes both count towards the position: 2 + 1 = 3.
  EXPECT_EQ(writer->Position(), 3);
  EXPECT_EQ(Vec(sink.ToByteArray()), (std::vector<uint8_t>{7, 8, 9}));
  EXPECT_THROW(writer->ReadByte(), NotSupportedException);
}

TEST(DataInputStreamTest, KnownValues) {
  // In order: one boolean byte, 0 0 1 2 as a big-endian 258, 2 1 0 0 as a little-endian 258, FF FE
  // as -2, then four bytes for the reads after Available.
  ByteArrayInputStream in(Bytes({2, 0, 0, 1, 2, 2, 1, 0, 0, 0xFF, 0xFE, 0x80, 0x00, 0x41, 0xFF}));
  DataInputStream d(in);
  EXPECT_TRUE(d.ReadBoolean());  // any byte but 0
  EXPECT_EQ(d.ReadInt(), 258);
  EXPECT_EQ(d.ReadIntLE(), 258);
  EXPECT_EQ(d.ReadShort(), -2);
  EXPECT_EQ(d.Available(), 4);  // the underlying stream's count
  EXPECT_EQ(d.ReadUnsignedShort(), 0x8000);
  EXPECT_EQ(d.Read(), 0x41);  // single-byte reads mix with the typed ones
  // This -1 is the signed value of the byte 0xFF, not an end mark; the typed reads report the end
  // by throwing.
  EXPECT_EQ(d.ReadByte(), -1);
  EXPECT_THROW(d.ReadByte(), EOFException);
}

TEST(DataInputStreamTest, TruncatedDataFailsInsteadOfReadingZeros) {
  struct Case {
    const char* name;
    std::function<void(DataInputStream&)> read;
    // Each entry ends before its value is complete: the float has 3 of 4 bytes, the UTF text 3 of
    // the 4 its count announces, and "UTF count" only half of the count itself.
    std::vector<uint8_t> bytes;
  };
  // clang-format off
  const Case cases[] = {
      {"float", [](DataInputStream& d) { d.ReadFloat(); }, {0x3F, 0x80, 0}},
      {"double", [](DataInputStream& d) { d.ReadDouble(); }, {0x3F, 0xF0, 0, 0, 0, 0, 0}},
      {"long", [](DataInputStream& d) { d.ReadLong(); }, {1, 2, 3}},
      {"UTF", [](DataInputStream& d) { d.ReadUTF(); }, {0, 4, 'a', 'b', 'c'}},
      {"UTF count", [](DataInputStream& d) { d.ReadUTF(); }, {0}},
      {"fully", [](DataInputStream& d) { d.ReadFully(ByteArray(4)); }, {1, 2, 3}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Delivered one byte per block read, as slow sources do.
    std::unique_ptr<InputStream> source = ardel::testing::ForwardOnly(c.bytes, 1);
    DataInputStream d(*source);
    EXPECT_THROW(c.read(d), EOFException);
  }
}

TEST(DataInputStreamTest, ReadFullyAndUtfAcrossSmallBlocks) {
  // The count 0 3 covers the three bytes of one character, and 9, 8, 7 remain for ReadFully. With
  // one byte delivered per block, both methods have to keep reading until their count is met.
  std::unique_ptr<InputStream> source = ardel::testing::ForwardOnly({0, 3, 0xE3, 0x81, 0x82, 9, 8, 7}, 1);
  DataInputStream d(*source);
  EXPECT_EQ(d.ReadUTF(), String(u"あ"));
  ByteArray buf(5);
  d.ReadFully(buf, 1, 3);
  EXPECT_EQ(Vec(buf), (std::vector<uint8_t>{0, 9, 8, 7, 0}));
}

TEST(DataOutputStreamTest, AgreesWithJavaBigEndianForRandomValues) {
  // The fixed seed gives the same 500 values in every run, so a failure can be repeated.
  std::mt19937_64 random(20240607);
  for (int i = 0; i < 500; ++i) {
    const uint64_t bits = random();
    const auto i32 = static_cast<int32_t>(bits);
    const auto i64 = static_cast<int64_t>(bits);
    // Going through int16_t extends the sign, which makes the value equal to what ReadShort
    // returns later.
    const auto i16 = static_cast<int32_t>(static_cast<int16_t>(bits));
    const float f = std::bit_cast<float>(static_cast<uint32_t>(bits >> 7));
    const double g = std::bit_cast<double>(bits * 31);
    ByteArrayOutputStream sink;
    DataOutputStream d(sink);
    d.WriteInt(i32);
    d.WriteLong(i64);
    d.WriteShort(i16);
    d.WriteFloat(f);
    d.WriteDouble(g);
    // Java's DataOutputStream: the value shifted right by 8·k, most significant first.
    std::vector<uint8_t> expected;
    // For 258 and a width of 4 the shifts by 24, 16, 8 and 0 give 0, 0, 1, 2.
    auto put = [&expected](uint64_t v, int width) {
      for (int k = width - 1; k >= 0; --k) expected.push_back(static_cast<uint8_t>(v >> (8 * k)));
    };
    put(static_cast<uint32_t>(i32), 4);
    put(static_cast<uint64_t>(i64), 8);
    put(static_cast<uint16_t>(i16), 2);
    uint32_t fb;
    std::memcpy(&fb, &f, 4);
    put(fb, 4);
    uint64_t gb;
    std::memcpy(&gb, &g, 8);
    put(gb, 8);
    ASSERT_EQ(Vec(sink.ToByteArray()), expected) << "value " << bits;

    ByteArrayInputStream in(sink.ToByteArray());
    DataInputStream back(in);
    EXPECT_EQ(back.ReadInt(), i32);
    EXPECT_EQ(back.ReadLong(), i64);
    EXPECT_EQ(back.ReadShort(), i16);
    // Random bits can form a NaN, which is unequal even to itself, so the bit patterns are
    // compared and not the numbers.
    EXPECT_EQ(std::bit_cast<uint32_t>(back.ReadFloat()), fb);
    EXPECT_EQ(std::bit_cast<uint64_t>(back.ReadDouble()), gb);
  }
}

TEST(DataOutputStreamTest, WriteUtfRefusesMoreThan65535Bytes) {
  ByteArrayOutputStream sink;
  DataOutputStream d(sink);
  // 65535 is the largest count that the two leading bytes can hold.
  d.WriteUTF(String(std::u16string(65535, u'a')));
  EXPECT_EQ(sink.Size(), 2 + 65535);
  sink.Reset();
  // 21846 × 3 UTF-8 bytes = 65538: no count fits, nothing is written.
  EXPECT_THROW(d.WriteUTF(String(std::u16string(21846, u'あ'))), IOException);
  EXPECT_EQ(sink.Size(), 0);
  // A null string fails before its count is written, so the sink stays empty.
  EXPECT_THROW(d.WriteUTF(String()), NullReferenceException);
  EXPECT_EQ(sink.Size(), 0);

  d.WriteUTF(u"é!");
  d.WriteBoolean(true);
  d.WriteByte(0x1FE);
  d.WriteChar(u'あ');
  // The UTF count is 3 because é takes two bytes. WriteByte keeps only the low byte of 0x1FE, and
  // WriteChar puts out the 16-bit unit 0x3042, not UTF-8.
  EXPECT_EQ(Vec(sink.ToByteArray()), (std::vector<uint8_t>{0, 3, 0xC3, 0xA9, '!', 1, 0xFE, 0x30, 0x42}));
}

}  // namespace byte_streams_test
