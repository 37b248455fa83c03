// Runs of numbers turned to big-endian bytes and back, at every length
// around the block size and from unaligned places.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "framework/base/ByteOrder.h"

namespace ardel {
namespace {

TEST(ByteOrderTest, EachNumberIsStoredMostSignificantByteFirstAndReadBack) {
  for (const int width : {4, 8}) {
    for (std::size_t n = 0; n <= 37; ++n) {
      // The offset moves only the source, by 0 to 2 bytes; the target always starts at byte 1.
      for (std::size_t offset = 0; offset < 3; ++offset) {
        std::vector<uint8_t> numbers(n * width + offset);
        // Since 37 is odd, the pattern repeats only after 256 bytes, so a number taken from a
        // neighbouring place is noticed.
        for (std::size_t i = 0; i < numbers.size(); ++i) numbers[i] = static_cast<uint8_t>(i * 37 + 11);
        std::vector<uint8_t> big(n * width + offset + 1, 0xEE);
        CopyBigEndian(numbers.data() + offset, big.data() + 1, n, width);
        for (std::size_t k = 0; k < n; ++k) {
          uint64_t value = 0;
          std::memcpy(&value, numbers.data() + offset + k * width, static_cast<std::size_t>(width));
          for (int b = 0; b < width; ++b) {
            // On a little-endian machine the copied bytes fill the low end of value, so byte 0 of
            // a 4-byte number is value >> 24 and byte 3 is value >> 0.
            const auto expected = static_cast<uint8_t>(value >> (8 * (width - 1 - b)));
            ASSERT_EQ(big[1 + k * width + b], expected) << width << " " << n << " " << k << " " << b;
          }
        }
        EXPECT_EQ(big[0], 0xEE);  // nothing before the run
        std::vector<uint8_t> back(n * width);
        // Reversing the bytes twice restores them, so the same call also reads big-endian data
        // back.
        CopyBigEndian(big.data() + 1, back.data(), n, width);
        EXPECT_TRUE(std::equal(back.begin(), back.end(), numbers.begin() + static_cast<std::ptrdiff_t>(offset)));
      }
    }
  }
}

}  // namespace
}  // namespace ardel
