// Block-optimised pictures: the tables built from option files, the lookups,
// the placing of parts, and the refusal of damaged files.
#include "framework/graphics/BlockPicture.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

#include "framework/base/Exceptions.h"
#include "framework/graphics/Image.h"

using namespace ardel;
using namespace ardel::stage::ui;

namespace {

using Part = std::array<int32_t, 7>;

// Builds an option file byte by byte. The numbers of a part take two bytes, high byte first: 300
// becomes 0x01 0x2C and -1 becomes 0xFF 0xFF, since U8 keeps the low eight bits.
class OptBytes {
 public:
  OptBytes& U8(int32_t v) {
    b_.push_back(static_cast<uint8_t>(v));
    return *this;
  }
  OptBytes& Parts(std::initializer_list<Part> parts) {
    U8(static_cast<int32_t>(parts.size()));
    for (const Part& p : parts) {
      for (int32_t v : p) U8(v >> 8).U8(v);
    }
    return *this;
  }
  ByteArray Bytes() const {
    ByteArray out(static_cast<int32_t>(b_.size()));
    for (std::size_t i = 0; i < b_.size(); ++i) out[static_cast<int32_t>(i)] = b_[i];
    return out;
  }

 private:
  std::vector<uint8_t> b_;
};

std::vector<int32_t> PartAt(const int32_t* p) { return p ? std::vector<int32_t>(p, p + 7) : std::vector<int32_t>{}; }

TEST(BlockPictureTest, BlockFormTablesAndCompactAccess) {
  Image picture;
  // The header is block width, block height, blocks across and blocks down; then come the parts of
  // each block, led by their count.
  picture.LoadOptimize(OptBytes()
                           .U8(64)
                           .U8(64)
                           .U8(2)
                           .U8(1)
                           .Parts({{-1, 0, 0, 0, 0, 64, 64}})
                           .Parts({{0, 0, 0, 64, 0, 32, 64}, {1, 32, 0, 0, 0, 32, 64}})
                           .Bytes(),
                       nullptr);
  ASSERT_TRUE(picture.HasOptimize());
  const BlockPicture& t = *picture.GetOptimize();
  EXPECT_EQ(t.Pass(), 2);
  EXPECT_EQ(t.BytePartCount(), 3);
  EXPECT_EQ(t.ShortPartCount(), 0);
  // The table has Pass() entries per block, here 2, the largest part count. Block 0 has part 0 and
  // an unused entry 0xFF; block 1 has parts 1 and 2. Block 1, part 1 is entry 1 * 2 + 1 = 3, which
  // names part 2.
  EXPECT_EQ(t.CompactAccess(), (std::vector<int8_t>{0, static_cast<int8_t>(0xFF), 1, 2}));
  EXPECT_TRUE(t.FullAccess().empty());
  EXPECT_EQ(PartAt(t.GetOptimize(0, 0, 0)), (std::vector<int32_t>{-1, 0, 0, 0, 0, 64, 64}));
  EXPECT_EQ(t.GetOptimize(0, 0, 1), nullptr);
  EXPECT_EQ(PartAt(t.GetOptimize(1, 0, 1)), (std::vector<int32_t>{1, 32, 0, 0, 0, 32, 64}));
  EXPECT_EQ(t.GetOptimize(2, 0, 0), nullptr);

  // A value beyond a byte moves the part to the short table.
  Image wide;
  wide.LoadOptimize(
      OptBytes().U8(64).U8(64).U8(1).U8(1).Parts({{0, 0, 0, 0, 0, 1, 1}, {0, 0, 0, 300, 0, 8, 8}}).Bytes(), nullptr);
  const BlockPicture& w = *wide.GetOptimize();
  // The first part stays in the byte table as entry 0. The second holds 300, so it goes to the
  // short table, where it is again number 0; the bit 0x80 tells the two tables apart.
  EXPECT_EQ(w.CompactAccess(), (std::vector<int8_t>{0, static_cast<int8_t>(0x80)}));
  EXPECT_EQ(PartAt(w.GetOptimize(0, 0, 1))[BlockPicture::OPT_SRCX], 300);
  // A disposed picture keeps no block data.
  wide.Dispose();
  EXPECT_FALSE(wide.HasOptimize());
  EXPECT_EQ(wide.GetOptimize(), nullptr);
}

TEST(BlockPictureTest, ManyPartsKeepTheFullAccessTable) {
  OptBytes b;
  // Two blocks of 64 parts each (a part count is a signed byte).
  b.U8(8).U8(8).U8(2).U8(1);
  for (int32_t i = 0; i < 128; ++i) {
    if (i % 64 == 0) b.U8(64);
    // Fourteen bytes make seven numbers: 0, i, 0, 0, 0, 1, 1. The second is OPT_X, by which the
    // lookup below tells the parts apart.
    b.U8(0).U8(0).U8(0).U8(i).U8(0).U8(0).U8(0).U8(0).U8(0).U8(0).U8(0).U8(1).U8(0).U8(1);
  }
  Image picture;
  picture.LoadOptimize(b.Bytes(), nullptr);
  const BlockPicture& t = *picture.GetOptimize();
  // 128 parts are too many for the compact form, so the full table is filled: block 1, part 63 is
  // entry 64 + 63 = 127.
  EXPECT_TRUE(t.CompactAccess().empty());
  ASSERT_EQ(t.FullAccess().size(), 128u);
  EXPECT_EQ(t.FullAccess()[127], 127);
  EXPECT_EQ(PartAt(t.GetOptimize(1, 0, 63))[BlockPicture::OPT_X], 127);
}

TEST(BlockPictureTest, SpriteFormFindsExtendedRectangles) {
  auto self = std::make_shared<Image>();
  std::vector<std::shared_ptr<Image>> images{self};
  OptBytes s;
  // A first byte of 0xFF selects the sprite form instead of a block width, and the next byte
  // counts the rectangles. Each one is a part count, x, y, width, height and then its parts.
  s.U8(0xFF).U8(2);
  s.U8(1).U8(0).U8(0).U8(16).U8(16);
  for (int32_t v : {0, 0, 0, 10, 10, 16, 16}) s.U8(v >> 8).U8(v);
  s.U8(1).U8(255).U8(4).U8(8).U8(8);
  for (int32_t v : {0, 2, 3, 40, 50, 6, 5}) s.U8(v >> 8).U8(v);
  self->LoadOptimize(s.Bytes(), &images);
  const BlockPicture& t = *self->GetOptimize();
  EXPECT_TRUE(t.SpriteForm());
  EXPECT_EQ(std::vector<int32_t>(t.GetOptimizeSeb(1), t.GetOptimizeSeb(1) + 4), (std::vector<int32_t>{255, 4, 8, 8}));
  std::vector<BlockPicture::PartDraw> drawn;
  // The 8 x 8 rectangle is drawn into 16 x 16, hence a scale of 2: left is 100 + 2 * 2, top is 200
  // + 3 * 2.
  t.PlaceParts(self.get(), 100, 200, 16, 16, 255, 4, 8, 8, 0, 0, [&](const auto& d) { drawn.push_back(d); });
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].picture, self.get());
  // Offsets -X, -Y: the part starts 2 in and 3 down, at double scale.
  EXPECT_FLOAT_EQ(drawn[0].left, 104);
  EXPECT_FLOAT_EQ(drawn[0].top, 206);
  EXPECT_FLOAT_EQ(drawn[0].srcX, 40);
  EXPECT_FLOAT_EQ(drawn[0].srcW, 6);
  drawn.clear();
  t.PlaceParts(self.get(), 0, 0, 8, 8, 1, 4, 8, 8, 0, 0, [&](const auto& d) { drawn.push_back(d); });
  EXPECT_TRUE(drawn.empty());
}

TEST(BlockPictureTest, RightHalfOfBlockZeroFillsTheLeftHalf) {
  Image picture;
  picture.LoadOptimize(
      OptBytes().U8(64).U8(64).U8(2).U8(1).Parts({{-1, 0, 0, 0, 0, 64, 64}}).Parts({{-1, 0, 0, 64, 0, 64, 64}}).Bytes(),
      nullptr);
  std::vector<BlockPicture::PartDraw> drawn;
  // The source starts at 32, halfway through block 0, so its part is cut to source x 32 to 64 and
  // lands unscaled at 10 to 42. Picture index -1 works without an image list, which is null here.
  picture.GetOptimize()->PlaceParts(&picture, 10, 20, 64, 64, 32, 0, 64, 64, 0, 0,
                                    [&](const auto& d) { drawn.push_back(d); });
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_FLOAT_EQ(drawn[0].left, 10);
  EXPECT_FLOAT_EQ(drawn[0].right, 42);
  EXPECT_FLOAT_EQ(drawn[0].top, 20);
  EXPECT_FLOAT_EQ(drawn[0].bottom, 84);
  EXPECT_FLOAT_EQ(drawn[0].srcX, 32);
  EXPECT_FLOAT_EQ(drawn[0].srcW, 32);
  EXPECT_FLOAT_EQ(drawn[0].srcH, 64);
}

TEST(BlockPictureTest, DamagedFilesFailAndBadReferencesAreSkipped) {
  // Counts are signed bytes: 0xFE is -2 blocks, 0xF0 is -16 parts and 0x80 is -128 rectangles. The
  // truncated file announces one part and ends after one byte of it.
  struct Case {
    const char* what;
    ByteArray bytes;
  } cases[] = {
      {"truncated", OptBytes().U8(64).U8(64).U8(1).U8(1).U8(1).U8(0).Bytes()},
      {"block width 0", OptBytes().U8(0).U8(64).U8(1).U8(1).Parts({}).Bytes()},
      {"block height 0", OptBytes().U8(64).U8(0).U8(1).U8(1).Parts({}).Bytes()},
      {"negative blocks", OptBytes().U8(64).U8(64).U8(0xFE).U8(1).Bytes()},
      {"negative part count", OptBytes().U8(64).U8(64).U8(1).U8(1).U8(0xF0).Bytes()},
      {"negative rectangles", OptBytes().U8(0xFF).U8(0x80).Bytes()},
  };
  for (const Case& c : cases) {
    Image picture;
    EXPECT_THROW(picture.LoadOptimize(c.bytes, nullptr), IOException) << c.what;
    EXPECT_FALSE(picture.HasOptimize()) << c.what;
  }

  auto other = std::make_shared<Image>();
  // Of the four parts below, index 5 is past this list, 1 names its null entry and -2 is no valid
  // index; these are passed over, and index 0 still draws from other.
  std::vector<std::shared_ptr<Image>> images{other, nullptr};
  Image picture;
  picture.LoadOptimize(
      OptBytes()
          .U8(8)
          .U8(8)
          .U8(1)
          .U8(1)
          .Parts({{5, 0, 0, 0, 0, 8, 8}, {1, 0, 0, 0, 0, 8, 8}, {-2, 0, 0, 0, 0, 8, 8}, {0, 0, 0, 0, 0, 8, 8}})
          .Bytes(),
      &images);
  std::vector<BlockPicture::PartDraw> drawn;
  picture.GetOptimize()->PlaceParts(&picture, 0, 0, 8, 8, 0, 0, 8, 8, 0, 0, [&](const auto& d) { drawn.push_back(d); });
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].picture, other.get());
}

}  // namespace
