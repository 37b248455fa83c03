/*
 * Pins down BitUtil's mask tests, the setting and clearing of bits, and the joining and splitting
 * of halves from 8 to 64 bits, signs included. Split hands out an array that it uses again, so the
 * later tests keep a result across further splits to see when it changes.
 */
#include "framework/base/BitUtil.h"

#include <gtest/gtest.h>

#include <thread>

using ardel::stage::util::BitUtil;

TEST(BitUtilTest, MaskTests) {
  EXPECT_TRUE(BitUtil::Check(0b0110, 0b0011));
  EXPECT_FALSE(BitUtil::Check(0b0100, 0b0011));
  // An empty mask shares no bit with anything, so Check is false for it, whereas CheckAll finds no
  // bit missing and is true.
  EXPECT_FALSE(BitUtil::Check(0b0110, 0));
  EXPECT_TRUE(BitUtil::Check(int64_t{1} << 40, int64_t{1} << 40));
  EXPECT_FALSE(BitUtil::CheckAll(0b0110, 0b0011));
  EXPECT_TRUE(BitUtil::CheckAll(0b0111, 0b0011));
  for (int32_t v : {0, -1, 12345}) EXPECT_TRUE(BitUtil::CheckAll(v, 0));  // empty mask
  EXPECT_TRUE(BitUtil::CheckAll(int64_t{0}, int64_t{0}));
}

TEST(BitUtilTest, OnAndOffKeepTheirWidths) {
  EXPECT_EQ(BitUtil::On(uint8_t{0x80}, uint8_t{0x01}), 0x81);  // int 0..255
  // The bits are 0x80 | 0x01 = 0x81, which reads as -127 in a signed byte and as 129 in the
  // unsigned form above.
  EXPECT_EQ(BitUtil::On(int8_t{-128}, int8_t{1}), -127);       // sign-extended
  EXPECT_EQ(BitUtil::On(int8_t{0x40}, int8_t{0x3F}), 127);
  EXPECT_EQ(BitUtil::On(int16_t{0x4000}, int16_t{-32768}), int16_t{-16384});
  EXPECT_EQ(BitUtil::On(1, 6), 7);
  EXPECT_EQ(BitUtil::On(int64_t{1}, int64_t{1} << 62), (int64_t{1} << 62) + 1);
  EXPECT_EQ(BitUtil::Off(uint8_t{0xFF}, uint8_t{0x0F}), uint8_t{0xF0});
  EXPECT_EQ(BitUtil::Off(int8_t{-1}, int8_t{1}), int8_t{-2});
  EXPECT_EQ(BitUtil::Off(int16_t{-1}, int16_t{-32768}), int16_t{32767});
  EXPECT_EQ(BitUtil::Off(7, 2), 5);
  // The mask is -2, every bit but the lowest, so only that bit survives.
  EXPECT_EQ(BitUtil::Off(int64_t{-1}, int64_t{-1} << 1), 1);
}

TEST(BitUtilTest, JoinAndSplitHalves) {
  EXPECT_EQ(BitUtil::Join(uint8_t{0x80}, uint8_t{0x01}), -32767);
  EXPECT_EQ(BitUtil::Join(int8_t{-128}, int8_t{1}), -32767);
  EXPECT_EQ(BitUtil::Join(int8_t{1}, int8_t{-1}), 0x01FF);  // the low byte is taken unsigned
  EXPECT_EQ(BitUtil::Join(int16_t{-1}, int16_t{-2}), -2);
  EXPECT_EQ(BitUtil::Join(int16_t{1}, int16_t{-1}), 0x1FFFF);
  // The high half counts 2^32 each: -1 x 4294967296 + 5 = -4294967291.
  EXPECT_EQ(BitUtil::Join(int32_t{-1}, int32_t{5}), int64_t{-4294967291});
  EXPECT_EQ(BitUtil::Join(int32_t{1}, int32_t{-1}), int64_t{0x1FFFFFFFF});

  auto b = BitUtil::Split(int16_t{-2});
  // -2 is 0xFFFE, so the high byte 0xFF reads as -1 and the low byte 0xFE as -2.
  EXPECT_EQ(b[0], -1);
  EXPECT_EQ(b[1], -2);
  auto s = BitUtil::Split(int32_t{0x1234ABCD});
  EXPECT_EQ(s[0], 0x1234);
  EXPECT_EQ(s[1], static_cast<int16_t>(0xABCD));
  auto i = BitUtil::Split(int64_t{-4294967291});
  EXPECT_EQ(i[0], -1);
  EXPECT_EQ(i[1], 5);
  EXPECT_EQ(BitUtil::Join(i[0], i[1]), int64_t{-4294967291});

  // One array per form: the next split of the same form overwrites it.
  auto again = BitUtil::Split(int16_t{0x0102});
  EXPECT_TRUE(again.SameAs(b));
  EXPECT_EQ(b[0], 1);
  EXPECT_EQ(b[1], 2);
  EXPECT_TRUE(BitUtil::Split(int16_t{0}).SameAs(BitUtil::split_tmpB));
  EXPECT_EQ(BitUtil::EncodeInt({1, 2, 3}), 0);
  EXPECT_EQ(BitUtil::EncodeInt(ardel::Array<int32_t>()), 0);
}

TEST(BitUtilTest, SplitsOnOtherThreadsLeaveThisThreadsHalves) {
  auto mine = BitUtil::Split(int32_t{0x00010002});
  std::thread other([] {
    for (int32_t v = 0; v < 100000; ++v) BitUtil::Split(v);
  });
  // Joining first makes sure that all the other thread's splits have happened before this thread's
  // halves are read.
  other.join();
  EXPECT_EQ(mine[0], 1);
  EXPECT_EQ(mine[1], 2);
}
