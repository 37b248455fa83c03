// The Seb reader: both header forms, plain and extended keys at their limits,
// the colour rules of both versions, frame and whole rectangles, "RECT"
// chunks, copies, and damaged or hostile files.
#include <gtest/gtest.h>

#include "framework/base/Exceptions.h"
#include "framework/graphics/seb/Seb.h"
#include "tests/framework/graphics/seb/SebBytes.h"

namespace ardel::stage::ui {
namespace {

using testing::Key;
using testing::SebBytes;
using testing::SebOf;
using Rect = type::Rect;

void ExpectRect(const Rect& r, int32_t x, int32_t y, int32_t w, int32_t h) {
  EXPECT_EQ(r.X, x);
  EXPECT_EQ(r.Y, y);
  EXPECT_EQ(r.Width, w);
  EXPECT_EQ(r.Height, h);
}

TEST(SebReadTest, HeaderFormsGiveLayerCountAndVersion) {
  // Version 0: "00 03" is three layers.
  SebBytes v0;
  v0.Header0(3, 2);
  for (int i = 0; i < 3; ++i) v0.Layer0(1).Key0(0, 0, 1, 2, 3, 4, 5, 6, 0, 0);
  Seb a(v0.Bytes());
  EXPECT_EQ(a.GetLayersNum(), 3);
  EXPECT_EQ(a.GetMaxFrame(), 2);
  const int32_t* sp = a.GetSprite(0, 2);
  ASSERT_NE(sp, nullptr);
  EXPECT_EQ(sp[Seb::SP_U], 1);
  EXPECT_EQ(sp[Seb::SP_H], 4);
  EXPECT_EQ(sp[Seb::SP_TRANS_X], 5);
  EXPECT_EQ(sp[Seb::SP_TRANS_Y], 6);
  EXPECT_EQ(sp[Seb::SP_BLEND], 0);

  // "FF": version 1, the layer count in the next two bytes.
  Seb b(SebOf(4, {{Key{.frame = 0, .tex = 2, .w = 5, .h = 6}}, {}}));
  EXPECT_EQ(b.GetLayersNum(), 2);
  EXPECT_EQ(b.Length(), 4);
  EXPECT_EQ(b.GetSprite(0, 0)[Seb::SP_TEX_ID], 2);
  EXPECT_EQ(b.GetSprite(0, 1), nullptr);
}

// Every value of a key reads back as written, whether it fits the 8-byte
// form (signed offsets, unsigned sizes) or needs the extended one.
TEST(SebReadTest, KeysAtThePackingLimitsReadBack) {
  // clang-format off
  const std::vector<Key> cases = {
      {.tex = 3, .x = 127, .y = -128, .u = 200, .v = 0, .w = 255, .h = 255},  // plain at the limits
      {.tex = 3, .x = 128, .y = 0, .u = 1, .w = 2, .h = 3},                   // x past a byte
      {.tex = 3, .x = -129, .y = 0, .w = 2, .h = 3},
      {.tex = 3, .x = 0, .y = 0, .u = 256, .w = 2, .h = 3},
      {.tex = 3, .x = 0, .y = 0, .w = 2, .h = 300},
      {.tex = 127, .w = 1, .h = 1},
      {.tex = 128, .w = 1, .h = 1},
      {.tex = 3, .x = 1, .y = 2, .u = 3, .v = 4, .w = 5, .h = 6, .blend = 2, .argb = 0x80102030},
      {.tex = 3, .x = 1, .w = 5, .h = 6, .blend = 3, .argb = 0x7F000000, .flags = 3},
  };
  // clang-format on
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Key& k = cases[i];
    Seb seb(SebOf(1, {{k}}));
    const int32_t* sp = seb.GetSprite(0, 0);
    ASSERT_NE(sp, nullptr) << i;
    EXPECT_EQ(sp[Seb::SP_TEX_ID], k.tex) << i;
    EXPECT_EQ(sp[Seb::SP_TRANS_X], k.x) << i;
    EXPECT_EQ(sp[Seb::SP_TRANS_Y], k.y) << i;
    EXPECT_EQ(sp[Seb::SP_U], k.u) << i;
    EXPECT_EQ(sp[Seb::SP_V], k.v) << i;
    EXPECT_EQ(sp[Seb::SP_W], k.w) << i;
    EXPECT_EQ(sp[Seb::SP_H], k.h) << i;
    EXPECT_EQ(sp[Seb::SP_BLEND], k.blend) << i;
    EXPECT_EQ(sp[Seb::SP_REVERS_U], k.flags & 1) << i;
    EXPECT_EQ(sp[Seb::SP_REVERS_V], (k.flags >> 1) & 1) << i;
    if (k.blend != 0) {
      EXPECT_EQ(static_cast<uint32_t>(sp[Seb::SP_COLOR]), k.argb) << i;
    }
  }
}

TEST(SebReadTest, VersionOneCarriesFieldsByKind) {
  // A filled rectangle has a colour and no U, V; a hidden line has U, V and
  // no colour; a picture without blending has neither colour nor blend; a
  // field a key does not carry keeps the earlier key's value.
  Seb seb(SebOf(1, {{Key{.tex = -2, .x = 1, .y = 2, .w = 30, .h = 40, .argb = 0xFF112233}},
                    {Key{.tex = -8, .x = 3, .y = 4, .u = 5, .v = 6, .w = 7, .h = 8}},
                    {Key{.tex = 9, .x = 1, .u = 10, .v = 11, .w = 12, .h = 13, .flags = 2}},
                    {Key{.tex = -3, .w = 14, .h = 15, .argb = 0x40445566}}}));
  const int32_t* rect = seb.GetSprite(0, 0);
  EXPECT_EQ(static_cast<uint32_t>(rect[Seb::SP_COLOR]), 0xFF112233u);
  EXPECT_EQ(rect[Seb::SP_W], 30);
  EXPECT_EQ(rect[Seb::SP_U], 0);
  const int32_t* line = seb.GetSprite(0, 1);
  EXPECT_EQ(line[Seb::SP_U], 5);
  EXPECT_EQ(line[Seb::SP_V], 6);
  EXPECT_EQ(line[Seb::SP_H], 8);
  EXPECT_EQ(static_cast<uint32_t>(line[Seb::SP_COLOR]), 0xFF112233u);  // kept from the rectangle
  const int32_t* picture = seb.GetSprite(0, 2);
  EXPECT_EQ(picture[Seb::SP_TEX_ID], 9);
  EXPECT_EQ(picture[Seb::SP_U], 10);
  EXPECT_EQ(picture[Seb::SP_H], 13);
  EXPECT_EQ(picture[Seb::SP_REVERS_U], 0);
  EXPECT_EQ(picture[Seb::SP_REVERS_V], 1);
  const int32_t* outline = seb.GetSprite(0, 3);
  EXPECT_EQ(outline[Seb::SP_U], 10);  // kept from the picture
  EXPECT_EQ(outline[Seb::SP_W], 14);
  EXPECT_EQ(static_cast<uint32_t>(outline[Seb::SP_COLOR]), 0x40445566u);
}

TEST(SebReadTest, VersionZeroShapesTakeBlendAndColourFromTheMirrorFields) {
  struct Case {
    int32_t ru, rv, blend;
    uint32_t argb;
  };
  const Case cases[] = {{0x20AB, 0xCDEF, 1, 0x80ABCDEF},
                        {0x40AB, 0xCDEF, 2, 0x80ABCDEF},
                        {0x80AB, 0xCDEF, 3, 0x80ABCDEF},
                        {0x00AB, 0xCDEF, 0, 0xFFABCDEF}};
  for (const Case& c : cases) {
    SebBytes b;
    b.Header0(1, 1).Layer0(1).Key0(0, -2, 0, 0, 4, 4, 0, 0, c.ru, c.rv);
    Seb seb(b.Bytes());
    const int32_t* sp = seb.GetSprite(0, 0);
    EXPECT_EQ(sp[Seb::SP_BLEND], c.blend) << std::hex << c.ru;
    EXPECT_EQ(static_cast<uint32_t>(sp[Seb::SP_COLOR]), c.argb) << std::hex << c.ru;
  }
}

TEST(SebReadTest, TranslucentKeyAtFullAlphaIsStoredOpaque) {
  Seb seb(SebOf(1, {{Key{.tex = 0, .w = 2, .h = 2, .blend = 1, .argb = 0xFF102030}}}));
  EXPECT_EQ(seb.GetSprite(0, 0)[Seb::SP_BLEND], 0);
}

TEST(SebReadTest, FrameRectanglesAtThePackingLimits) {
  // Widths 127 and 128, x -127 and -128, and an empty frame between them.
  Seb seb(SebOf(5, {{Key{.frame = 0, .tex = 0, .x = 0, .y = -3, .w = 127, .h = 9},
                     Key{.frame = 1, .tex = 0, .x = 0, .y = 0, .w = 128, .h = 9}, Key{.frame = 2, .tex = -1},
                     Key{.frame = 3, .tex = 0, .x = -127, .y = 5, .w = 20, .h = 9},
                     Key{.frame = 4, .tex = 0, .x = -128, .y = 5, .w = 20, .h = 9}},
                    {Key{.frame = 2, .tex = -9, .x = 50, .y = 50, .w = 5, .h = 5}}}));
  ExpectRect(seb.GetBRect(0), 0, -3, 127, 9);
  ExpectRect(seb.GetBRect(1), 0, 0, 128, 9);
  ExpectRect(seb.GetBRect(2), 0, 0, 0, 0);  // empty and hidden layers only
  ExpectRect(seb.GetBRect(3), -127, 5, 20, 9);
  ExpectRect(seb.GetBRect(4), -128, 5, 20, 9);
  ExpectRect(seb.GetBRect(), -128, -3, 256, 17);
  const std::array<int16_t, 4>& packed = seb.GetBoundingRect(1);
  EXPECT_EQ(packed[2], 128);
  EXPECT_THROW(seb.GetBRect(5), IndexOutOfRangeException);
  EXPECT_THROW(seb.GetBRect(-1), IndexOutOfRangeException);
}

TEST(SebReadTest, WholeRectangleOfAnEmptyFrameIncludesTheOrigin) {
  Seb seb(SebOf(2, {{Key{.frame = 0, .tex = -1}, Key{.frame = 1, .tex = 0, .x = 10, .y = 20, .w = 4, .h = 4}}}));
  ExpectRect(seb.GetBRect(0), 0, 0, 0, 0);
  ExpectRect(seb.GetBRect(), 0, 0, 14, 24);
}

TEST(SebReadTest, MirroredFramesAndFlipsMirrorRectangles) {
  Seb seb(SebOf(1, {{Key{.tex = 0, .x = 0, .y = 1, .w = 5, .h = 7}}}));
  ExpectRect(seb.GetBRect(10000), -4, 1, 5, 7);  // -2 * (5 / 2) - 0
  seb.Reverse(1, 0);
  ExpectRect(seb.GetBRect(10000), 0, 1, 5, 7);
  ExpectRect(seb.GetBRect(0), -4, 1, 5, 7);
  ExpectRect(seb.GetBRect(), -4, 1, 5, 7);
  seb.Reverse(0, 1);
  ExpectRect(seb.GetBRect(0), 0, -7, 5, 7);  // -2 * (7 / 2) - 1
}

TEST(SebReadTest, RectChunkFillsLeadingFramesAndOtherChunksAreSkipped) {
  SebBytes b;
  b.Header1(1, 4).Layers1({{Key{.frame = 0, .tex = 0, .x = 1, .y = 2, .w = 3, .h = 4},
                            Key{.frame = 3, .tex = 0, .x = 1, .y = 2, .w = 3, .h = 4}}});
  b.S32(6).Text("JUNK").S16(99);
  b.RectChunk({{10, 20, 30, 40}, {-5, -6, 7, 8}});
  Seb seb(b.Bytes());
  ExpectRect(seb.GetPixelRect(0), 10, 20, 30, 40);
  ExpectRect(seb.GetPixelRect(1), -5, -6, 7, 8);
  ExpectRect(seb.GetPixelRect(2), 1, 2, 3, 4);
  ExpectRect(seb.GetPixelRect(3), 1, 2, 3, 4);
  ExpectRect(seb.GetPixelRect(10000), -40, 20, 30, 40);
  ExpectRect(seb.GetPixelRect(), -5, -6, 45, 66);

  // Without a chunk the pixel rectangles are the bounding ones.
  Seb plain(SebOf(1, {{Key{.tex = 0, .x = 1, .y = 2, .w = 3, .h = 4}}}));
  ExpectRect(plain.GetPixelRect(0), 1, 2, 3, 4);
  ExpectRect(plain.GetPixelRect(), 1, 2, 3, 4);
}

TEST(SebReadTest, TheLastOfSeveralRectChunksHolds) {
  SebBytes b;
  b.Header1(1, 3).Layers1({{Key{.frame = 0, .tex = 0, .x = 1, .y = 2, .w = 3, .h = 4}}});
  b.RectChunk({{9, 9, 9, 9}, {8, 8, 8, 8}, {7, 7, 7, 7}});
  b.RectChunk({{10, 20, 30, 40}});
  Seb seb(b.Bytes());
  ExpectRect(seb.GetPixelRect(0), 10, 20, 30, 40);
  ExpectRect(seb.GetPixelRect(1), 0, 0, 0, 0);  // the frame's own rectangle, not the earlier chunk's
  ExpectRect(seb.GetPixelRect(2), 0, 0, 0, 0);
}

TEST(SebReadTest, ThreeHundredExtendedKeysReadBackEveryKey) {
  // Every key is blended, so every key is extended; from the 257th on, a
  // one-byte index would read an earlier key's values.
  std::vector<Key> keys;
  for (int32_t i = 0; i < 300; ++i) {
    keys.push_back(Key{.frame = i,
                       .tex = i % 7,
                       .x = i,
                       .y = -i,
                       .u = 2 * i,
                       .v = 3,
                       .w = 10 + i,
                       .h = 4,
                       .blend = 2,
                       .argb = 0x80000000u | static_cast<uint32_t>(i)});
  }
  SebBytes b;
  b.Header1(1, 300).Layer1(300);
  for (const Key& k : keys) b.Key1(k);
  Seb seb(b.Bytes());
  for (int32_t i = 0; i < 300; ++i) {
    const int32_t* sp = seb.GetSprite(i, 0);
    ASSERT_NE(sp, nullptr) << i;
    EXPECT_EQ(sp[Seb::SP_TEX_ID], i % 7) << i;
    EXPECT_EQ(sp[Seb::SP_TRANS_X], i) << i;
    EXPECT_EQ(sp[Seb::SP_TRANS_Y], -i) << i;
    EXPECT_EQ(sp[Seb::SP_U], 2 * i) << i;
    EXPECT_EQ(sp[Seb::SP_W], 10 + i) << i;
    EXPECT_EQ(static_cast<uint32_t>(sp[Seb::SP_COLOR]), 0x80000000u | static_cast<uint32_t>(i)) << i;
    ExpectRect(seb.GetBRect(i), i, -i, 10 + i, 4);
  }
}

TEST(SebReadTest, SixHundredWideFramesKeepTheirOwnRectangles) {
  // Every frame's rectangle is too wide for 4 bytes; from the 257th on, a
  // one-byte index would give an earlier frame's rectangle.
  SebBytes b;
  b.Header1(1, 600).Layer1(600);
  for (int32_t f = 0; f < 600; ++f) b.Key1(Key{.frame = f, .tex = 0, .x = f, .y = 1, .w = 200, .h = 2});
  Seb seb(b.Bytes());
  for (int32_t f = 0; f < 600; ++f) ExpectRect(seb.GetBRect(f), f, 1, 200, 2);
  ExpectRect(seb.GetBRect(), 0, 1, 799, 2);
}

// The reader measures frames in one walk per layer; each frame's rectangle
// must be the union of what the lookup then shows at that frame.
TEST(SebReadTest, FrameRectanglesMatchTheLookup) {
  SebBytes b;
  b.Header1(4, 40);
  for (int32_t l = 0; l < 4; ++l) {
    b.Layer1(6);
    for (int32_t k = 0; k < 6; ++k) {
      const int32_t tex = (k + l) % 5 == 0 ? -1 : ((k + l) % 7 == 0 ? -9 : k % 3);
      b.Key1(Key{.frame = 2 + 7 * k - l,
                 .tex = tex,
                 .x = (k * 37 + l * 11) % 90 - 45,
                 .y = (k * 13 - l * 29) % 70,
                 .w = 3 + k + l,
                 .h = 5 + 2 * k});
    }
  }
  Seb seb(b.Bytes());
  for (int32_t f = 0; f < 40; ++f) {
    bool any = false;
    int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (const int32_t* sp : seb.GetSprites(f)) {
      if (sp == nullptr || sp[Seb::SP_TEX_ID] == -1 || sp[Seb::SP_TEX_ID] == -9) continue;
      const int32_t x = sp[Seb::SP_TRANS_X], y = sp[Seb::SP_TRANS_Y];
      if (!any) {
        x0 = x, y0 = y, x1 = x + sp[Seb::SP_W], y1 = y + sp[Seb::SP_H];
        any = true;
      } else {
        x0 = std::min(x0, x), y0 = std::min(y0, y);
        x1 = std::max(x1, x + sp[Seb::SP_W]), y1 = std::max(y1, y + sp[Seb::SP_H]);
      }
    }
    ExpectRect(seb.GetBRect(f), x0, y0, x1 - x0, y1 - y0);
  }
}

TEST(SebReadTest, CopySharesTablesAndFlipsOnItsOwn) {
  Seb source(SebOf(
      2, {{Key{.frame = 0, .tex = 1, .x = 2, .w = 16, .h = 4}, Key{.frame = 1, .tex = 1, .x = 4, .w = 16, .h = 4}}}));
  source.SetName(u"walk.seb");
  Seb copy(source);
  copy.Reverse(1, 0);
  EXPECT_EQ(copy.GetName(), u"walk.seb");
  EXPECT_EQ(copy.GetMaxFrame(), 2);
  EXPECT_EQ(source.GetSprite(1, 0)[Seb::SP_TRANS_X], 4);
  EXPECT_EQ(copy.GetSprite(1, 0)[Seb::SP_TRANS_X], -20);
  EXPECT_EQ(copy.GetCurFrame(), 0);
}

TEST(SebReadTest, DisposeLeavesNoLayers) {
  Seb seb(SebOf(2, {{Key{.tex = 1, .w = 1, .h = 1}}}));
  seb.Dispose();
  EXPECT_EQ(seb.GetLayersNum(), 0);
  EXPECT_EQ(seb.GetMaxFrame(), 0);
  EXPECT_THROW(seb.GetSprite(0, 0), NullReferenceException);
}

// Damaged and hostile files fail with a clear error; none crashes, hangs or
// allocates for counts the data cannot hold.
TEST(SebReadTest, TruncatedFilesFailAtEveryLength) {
  SebBytes b;
  b.Header1(2, 3).Layers1({{Key{.frame = 0, .tex = 0, .w = 3, .h = 3}, Key{.frame = 2, .tex = -2, .w = 3, .h = 3}},
                           {Key{.frame = 1, .tex = 1, .x = 500, .w = 3, .h = 3, .blend = 2, .argb = 0x80FFFFFF}}});
  b.RectChunk({{1, 2, 3, 4}});
  const ByteArray whole = b.Bytes();
  EXPECT_NO_THROW(Seb{whole});
  for (int32_t n = 0; n < whole.Length(); ++n) {
    ByteArray part(n);
    for (int32_t i = 0; i < n; ++i) part[i] = whole[i];
    // Cutting at the end of the last layer leaves a complete file.
    if (n == whole.Length() - 18) continue;
    EXPECT_THROW(Seb{part}, EOFException) << n;
  }
}

TEST(SebReadTest, HostileCountsAndVersionsAreRefused) {
  SebBytes negativeLayers;
  negativeLayers.Header1(-1, 1);
  EXPECT_THROW(Seb{negativeLayers.Bytes()}, IOException);

  SebBytes negativeFrames;
  negativeFrames.Header1(0, -5);
  EXPECT_THROW(Seb{negativeFrames.Bytes()}, IOException);

  SebBytes negativeKeys;
  negativeKeys.Header1(1, 1).Layer1(-3);
  EXPECT_THROW(Seb{negativeKeys.Bytes()}, IOException);

  // Counts beyond what the bytes can hold fail before anything is made.
  SebBytes manyLayers;
  manyLayers.Header1(32767, 32767);
  EXPECT_THROW(Seb{manyLayers.Bytes()}, EOFException);
  SebBytes manyKeys;
  manyKeys.Header1(1, 32767).Layer1(32767);
  EXPECT_THROW(Seb{manyKeys.Bytes()}, EOFException);

  // Versions other than 0 and 1 carry no keys a reader can read.
  for (int32_t first : {0xFE, 0x80, 0xF0}) {
    SebBytes other;
    other.U8(first).S16(32767).S16(32767);
    for (int i = 0; i < 8; ++i) other.S16(32767);
    EXPECT_THROW(Seb{other.Bytes()}, IOException) << first;
  }

  // Layers that together cover more frames than any real animation: a small
  // file would otherwise keep the reader busy for minutes.
  SebBytes wide;
  wide.Header1(600, 32767);
  for (int32_t l = 0; l < 600; ++l) {
    wide.Layer1(2).Key1(Key{.frame = 0, .tex = 0, .w = 1, .h = 1}).Key1(Key{.frame = 32766, .tex = 0, .w = 1, .h = 1});
  }
  EXPECT_THROW(Seb{wide.Bytes()}, IOException);
  // Keys whose frames fall back within a layer walk their spans again: the
  // limit counts every span, not only the layer's first and last key.
  SebBytes falling;
  falling.Header1(1, 32767).Layer1(260);
  for (int32_t k = 0; k < 260; ++k) falling.Key1(Key{.frame = k % 2 == 0 ? 0 : 32766, .tex = 0, .w = 1, .h = 1});
  EXPECT_THROW(Seb{falling.Bytes()}, IOException);
  SebBytes rising;
  rising.Header1(1, 32767).Layer1(260);
  for (int32_t k = 0; k < 260; ++k) rising.Key1(Key{.frame = k * 126, .tex = 0, .w = 1, .h = 1});
  EXPECT_NO_THROW(Seb{rising.Bytes()});
  SebBytes emptyLayers;
  emptyLayers.Header1(32767, 32767);
  for (int32_t l = 0; l < 32767; ++l) emptyLayers.Layer1(0);
  Seb empty(emptyLayers.Bytes());
  EXPECT_EQ(empty.GetLayersNum(), 32767);
  EXPECT_EQ(empty.GetBRect(32766), Rect(0, 0, 0, 0));

  // A chunk that claims more bytes than are left.
  SebBytes longChunk;
  longChunk.Header1(0, 0).S32(100).Text("RECT");
  try {
    Seb seb(longChunk.Bytes());
    FAIL() << "a chunk past the end was read";
  } catch (const EOFException& e) {
    EXPECT_EQ(e.Message(), u"request[100] read[4]");
  }
  SebBytes negativeChunk;
  negativeChunk.Header1(0, 0).S32(-2);
  EXPECT_THROW(Seb{negativeChunk.Bytes()}, IOException);
  SebBytes negativeRects;
  negativeRects.Header1(0, 1).S32(6).Text("RECT").S16(-1);
  EXPECT_THROW(Seb{negativeRects.Bytes()}, IOException);
}

TEST(SebReadTest, TextureIdOfMinus128IsNotMistakenForAnExtendedKey) {
  Seb seb(SebOf(1, {{Key{.tex = -128, .x = 1, .w = 2, .h = 3}}}));
  EXPECT_EQ(seb.GetSprite(0, 0)[Seb::SP_TEX_ID], -128);
  EXPECT_EQ(seb.GetSprite(0, 0)[Seb::SP_TRANS_X], 1);
}

}  // namespace
}  // namespace ardel::stage::ui
