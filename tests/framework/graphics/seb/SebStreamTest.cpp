// Reading a Seb from a stream, reading Sebs on several threads at once, and
// the pixels a Seb reads through its pack's image table.
#include <gtest/gtest.h>

#include <thread>

#include "framework/base/Exceptions.h"
#include "framework/graphics/seb/Seb.h"
#include "framework/io/stream/InputStream.h"
#include "tests/framework/graphics/seb/SebBytes.h"

namespace ardel::stage::ui {
namespace {

using testing::Key;
using testing::SebBytes;
using testing::SebOf;

TEST(SebStreamTest, StreamFormReadsChunksToTheEnd) {
  SebBytes b;
  b.Header1(1, 2).Layers1({{Key{.frame = 0, .tex = 0, .w = 3, .h = 3}}});
  b.RectChunk({{1, 1, 1, 1}, {2, 2, 2, 2}});
  java::io::ByteArrayInputStream stream(b.Bytes());
  Seb seb(stream);
  // Frame 1 takes the chunk's second rectangle, so the stream was read past the layers.
  EXPECT_EQ(seb.GetPixelRect(1), type::Rect(2, 2, 2, 2));
  // The same Seb read again replaces its tables.
  seb._load(SebOf(5, {{Key{.tex = 1, .w = 1, .h = 1}}, {}}));
  EXPECT_EQ(seb.GetMaxFrame(), 5);
  EXPECT_EQ(seb.GetLayersNum(), 2);
  // The new data has no "RECT" chunk, so the pixel rectangle falls back to the bounding one; a
  // leftover from the first read would still be (2, 2, 2, 2).
  EXPECT_EQ(seb.GetPixelRect(1), seb.GetBRect(1));
}

TEST(SebStreamTest, SebsReadOnSeveralThreadsAtOnce) {
  std::vector<Key> keys;
  for (int32_t f = 0; f < 100; f += 4) keys.push_back(Key{.frame = f, .tex = 0, .x = f, .w = 8 + f, .h = 2});
  SebBytes b;
  b.Header1(1, 100).Layer1(static_cast<int32_t>(keys.size()));
  for (const Key& k : keys) b.Key1(k);
  const ByteArray bytes = b.Bytes();
  // Made before the threads start, and only read by them through const calls.
  const Seb reference(bytes);
  std::vector<std::thread> threads;
  // One int for each thread: vector<bool> packs its bits together, so threads writing neighbouring
  // elements would race.
  std::vector<int> same(4, 0);
  for (int t = 0; t < 4; ++t) {
    // t is captured by value because the loop goes on changing it; the rest is captured by
    // reference and outlives the threads, which are joined below.
    threads.emplace_back([&, t] {
      bool ok = true;
      for (int round = 0; round < 50; ++round) {
        Seb seb(bytes);
        for (int32_t f = 0; f < 100; ++f) ok = ok && seb.GetBRect(f) == reference.GetBRect(f);
      }
      same[static_cast<std::size_t>(t)] = ok ? 1 : 0;
    });
  }
  for (std::thread& th : threads) th.join();
  EXPECT_EQ(same, (std::vector<int>{1, 1, 1, 1}));
}

class FakeImages : public ISebImageTable {
 public:
  int32_t ImageCount() const override { return 2; }
  std::shared_ptr<Image> GetImage(int32_t) const override { return nullptr; }
  // Packs its arguments into the result, so a check shows which texture and position were asked
  // for.
  int32_t GetPixel(int32_t texId, int32_t x, int32_t y) const override { return texId << 16 | x << 8 | y; }
};

TEST(SebStreamTest, PixelsComeFromThePacksPictures) {
  Seb seb(SebOf(1, {{Key{.tex = 1, .u = 10, .v = 20, .w = 4, .h = 4}}, {Key{.tex = -2, .w = 4, .h = 4}}}));
  EXPECT_THROW(seb.GetPixel(0, 0, 1, 2), NullReferenceException);  // no pack
  FakeImages images;
  seb.Images = &images;
  // The position is counted from the sprite's U, V: 10 + 1 = 11 and 20 + 2 = 22.
  EXPECT_EQ(seb.GetPixel(0, 0, 1, 2), 1 << 16 | 11 << 8 | 22);
  EXPECT_EQ(seb.GetTextureColor(0, 0), 1 << 16 | 10 << 8 | 20);
  // A filled rectangle has no picture, so its colour does not come from the image table.
  EXPECT_EQ(static_cast<uint32_t>(seb.GetTextureColor(0, 1)), 0xFF000000u);
}

}  // namespace
}  // namespace ardel::stage::ui
