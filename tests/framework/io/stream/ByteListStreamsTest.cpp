// The chunked byte list and the bit streams of ardel::stage::io.
#include <gtest/gtest.h>

#include <vector>

#include "framework/base/Exceptions.h"
#include "framework/io/stream/BitArrayStream.h"
#include "framework/io/stream/ByteListOutputStream.h"
#include "tests/framework/io/stream/StreamTestSupport.h"

using namespace ardel;
using namespace ardel::stage::io;
using ardel::testing::Bytes;
using ardel::testing::Vec;

// Writes known bytes and bits and reads them back, checking the inner position as well as the
// contents. ByteListOutputStream fills chunks of 256 bytes, and ToByteArray treats them as one
// run, so 300 writes end in chunk 1 at index 44 and a range may cross the border. Both bit streams
// put the first bit in the lowest place of a byte: the bits 1, 0, 1 are 0x05.
TEST(ByteListOutputStreamTest, ThreeHundredSingleWrites) {
  ByteListOutputStream s;
  for (int i = 0; i < 300; ++i) s.Write(i);
  EXPECT_EQ(s.List().Length(), 2);
  EXPECT_EQ(s.CurrentChunk(), 1);
  EXPECT_EQ(s.ChunkIndex(), 44);
  EXPECT_EQ(s.Size(), 300);
  EXPECT_EQ(Vec(s.ToByteArray(250, 10)), (std::vector<uint8_t>{250, 251, 252, 253, 254, 255, 0, 1, 2, 3}));
  ByteArray all = s.ToByteArray();
  ASSERT_EQ(all.Length(), 300);
  for (int i = 0; i < 300; ++i) ASSERT_EQ(all[i], static_cast<uint8_t>(i));
}

TEST(ByteListOutputStreamTest, BlockWritesCrossChunksWithoutMovingThem) {
  ByteListOutputStream s(300);  // two chunks ready
  EXPECT_EQ(s.List().Length(), 2);
  const ByteArray first = s.List()[0];
  std::vector<uint8_t> data(700);
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 7);
  s.Write(Bytes(data), 0, 200);
  // Starts at position 200, so it fills the 56 bytes left in chunk 0, all 256 of chunk 1 and 188
  // of a third chunk.
  s.Write(Bytes(data), 200, 500);
  s.Write(Bytes(data), 0, 0);
  EXPECT_EQ(s.Size(), 700);
  EXPECT_EQ(s.List().Length(), 3);
  EXPECT_TRUE(s.List()[0].SameAs(first));  // chunks are kept, only the list grows
  EXPECT_EQ(Vec(s.ToByteArray()), data);
  EXPECT_THROW(ByteListOutputStream(0), ArgumentOutOfRangeException);
}

TEST(ByteListOutputStreamTest, RangeCopiesChunkSpace) {
  ByteListOutputStream s;
  for (int i = 0; i < 600; ++i) s.Write(1);
  // Reset goes back to one chunk and size 0 but does not clear that chunk.
  s.Reset();
  EXPECT_EQ(s.List().Length(), 1);
  EXPECT_EQ(s.Size(), 0);
  s.Write(9);
  // Past the written byte the first chunk still holds its old bytes; the
  // copy stops where the chunks end.
  ByteArray dst = Bytes({7, 7, 7, 7});
  // Positions 254 and 255 still hold 1 from before the Reset; 256 and 257 lie past the only chunk,
  // so the last two sevens stay.
  EXPECT_TRUE(s.ToByteArray(254, 4, dst).SameAs(dst));
  EXPECT_EQ(Vec(dst), (std::vector<uint8_t>{1, 1, 7, 7}));
  EXPECT_EQ(Vec(s.ToByteArray(0, 2)), (std::vector<uint8_t>{9, 1}));
  EXPECT_THROW(s.ToByteArray(-1, 2), ArgumentOutOfRangeException);
  EXPECT_THROW(s.ToByteArray(0, 4, ByteArray(2)), IndexOutOfRangeException);
  s.Close();
  EXPECT_THROW(s.Write(1), NullReferenceException);
}

TEST(BitArrayInputStreamTest, LeastSignificantBitFirst) {
  BitArrayInputStream in(Bytes({0x05}));
  std::vector<int> bits;
  for (int i = 0; i < 9; ++i) bits.push_back(in.Read());
  EXPECT_EQ(bits, (std::vector<int>{1, 0, 1, 0, 0, 0, 0, 0, -1}));

  BitArrayInputStream from(Bytes({0xFF, 0x80}), 1);
  // The 1 above is an offset in bytes: reading starts at 0x80, whose seven low bits are zero.
  EXPECT_EQ(from.Skip(7), 7);
  EXPECT_EQ(from.Read(), 1);
  EXPECT_EQ(from.Skip(5), 0);
  from.Close();
  EXPECT_THROW(from.Read(), NullReferenceException);
}

TEST(BitArrayOutputStreamTest, PendingBitsBecomeOneByte) {
  BitArrayOutputStream out;
  out.Write(1);
  out.Write(0);
  out.Write(1);
  EXPECT_EQ(out.Size(), 0);
  // Asking for the array closes the pending bits off as a full byte, so the next bit starts a new
  // one.
  EXPECT_EQ(Vec(out.ToByteArray()), (std::vector<uint8_t>{0x05}));
  EXPECT_EQ(Vec(out.ToByteArray()), (std::vector<uint8_t>{0x05}));  // nothing pending: nothing added
  for (int i = 0; i < 8; ++i) out.Write(i == 7 ? 3 : 0);            // only the lowest bit counts
  EXPECT_EQ(out.Size(), 2);
  // Only 11 bits were written, but the padded first byte counts as 8.
  EXPECT_EQ(out.BitCount(), 16);
  EXPECT_EQ(Vec(out.ToByteArray()), (std::vector<uint8_t>{0x05, 0x80}));
  EXPECT_EQ(Vec(out.ToByteArray(1, 1)), (std::vector<uint8_t>{0x80}));
  out.Write(1);
  out.Reset();
  EXPECT_EQ(out.BitCount(), 1);  // the pending bit stays
  EXPECT_EQ(Vec(out.ToByteArray()), (std::vector<uint8_t>{0x01}));
}
