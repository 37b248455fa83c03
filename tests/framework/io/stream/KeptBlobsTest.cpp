// The blobs written into kept buffers: the bytes a plain stream writes, no
// allocation once their room is readied, a failed write leaving the blob as
// it was, and a copy of a blob kept elsewhere never written over.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "framework/io/stream/KeptBlobs.h"
#include "framework/io/stream/OutputStream.h"
#include "tests/support/CountedNew.h"

using namespace ardel;
using ardel::java::io::ByteArrayOutputStream;
using ardel::java::io::KeptBlobs;
using ardel::java::io::OutputStream;

namespace {

// `n` bytes counting up from `seed`, by turns one by one and in blocks of
// up to 16 (from the stack: the writing itself allocates nothing).
void WriteBlob(OutputStream& os, int32_t n, int32_t seed) {
  uint8_t block[16];
  int32_t i = 0;
  while (i < n) {
    os.Write(static_cast<int32_t>((seed + i++) & 0xff));
    int32_t k = 0;
    while (k < 16 && i < n) block[k++] = static_cast<uint8_t>((seed + i++) & 0xff);
    if (k > 0) os.WriteBlock(block, k);
  }
}

ByteArray PlainBlob(int32_t n, int32_t seed) {
  ByteArrayOutputStream os;
  WriteBlob(os, n, seed);
  return os.ToByteArray();
}

std::vector<uint8_t> Bytes(const ByteArray& a) { return a.ToVector(); }

}  // namespace

TEST(KeptBlobsTest, BlobsAreThePlainStreamsBytesAndReadiedOnesAllocateNothing) {
  struct Case {
    const char* name;
    int32_t readied;  // the room readied for the slot; -1: none
    std::vector<int32_t> lengths;
    bool allocates;  // whether the packs after the first two may allocate
  };
  const Case cases[] = {
      {"readied for the blobs", 1000, {1000, 998, 1000, 12, 0, 1000}, false},
      {"readied a little short", 950, {1000, 1001, 1000, 990}, false},
      {"none readied: the first blobs make the room", -1, {300, 300, 290, 300}, false},
      {"growing past the room", 100, {100, 400, 1600, 6400}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KeptBlobs kept;
    if (c.readied >= 0) kept.Ready(3, c.readied);
    ByteArray blob;
    for (size_t i = 0; i < c.lengths.size(); ++i) {
      const int32_t n = c.lengths[i], seed = static_cast<int32_t>(i) * 7;
      const uint64_t before = ardel::testing::NewCount();
      kept.Pack(3, blob, [&](OutputStream& os) { WriteBlob(os, n, seed); });
      const uint64_t made = ardel::testing::NewCount() - before;
      ASSERT_FALSE(blob.IsNull());
      EXPECT_EQ(Bytes(blob), Bytes(PlainBlob(n, seed))) << "blob " << i;
      const bool readied = c.readied >= 0 ? c.readied + c.readied / 8 >= n : i >= 2;
      if (ardel::testing::NewCounted() && readied && !c.allocates) {
        EXPECT_EQ(made, 0u) << "blob " << i;
      }
    }
  }
}

TEST(KeptBlobsTest, AFailedWriteLeavesTheBlobAsItWas) {
  KeptBlobs kept;
  kept.Ready(0, 64);
  ByteArray blob;
  kept.Pack(0, blob, [](OutputStream& os) { WriteBlob(os, 40, 1); });
  const ByteArray first = blob;
  for (int32_t round = 0; round < 3; ++round) {
    EXPECT_THROW(kept.Pack(0, blob,
                           [](OutputStream& os) {
                             WriteBlob(os, 50, 9);
                             throw std::runtime_error("part-way");
                           }),
                 std::runtime_error);
    EXPECT_TRUE(blob.SameAs(first));
    EXPECT_EQ(Bytes(blob), Bytes(PlainBlob(40, 1)));
  }
  kept.Pack(0, blob, [](OutputStream& os) { WriteBlob(os, 30, 2); });
  EXPECT_EQ(Bytes(blob), Bytes(PlainBlob(30, 2)));
}

TEST(KeptBlobsTest, ACopyOfABlobKeptElsewhereIsNeverWrittenOver) {
  KeptBlobs kept;
  kept.Ready(1, 200);
  ByteArray blob;
  std::vector<ByteArray> copies;
  std::vector<std::vector<uint8_t>> expected;
  for (int32_t i = 0; i < 8; ++i) {
    kept.Pack(1, blob, [&](OutputStream& os) { WriteBlob(os, 150, i * 13); });
    // Every other blob is kept by someone else (a record being checked, a
    // copy of the save put back after a failed load).
    if (i % 2 == 0) {
      copies.push_back(blob);
      expected.push_back(Bytes(blob));
    }
  }
  for (size_t k = 0; k < copies.size(); ++k) EXPECT_EQ(Bytes(copies[k]), expected[k]) << "copy " << k;
}
